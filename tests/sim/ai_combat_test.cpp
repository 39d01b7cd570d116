// The AI's combat steps and melee humans on small maps: firing inside the
// window, semi-automatic presses, leaving the fight, unarmed humans, ledges,
// and the zombie's stalking, strike timing and grab.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/humans.h"
#include "actors/weapons.h"
#include "actors_fixture.h"
#include "ai/ai.h"
#include "ai/particles.h"
#include "base/random.h"
#include "world/points.h"

using namespace actorstest;

namespace {

constexpr float Degree = 0.017453292f;
constexpr int Soldier = 9;   // AI level 3; an MP5 in hand
constexpr int Civilian = 13; // AI level 1; empty hands
constexpr int Zombie = 29;   // melee kind, AI level 1

class Combat : public ::testing::Test {
protected:
    void SetUp() override {
        ClearWorld();
        ClearNoiseEvents();
        UseBlocks({Box(-60, -1, -60, 60, 0, 60)});
        mapPointCount = 0;
        SeedRandom(9);
        UpdateAi(0);
    }
    // A fighter at the origin facing +z and its target straight ahead at distance.
    static int Fighter(int type, float distance, int mode, int targetType = Soldier) {
        const int h = CreateHuman(0, 0, 0, 0, type, 1, -1, -1, -1);
        const int t = CreateHuman(0, 0, distance, 3.141592f, targetType, 2, -1, -1, -1);
        humans[t].aiLevel = 0;
        aiMode[h] = static_cast<uint8_t>(mode);
        aiTarget[h] = static_cast<uint8_t>(t);
        return h;
    }
};

TEST_F(Combat, AimedFighterPullsTheTriggerAndAFarOffOneDoesNot) {
    for (float bearing : {0.0f, 30.0f}) {
        ClearHumans();
        UpdateAi(0);
        const int h = Fighter(Soldier, 10, CloseCombat);
        int fired = 0;
        for (int f = 0; f < 200; f++) {
            humans[h].yaw = bearing * Degree;
            humans[h].pitch = 0;
            aiMode[h] = CloseCombat;
            UpdateAi(1);
            fired += (humans[h].controls & Fire) != 0;
        }
        if (bearing == 0.0f)
            EXPECT_GT(fired, 10) << "inside the window";
        else
            EXPECT_EQ(fired, 0) << "30 degrees off";
    }
}

TEST_F(Combat, SemiAutomaticFireLastsOneFrameAndAutomaticFireIsHeldUntilDropped) {
    // Aimed 30 degrees off, so no new trigger pull: only a held Fire can remain.
    for (int weapon : {3, 1}) {  // M92F (semi-automatic), MP5
        ClearHumans();
        UpdateAi(0);
        const int h = Fighter(Soldier, 10, CloseCombat);
        humans[h].weaponId[1] = static_cast<int8_t>(weapon);
        int held = 0;
        for (int f = 0; f < 100; f++) {
            humans[h].yaw = 30 * Degree;
            humans[h].controls |= Fire;
            aiMode[h] = CloseCombat;
            UpdateAi(1);
            held += (humans[h].controls & Fire) != 0;
        }
        if (weapon == 3) {
            EXPECT_EQ(held, 0) << "a new press for each shot";
        } else {
            EXPECT_GT(held, 70) << "dropped 1 in 7 frames";
            EXPECT_LT(held, 97);
        }
    }
}

TEST_F(Combat, FightsEndInTheRightMode) {
    struct Case {
        const char* name;
        int mode;
        float distance;
        int targetState;
        int wall;
        int expected;  // after one step
    };
    const Case cases[] = {
        {"close: target beyond 20", CloseCombat, 25, Active, 0, LongRangeCombat},
        {"close: target dead", CloseCombat, 10, Dead, 0, Alert},
        {"close: target dying is still fought", CloseCombat, 10, Dying, 0, CloseCombat},
        {"long: target within 20", LongRangeCombat, 15, Active, 0, CloseCombat},
        {"long: target beyond 62", LongRangeCombat, 63, Active, 0, Alert},
        {"long: target free", LongRangeCombat, 30, Free, 0, Alert},
        // A later rule overrides an earlier one of the same frame.
        {"close: dead target beyond 20", CloseCombat, 25, Dead, 0, Alert},
        {"long: dead target within 20", LongRangeCombat, 15, Dead, 0, Alert},
    };
    for (const Case& c : cases) {
        ClearHumans();
        UpdateAi(0);
        UseBlocks({Box(-60, -1, -60, 60, 0, 80)});
        const int h = Fighter(Soldier, c.distance, c.mode);
        humans[aiTarget[h]].state = static_cast<uint8_t>(c.targetState);
        UpdateAi(1);
        EXPECT_EQ(aiMode[h], c.expected) << c.name;
    }
}

TEST_F(Combat, BlockedSightEndsTheFightAtItsRate) {
    // Sight blocked: 1 in 40 per frame at close range, 1 in 30 at long range.
    struct Case {
        int mode;
        float distance;
        int rate;
    };
    for (const Case& c : {Case{CloseCombat, 12, 40}, Case{LongRangeCombat, 30, 30}}) {
        UseBlocks({Box(-60, -1, -60, 60, 0, 60), Box(-30, 0, 5, 30, 4, 5.5f)});
        int total = 0;
        const int trials = 200;
        for (int t = 0; t < trials; t++) {
            ClearHumans();
            UpdateAi(0);
            const int h = Fighter(Soldier, c.distance, c.mode);
            int frames = 0;
            while (aiMode[h] == c.mode && frames < 1000) {
                humans[h].yaw = 0;
                UpdateAi(1);
                frames++;
            }
            EXPECT_EQ(aiMode[h], Alert);
            total += frames;
        }
        // The mean wait is a little under the rate (the 1-in-550 or 450 also runs).
        const double mean = static_cast<double>(total) / trials;
        EXPECT_GT(mean, c.rate * 0.7) << "mode " << c.mode;
        EXPECT_LT(mean, c.rate * 1.2) << "mode " << c.mode;
    }
}

TEST_F(Combat, UnarmedHumansStopFightingAndOneFacingAGunRaisesItsHands) {
    int h = Fighter(Civilian, 5, CloseCombat, Civilian);
    UpdateAi(1);
    EXPECT_EQ(aiMode[h], Alert) << "two empty-handed humans";
    EXPECT_TRUE(humans[h].controls & LookDown);

    ClearHumans();
    UpdateAi(0);
    h = Fighter(Civilian, 5, CloseCombat, Soldier);
    humans[h].controls = Forward | LookDown;
    UpdateAi(1);
    EXPECT_TRUE(humans[h].controls & LookUp) << "hands up";
    EXPECT_FALSE(humans[h].controls & (Forward | LookDown));
}

TEST_F(Combat, LedgeCheckBacksAwayFromADrop) {
    // Standing at the edge of a platform whose floor ends 0.1 ahead.
    UseBlocks({Box(-5, -1, -5, 5, 0, 0.1f)});
    const int h = Fighter(Soldier, 15, CloseCombat);
    humans[aiTarget[h]].posY = -20;  // far below: out of sight lines, never in the way
    int backed = 0;
    for (int f = 0; f < 100; f++) {
        humans[h].controls = Forward;
        aiMode[h] = CloseCombat;
        UpdateAi(1);
        if (!(humans[h].controls & Forward) && (humans[h].controls & Backward)) backed++;
    }
    EXPECT_GT(backed, 20) << "about every other frame (the check alternates with the sides)";
}

TEST_F(Combat, MeleeHumanNeverKeepsFireAndStrikesEveryFiftyFrames) {
    const int z = Fighter(Zombie, 1.5f, CloseCombat);
    int lastStrike = -1, strikes = 0, consecutive = 0, previous = 0;
    for (int f = 0; f < 260; f++) {
        aiMode[z] = CloseCombat;
        UpdateAi(1);
        const int firing = (humans[z].controls & Fire) != 0;
        consecutive += firing && previous;
        previous = firing;
        if (!firing) continue;
        // A frame spent out of combat (the 1 in 550) holds the timer back by one.
        if (lastStrike >= 0) {
            EXPECT_GE(f - lastStrike, 50);
            EXPECT_LE(f - lastStrike, 52);
        }
        lastStrike = f;
        strikes++;
    }
    EXPECT_GE(strikes, 5);
    EXPECT_EQ(consecutive, 0);
    EXPECT_FALSE(humans[z].controls & (Backward | StrafeLeft | StrafeRight));

    // Out of combat it never strikes, and keeps its head down.
    humans[aiTarget[z]].team = humans[z].team;  // nobody to fight
    aiMode[z] = Patrol;
    humans[z].pitch = 0;
    for (int f = 0; f < 100; f++) {
        UpdateAi(1);
        EXPECT_FALSE(humans[z].controls & Fire);
    }
    EXPECT_TRUE(humans[z].controls & LookDown);
}

TEST_F(Combat, MeleeHumanLungesWhenCloseAndWalksWhenFar) {
    struct Case {
        float distance;
        uint16_t gait;
    };
    for (const Case& c : {Case{2.0f, Forward}, Case{5.0f, Walk}}) {
        ClearHumans();
        UpdateAi(0);
        const int z = Fighter(Zombie, c.distance, CloseCombat);
        humans[z].pitch = -12 * Degree;
        humans[z].fireCooldown = 10;
        UpdateAi(1);
        EXPECT_EQ(humans[z].controls & (Forward | Walk), c.gait) << "target at " << c.distance;
    }
}

TEST_F(Combat, GrabPullsTheTargetTowardASpotInFrontAndShakesItsView) {
    const int z = Fighter(Zombie, 0.6f, CloseCombat);
    Human& t = humans[aiTarget[z]];
    t.posX = 0.25f;
    t.velX = 0.2f;
    t.velZ = 0.1f;
    t.velY = 0.1f;
    const float yaw = t.yaw, pitch = t.pitch;
    humans[z].pitch = -12 * Degree;
    humans[z].fireCooldown = 30;
    UpdateAi(1);
    // Old speed x 0.1 plus at most 0.042 toward (0, 0.5): (-0.25, -0.1) from the target.
    const float pullX = t.velX - 0.02f, pullZ = t.velZ - 0.01f;
    EXPECT_LT(pullX, 0.0f);
    EXPECT_LT(pullZ, 0.0f);
    EXPECT_NEAR(std::sqrt(pullX * pullX + pullZ * pullZ), 0.042f, 1e-5f);
    EXPECT_NEAR(pullX / pullZ, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(t.velY, 0.08f);
    EXPECT_LE(std::fabs(t.yaw - yaw), 3 * Degree + 1e-6f);
    EXPECT_LE(std::fabs(t.pitch - pitch), 3 * Degree + 1e-6f);

    // Head high above the target's or looking down: no grab.
    t.velX = 0.2f;
    humans[z].pitch = -30 * Degree;
    UpdateAi(1);
    EXPECT_FLOAT_EQ(t.velX, 0.2f);
}

}  // namespace
