// Particles, wall marks and noise events: full tables, fading and ending,
// the drawing order, the axes of a mark on each kind of face, and the effects
// that movement makes (footsteps, blows, a robot's death).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "actors/bullets.h"
#include "actors/camera.h"
#include "actors/humans.h"
#include "actors_fixture.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/program.h"
#include "base/random.h"
#include "screens/screens.h"
#include "screens/setup.h"

using namespace actorstest;

namespace {

// Every test starts with empty particle, mark and noise tables, a world of one floor block, the
// random generator seeded at 3 so random offsets repeat, a camera at the origin with no turn, and
// blood effects on.
class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        ClearParticles();
        ClearWallMarks();
        ClearNoiseEvents();
        ClearWorld();
        UseBlocks({Floor()});
        SeedRandom(3);
        cameraX = cameraY = cameraZ = 0.0f;
        cameraYaw = cameraPitch = cameraRoll = 0.0f;
        gameConfig.bloodEffects = 1;
    }
};

// Only position, alpha, its step, life and the smoke texture are set; designated initializers
// leave every other field zero, so the particle neither moves nor grows. A life of 0 marks an
// entry as free.
Particle At(float x, float y, float z, int alpha = 200, int alphaStep = 0, int life = 10) {
    return {.x = x, .y = y, .z = z, .alpha = static_cast<uint8_t>(alpha), .alphaStep = static_cast<int8_t>(alphaStep),
            .life = static_cast<uint8_t>(life), .texture = SmokeTexture};
}

// Entry 7 alone has a life of 1, so the first update frees exactly one slot while the rest live
// on; the next add must then land in that slot rather than be dropped.
TEST_F(Effects, FullTablesDropNewEntriesUntilOneEnds) {
    for (int i = 0; i < ParticleCount; i++) AddParticle(At(0, 0, i, 200, 0, i == 7 ? 1 : 50));
    AddParticle(At(9, 9, 9));
    EXPECT_EQ(UsedParticles(), ParticleCount);
    for (const Particle& p : particles) EXPECT_NE(p.x, 9.0f) << "dropped while full";
    UpdateParticles();  // entry 7 ends
    AddParticle(At(9, 9, 9));
    EXPECT_EQ(particles[7].x, 9.0f) << "the freed entry is the first free one";

    // One more mark than fits: the last stored x being WallMarkCount - 1 shows the extra one was
    // dropped, not written over an old entry.
    for (int i = 0; i < WallMarkCount + 1; i++)
        AddWallMark({float(i), 0, 0}, nullptr, {0, 1, 0}, 0, 0.2f, 0, 100, -1, BloodTexture, -1, 5);
    EXPECT_EQ(UsedWallMarks(), WallMarkCount);
    EXPECT_EQ(wallMarks[WallMarkCount - 1].x, float(WallMarkCount - 1));

    // Noise events follow the same rule: the one past the end is lost.
    for (int i = 0; i < NoiseEventCount + 1; i++) AddNoise(float(i), 0, 0, 2.0f, NoiseEveryone);
    EXPECT_EQ(UsedNoiseEvents(), NoiseEventCount);
    EXPECT_EQ(noiseEvents[NoiseEventCount - 1].x, float(NoiseEventCount - 1));
}

TEST_F(Effects, ParticlesEndWhenLifeOrAlphaRunsOut) {
    struct Case {
        const char* name;
        int alpha, alphaStep, life;
        int updatesAlive;  // updates after which it is still used
    };
    // Traced: 5 - 5 reaches 0 in the first update; 6 - 5 leaves 1, and the next step would go
    // below 1; life 3 drops to 1 after two updates and to 0 on the third; 100 falls by 10 to 10
    // after nine updates and to 0 on the tenth, since a life of ParticleEndless is never counted
    // down.
    const Case cases[] = {
        {"alpha 5 step -5 ends in its first update", 5, -5, 50, 0},
        {"alpha 6 step -5 survives once with alpha 1", 6, -5, 50, 1},
        {"life 3 counts down", 200, 0, 3, 2},
        {"life 255 ends only by alpha", 100, -10, ParticleEndless, 9},
    };
    for (const Case& c : cases) {
        ClearParticles();
        AddParticle(At(0, 0, 0, c.alpha, c.alphaStep, c.life));
        for (int u = 0; u < c.updatesAlive; u++) UpdateParticles();
        // Each case must still be used after its last survived update and free after exactly one
        // more.
        EXPECT_NE(particles[0].life, 0) << c.name;
        if (c.alpha == 6) {
            EXPECT_EQ(particles[0].alpha, 1) << c.name;
        }
        UpdateParticles();
        EXPECT_EQ(particles[0].life, 0) << c.name;
    }
    ClearParticles();
    AddParticle(At(0, 0, 0, 100, 0, ParticleEndless));
    for (int u = 0; u < 1000; u++) UpdateParticles();
    EXPECT_EQ(particles[0].life, ParticleEndless) << "no alpha step, no time limit: never ends";
}

