// The entries the simulation declares and the floors above it provide, as the
// simulation's own tests see them: sounds, restarts and screen messages are
// counted, not played or drawn.
#include "actors/player.h"
#include "sim_entries.h"
#include "world/play_sound.h"
#include "world/screen_message.h"

int soundsPlayed = 0;
int lastSoundId = -1;
int restartsRequested = 0;
int messagesQueued = 0;
QueuedMessage lastMessage;

void PlaySoundAt(float, float, float, int id, int) {
    soundsPlayed++;
    lastSoundId = id;
}

void RestartMission() { restartsRequested++; }

void QueueScreenMessage(float x, float y, float cellWidth, float cellHeight, const char* text, uint8_t red,
                        uint8_t green, uint8_t blue) {
    messagesQueued++;
    lastMessage = {text, int(x), int(y), int(cellWidth), int(cellHeight), red, green, blue};
}
