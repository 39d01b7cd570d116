// Human movement on small maps built in the test: running, turning, jumping,
// falling, stepping up, sliding, pushing, blows, standing at an edge, dying.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "actors_fixture.h"
#include "base/random.h"
#include "base/program.h"
#include "world/mission_settings.h"
#include "world/items.h"

using namespace actorstest;

namespace {

constexpr float Pi = 3.141592f;

// Each test starts from a cleared world with one floor block, a fixed random seed and no mouse
// motion, so random damage and turning repeat on every run.
class Movement : public ::testing::Test {
protected:
    void SetUp() override {
        ClearWorld();
        UseBlocks({Floor()});
        SeedRandom(11);
        // A test may leave the mouse deltas set; clearing them keeps the next test's human from
        // turning.
        mouseDeltaX = 0;
        mouseDeltaY = 0;
        missionSettings.extraBodyProbes = 0;
    }
    // An unarmed civilian (type 19) standing on the floor, facing yaw.
    int Place(float x, float z, float yaw = 0.0f, int type = 19, int team = 1) {
        // CreateHuman returns an index into humans, or -1 for a rejected type or when every slot
        // is taken.
        return CreateHuman(x, 0.0f, z, yaw, type, team, -1, -1, -1);
    }
    void Frames(int n, int human, uint16_t controls) {
        // Writing controls before each update models a request held for all n frames; 0 releases
        // everything.
        for (int f = 0; f < n; f++) {
            humans[human].controls = controls;
            UpdateHumans();
        }
    }
};

// After 30 frames to settle, one more frame is measured: the step length is the speed, and
// atan2(dx, dz) is the travel angle from +z toward +x, so StrafeRight at yaw 0 moves along +x.
TEST_F(Movement, HeldRequestsSettleAtTwiceTheirAcceleration) {
    struct Case {
        const char* name;
        uint16_t controls;
        float speed;     // per frame, settled
        float heading;   // direction of travel relative to yaw
        uint8_t animMode;
    };
    // Walk replaces the other direction requests with a forward walk, and with both strafes held
    // the left one is kept.
    const Case cases[] = {
        {"run", Forward, 0.14f, 0.0f, 1},
        {"walk", Walk, 0.07f, 0.0f, 2},
        {"walk overrides", Walk | Backward | StrafeLeft, 0.07f, 0.0f, 2},
        {"back", Backward, 0.076f, Pi, 1},
        {"side", StrafeRight, 0.10f, Pi / 2, 1},
        {"diagonal", Forward | StrafeLeft, 0.12f, -Pi / 4, 1},
        {"left wins", Forward | StrafeLeft | StrafeRight, 0.12f, -Pi / 4, 1},
        {"back diagonal", Backward | StrafeRight, 0.076f, Pi - Pi / 4, 1},
    };
    for (const Case& c : cases) {
        ClearHumans();
        const int h = Place(0, -10, 0.3f);
        Frames(30, h, c.controls);
        const float x0 = humans[h].posX;
        const float z0 = humans[h].posZ;
        Frames(1, h, c.controls);
        const float dx = humans[h].posX - x0;
        const float dz = humans[h].posZ - z0;
        EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), c.speed, 1e-4f) << c.name;
        float off = std::atan2(dx, dz) - (0.3f + c.heading);
        // remainder wraps the difference into [-Pi, Pi]: for back at yaw 0.3 the angle 3.44 comes
        // out of atan2 as -2.84, and -2.84 - 3.44 = -6.28 wraps to about 0.
        off = std::remainder(off, 2 * Pi);
        EXPECT_NEAR(off, 0.0f, 1e-3f) << c.name;
        EXPECT_EQ(humans[h].animMode, c.animMode) << c.name;
        EXPECT_EQ(humans[h].posY, 0.0f) << c.name << ": stays on the floor";
    }
}

