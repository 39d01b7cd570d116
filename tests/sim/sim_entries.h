// What the simulation asked of the floors above it during a test.
#pragma once

extern int soundsPlayed;
extern int lastSoundId;
extern int restartsRequested;
