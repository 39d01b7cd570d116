// The AI pass: for every computer-driven human, the request clean-up, the step
// of its mode and the common tail; then the frame's noise is forgotten.
#include "ai/ai.h"

#include <cstring>

#include "actors/weapons.h"
#include "ai/ai_steps.h"
#include "ai/particles.h"

using namespace ai;

//                                  aimSkip fireChance probeCount aimTolerance
const AiLevelRow aiLevels[AiLevelCount] = {
    {1, 99, 1,  0},  // 0: not AI-driven, never read
    {1, 18, 2,  2},  // 1
    {2, 16, 3,  0},  // 2
    {3, 14, 4, -1},  // 3
    {4, 12, 5, -2},  // 4
    {5, 10, 6, -3},  // 5
};

uint8_t aiMode[HumanCount];
uint8_t aiTarget[HumanCount];
int32_t aiWaitCounter[HumanCount];
int32_t aiCalmCounter[HumanCount];
int16_t aiReturnTimer[HumanCount];
float aiPostX[HumanCount];
float aiPostZ[HumanCount];
float aiLastPos[HumanCount][3];

namespace {

// Of the upper eight request bits only these survive into a new frame.
constexpr uint16_t KeptRequests = 0x00FF | Fire | Walk | 0x8000;

// A level outside the table is treated like level 0: the AI leaves the human alone.
int Eligible(int i) {
    const Human& h = humans[i];
    if (h.state == Free || h.state == Dead || i == playerIndex) return 0;
    return h.aiLevel > 0 && h.aiLevel < AiLevelCount;
}

void ModeStep(int i) {
    switch (aiMode[i]) {
        case Patrol: PatrolStep(i); break;
        case Alert: AlertStep(i); break;
        case CloseCombat: CloseCombatStep(i); break;
        case LongRangeCombat: LongRangeCombatStep(i); break;
        default: break;
    }
}

void CommonTail(int i) {
    Human& h = humans[i];
    const int mode = aiMode[i];
    if (mode != Alert) aiCalmCounter[i] = 0;
    // The case is carried low.
    if (WeaponInHand(h) == WeaponCase) h.controls = static_cast<uint16_t>((h.controls & ~LookUp) | LookDown);
    if (HumanKindOf(h) == KindMelee) MeleeOverride(i, mode);
    aiLastPos[i][0] = h.posX;
    aiLastPos[i][1] = h.posY;
    aiLastPos[i][2] = h.posZ;
}

void HumanStep(int i) {
    Human& h = humans[i];
    h.controls &= KeptRequests;
    // Each shot of a semi-automatic weapon needs a new press.
    if (weaponSpecs[WeaponInHand(h)].semiAuto) h.controls &= static_cast<uint16_t>(~Fire);
    if (Draw(3) == 0) h.controls &= static_cast<uint16_t>(~Walk);
    ModeStep(i);
    CommonTail(i);
}

void Reset() {
    std::memset(aiMode, Patrol, sizeof aiMode);
    std::memset(aiWaitCounter, 0, sizeof aiWaitCounter);
    std::memset(aiCalmCounter, 0, sizeof aiCalmCounter);
    std::memset(aiReturnTimer, 0, sizeof aiReturnTimer);
}

}  // namespace

void UpdateAi(int phase) {
    if (phase == 0) {
        Reset();
        return;
    }
    for (int i = 0; i < HumanCount; i++)
        if (Eligible(i)) HumanStep(i);
    // A noise lasts exactly one pass.
    for (NoiseEvent& n : noiseEvents) n.source = 0;
}
