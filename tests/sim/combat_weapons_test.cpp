// The weapon steps inside the humans' update: firing and its spread, effects and
// recoil, the shotgun, grenades, reloading, changing, dropping, the fire mode,
// and weapon ids outside the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "actors/bullets.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "actors_fixture.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "base/program.h"
#include "base/random.h"

using namespace actorstest;

namespace {

// Radians in one degree; the recoil and drop checks below are written in degrees and converted
// with it.
constexpr float Degree = 0.017453289f;
// One unit of recoilSpread as an angle in radians: a bullet's pitch may stray from the aim by at
// most recoilSpread of these, so dividing a stray by it counts steps.
constexpr float SpreadStep = 0.0026179934f;
constexpr int Soldier = 9;

class Weapons : public ::testing::Test {
protected:
    void SetUp() override {
        // The update reads global world state, so every test clears it, lays one floor block and
        // seeds the random numbers at 5 so that spreads repeat from run to run.
        ClearWorld();
        ClearBullets();
        ClearParticles();
        ClearNoiseEvents();
        ClearGrenades();
        ResetResultCounters();
        UseBlocks({Floor()});
        SeedRandom(5);
        // aimMode and the mouse deltas are globals read by the update; aimMode 0 is the unaimed
        // case the sniper test depends on.
        aimMode = 0;
        mouseDeltaX = 0;
        mouseDeltaY = 0;
    }
    // A soldier of team 1 standing still with weapon in hand (slot 1).
    static int Armed(int weapon, int magazine, int reserve, float x = 0.0f) {
        const int h = CreateHuman(x, 0, 0, 0.3f, Soldier, 1, 3, weapon, -1);
        // Slot 1 holds the weapon under test; magazine and reserve are narrowed to uint8_t, so
        // callers keep them within 0..255.
        humans[h].magazine[1] = static_cast<uint8_t>(magazine);
        humans[h].reserve[1] = static_cast<uint8_t>(reserve);
        humans[h].hitPoints = 100;  // not wounded: no extra spread
        return h;
    }
    // The controls are set again before every update, so the same input stays held for all n
    // frames.
    static void Frames(int n, int h, uint16_t controls) {
        for (int f = 0; f < n; f++) {
            humans[h].controls = controls;
            UpdateHumans();
        }
    }
    // Counts bullet slots in use; a slot with life 0 is free.
    static int Flying() {
        int n = 0;
        for (const Bullet& b : bullets) n += b.life != 0;
        return n;
    }
};

TEST_F(Weapons, HeldFireShootsAtTheIntervalFromTheEyeWithItsEffects) {
    const int h = Armed(1, 120, 0);  // MP5: interval 3, recoil 2, spread 5..15
    // Bullets in flight after each of seven frames of held fire: with an interval of 3, the shots
    // come on frames 0, 3 and 6.
    const int counts[] = {1, 1, 1, 2, 2, 2, 3};
    // recoilSpread after each frame: the shots on frames 3 and 6 leave it at 6, one above the
    // floor, and the frames between bring it back to 5.
    const int spreads[] = {5, 5, 5, 6, 5, 5, 6};
    for (int f = 0; f < 7; f++) {
        Frames(1, h, Fire);
        EXPECT_EQ(Flying(), counts[f]) << "frame " << f;
        EXPECT_EQ(humans[h].recoilSpread, spreads[f]) << "frame " << f << ": every shot sees the floor of 5";
    }
    // Three shots taken from 120 rounds.
    EXPECT_EQ(humans[h].magazine[1], 117);
    const Bullet& b = bullets[0];
    EXPECT_FLOAT_EQ(b.y, 1.9f);
    EXPECT_EQ(b.power, 2);
    EXPECT_EQ(b.steps, 4);
    EXPECT_EQ(b.life, BulletLife);
    EXPECT_EQ(b.team, 1);
    EXPECT_EQ(b.firedByPlayer, NotPlayers);
    // The first bullet left at a spread of 5, so its pitch lies within five steps of the aim.
    EXPECT_LE(std::fabs(b.pitch - humans[h].pitch), 5 * SpreadStep + 1e-6f);
    EXPECT_EQ(roundsFired, 0) << "not the player's";
    // Each shot: flash, two smoke clouds, a shell; a noise the shooter's team ignores.
    EXPECT_EQ(UsedParticles(), 12);
    // Particles are laid out four per shot in firing order, so slots 0 to 3 belong to the first
    // shot, and three shots make the 12 counted.
    EXPECT_EQ(particles[0].texture, FlashTexture);
    EXPECT_FLOAT_EQ(particles[0].halfSize, 0.006f);
    EXPECT_EQ(particles[1].texture, SmokeTexture);
    EXPECT_EQ(particles[2].texture, SmokeTexture);
    EXPECT_EQ(particles[3].texture, ShellTexture);
    EXPECT_FLOAT_EQ(particles[3].gravity, -0.015f);
    EXPECT_EQ(noiseEvents[0].radius, 12.0f);
    EXPECT_EQ(noiseEvents[0].source, 2) << "team 1 + 1";

    // Silenced: a small noise and a small, dim flash.
    ClearHumans();
    // The second soldier starts on a cleared world, so its flash is particle 0 and its noise is
    // event 0.
    ClearParticles();
    ClearNoiseEvents();
    // Weapon 14 is the silenced one.
    const int quiet = Armed(14, 120, 0);
    Frames(1, quiet, Fire);
    EXPECT_EQ(noiseEvents[0].radius, 3.0f);
    EXPECT_FLOAT_EQ(particles[0].halfSize, 0.06f);
    EXPECT_EQ(particles[0].alpha, 120);
}

TEST_F(Weapons, OnlyThePlayerPaysForFiringASniperRifleUnaimed) {
    struct Case {
        const char* name;
        int player, aiming;
        int widest;  // spread steps the pitch may stray at most
        int after;   // recoilSpread after the frame: within the rifle's 2..5
    };
    // An unaimed player may stray up to 20 steps, while an aiming player or a computer-driven
    // soldier stays within the rifle's 5. Only the unaimed player's spread stays at 5 after the
    // frame; the others drop one, to 4.
    const Case cases[] = {{"player unaimed", 1, 0, 20, 5}, {"player aiming", 1, 1, 5, 4}, {"computer", 0, 0, 5, 4}};
    for (const Case& c : cases) {
        int widest = 0;
        // 200 seeds are used so that the widest stray reaches each bound exactly, not just stays
        // under it.
        for (int seed = 0; seed < 200; seed++) {
            SeedRandom(seed);
            ClearHumans();
            ClearBullets();
            const int h = Armed(2, 50, 0);  // PSG1
            humans[h].recoilSpread = 5;      // the rifle's widest
            // A playerIndex of -1 leaves the soldier computer-driven.
            playerIndex = c.player ? h : -1;
            aimMode = c.aiming;
            const float pitch = humans[h].pitch;
            const float yaw = humans[h].yaw;
            Frames(1, h, Fire);
            // The bullet's stray from the aim taken before the shot, in spread steps; it is
            // rounded because the steps are whole.
            const float stray = (bullets[0].pitch - pitch) / SpreadStep;
            widest = std::max(widest, static_cast<int>(std::lround(std::fabs(stray))));
            // The shot lifts the soldier's pitch by 3 degrees, give or take 0.6, and turns the yaw
            // by at most 0.6 degrees; each bound carries a small tolerance for float error.
            const float lift = (humans[h].pitch - pitch) / Degree;
            EXPECT_GE(lift, 2.4f - 1e-3f) << c.name;
            EXPECT_LE(lift, 3.6f + 1e-3f) << c.name;
            EXPECT_LE(std::fabs(humans[h].yaw - yaw), 0.6f * Degree + 1e-5f) << c.name;
            EXPECT_EQ(humans[h].recoilSpread, c.after) << c.name << ": a sniper shot does not raise it";
        }
        EXPECT_EQ(widest, c.widest) << c.name;
    }
}

TEST_F(Weapons, ThePlayersShotgunShotCountsOnceAndFiresThreePellets) {
    // A shotgun with 7 in the magazine and 14 in reserve.
    const int h = Armed(19, 7, 14);
    playerIndex = h;
    Frames(1, h, Fire);
    // Three pellets, but roundsFired counts the trigger pull once.
    EXPECT_EQ(roundsFired, 1);
    ASSERT_EQ(Flying(), 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(bullets[i].power, 16) << i;
        EXPECT_EQ(bullets[i].firedByPlayer, PlayersPellet) << i;
    }
    // Around one spread-shifted aim, on rings 0.7 and 1.32 degrees wider.
    auto apart = [](const Bullet& a, const Bullet& b) { return std::hypot(a.yaw - b.yaw, a.pitch - b.pitch); };
    // Pellets 1 and 2 lie more than 0.6 degrees from pellet 0, and pellet 2 lies less than 2.2
    // degrees from it.
    EXPECT_GT(apart(bullets[0], bullets[1]), 0.6f * Degree);
    EXPECT_GT(apart(bullets[0], bullets[2]), 0.6f * Degree);
    EXPECT_LT(apart(bullets[0], bullets[2]), 2.2f * Degree);

    // With every bullet slot taken the shot still happens and still counts.
    ClearBullets();
    // Fills every bullet slot with a live bullet, so no pellet can be placed.
    for (int i = 0; i < BulletCount; i++) CreateBullet(0, 50, 0, 0, 0, 4, BulletLife, 2, 0, 9);
    // Clears the cooldown so the second shot comes on the very next frame.
    humans[h].fireCooldown = 0;
    Frames(1, h, Fire);
    EXPECT_EQ(roundsFired, 2);
    // Two shots taken from 7.
    EXPECT_EQ(humans[h].magazine[1], 5);
}

TEST_F(Weapons, GrenadesAreThrownOnePerIntervalUntilTheLastIsGone) {
    // Weapon 13 with 1 in the magazine and 2 in reserve: three grenades in all.
    const int h = Armed(13, 1, 2);
    playerIndex = h;
    int thrown = 0;
    // Starts far back so the first throw passes the interval check.
    int lastFrame = -100;
    for (int f = 0; f < 30; f++) {
        Frames(1, h, Fire);
        int now = 0;
        for (const Grenade& g : grenades) now += g.active != 0;
        // A new grenade this frame must come at least 5 frames after the one before.
        if (now > thrown) {
            EXPECT_GE(f - lastFrame, 5) << "frame " << f;
            lastFrame = f;
        }
        thrown = now;
    }
    EXPECT_EQ(thrown, 3);
    EXPECT_EQ(humans[h].weaponId[1], WeaponNone) << "the last grenade is gone";
    const Grenade& g = grenades[0];
    EXPECT_EQ(g.thrownByPlayer, 1);
    // Thrown from the eye height of 1.9, like a bullet, at a speed of 0.8 and with a fuse of 100.
    EXPECT_EQ(g.fuse, 100);
    EXPECT_NEAR(g.y, 1.9f, 1e-5f);
    EXPECT_NEAR(std::sqrt(g.velX * g.velX + g.velY * g.velY + g.velZ * g.velZ), 0.8f, 1e-5f);
    EXPECT_EQ(Flying(), 0) << "a throw fires no bullet";
    EXPECT_EQ(UsedParticles(), 0);
}

TEST_F(Weapons, ReloadingTakesItsFramesAndDiscardsTheRoundsLeft) {
    struct Case {
        int magazine, reserve;
        int loaded, left;
    };
    // A reload takes a full magazine of 20 from reserve when it can and throws away what the
    // magazine held: 15 and 40 give 20 and 20; 15 and 8 give 8 and 0; even a full 20 with 30 gives
    // 20 and 10.
    const Case cases[] = {{15, 40, 20, 20}, {15, 8, 8, 0}, {20, 30, 20, 10}};
    for (const Case& c : cases) {
        ClearHumans();
        const int h = Armed(3, c.magazine, c.reserve);  // M92F: 20 rounds, 25 frames
        // The reload frame and 24 more make 25, still reloading with armKick at -20 degrees; the
        // 26th frame finishes it, and fire held in that frame shoots nothing.
        Frames(1, h, Reload);
        Frames(24, h, 0);
        EXPECT_EQ(humans[h].state, Reloading) << c.reserve;
        EXPECT_NEAR(humans[h].armKick, -20 * Degree, 1e-5f);
        Frames(1, h, Fire);
        EXPECT_EQ(humans[h].state, Active) << c.reserve;
        EXPECT_EQ(humans[h].magazine[1], c.loaded) << c.reserve;
        EXPECT_EQ(humans[h].reserve[1], c.left) << c.reserve;
        EXPECT_EQ(Flying(), 0) << "no shot while reloading";
    }
    ClearHumans();
    // With no reserve the reload never starts.
    const int empty = Armed(3, 5, 0);
    Frames(1, empty, Reload);
    EXPECT_EQ(humans[empty].state, Active) << "nothing to load";
}

TEST_F(Weapons, DropThenChangeToTheOtherSlot) {
    const int h = Armed(1, 30, 60);
    playerIndex = h;
    // aimMode is set to 1 to show that the change of weapon clears it.
    aimMode = 1;
    Frames(1, h, DropWeapon);
    const Human& p = humans[h];
    EXPECT_EQ(p.weaponId[1], WeaponNone);
    EXPECT_EQ(p.magazine[1], 0);
    EXPECT_EQ(p.state, Active);
    // The dropped item keeps the rounds and lies 0.5 ahead along the yaw of 0.3, at a height of
    // 1.6, turned round by pi and pushed forward at 0.15 with no upward speed.
    const WeaponItem& item = weaponItems[0];
    EXPECT_EQ(item.weapon, 1);
    EXPECT_EQ(item.magazine, 30);
    EXPECT_EQ(item.reserve, 60);
    EXPECT_NEAR(item.x, std::sin(0.3f) * 0.5f, 1e-5f) << "0.5 in front";
    EXPECT_NEAR(item.y, 1.6f, 1e-5f) << "at shoulder height";
    EXPECT_NEAR(item.yaw, 0.3f + 3.141592f, 1e-5f);
    EXPECT_NEAR(item.velX, std::sin(0.3f) * 0.15f, 1e-5f);
    EXPECT_EQ(item.velY, 0.0f);
    Frames(1, h, SwitchWeapon);
    EXPECT_EQ(p.state, ChangingWeapon);
    EXPECT_EQ(p.activeSlot, 0);
    EXPECT_EQ(aimMode, 0);
    // Fire held through the change shoots nothing; the switch frame and the 9 after it stay
    // changing.
    Frames(9, h, Fire);
    EXPECT_EQ(p.state, ChangingWeapon);
    EXPECT_EQ(Flying(), 0);
    Frames(1, h, 0);
    EXPECT_EQ(p.state, Active) << "10 frames after the first";
    Frames(1, h, Fire);
    EXPECT_EQ(Flying(), 1) << "the M92F of slot 0 fires";
}

TEST_F(Weapons, APickedUpWeaponIsInHandAfterTheChange) {
    const int h = CreateHuman(0, 0, 0, 0, Soldier, 1, 0, 0, -1);
    // UpdateWeaponItems hands the item to the soldier and starts a weapon change.
    CreateWeaponItem(0, 0.5f, 0, 0, 10, 30, 0, 0, 0, 0);
    UpdateWeaponItems();
    EXPECT_EQ(humans[h].state, ChangingWeapon);
    // The change lasts 11 frames after the pick-up before a shot is possible.
    Frames(10, h, 0);
    EXPECT_EQ(humans[h].state, ChangingWeapon);
    Frames(1, h, 0);
    EXPECT_EQ(humans[h].state, Active);
    Frames(1, h, Fire);
    EXPECT_EQ(Flying(), 1);
}

TEST_F(Weapons, FireModeSwapsOnlyTheTwoGlockModes) {
    const int h = Armed(4, 12, 20);
    // Toggling swaps ids 4 and 16 and keeps the magazine count.
    Frames(1, h, ToggleFireMode);
    EXPECT_EQ(humans[h].weaponId[1], 16);
    EXPECT_EQ(humans[h].magazine[1], 12);
    Frames(1, h, Reload);
    Frames(1, h, ToggleFireMode);
    EXPECT_EQ(humans[h].weaponId[1], 4) << "also while reloading";
    ClearHumans();
    const int other = Armed(3, 12, 20);
    // Weapon 3 has no second mode, so its id stays.
    Frames(1, other, ToggleFireMode);
    EXPECT_EQ(humans[other].weaponId[1], 3);
}

TEST_F(Weapons, AnIdOutsideTheTableIsAnEmptyHand) {
    // Ids past the end of the table and below zero.
    for (int id : {23, 100, -5}) {
        ClearHumans();
        const int h = Armed(3, 10, 10);
        humans[h].weaponId[1] = static_cast<int8_t>(id);
        humans[h].recoilSpread = 9;
        // Each control gets its own frame. None of them fires, drops (item slot 0 stays empty),
        // reloads or toggles, and the spread of 9 is cut to 0, the upper limit of an empty hand.
        for (uint16_t c : {Fire, DropWeapon, Reload, ToggleFireMode}) Frames(1, h, c);
        EXPECT_EQ(Flying(), 0) << id;
        EXPECT_EQ(weaponItems[0].weapon, WeaponNone) << id;
        EXPECT_EQ(humans[h].state, Active) << id;
        EXPECT_EQ(humans[h].weaponId[1], id) << id;
        EXPECT_EQ(humans[h].recoilSpread, 0) << id << ": the limits of NONE";
    }
}

}  // namespace
