// Mission events and objectives.
#pragma once

extern int missionResult;  // 0 running, 1 successful, 2 failure
extern int missionFrames;  // frames since the mission started

void UpdateMissionEvents(int mode);
