// The weapon steps of one human's update: drop, cooldown, fire (three pellets
// for the shotgun), throw and refill grenades, reload, change, fire mode, and
// the recovery of recoil spread.
#include <cmath>

#include "actors/bullets.h"
#include "actors/humans.h"
#include "actors/weapons.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "base/program.h"
#include "base/random.h"
#include "world/items.h"
#include "world/play_sound.h"
#include "world/vector.h"

namespace {

constexpr float Pi = 3.141592f;
constexpr float Degree = 0.017453289f;
constexpr float SpreadUnit = 0.0026179934f;  // 0.15 degrees
constexpr float HalfDegree = 0.00872664f;    // arm kick per unit of recoil
// The arm's pivot above the feet, used for table offsets and dropped weapons.
constexpr float ShoulderHeight = 1.6f;
// Bullets and grenades start at this height above the feet; the muzzle point places only sound and
// effects.
constexpr float EyeHeight = 1.9f;

// Only the low bit counts, so any activeSlot value picks slot 0 or 1.
int Slot(const Human& h) { return h.activeSlot & 1; }

// An offset of the weapon table (hundredths, from the shoulder) in the world.
Vector3 WorldOffset(const Human& h, const int16_t offset[3]) {
    // The offset is turned by the pitch about the shoulder, lifted to shoulder height, then turned
    // by body tilt and yaw about the feet. For example, {0, 0, 50} lies 0.5 ahead of the shoulder.
    Vector3 v{offset[0] * 0.01f, offset[1] * 0.01f, offset[2] * 0.01f};
    RotateRollPitchYaw(&v, 0.0f, h.pitch, 0.0f);
    v.y += ShoulderHeight;
    RotateRollPitchYaw(&v, 0.0f, h.bodyTilt, h.yaw);
    return {h.posX + v.x, h.posY + v.y, h.posZ + v.z};
}

// A whole number of spread steps between -S and +S: one draw.
float SpreadDraw(const Human& h) {
    // A negative sum counts as zero, which makes every draw 0. A sum of 4 gives one of −4 … 4
    // steps, up to ±0.6 degrees.
    int s = h.recoilSpread + h.moveSpread;
    if (s < 0) s = 0;
    return (RandomNumber() % (2 * s + 1) - s) * SpreadUnit;
}

void DropStep(Human& h) {
    const int slot = Slot(h);
    const int id = WeaponInHand(h);
    if (!(h.controls & DropWeapon) || id == WeaponNone || h.state != Active) return;
    // The item appears 0.5 ahead at shoulder height, faces back toward the human and is thrown
    // along yaw at 0.15 with no lift. It carries the slot's ammunition, which the slot then loses.
    CreateWeaponItem(h.posX + std::sin(h.yaw) * 0.5f, h.posY + ShoulderHeight, h.posZ + std::cos(h.yaw) * 0.5f,
                     h.yaw + Pi, id, h.magazine[slot], h.reserve[slot], h.yaw, 0.15f, 0.0f);
    h.weaponId[slot] = WeaponNone;
    h.magazine[slot] = 0;
    h.reserve[slot] = 0;
}

void MuzzleEffects(const Human& h, const WeaponSpec& w, Vector3 m) {
    // The noise source is team + 1, as for movement noise.
    const int source = static_cast<uint8_t>(h.team + 1);
    // Unsilenced shots carry noise over radius 12 with a flash sized by power. Silenced shots
    // reach radius 3 with a fixed flash. Each flash lasts one frame.
    if (w.silenced != 1) {
        AddNoise(m.x, m.y, m.z, 12.0f, source);
        AddParticle({.x = m.x, .y = m.y, .z = m.z, .rotation = RandomTurn(), .halfSize = w.power * 0.003f,
                     .alpha = 160, .life = 1, .texture = FlashTexture});
    } else {
        AddNoise(m.x, m.y, m.z, 3.0f, source);
        AddParticle({.x = m.x, .y = m.y, .z = m.z, .rotation = RandomTurn(), .halfSize = 0.06f, .alpha = 120,
                     .life = 1, .texture = FlashTexture});
    }
    // This is the unit aim vector. The first smoke puff drifts slowly along it and rises; the
    // second is smaller and faster.
    const Vector3 a{std::sin(h.yaw) * std::cos(h.pitch), std::sin(h.pitch), std::cos(h.yaw) * std::cos(h.pitch)};
    AddParticle({.x = m.x, .y = m.y, .z = m.z, .rotation = RandomTurn(), .halfSize = w.power * 0.002f, .alpha = 120,
                 .velX = a.x * 0.015f, .velY = a.y * 0.015f + 0.002f, .velZ = a.z * 0.015f, .growth = 0.015f,
                 .alphaStep = -12, .life = 12, .texture = SmokeTexture});
    AddParticle({.x = m.x, .y = m.y, .z = m.z, .rotation = RandomTurn(), .halfSize = w.power * 0.0016f, .alpha = 120,
                 .velX = a.x * 0.04f, .velY = a.y * 0.04f, .velZ = a.z * 0.04f, .growth = 0.016f, .alphaStep = -14,
                 .life = 10, .texture = SmokeTexture});
}

// Compared by address, so it follows playerIndex; when PlayerHuman returns null it is false.
int IsPlayer(const Human& h) { return &h == PlayerHuman(); }

// One bullet from the eye point; the player's are marked with mark.
void Launch(const Human& h, const WeaponSpec& w, float yaw, float pitch, int power, uint8_t mark) {
    const int b = CreateBullet(h.posX, h.posY + EyeHeight, h.posZ, yaw, pitch, w.bulletSteps, BulletLife, power,
                               w.penetration, static_cast<uint8_t>(h.team));
    // A negative index means no bullet was made, so nothing is marked.
    if (b >= 0 && IsPlayer(h)) bullets[b].firedByPlayer = mark;
}

void FireBullet(const Human& h, const WeaponSpec& w) {
    // Pitch and yaw take separate draws from the same spread.
    const float pitch = h.pitch + SpreadDraw(h);
    const float yaw = h.yaw + SpreadDraw(h);
    if (IsPlayer(h)) roundsFired++;
    Launch(h, w, yaw, pitch, w.power, PlayersBullet);
}

// Three pellets on a ring around the spread-shifted aim, the later two wider
// and about 80 to 160 degrees further round.
void FirePellets(const Human& h, const WeaponSpec& w) {
    // Each pellet gets about 4/15 of the power, truncated, so power 30 gives three pellets of 8.
    const int power = static_cast<int>(w.power * 0.2666667f);
    const float a = SpreadDraw(h);
    const float b = SpreadDraw(h);
    // The first pellet lies 0 to 0.09 degrees off the shifted aim. The second's radius adds 0.7
    // degrees and the third's 0.62 more.
    float radius = (RandomNumber() % 10) * 0.00017453288f;
    float angle = (RandomNumber() % 360) * Degree;
    // Counted once per shotgun shot, not per pellet.
    if (IsPlayer(h)) roundsFired++;
    Launch(h, w, h.yaw + a + std::cos(angle) * radius, h.pitch + b + std::sin(angle) * radius, power, PlayersPellet);
    for (int k = 0; k < 2; k++) {
        radius += 0.012217302f - k * 0.0013962631f;
        angle += (RandomNumber() % 80) * Degree + 1.3962631f;
        Launch(h, w, h.yaw + a + std::cos(angle) * radius, h.pitch + b + std::sin(angle) * radius, power,
               PlayersPellet);
    }
}

void EjectShell(const Human& h, const WeaponSpec& w) {
    // Velocity is built in the weapon's frame: sideways from ejectSide, upward from ejectUp, each
    // with ±0.02 random. It is turned by pitch plus tilt and by yaw, and the human's horizontal
    // velocity is added so shells keep pace with a moving shooter.
    const Vector3 port = WorldOffset(h, w.ejectOffset);
    const float up = w.ejectUp * 0.012f + (RandomNumber() % 41 - 20) * 0.001f;
    const float back = (RandomNumber() % 41 - 20) * 0.001f;
    Vector3 v{w.ejectSide * 0.012f, up, back};
    RotateRollPitchYaw(&v, 0.0f, h.pitch + h.bodyTilt, h.yaw);
    Particle shell{.x = port.x, .y = port.y, .z = port.z, .halfSize = w.power * 0.0006f, .alpha = 255,
                   .velX = v.x + h.velX, .velY = v.y, .velZ = v.z + h.velZ, .gravity = -0.015f, .life = 25,
                   .texture = ShellTexture};
    shell.rotation = RandomTurn();
    // Spins at up to ±30 degrees a frame.
    shell.rotationSpeed = (RandomNumber() % 61 - 30) * Degree;
    AddParticle(shell);
}

void Recoil(Human& h, const WeaponSpec& w) {
    // sightKind 2 kicks the view up 2.4 to 3.6 degrees and up to ±0.6 aside, with a 4-degree arm
    // kick, and adds no spread.
    if (w.sightKind == 2) {
        const int up = RandomNumber() % 13 - 6;
        const int side = RandomNumber() % 13 - 6;
        h.pitch += (3.0f + up * 0.1f) * Degree;
        h.yaw += side * 0.1f * Degree;
        h.armKick = 0.06981315f;
    } else if (w.sightKind == 1 && aimMode == 1 && IsPlayer(h)) {
        const int up = RandomNumber() % 9 - 4;
        const int side = RandomNumber() % 9 - 4;
        h.pitch += (1.6f + up * 0.1f) * Degree;
        h.yaw += side * 0.1f * Degree;
        h.armKick = w.recoil * HalfDegree;
    } else {
        // In all other cases recoilSpread grows by the weapon's recoil, and SpreadStep later eases
        // and clamps it.
        h.recoilSpread = static_cast<int8_t>(h.recoilSpread + w.recoil);
        h.armKick = w.recoil * HalfDegree;
    }
}

void FireStep(Human& h) {
    const int id = WeaponInHand(h);
    const int slot = Slot(h);
    // Nothing fires outside the Active state, so reloading and weapon changes block the trigger;
    // grenades are handled by GrenadeStep.
    if (!(h.controls & Fire) || id == WeaponNone || id == WeaponGrenade || h.state != Active) return;
    if (h.magazine[slot] == 0 || h.fireCooldown != 0) return;
    const WeaponSpec& w = weaponSpecs[id];
    // An unaimed sniper rifle shoots wide.
    if (w.sightKind == 2 && aimMode == 0 && IsPlayer(h)) h.recoilSpread = 20;
    h.magazine[slot]--;
    h.fireCooldown = static_cast<int8_t>(w.fireInterval);
    const Vector3 muzzle = WorldOffset(h, w.muzzleOffset);
    PlaySoundAt(muzzle.x, muzzle.y, muzzle.z, w.shotSound, w.shotVolume);
    MuzzleEffects(h, w, muzzle);
    if (id == WeaponShotgun) FirePellets(h, w);
    else FireBullet(h, w);
    EjectShell(h, w);
    // Recoil comes last, so the shot is drawn from the spread as it was before its own kick.
    Recoil(h, w);
}

// Throws from the eye point, then takes the next grenade from the reserve.
void GrenadeStep(Human& h) {
    if (WeaponInHand(h) != WeaponGrenade) return;
    const int slot = Slot(h);
    // A throw needs Fire, the Active state, a grenade in the magazine and no cooldown. It draws
    // spread like a shot and kicks the arm up 20 degrees.
    if ((h.controls & Fire) && h.state == Active && h.magazine[slot] > 0 && h.fireCooldown == 0) {
        h.magazine[slot]--;
        h.fireCooldown = static_cast<int8_t>(weaponSpecs[WeaponGrenade].fireInterval);
        const float pitch = h.pitch + SpreadDraw(h);
        const float yaw = h.yaw + SpreadDraw(h);
        const int g = CreateGrenade(h.posX, h.posY + EyeHeight, h.posZ, yaw, pitch, 0.8f, 100, 1);
        if (g >= 0 && IsPlayer(h)) grenades[g].thrownByPlayer = 1;
        h.armKick = 0.34906578f;
        // With nothing in reserve, the thrown grenade was the last, and the slot empties.
        if (h.reserve[slot] == 0) h.weaponId[slot] = WeaponNone;
    }
    // An empty magazine takes one grenade from the reserve, in the same frame as a throw, so only
    // fireInterval paces the next throw.
    if (WeaponInHand(h) == WeaponGrenade && h.magazine[slot] == 0 && h.reserve[slot] != 0) {
        h.reserve[slot]--;
        h.magazine[slot]++;
    }
}

// The rounds still in the magazine are lost, not returned to the reserve.
void ReloadStep(Human& h) {
    const int slot = Slot(h);
    // A reload can start from Active with any reserve, even when the magazine is full.
    if ((h.controls & Reload) && WeaponInHand(h) != WeaponNone && h.state == Active && h.reserve[slot] > 0) {
        h.state = Reloading;
        h.stateTimer = 0;
    }
    if (h.state != Reloading) return;
    // The arms are held 20 degrees down for the whole reload, set again each frame against the
    // halving in UpdateHumans.
    h.armKick = -0.34906578f;
    const WeaponSpec& w = WeaponSpecOf(WeaponInHand(h));
    // The reload finishes when stateTimer, advanced by UpdateHumans, reaches reloadFrames.
    if (h.stateTimer < w.reloadFrames) return;
    // With capacity 30, a reserve of 45 loads 30 and leaves 15, while a reserve of 12 loads 12 and
    // leaves 0.
    if (h.reserve[slot] >= w.capacity) {
        h.magazine[slot] = static_cast<uint8_t>(w.capacity);
        h.reserve[slot] = static_cast<uint8_t>(h.reserve[slot] - w.capacity);
    } else {
        h.magazine[slot] = h.reserve[slot];
        h.reserve[slot] = 0;
    }
    h.state = Active;
    h.stateTimer = 0;
}

// The arms come up from -20 degrees over 10 frames; an empty slot is taken too.
void ChangeStep(Human& h) {
    if ((h.controls & SwitchWeapon) && h.state == Active) {
        h.state = ChangingWeapon;
        h.stateTimer = 0;
        // The slot switches as soon as the change is requested, before the arms come up.
        h.activeSlot = static_cast<int8_t>(Slot(h) ^ 1);
        if (IsPlayer(h)) aimMode = 0;
    }
    if (h.state != ChangingWeapon) return;
    // A stateTimer of 0 gives −20 degrees and 5 gives −10. At 10 the arms are level and the human
    // is Active again.
    h.armKick = (h.stateTimer * 2 - 20) * Degree;
    if (h.stateTimer >= 10) {
        h.state = Active;
        h.stateTimer = 0;
    }
}

void FireModeStep(Human& h) {
    // Only the two Glock ids swap, in any state; any other weapon is left alone.
    if (!(h.controls & ToggleFireMode)) return;
    int8_t& id = h.weaponId[Slot(h)];
    if (id == WeaponGlockSemi) id = WeaponGlockFull;
    else if (id == WeaponGlockFull) id = WeaponGlockSemi;
}

void SpreadStep(Human& h) {
    const WeaponSpec& w = WeaponSpecOf(WeaponInHand(h));
    // Recoil spread eases one step a frame and is held between spreadMin and spreadMax. An unaimed
    // sniper's 20 is cut to spreadMax in that same frame when spreadMax is lower.
    int spread = h.recoilSpread - 1;
    if (spread < w.spreadMin) spread = w.spreadMin;
    if (spread > w.spreadMax) spread = w.spreadMax;
    h.recoilSpread = static_cast<int8_t>(spread);
}

}  // namespace

void WeaponSteps(int humanIndex) {
    // Indices outside the humans array are ignored.
    if (humanIndex < 0 || humanIndex >= HumanCount) return;
    Human& h = humans[humanIndex];
    // Dropping runs first, so a dropped weapon cannot fire in the same frame. Reload runs after
    // firing, and a reload started this frame leaves the state Reloading, so ChangeStep ignores a
    // switch in that frame.
    DropStep(h);
    // The cooldown drops before FireStep, so a cooldown of 3 set by a shot reaches 0 on the third
    // frame after it, when the next shot can fire.
    if (h.fireCooldown > 0) h.fireCooldown--;
    FireStep(h);
    GrenadeStep(h);
    ReloadStep(h);
    ChangeStep(h);
    FireModeStep(h);
    SpreadStep(h);
}