// One update adds velocity to position before adding gravity to velY, so y moves by the old 0.2 to
// 2.2 while velY becomes 0.15, and the next update moves y by 0.15 to 2.35. Rotation, half size
// and darkness each add their own step.
TEST_F(Effects, ParticleMovesThenFeelsGravity) {
    Particle p = At(1, 2, 3);
    p.velX = 0.1f;
    p.velY = 0.2f;
    p.gravity = -0.05f;
    p.rotationSpeed = 0.3f;
    p.growth = 0.01f;
    p.halfSize = 0.5f;
    p.darknessStep = 4;
    AddParticle(p);
    UpdateParticles();
    EXPECT_FLOAT_EQ(particles[0].x, 1.1f);
    EXPECT_FLOAT_EQ(particles[0].y, 2.2f) << "the new vertical speed shows in the next frame";
    EXPECT_FLOAT_EQ(particles[0].velY, 0.15f);
    EXPECT_FLOAT_EQ(particles[0].rotation, 0.3f);
    EXPECT_FLOAT_EQ(particles[0].halfSize, 0.51f);
    EXPECT_EQ(particles[0].darkness, 4);
    UpdateParticles();
    EXPECT_FLOAT_EQ(particles[0].y, 2.35f);
}

// SortParticles lists used particles by depth along the view, farthest first, and ends the list
// with -1. At yaw 0 depth is z: particle 2 at 9 leads, 0 and 4 tie at 5 in index order although 4
// lies farther from the camera, 3 at depth 0 is kept, and 1 at -0.01 is left out.
TEST_F(Effects, SortPutsFarthestFirstAndLeavesOutWhatIsBehind) {
    AddParticle(At(0, 0, 5));      // 0
    AddParticle(At(0, 0, -0.01f)); // 1: just behind the camera
    AddParticle(At(3, 0, 9));      // 2: farthest along the view
    AddParticle(At(0, 0, 0));      // 3: exactly at the camera
    AddParticle(At(-2, 1, 5));     // 4: same depth as 0
    particles[5] = At(0, 0, 50, 200, 0, 0);  // free: never drawn
    SortParticles();
    const int expected[] = {2, 0, 4, 3, -1};
    for (int i = 0; i < 5; i++) EXPECT_EQ(particleOrder[i], expected[i]) << "position " << i;

    // Turned half round, the camera sees only what lies toward -z.
    cameraYaw = 3.141592f;
    // Turned by about pi, depth runs toward -z: 1 now lies 0.01 in front, 3 stays at depth 0 and
    // every particle at positive z drops out.
    SortParticles();
    EXPECT_EQ(particleOrder[0], 1);
    EXPECT_EQ(particleOrder[1], 3);
    EXPECT_EQ(particleOrder[2], -1);
}