TEST_F(Movement, TurningAcceleratesDampsAndStopsAtOnce) {
    const int h = Place(0, 0);
    // The first turning frame moves a fifth of the 0.0698 steady rate, so the turn speed builds up
    // over several frames.
    Frames(1, h, TurnRight);
    EXPECT_NEAR(humans[h].yaw, 0.013962631f, 1e-7f);
    Frames(60, h, TurnRight);
    const float before = humans[h].yaw;
    Frames(1, h, TurnRight);
    EXPECT_NEAR(humans[h].yaw - before, 0.0698f, 1e-4f) << "steady rate";
    const float held = humans[h].yaw;
    Frames(1, h, 0);
    EXPECT_NEAR(humans[h].yaw, held, 1e-6f) << "released: no drift";
    Frames(1, h, TurnLeft | TurnRight);
    EXPECT_NEAR(humans[h].yaw, held, 1e-6f) << "both cancel";
}

TEST_F(Movement, PitchStaysWithinSeventyDegreesEvenWithTheMouse) {
    const int h = Place(0, 0);
    playerIndex = h;
    mouseSensitivity = 1.0f;
    // Three frames at 127 and sensitivity 1 go far past 70 degrees (1.2217302), so both pitch
    // checks show the clamp, reached from each side.
    mouseDeltaY = 127;
    Frames(3, h, LookUp);
    EXPECT_FLOAT_EQ(humans[h].pitch, 1.2217302f);
    mouseDeltaY = -127;
    Frames(3, h, 0);
    EXPECT_FLOAT_EQ(humans[h].pitch, -1.2217302f);
    mouseDeltaY = 0;
    mouseDeltaX = 10;  // the cursor went left: turn left
    Frames(1, h, 0);
    // One delta unit turns one degree at sensitivity 1, and a positive X delta lowers yaw.
    EXPECT_NEAR(humans[h].yaw, -10 * 0.017453289f, 1e-6f);
}

TEST_F(Movement, JumpRisesAboutOnePointTwoAndLandsUnhurt) {
    const int h = Place(0, 0, 0, 29);  // 100 hit points
    float top = 0.0f;
    int landed = -1;
    // Jump is requested only on frame 0; landed is the first later frame whose vertical speed is
    // back to exactly 0.
    for (int f = 0; f < 40 && landed < 0; f++) {
        Frames(1, h, f == 0 ? Jump : 0);
        top = std::fmax(top, humans[h].posY);
        if (f > 0 && humans[h].velY == 0.0f) landed = f;
    }
    EXPECT_NEAR(top, 1.2f, 0.1f);
    EXPECT_GE(landed, 20);
    EXPECT_LE(landed, 24);
    EXPECT_EQ(humans[h].hitPoints, 100);
    EXPECT_EQ(humans[h].state, Active);
}

TEST_F(Movement, HardLandingsCostHitPoints) {
    struct Case {
        float velY;
        int type;
        int low, high;  // hit points left
    };
    // -0.5 costs 45 to 49 of 100 points; -0.7 costs 120 to 124 on type 10, which starts with 200.
    const Case cases[] = {
        {-0.3f, 29, 100, 100},  // not harmful
        {-0.5f, 29, 51, 55},    // about 45 + 0..4
        {-0.7f, 10, 76, 80},    // robot, about 120 + 0..4
    };
    for (const Case& c : cases) {
        ClearHumans();
        const int h = Place(0, 0, 0, c.type);
        humans[h].posY = 0.1f;  // lands in the first sub-step
        humans[h].velY = c.velY;
        Frames(1, h, 0);
        EXPECT_GE(humans[h].hitPoints, c.low) << c.velY;
        EXPECT_LE(humans[h].hitPoints, c.high) << c.velY;
        EXPECT_EQ(humans[h].velY, 0.0f);
    }
    // Damage beyond the hit points moves the state to Dying in the same frame.
    ClearHumans();
    const int h = Place(0, 0, 0, 29);
    humans[h].posY = 0.1f;
    humans[h].velY = -0.7f;
    Frames(1, h, 0);
    EXPECT_EQ(humans[h].state, Dying) << "120 is more than a zombie has";
}

