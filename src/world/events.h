// Mission events and objectives: the two fixed rules (the player dead loses,
// no enemy alive wins) and the event chains of the point file.
#pragma once

#include <cstdint>

#include "world/points.h"

extern int missionResult;  // 0 running, 1 successful, 2 failure
extern int missionFrames;  // frames since the mission started
extern int32_t eventTimers[EventChainCount];  // frames a chain has waited at a Delay
extern int32_t currentMessageTimer;           // frames currentMessage has been shown

// Event point types (param2 of each is the next point of its chain).
enum EventPointType : int {
    SuccessEvent = 10,
    FailureEvent = 11,
    AwaitDeathEvent = 12,          // param1: spawn point of the human
    AwaitArrivalEvent = 13,        // param1: spawn point; within 2.5 of this point
    ReleasePointEvent = 14,        // param1: any point, whose param1 becomes 0
    AwaitObjectGoneEvent = 15,     // param1: object point
    AwaitCaseDeliveryEvent = 16,   // param1: spawn point; within 2.5 holding the case
    DelayEvent = 17,               // param1: seconds
    ShowMissionMessageEvent = 18,  // param1: message line
    MakeTeamZeroEvent = 19,        // param1: spawn point
};

// Nonzero: reset for a new mission. 0: one evaluation, once per playing frame
// while missionResult is 0.
void UpdateMissionEvents(int mode);
