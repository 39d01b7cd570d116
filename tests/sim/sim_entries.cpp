// The entries the simulation declares and the floors above it provide, as the
// simulation's own tests see them: sounds and restarts are counted, not played.
#include "actors/player.h"
#include "sim_entries.h"
#include "world/play_sound.h"

int soundsPlayed = 0;
int lastSoundId = -1;
int restartsRequested = 0;

void PlaySoundAt(float, float, float, int id, int) {
    soundsPlayed++;
    lastSoundId = id;
}

void RestartMission() { restartsRequested++; }
