// Grenades: creation, the fuse, bouncing off the floor, and the blast on humans
// (in sight or behind cover), on map objects, and the player's kills.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/bullets.h"
#include "actors/humans.h"
#include "actors_fixture.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/random.h"

using namespace actorstest;

namespace {

constexpr int Zombie = 29;  // 100 hit points

class Grenades : public ::testing::Test {
protected:
    // Each test starts with no grenades, particles, noise or counted results, only the floor, seed
    // 9 and blood effects on.
    void SetUp() override {
        ClearWorld();
        ClearGrenades();
        ClearParticles();
        ClearNoiseEvents();
        ResetResultCounters();
        UseBlocks({Floor()});
        SeedRandom(9);
        gameConfig.bloodEffects = 1;
    }
    // A grenade lying still at (x, y, z) that goes off in its next update.
    static int Primed(float x, float y, float z, int byPlayer = 0) {
        // No throw speed, and a fuse of 1 where 100 gives the hundredth update in the fuse test.
        const int g = CreateGrenade(x, y, z, 0, 0, 0, 1, 1);
        grenades[g].thrownByPlayer = static_cast<uint8_t>(byPlayer);
        return g;
    }
    // Team 2 zombies with 100 hit points, standing on the floor.
    static int Place(float x, float z) { return CreateHuman(x, 0, z, 0, Zombie, 2, -1, -1, -1); }
};

TEST_F(Grenades, CreationAimsTheThrowAndFillsTheTable) {
    const int g = CreateGrenade(1, 2, 3, 0.5f, 0.2f, 0.8f, 100, 1);
    EXPECT_EQ(g, 0);
    // The heading is the throw yaw turned half a turn.
    EXPECT_FLOAT_EQ(grenades[g].heading, 0.5f + 3.141592f);
    // The speed 0.8 is split by yaw 0.5 and pitch 0.2: the horizontal parts scale by cos(pitch),
    // the vertical part by sin(pitch).
    EXPECT_FLOAT_EQ(grenades[g].velX, std::sin(0.5f) * 0.8f * std::cos(0.2f));
    EXPECT_FLOAT_EQ(grenades[g].velY, std::sin(0.2f) * 0.8f);
    EXPECT_FLOAT_EQ(grenades[g].velZ, std::cos(0.5f) * 0.8f * std::cos(0.2f));
    EXPECT_EQ(grenades[g].thrownByPlayer, 0);
    // Slots fill in order up to GrenadeCount; one more returns -1.
    for (int i = 1; i < GrenadeCount; i++) EXPECT_EQ(CreateGrenade(0, 5, 0, 0, 0, 0, 100, 1), i);
    EXPECT_EQ(CreateGrenade(0, 5, 0, 0, 0, 0, 100, 1), -1);
}

TEST_F(Grenades, ExplodesInItsHundredthUpdateAndNeverFallsThroughTheFloor) {
    CreateGrenade(0, 1.9f, 0, 0.3f, 0.6f, 0.3f, 100, 1);  // lands well inside the floor
    float lowest = 10.0f;
    // 99 updates leave it live, bounced, never below y 0, settled under 0.2 and without particles.
    for (int u = 0; u < 99; u++) {
        UpdateGrenades();
        lowest = std::min(lowest, grenades[0].y);
    }
    EXPECT_EQ(grenades[0].active, 1);
    EXPECT_GE(lowest, 0.0f) << "bounces keep it above the floor";
    EXPECT_LT(grenades[0].y, 0.2f) << "resting on the floor";
    EXPECT_EQ(UsedParticles(), 0);
    UpdateGrenades();
    EXPECT_EQ(grenades[0].active, 0);
    EXPECT_EQ(UsedParticles(), 6) << "flash, cloud, three smoke clouds, ring";
    EXPECT_EQ(particles[0].texture, FlashTexture);
    EXPECT_EQ(particles[5].life, ParticleEndless);
    EXPECT_EQ(noiseEvents[0].radius, 8.0f);
    EXPECT_EQ(noiseEvents[0].source, NoiseEveryone);
}

TEST_F(Grenades, BouncesKeepMoreSpeedTheMoreGlancingTheHit) {
    struct Case {
        const char* name;
        float velX, velY;
        float k;  // restitution
    };
    // Worked: straight down, velY becomes (0.5 x 0.3 - 0.017) x 0.98 ≈ 0.130; glancing, velX
    // becomes 0.5 x 0.695 x 0.98 ≈ 0.341.
    const Case cases[] = {{"straight down", 0.0f, -0.5f, 0.3f}, {"glancing", 0.5f, -0.01f, 0.695f}};
    for (const Case& c : cases) {
        ClearGrenades();
        // Only 0.005 above the floor, so the first update bounces it back to the same height.
        const int g = CreateGrenade(0, 0.005f, 0, 0, 0, 0, 100, 1);
        grenades[g].velX = c.velX;
        grenades[g].velY = c.velY;
        UpdateGrenades();
        EXPECT_FLOAT_EQ(grenades[g].y, 0.005f) << c.name << ": back where it was";
        EXPECT_NEAR(grenades[g].velX, c.velX * c.k * 0.98f, 1e-3f) << c.name;
        EXPECT_NEAR(grenades[g].velY, (-c.velY * c.k - 0.017f) * 0.98f, 1e-3f) << c.name;
    }
}

TEST_F(Grenades, BlastReachesTheBodyPointsItCanSee) {
    struct Case {
        const char* name;
        std::vector<Block> cover;  // besides the floor
        float x;                   // of the human; the blast is at (0, 1, 0)
        int damage;
        int wounds;
    };
    // 3.105 from both points: 49 at the feet, 61 at the chest.
    const Case cases[] = {
        {"in the open", {}, 3, 49 + 61, 2},
        {"feet behind a low wall", {Box(1.5f, 0, -2, 2, 1, 2)}, 3, 61, 1},
        {"behind a high wall", {Box(1.5f, 0, -2, 2, 3, 2)}, 3, 0, 0},
        {"8 away", {}, 8, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<Block> map{Floor()};
        map.insert(map.end(), c.cover.begin(), c.cover.end());
        UseBlocks(map);
        ClearHumans();
        ClearParticles();
        const int h = Place(c.x, 0);
        Primed(0, 1, 0);
        UpdateGrenades();
        EXPECT_EQ(humans[h].hitPoints, 100 - c.damage) << c.name;
        int wounds = 0;
        for (const Particle& p : particles) wounds += p.life != 0 && p.texture == BloodTexture;
        EXPECT_EQ(wounds, c.wounds) << c.name;
        // Untouched humans keep hitDirection -180 and no shove.
        if (c.damage == 0) {
            EXPECT_EQ(humans[h].hitDirection, -180) << c.name;
            EXPECT_EQ(humans[h].velX, 0.0f) << c.name;
        } else {
            EXPECT_GT(humans[h].velX, 0.0f) << c.name << ": shoved away from the blast";
            // The blast at x 0 lies to the left of a human facing +z, at -90 degrees.
            EXPECT_NEAR(humans[h].hitDirection, -90, 1) << c.name << ": toward the blast";
        }
    }
}

TEST_F(Grenades, OnlyThePlayersGrenadesCountKills) {
    struct Case {
        const char* name;
        int byPlayer;
        int startHitPoints;
        int kills;
    };
    const Case cases[] = {
        {"player's kill", 1, 100, 1},
        {"computer's kill", 0, 100, 0},
        {"already at 0: no new kill", 1, 0, 0},
    };
    for (const Case& c : cases) {
        ClearHumans();
        ClearGrenades();
        ResetResultCounters();
        const int h = Place(1, 0);
        humans[h].hitPoints = static_cast<int16_t>(c.startHitPoints);
        // A human at 0 hit points turns Dying in UpdateHumans before the blast.
        if (c.startHitPoints <= 0) UpdateHumans();  // now Dying: still shoved and wounded
        Primed(0, 1, 0, c.byPlayer);
        UpdateGrenades();
        // At 1 away the blast takes more than 100 in every case, yet kills rises only for the
        // player's grenade and only when the human was not already down.
        EXPECT_LT(humans[h].hitPoints, c.startHitPoints - 100) << c.name;
        EXPECT_NE(humans[h].velX, 0.0f) << c.name;
        EXPECT_EQ(kills, c.kills) << c.name;
    }
}

TEST_F(Grenades, BlastBreaksStandingObjectsInSight) {
    UseBlocks({Floor(), Box(-2, 0, -2, -1.5f, 3, 2)});
    const int can = CreateMapObject(3, 0.1f, 0, 0, 0, 0);      // durability 6
    const int pc = CreateMapObject(0, 0.3f, 5, 0, 1, 0);       // 60, 5.05 away
    const int hidden = CreateMapObject(-3, 0.3f, 0, 0, 1, 0);  // behind the wall
    const int flying = CreateMapObject(0, 0.3f, -3, 0, 1, 0);
    // A negative durability marks the object as flying, like the -25 a broken one gets.
    mapObjects[flying].durability = -10;
    Primed(0, 1, 0);
    UpdateGrenades();
    EXPECT_EQ(mapObjects[can].durability, -25) << "broken: it flies off";
    // 5.05 away, the object loses 32 of its 60.
    EXPECT_EQ(mapObjects[pc].durability, 60 - 32);
    EXPECT_EQ(mapObjects[hidden].durability, 60);
    EXPECT_EQ(mapObjects[flying].durability, -10) << "a flying object is left alone";
}

}  // namespace