TEST_F(Movement, FallingReachesAtMostPointSevenAndTheWorldFloorKills) {
    // With no blocks there is nothing to land on, so only the world-floor check ends the fall.
    UseBlocks({});
    const int h = Place(0, 0, 0, 29);
    humans[h].posY = 100.0f;
    Frames(60, h, 0);
    EXPECT_FLOAT_EQ(humans[h].velY, -0.7f);
    EXPECT_EQ(humans[h].moveSpread, 22) << "in the air";
    EXPECT_EQ(humans[h].state, Active);
    // At 0.7 a frame the human passes -10 well within these 200 frames.
    Frames(200, h, 0);
    EXPECT_EQ(humans[h].state, Dead) << "below -10 every hit point is gone";
    EXPECT_LE(humans[h].hitPoints, 0);
}

TEST_F(Movement, StepsLowerThanPointThirtyTwoAreClimbed) {
    struct Case {
        float top;
        bool climbs;
    };
    const Case cases[] = {{0.15f, true}, {0.31f, true}, {0.33f, false}, {0.6f, false}};
    for (const Case& c : cases) {
        ClearHumans();
        // The box spans x from 1 to 9 with its top at c.top; the human faces +x and runs 40 frames
        // toward it from x = 0.
        UseBlocks({Floor(), Box(1, -0.5f, -5, 9, c.top, 5)});
        const int h = Place(0, 0, Pi / 2);
        Frames(40, h, Forward);
        if (c.climbs) {
            EXPECT_GT(humans[h].posX, 2.0f) << c.top;
            EXPECT_NEAR(humans[h].posY, c.top, 0.05f) << c.top;
        } else {
            EXPECT_LT(humans[h].posX, 1.0f) << c.top;
            EXPECT_LT(humans[h].posY, 0.1f) << c.top;
        }
    }
}

TEST_F(Movement, SteepSlopesSlideAndBlockJumping) {
    // Top rising 3 over 2 along +x: about 56 degrees.
    UseBlocks({Floor(), Ramp(0, 2, -5, 5, 0, 3, -1)});
    // x = 1 is halfway along the 2-unit run, where a rise of 3 is 1.5 high, so the human starts on
    // the face.
    const int h = Place(1.0f, 0, 0);
    humans[h].posY = 1.5f;
    stepTimers[h] = 2;  // still counting after a slide: the slope is checked for sure
    Frames(1, h, Jump);
    EXPECT_EQ(stepTimers[h], 8);
    // Sliding runs at 0.12 along the face; its x part is 0.12 * sin(atan2(3, 2)), about 0.0998,
    // toward -x.
    EXPECT_NEAR(humans[h].velX, -0.12f * std::sin(std::atan2(3.0f, 2.0f)), 1e-3f) << "down the face";
    EXPECT_LE(humans[h].velY, 0.0f) << "no jump while sliding";
    for (int f = 0; f < 30; f++) Frames(1, h, 0);
    EXPECT_LT(humans[h].posX, 0.3f) << "slid to the foot";
    EXPECT_LT(humans[h].posY, 0.5f);
}

TEST_F(Movement, HumansPushEachOtherApart) {
    const int a = Place(0, 0);
    const int b = Place(0.2f, 0);
    const int c = Place(5, 5);
    const int d = Place(5, 5);  // the very same spot: no direction to push
    for (int f = 0; f < 20; f++) UpdateHumans();
    // Starting 0.2 apart, a and b end over 0.45 apart with their midpoint still at 0.1.
    EXPECT_GT(humans[b].posX - humans[a].posX, 0.45f);
    EXPECT_NEAR(humans[a].posX + humans[b].posX, 0.2f, 1e-4f) << "pushed equally";
    EXPECT_EQ(humans[c].posX, humans[d].posX);
    humans[b].state = Dead;  // the dead push nobody
    humans[b].posX = humans[a].posX + 0.1f;
    // With a's speed zeroed, any change to posX in the next update could only come from a push.
    humans[a].velX = 0.0f;
    const float ax = humans[a].posX;
    UpdateHumans();
    EXPECT_EQ(humans[a].posX, ax);
}

