// What the simulation asked of the floors above it during a test.
#pragma once

#include <string>

extern int soundsPlayed;
extern int lastSoundId;
extern int restartsRequested;

// Screen messages queued, and the last one with its place, cell and colour.
struct QueuedMessage {
    std::string text;
    int x, y, glyphWidth, glyphHeight, red, green, blue;
};
extern int messagesQueued;
extern QueuedMessage lastMessage;