// Each normal is tried at turns of 0, 1 and 4; u and v must lie in the face and cross at a right
// angle, v must have unit length, and only at turn 0 is the direction of u itself pinned to edgeU.
TEST_F(Effects, MarkAxesLieInTheFaceAndStartAlongItsRule) {
    struct Case {
        const char* name;
        Vector3 normal;
        Vector3 edgeU;  // before the turn
    };
    const float r = std::sqrt(0.5f);
    const Case cases[] = {
        {"floor", {0, 1, 0}, {0, 0, -1}},
        {"ceiling", {0, -1, 0}, {0, 0, 1}},
        {"wall facing +x", {1, 0, 0}, {0, 0, -1}},
        {"wall facing -z", {0, 0, -1}, {-1, 0, 0}},
        {"slope", {r, r, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        for (float turn : {0.0f, 1.0f, 4.0f}) {
            ClearWallMarks();
            AddWallMark({1, 2, 3}, nullptr, c.normal, turn, 0.3f, 0.0f, 150, -1, BloodTexture, -1, 10);
            const WallMark& m = wallMarks[0];
            const Vector3 u = m.edgeU, v = m.edgeV, n = c.normal;
            if (turn == 0.0f) {
                EXPECT_NEAR(u.x, c.edgeU.x, 1e-5f) << c.name;
                EXPECT_NEAR(u.y, c.edgeU.y, 1e-5f) << c.name;
                EXPECT_NEAR(u.z, c.edgeU.z, 1e-5f) << c.name;
            }
            EXPECT_NEAR(u.x * n.x + u.y * n.y + u.z * n.z, 0.0f, 1e-5f) << c.name << " u in the face";
            EXPECT_NEAR(v.x * n.x + v.y * n.y + v.z * n.z, 0.0f, 1e-5f) << c.name << " v in the face";
            EXPECT_NEAR(u.x * v.x + u.y * v.y + u.z * v.z, 0.0f, 1e-5f) << c.name << " u across v";
            EXPECT_NEAR(v.x * v.x + v.y * v.y + v.z * v.z, 1.0f, 1e-5f) << c.name;
            // The corners +u, +v, -u run clockwise seen from in front of the face,
            // which is what the renderer keeps (it culls the other winding).
            const Vector3 e1{v.x - u.x, v.y - u.y, v.z - u.z};
            const Vector3 e2{-2 * u.x, -2 * u.y, -2 * u.z};
            const Vector3 cross{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
            EXPECT_GT(cross.x * n.x + cross.y * n.y + cross.z * n.z, 0.0f) << c.name << " turn " << turn;
        }
    }
}

// Arguments here: half size 0.2, growth 0.1, alpha 3 falling by 1, life -1 and a delay of 2. Drift
// applies every update; growth and fading wait out the delay, so the third update gives 0.3 and
// alpha 2, the fourth alpha 1, and the fifth ends the mark because alpha would reach 0. Life -1
// sets no time limit.
TEST_F(Effects, MarkRestsThenGrowsFadesAndEnds) {
    const Vector3 drift{0.0f, 0.01f, 0.0f};
    AddWallMark({0, 1, 0}, &drift, {0, 0, -1}, 0, 0.2f, 0.1f, 3, -1, BloodTexture, -1, 2);
    UpdateWallMarks();
    UpdateWallMarks();
    EXPECT_FLOAT_EQ(wallMarks[0].halfSize, 0.2f) << "unchanged while its delay runs";
    EXPECT_EQ(wallMarks[0].alpha, 3);
    EXPECT_FLOAT_EQ(wallMarks[0].y, 1.02f) << "drifts all the time";
    UpdateWallMarks();
    EXPECT_FLOAT_EQ(wallMarks[0].halfSize, 0.3f);
    EXPECT_EQ(wallMarks[0].alpha, 2);
    UpdateWallMarks();
    EXPECT_EQ(wallMarks[0].alpha, 1);
    EXPECT_EQ(wallMarks[0].life, -1);
    UpdateWallMarks();
    EXPECT_EQ(wallMarks[0].life, 0) << "its alpha would fall below 1";
    // A mark with a life of its own ends when it runs out, fading or not.
    AddWallMark({0, 1, 0}, nullptr, {0, 0, -1}, 0, 0.2f, 0, 200, -1, BloodTexture, 2, 100);
    UpdateWallMarks();
    EXPECT_NE(wallMarks[0].life, 0);
    UpdateWallMarks();
    EXPECT_EQ(wallMarks[0].life, 0);
}

// Moving forward, backward and sideways make footstep noises of radii 4, 3 and 3.5, while walking
// makes none; the source is the walker's team plus one, 5 for team 4.
TEST_F(Effects, FootstepsBlowsAndARobotsDeathLeaveTheirTraces) {
    struct Case {
        const char* name;
        uint16_t controls;
        float radius;  // 0: silent
    };
    const Case cases[] = {
        {"run", Forward, 4.0f}, {"back", Backward, 3.0f}, {"side", StrafeLeft, 3.5f}, {"walk", Walk, 0.0f}};
    for (const Case& c : cases) {
        ClearHumans();
        ClearNoiseEvents();
        const int h = CreateHuman(0, 0, 0, 0, 19, 4, -1, -1, -1);
        humans[h].controls = c.controls;
        UpdateHumans();
        EXPECT_EQ(UsedNoiseEvents(), c.radius > 0 ? 1 : 0) << c.name;
        // For the silent walk, entry 0 as ClearNoiseEvents left it must read radius 0.
        EXPECT_EQ(noiseEvents[0].radius, c.radius) << c.name;
        if (c.radius > 0) {
            EXPECT_EQ(noiseEvents[0].source, 5) << c.name << ": team + 1";
        }
    }

    // A zombie's blow: three blood drops and a noise every team hears.
    ClearHumans();
    ClearNoiseEvents();
    const int zombie = CreateHuman(0, 0, 0, 0, 29, 1, -1, -1, -1);
    CreateHuman(0, 0, 0.4f, 0, 30, 2, -1, -1, -1);  // a second zombie survives a few blows
    humans[zombie].controls = Fire;
    UpdateHumans();
    EXPECT_EQ(UsedParticles(), 3);
    EXPECT_EQ(particles[0].texture, BloodTexture);
    // The blow's noise is heard by every team and sits at a height of 1.85 above the floor at 0.
    EXPECT_EQ(noiseEvents[0].source, NoiseEveryone);
    EXPECT_EQ(noiseEvents[0].radius, 4.0f);
    EXPECT_NEAR(noiseEvents[0].y, 1.85f, 1e-5f);
    // Controls still hold Fire and the second zombie is still standing, so the next update strikes
    // again; with blood effects off it adds no particles.
    gameConfig.bloodEffects = 0;
    ClearParticles();
    UpdateHumans();
    EXPECT_EQ(UsedParticles(), 0) << "no blood with blood effects off";

    // A robot gives off three large smoke clouds once, as it becomes Dead.
    ClearHumans();
    ClearParticles();
    const int robot = CreateHuman(0, 0, 0, 0, 10, 1, -1, -1, -1);
    // Zero hit points start the robot's death; sixteen updates are enough for it to reach Dead.
    humans[robot].hitPoints = 0;
    for (int f = 0; f < 16; f++) UpdateHumans();
    EXPECT_EQ(humans[robot].state, Dead);
    EXPECT_EQ(UsedParticles(), 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(particles[i].texture, SmokeTexture);
        EXPECT_GE(particles[i].halfSize, 0.99f);
        EXPECT_EQ(particles[i].life, 80);
    }
    // New particles would take entry 3, the first free one, so its staying free after five more
    // updates shows the clouds come only once.
    for (int f = 0; f < 5; f++) UpdateHumans();
    EXPECT_EQ(particles[3].life, 0) << "only once";
}

// Row 0's folder gets a one-floor block file and an empty point file so StartMission(0) can run;
// every effect table, a bullet, a grenade and the six shot counters are filled first, and all must
// be empty or zero afterwards.
TEST_F(Effects, MissionSetUpFreesEveryEffectTableAndZeroesTheCounters) {
    const std::string folder = TempFolder();
    std::filesystem::create_directories(folder + "data/map0");
    WriteBytes(folder + "data/map0/temp.bd1", BlockFile({Floor()}));
    WriteBytes(folder + "data/map0/tr.pd1", PointFile({}));
    AddParticle(At(0, 0, 1));
    AddWallMark({0, 0, 0}, nullptr, {0, 1, 0}, 0, 0.2f, 0, 100, -1, BloodTexture, -1, 5);
    AddNoise(0, 0, 0, 4.0f, 3);
    CreateBullet(0, 1, 0, 0, 0, 4, BulletLife, 2, 0, 1);
    CreateGrenade(0, 1, 0, 0, 0, 0.8f, 100, 1);
    roundsFired = 3;
    hitsOnTarget = 2;
    pelletHits = 6;
    kills = 1;
    headShots = 1;
    pelletHeadShots = 3;
    screenVars.selectedMission = 0;
    screenVars.addOnList = 0;
    running = 1;
    {
        WorkingFolder here(folder);
        StartMission(0);
    }
    EXPECT_EQ(UsedParticles(), 0);
    EXPECT_EQ(UsedWallMarks(), 0);
    EXPECT_EQ(UsedNoiseEvents(), 0);
    for (const Bullet& b : bullets) EXPECT_EQ(b.life, 0);
    for (const Grenade& g : grenades) EXPECT_EQ(g.active, 0);
    EXPECT_EQ(roundsFired + hitsOnTarget + pelletHits + kills + headShots + pelletHeadShots, 0);
}

}  // namespace