TEST_F(Movement, ThePlayerNeedsGroundAllRoundAnAiHumanOnePoint) {
    UseBlocks({Box(-10, -1, -10, 0, 0, 10)});  // the floor ends at x = 0
    const int player = Place(-0.01f, 0);
    const int ai = Place(-0.01f, 3);
    // Both stand 0.01 short of the edge; only the player starts to fall, while the AI human's
    // single point is still over the floor.
    playerIndex = player;
    UpdateHumans();
    EXPECT_LT(humans[player].velY, 0.0f) << "the player falls off the edge";
    EXPECT_EQ(humans[ai].velY, 0.0f) << "the AI human stands";
}

TEST_F(Movement, BlowsHurtOtherTeamsEveryFrame) {
    // The friendly type 30 shares the zombie's team and stands close by, so only the team keeps it
    // unhurt.
    const int zombie = Place(0, 0, 0, 29, 2);
    const int enemy = Place(0, 0.4f, Pi, 26, 1);
    const int friendly = Place(0.05f, 0.1f, 0, 30, 2);
    humans[enemy].hitPoints = 1000;
    humans[friendly].hitPoints = 1000;
    for (int f = 0; f < 3; f++) {
        const int before = humans[enemy].hitPoints;
        humans[zombie].controls = Fire;
        UpdateHumans();
        const int taken = before - humans[enemy].hitPoints;
        EXPECT_GE(taken, 15);
        EXPECT_LE(taken, 19);
        for (int i : {zombie, enemy, friendly}) humans[i].velX = humans[i].velZ = 0.0f;  // undo the pushing
        // Positions go back as well, so every frame's blow starts from the same spacing.
        humans[zombie].posX = humans[zombie].posZ = humans[enemy].posX = 0.0f;
        humans[enemy].posZ = 0.4f;
    }
    EXPECT_EQ(humans[friendly].hitPoints, 1000);
    EXPECT_EQ(humans[enemy].hitDirection, 179) << "yaw + pi wrapped to 179.99 degrees, truncated";
}

TEST_F(Movement, DyingDropsWeaponsFallsAwayFromTheHitAndNeverRises) {
    struct Case {
        int hitDirection;
        bool backward;
    };
    // Hit directions 0 and 30 tip the body backward (positive bodyTilt); 180 and -135 tip it
    // forward.
    const Case cases[] = {{0, true}, {30, true}, {180, false}, {-135, false}};
    for (const Case& c : cases) {
        ClearHumans();
        ClearWeaponItems();
        const int h = Place(0, 0, 0, 3);  // M92F and AK47
        // Negative hit points alone, with no blow this frame, start the dying.
        humans[h].hitPoints = -5;
        humans[h].hitDirection = static_cast<int16_t>(c.hitDirection);
        Frames(1, h, 0);
        EXPECT_EQ(humans[h].state, Dying);
        EXPECT_EQ(humans[h].weaponId[0], 0);
        EXPECT_EQ(humans[h].weaponId[1], 0);
        EXPECT_EQ(humans[h].magazine[1], 250) << "the magazine keeps its count";
        // The two drops fill the first item slots in slot order, the M92F (3) then the AK47 (10).
        EXPECT_EQ(weaponItems[0].weapon, 3);
        EXPECT_EQ(weaponItems[1].weapon, 10);
        EXPECT_NEAR(weaponItems[0].y, 1.6f, 1e-5f);
        for (int f = 0; f < 14; f++) Frames(1, h, 0);
        EXPECT_EQ(humans[h].state, Dying);
        Frames(1, h, 0);
        EXPECT_EQ(humans[h].state, Dead) << "15 frames after";
        EXPECT_NEAR(std::fabs(humans[h].bodyTilt), 90.25f * 0.017453289f, 1e-3f);
        EXPECT_EQ(humans[h].bodyTilt > 0, c.backward) << c.hitDirection;
        EXPECT_NEAR(std::fabs(humans[h].pitch), 1.570796f, 1e-6f);
        // Restored hit points and a Forward request neither revive nor move a Dead human.
        humans[h].hitPoints = 50;
        Frames(5, h, Forward);
        EXPECT_EQ(humans[h].state, Dead);
        EXPECT_EQ(humans[h].posZ, 0.0f);
    }
}

