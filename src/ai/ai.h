// The AI of computer-controlled humans: each frame it writes their requests
// (controls) as the keyboard does for the player; movement carries them out.
#pragma once

#include <cstdint>

#include "actors/humans.h"

enum AiMode : uint8_t {
    Patrol = 0,           // walks the waypoint graph of the point file
    Alert = 1,            // heard, saw or felt something; looks around
    CloseCombat = 2,      // fights aiTarget nearer than 20 units
    LongRangeCombat = 3,  // fights aiTarget 20 to 62 units away
};

// One row per AI level; level 0 (not AI-driven) is never read.
struct AiLevelRow {
    int8_t aimSkip;       // each aim correction is skipped with chance 1/(aimSkip+1), long range 1/(aimSkip+2)
    int8_t fireChance;    // trigger pulled with chance 1/fireChance, long range 1/(fireChance+1)
    int8_t probeCount;    // sighting probes: 4 x probeCount, +4 in Alert
    int8_t aimTolerance;  // widens the fire window by 0.5 degrees a step (0.2 at long range)
};

constexpr int AiLevelCount = 6;
extern const AiLevelRow aiLevels[AiLevelCount];

// Per-human AI state, indexed like humans.
extern uint8_t aiMode[HumanCount];          // AiMode
extern uint8_t aiTarget[HumanCount];        // human fought in the combat modes
extern int32_t aiWaitCounter[HumanCount];   // frames at the current path point; a hold point's release flag
extern int32_t aiCalmCounter[HumanCount];   // frames in Alert with no hit direction pending
extern int16_t aiReturnTimer[HumanCount];   // frames left to walk back to the post; 0 none
extern float aiPostX[HumanCount];           // where the human stood when first alerted
extern float aiPostZ[HumanCount];
extern float aiLastPos[HumanCount][3];      // position at the end of the previous AI step

// Phase 0 resets the AI state for a new mission; any other phase runs one AI
// step for every computer-driven human and then frees every noise event.
void UpdateAi(int phase);

// The combat steps (aiMode 2 and 3) and the override of melee humans, run from
// a human's AI step.
void CloseCombatStep(int i);
void LongRangeCombatStep(int i);
void MeleeOverride(int i, int mode);
