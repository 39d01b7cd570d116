// Bullets on small maps: the three hit bands, passing through humans, robots,
// walls thick and thin, map objects, blood on the wall behind, the counters.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/bullets.h"
#include "actors/humans.h"
#include "actors_fixture.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/random.h"

using namespace actorstest;

namespace {

constexpr int Zombie = 29;     // 100 hit points, team given
constexpr int Civilian = 19;   // 1 hit point
constexpr int Robot = 10;      // 200 hit points

// Each test starts with no bullets, particles, wall marks, noise or counted results, only the
// floor, seed 21 and blood effects on.
class Bullets : public ::testing::Test {
protected:
    void SetUp() override {
        ClearWorld();
        ClearBullets();
        ClearParticles();
        ClearWallMarks();
        ClearNoiseEvents();
        ResetResultCounters();
        UseBlocks({Floor()});
        SeedRandom(21);
        gameConfig.bloodEffects = 1;
    }
    // Team 2 by default, so the team-1 bullets from Shoot can hit them.
    static int Place(float x, float z, int type = Zombie, int team = 2) {
        return CreateHuman(x, 0.0f, z, 0.0f, type, team, -1, -1, -1);
    }
    // Along +z from (x, y, z) on team 1.
    static int Shoot(float x, float y, float z, int power, int penetration = 0) {
        // Yaw and pitch 0 send it along +z; the cases below show it moving 1 unit a frame in steps
        // of 0.25.
        return CreateBullet(x, y, z, 0.0f, 0.0f, 4, BulletLife, power, penetration, 1);
    }
    static void Frames(int n) {
        for (int f = 0; f < n; f++) UpdateBullets();
    }
    static int ParticlesOf(int texture) {
        int n = 0;
        // Only live particles, with life not 0, are counted.
        for (const Particle& p : particles) n += p.life != 0 && p.texture == texture;
        return n;
    }
};

TEST_F(Bullets, EachBandWoundsShovesAndAlarmsInItsOwnMeasure) {
    struct Case {
        const char* name;
        float y;       // of the bullet; the victim's feet are at 0
        int spread;    // the victim's recoilSpread after the hit
        float shove;   // velZ = 0.25 x this
        float noise;
        int low, high; // damage of power 2 on 100 hit points
    };
    const Case cases[] = {
        {"legs", 0.5f, 8, 0.7f, 4.0f, 1, 6},
        {"body", 1.4f, 10, 0.8f, 5.0f, 2, 9},
        {"head", 1.9f, 15, 0.6f, 6.0f, 4, 19},
    };
    for (const Case& c : cases) {
        int lowest = 1000, highest = -1;
        // Each seed reruns one shot from scratch, so lowest and highest span 300 random damages,
        // and the exact bounds assume the draws reach both ends; only seed 0 checks the rest.
        for (int seed = 0; seed < 300; seed++) {
            SeedRandom(seed);
            ClearHumans();
            ClearBullets();
            ClearNoiseEvents();
            // The victim stands 3 ahead, and three frames carry the bullet from z 0 past it.
            const int victim = Place(0, 3);
            const int b = Shoot(0, c.y, 0, 2);
            Frames(3);
            const Human& h = humans[victim];
            const int damage = 100 - h.hitPoints;
            lowest = std::min(lowest, damage);
            highest = std::max(highest, damage);
            if (seed > 0) continue;
            EXPECT_EQ(bullets[b].life, 0) << c.name << ": spent in the victim";
            EXPECT_EQ(h.recoilSpread, c.spread) << c.name;
            // The shove runs along +z, the bullet's heading, while hitDirection 180 points back
            // toward the shooter.
            EXPECT_FLOAT_EQ(h.velZ, 0.25f * c.shove) << c.name;
            EXPECT_NEAR(h.hitDirection, 180, 1) << c.name << ": back toward the shooter";
            int heard = 0;
            // Exactly one noise at the band's radius, heard by every team.
            for (const NoiseEvent& n : noiseEvents) heard += n.radius == c.noise && n.source == NoiseEveryone;
            EXPECT_EQ(heard, 1) << c.name;
        }
        EXPECT_EQ(lowest, c.low) << c.name;
        EXPECT_EQ(highest, c.high) << c.name;
    }
}

TEST_F(Bullets, HeadShotFromEyeHeightNeedsToPassWithinItsRadius) {
    const int victim = Place(0, 3);
    Shoot(0.2f, 1.9f, 0, 2);  // 0.2 beside the head
    // 0.1 to the other side of the head passes within its radius and counts as a head hit.
    Shoot(-0.1f, 1.9f, 0.01f, 2);
    Frames(3);
    EXPECT_LT(humans[victim].hitPoints, 100);
    EXPECT_EQ(humans[victim].recoilSpread, 15) << "one head hit, by the second bullet";
    EXPECT_NE(bullets[0].life, 0) << "the first flies on";
    EXPECT_EQ(bullets[1].life, 0);
}

TEST_F(Bullets, NeverHitsItsOwnTeam) {
    const int shooter = Place(0, 0, Zombie, 1);
    // Both are on team 1 like the bullet: the shooter at its start and a friend in its path.
    const int friendAhead = Place(0, 3, Zombie, 1);
    Shoot(0, 1.4f, 0, 2);
    Frames(5);
    EXPECT_EQ(humans[shooter].hitPoints, 100);
    EXPECT_EQ(humans[friendAhead].hitPoints, 100);
    EXPECT_NE(bullets[0].life, 0);
}

TEST_F(Bullets, PassesThroughOneHumanButNotThroughARobot) {
    // Legs: the bullet stays within reach of the first victim for three steps.
    const int first = Place(0, 3);
    const int second = Place(0, 5);
    // Penetration 1 lets the bullet cross one human.
    const int b = Shoot(0, 0.5f, 0, 2, 1);
    Frames(5);
    EXPECT_GE(humans[first].hitPoints, 94) << "hit once: legs take at most 6";
    EXPECT_NE(humans[second].hitDirection, -180) << "the one behind was hit too";
    EXPECT_EQ(humans[second].recoilSpread, 8);
    EXPECT_EQ(bullets[b].life, 0);
    EXPECT_EQ(bullets[b].power, 1) << "2 x 0.7, truncated";
    EXPECT_EQ(bullets[b].penetration, 0);
    // lastHit still names the first victim, since the hit that spends the bullet in the second
    // does not overwrite it.
    EXPECT_EQ(bullets[b].lastHit, first);

    ClearHumans();
    ClearBullets();
    const int robot = Place(0, 3, Robot);
    const int behind = Place(0, 5);
    // Same shot with penetration 1, yet the robot spends it.
    Shoot(0, 1.4f, 0, 2, 1);
    Frames(5);
    EXPECT_LT(humans[robot].hitPoints, 200);
    EXPECT_EQ(humans[behind].hitPoints, 100) << "a robot stops every bullet";
    EXPECT_EQ(bullets[0].life, 0);
}

TEST_F(Bullets, ThickWallsSpendOrWeakenThinWallsAreCrossed) {
    UseBlocks({Floor(), Box(-5, 0, 5.1f, 5, 3, 6)});
    // Worked: at 0.25 a step the first frame's steps end at 4.75, 5.0 and 5.25; the third lies in
    // the wall from 5.1 to 6, and with no penetration the bullet is spent there.
    Shoot(0, 1.0f, 4.5f, 50);  // its third step lands inside
    Frames(1);
    EXPECT_EQ(bullets[0].life, 0);
    EXPECT_EQ(ParticlesOf(SmokeTexture), 1) << "a dust puff";
    EXPECT_LT(particles[0].velZ, 0.0f) << "thrown back toward the shooter";

    ClearBullets();
    ClearParticles();
    // With penetration 1 it keeps 60% of its power, 50 to 30, but the next step at 5.5 is still
    // inside and spends it.
    Shoot(0, 1.0f, 4.5f, 50, 1);
    Frames(1);
    EXPECT_EQ(bullets[0].life, 0) << "the next step still inside spends it";
    EXPECT_EQ(bullets[0].power, 30) << "60% after the first";
    EXPECT_EQ(ParticlesOf(SmokeTexture), 3) << "dust, exit puff, dust";

    // 0.1 thick: no step ends inside it.
    for (int penetration : {0, 1}) {
        // The wall spans 5.05 to 5.15, between the steps ending at 5.0 and 5.25.
        UseBlocks({Floor(), Box(-5, 0, 5.05f, 5, 3, 5.15f)});
        ClearBullets();
        ClearParticles();
        Shoot(0, 1.0f, 4.5f, 100, penetration);
        Frames(1);
        EXPECT_NE(bullets[0].life, 0) << penetration;
        // Crossing leaves 55 of 100 power without penetration and 75 with it.
        EXPECT_EQ(bullets[0].power, penetration ? 75 : 55) << penetration;
        EXPECT_EQ(bullets[0].penetration, penetration) << "passing a thin wall costs no penetration";
        EXPECT_EQ(ParticlesOf(SmokeTexture), 2) << penetration;
        EXPECT_NEAR(particles[0].z, 5.05f, 1e-4f) << "at the face";
    }
}

TEST_F(Bullets, ABulletSpentInAHumanMarksNoWallBehindIt) {
    // Thin walls at 1.85 (crossed in the second frame) and at 2.6 (ahead in the
    // third); the victim's body is met at the third frame's first step.
    UseBlocks({Floor(), Box(-5, 0, 1.85f, 5, 3, 1.95f), Box(-5, 0, 2.6f, 5, 3, 2.7f)});
    // The victim at z 2.25 sits right on the third frame's first step.
    Place(0, 2.25f);
    Shoot(0, 1.4f, 0, 40);
    Frames(2);
    EXPECT_EQ(ParticlesOf(SmokeTexture), 2) << "the first wall's two puffs";
    Frames(1);
    EXPECT_EQ(bullets[0].life, 0);
    // Still two puffs: the bullet spent at 2.25 leaves nothing on the wall at 2.6, and the wall it
    // crossed is not struck again.
    EXPECT_EQ(ParticlesOf(SmokeTexture), 2) << "none again for the wall it crossed before";
}

TEST_F(Bullets, MapObjectsWearDownAndBreak) {
    const int dan = CreateMapObject(0, 1.0f, 3, 0, 8, 0);  // durability 35, reach 0.364
    const int can = CreateMapObject(0, 1.0f, 8, 0, 0, 0);  // durability 6
    // Each hit takes power / 4 from the object and leaves the bullet with power x 0.7, both
    // truncated.
    Shoot(0, 1.0f, 0, 40);
    Frames(4);
    // Three steps pass within reach: 40, 28 and 19 power take 10, 7 and 4.
    EXPECT_EQ(mapObjects[dan].durability, 14);
    // 19 x 0.7 = 13.3, truncated to 13.
    EXPECT_EQ(bullets[0].power, 13);
    EXPECT_EQ(ParticlesOf(SmokeTexture), 6) << "two chips a hit";
    EXPECT_NE(bullets[0].life, 0) << "objects never stop a bullet";
    Frames(4);
    EXPECT_EQ(mapObjects[can].durability, 3) << "13 x -0.25 takes 3";
    // 13 x 0.7 = 9.1 leaves 9.
    EXPECT_EQ(bullets[0].power, 9);
    ClearBullets();
    // A fresh 60-power shot from z 6 reaches the can at z 8 within two frames and takes 15, more
    // than the 3 it has left.
    Shoot(0, 1.0f, 6, 60);
    Frames(2);
    EXPECT_EQ(mapObjects[can].durability, -25) << "broken: it flies off";
}

TEST_F(Bullets, BloodMarksTheWallBehindTheVictim) {
    UseBlocks({Floor(), Box(-5, 0, 4, 5, 3, 5)});
    struct Case {
        const char* name;
        int type, power, blood;
        int marks, blood_particles, grey;
        int alpha;
    };
    const Case cases[] = {
        {"body hit", Zombie, 40, 1, 1, 3, 0, 160},
        {"alpha wraps in 8 bits", Zombie, 255, 1, 1, 1 + 17, 0, 11},
        {"robot: one puff, no drops, no mark", Robot, 40, 1, 0, 1, 0, 0},
        {"blood off: a grey puff", Zombie, 40, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        ClearHumans();
        ClearBullets();
        ClearParticles();
        ClearWallMarks();
        gameConfig.bloodEffects = static_cast<uint8_t>(c.blood);
        Place(0, 3, c.type);
        Shoot(0, 1.4f, 0, c.power);
        Frames(3);
        EXPECT_EQ(UsedWallMarks(), c.marks) << c.name;
        EXPECT_EQ(ParticlesOf(BloodTexture), c.blood_particles) << c.name;
        EXPECT_EQ(ParticlesOf(SmokeTexture), c.grey) << c.name;
        if (c.marks == 0) continue;
        const WallMark& m = wallMarks[0];
        EXPECT_NEAR(m.z, 4.0f - 0.01f, 1e-4f) << c.name << ": just in front of the face";
        EXPECT_EQ(m.alpha, c.alpha) << c.name;
        // Worked: power 40 gives 0.25 + 40 x 0.006 = 0.49.
        EXPECT_FLOAT_EQ(m.halfSize, 0.25f + c.power * 0.006f) << c.name;
        EXPECT_EQ(m.fadeDelay, 160) << c.name;
        EXPECT_EQ(m.life, -1) << c.name;
        EXPECT_EQ(m.alphaStep, -1) << c.name;
    }
}

TEST_F(Bullets, CountersCountThePlayersHitsPelletsAndKills) {
    const int civilian = Place(0, 3, Civilian);
    const int zombie = Place(3, 3);
    // A head shot at the civilian with 1 hit point kills it and counts as a hit on target and a
    // head shot.
    int b = Shoot(0, 1.9f, 0, 2);
    bullets[b].firedByPlayer = PlayersBullet;
    // Two pellets at the zombie, head and legs, count as two pellet hits, one of them a head shot,
    // and kill nobody.
    b = Shoot(3, 1.9f, 0, 2);
    bullets[b].firedByPlayer = PlayersPellet;
    b = Shoot(3, 0.5f, 0.01f, 2);
    bullets[b].firedByPlayer = PlayersPellet;
    Frames(3);
    EXPECT_EQ(hitsOnTarget, 1);
    EXPECT_EQ(headShots, 1);
    EXPECT_EQ(pelletHits, 2);
    EXPECT_EQ(pelletHeadShots, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_LT(humans[zombie].hitPoints, 100);

    // The civilian turns Dying only once UpdateHumans runs.
    UpdateHumans();
    EXPECT_EQ(humans[civilian].state, Dying);
    b = Shoot(0, 1.4f, 0, 2);
    bullets[b].firedByPlayer = PlayersBullet;
    Frames(3);
    // A fresh player bullet through the Dying civilian hits nothing, so kills and hitsOnTarget
    // stay at 1.
    EXPECT_NE(bullets[b].life, 0) << "a dying human is not hit";
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(hitsOnTarget, 1);
}

TEST_F(Bullets, CreationTakesTheFirstFreeSlotAndFreesItAfterItsLife) {
    // Shots at y 50 fly high above the floor and hit nothing; slots are handed out in order from
    // 0.
    for (int i = 0; i < BulletCount; i++) ASSERT_EQ(Shoot(0, 50, 0, 2), i);
    EXPECT_EQ(Shoot(0, 50, 0, 2), -1) << "all 120 flying";
    EXPECT_EQ(bullets[5].lastHit, -1);
    EXPECT_EQ(bullets[5].firedByPlayer, NotPlayers);
    // The bullet flies 1 unit per frame, so BulletLife - 1 frames leave it at z 39 with one frame
    // of life left.
    Frames(BulletLife - 1);
    EXPECT_EQ(bullets[0].life, 1);
    EXPECT_FLOAT_EQ(bullets[0].z, 39.0f) << "1 unit a frame, never falling";
    Frames(1);
    EXPECT_EQ(bullets[0].life, 0);
    // The freed slot 0 is the first free one again.
    EXPECT_EQ(Shoot(0, 50, 0, 2), 0);
}

}  // namespace