TEST_F(Movement, CreationFollowsTheType) {
    // Type 28 with 5 as its last argument gets an AK47 with 250 loaded and twice that in reserve,
    // 500 - 256 = 244.
    const int grenadier = CreateHuman(0, 0, 0, 0, 28, 1, -1, -1, 5);
    EXPECT_EQ(humans[grenadier].weaponId[1], 10);
    EXPECT_EQ(humans[grenadier].magazine[1], 250);
    EXPECT_EQ(humans[grenadier].reserve[1], 244) << "twice 250 kept to 8 bits";
    EXPECT_EQ(humans[grenadier].magazine[0], 1);
    EXPECT_EQ(humans[grenadier].reserve[0], 2);
    EXPECT_FLOAT_EQ(humans[grenadier].pitch, -0.5235987f);
    EXPECT_EQ(humans[grenadier].hitDirection, -180);
    const int bald = CreateHuman(0, 0, 0, 0, 7, 1, -1, -1, 5);
    EXPECT_EQ(WeaponInHand(humans[bald]), WeaponNone);
    EXPECT_EQ(humans[bald].weaponId[0], WeaponGlockSemi);
    const int p90 = CreateHuman(0, 0, 0, 0, 0, 1, -1, -1, 5);
    EXPECT_EQ(humans[p90].reserve[1], 252);
    // Types 43 and -1 are rejected, as is any creation once HumanCount humans exist.
    EXPECT_EQ(CreateHuman(0, 0, 0, 0, 43, 1, -1, -1, 0), -1);
    EXPECT_EQ(CreateHuman(0, 0, 0, 0, -1, 1, -1, -1, 0), -1);
    EXPECT_EQ(humans[CreateHuman(0, 0, 0, 0, 3, 1, 99, -1, 0)].weaponId[0], 0) << "no such weapon: NONE";
    for (int i = 0; i < HumanCount; i++) CreateHuman(0, 0, 0, 0, 19, 1, -1, -1, 0);
    EXPECT_EQ(CreateHuman(0, 0, 0, 0, 19, 1, -1, -1, 0), -1) << "all 96 used";
}

TEST_F(Movement, BareHandsHangAtSeventyDegrees) {
    const int h = Place(0, 0, 0, 7);
    playerIndex = h;
    humans[h].pitch = 0.3f;
    // The arm kick becomes -1.2217302 minus the pitch, so bare arms hang 70 degrees below level
    // whatever the pitch.
    ApplyBareHandsArmPose();
    EXPECT_FLOAT_EQ(humans[h].armKick, -1.2217302f - 0.3f);
    EXPECT_EQ(PlayerWeaponHasNoSight(), 1);
    // Holding the pistol, the pose leaves armKick alone and the weapon counts as having a sight.
    humans[h].activeSlot = 0;  // the pistol
    humans[h].armKick = 0.0f;
    ApplyBareHandsArmPose();
    EXPECT_EQ(humans[h].armKick, 0.0f);
    EXPECT_EQ(PlayerWeaponHasNoSight(), 0);
    humans[h].state = Reloading;
    EXPECT_EQ(PlayerIsReloading(), 1);
    // With no player the sight query answers 1 and the reload query 0.
    playerIndex = -1;
    EXPECT_EQ(PlayerWeaponHasNoSight(), 1);
    EXPECT_EQ(PlayerIsReloading(), 0);
}

}  // namespace
