#include "world/events.h"

int missionResult = 0;
int missionFrames = 0;

// Mission events are not built yet.
void UpdateMissionEvents(int) {}
