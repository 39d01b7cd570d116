// The weapon table: the rules and the look of every weapon a human can hold,
// by weapon id, and the weapon steps run inside each human's update.
#pragma once

#include <cstdint>

constexpr int WeaponCount = 23;
constexpr int WeaponNameLength = 12;  // names are padded with spaces to this length

// Fixed roles of some ids.
constexpr int WeaponNone = 0;
constexpr int WeaponGlockSemi = 4;
constexpr int WeaponGrenade = 13;
constexpr int WeaponCase = 15;
constexpr int WeaponGlockFull = 16;
constexpr int WeaponShotgun = 19;

// Arms model of a weapon that leaves the hands empty.
constexpr int EmptyHandsArmMesh = 27;

// One row: 29 signed 16-bit fields. Offsets are hundredths of a unit relative to
// the shoulder point (1.6 above the feet).
struct WeaponSpec {
    int16_t power;          // damage base; size of flash, smoke and shell
    int16_t penetration;    // humans or walls a bullet may pass through
    int16_t fireInterval;   // frames between two shots
    int16_t bulletSteps;    // 0.25-unit bullet steps per frame
    int16_t capacity;       // rounds in a full magazine
    int16_t reloadFrames;   // frames a reload takes
    int16_t recoil;         // added to recoilSpread per shot; arm kick in half degrees
    int16_t spreadMin;      // recoilSpread limits, 0.15-degree steps
    int16_t spreadMax;
    int16_t modelOffset[3];
    int16_t muzzleOffset[3];
    int16_t ejectOffset[3];
    int16_t armMesh;        // 8 two-handed, 9 pistol grip, 27 empty hands
    int16_t semiAuto;       // 1: the player's fire key acts only when pressed
    int16_t sightKind;      // 0 none, 1 scope, 2 sniper scope, 3 plain sights
    int16_t modelTexture;   // texture slot
    int16_t modelMesh;      // mesh slot
    int16_t modelScale;     // percent
    int16_t ejectUp;        // shell speed, x 0.012
    int16_t ejectSide;
    int16_t shotSound;      // sound id
    int16_t shotVolume;     // 0..100
    int16_t silenced;       // 1: quiet shot
};
static_assert(sizeof(WeaponSpec) == 29 * 2, "29 fields of 16 bits");

extern const WeaponSpec weaponSpecs[WeaponCount];
extern const char weaponNames[WeaponCount][WeaponNameLength + 1];

// A weapon id outside the table counts as "NONE" wherever it is read.
int ValidWeaponId(int id);
const WeaponSpec& WeaponSpecOf(int id);

// Step 15 of a human's update: drop, cooldown, fire or throw, reload, change,
// fire mode, spread recovery. Run for every alive human after its movement.
void WeaponSteps(int humanIndex);
