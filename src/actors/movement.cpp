// Human movement: requests to turning, running and walking, leg animation,
// pushing apart, blows; the frame order of every human's update.
#include "actors/movement.h"

#include <cmath>

#include "actors/player.h"
#include "actors/weapons.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/random.h"
#include "base/program.h"
#include "world/play_sound.h"
#include "world/items.h"
#include "world/vector.h"

namespace {

// Accelerate adds this on each held frame and TurnAndLook keeps 0.8 of the rate. A held key
// therefore settles at 5 × TurnStep, about 4 degrees of turn a frame.
constexpr float TurnStep = 0.013962631f;  // 0.8 degrees a frame
// TurnAndLook clamps pitch to ±PitchLimit after both the keys and the mouse have moved it.
constexpr float PitchLimit = 1.2217302f;  // 70 degrees
constexpr float Degree = 0.017453289f;
constexpr float Pi = 3.141592f;
constexpr float Quarter = 0.785398f;      // 45 degrees
constexpr float Right = 1.570796f;        // 90 degrees

// One row of the movement table: the first whose bits are all set wins.
struct MoveRow {
    // A row matches when every one of these bits is set in the human's controls; extra bits are
    // ignored.
    uint16_t bits;
    float direction;  // added to yaw
    float k;          // velocity gained this frame
    float legHeading; // added to yaw
    // AnimateLegs reads this: 1 cycles frames 1 to 12, 2 plays the walking frames 13 to 20, and 0
    // stands.
    uint8_t animMode;
    // Added to animTick each frame; the sign picks forward or backward playback and the size sets
    // the speed.
    int8_t tickStep;
    int8_t moveSpread;
    float noiseRadius;  // 0: silent
};

constexpr int MoveRowCount = 10;
// Row order is the priority. Walk comes first and overrides every direction, and the diagonals
// come before the single directions. Forward precedes Backward, so Forward plus Backward runs
// forward, and StrafeLeft plus StrafeRight strafes left. The last row is the idle fallback.
const MoveRow moveRows[MoveRowCount] = {
    {Walk,                     0.0f,      0.035f,  0.0f,     2,  1, 4, 0.0f},
    {Forward | StrafeLeft,     -Quarter,  0.06f,   -Quarter, 1,  4, 8, 4.0f},
    {Forward | StrafeRight,    Quarter,   0.06f,   Quarter,  1,  4, 8, 4.0f},
    {Forward,                  0.0f,      0.07f,   0.0f,     1,  4, 8, 4.0f},
    {Backward | StrafeLeft,    Quarter,   -0.038f, Quarter,  1, -2, 6, 3.0f},
    {Backward | StrafeRight,   -Quarter,  -0.038f, -Quarter, 1, -2, 6, 3.0f},
    {Backward,                 0.0f,      -0.038f, 0.0f,     1, -2, 6, 3.0f},
    {StrafeLeft,               -Right,    0.05f,   -Right,   1,  3, 7, 3.5f},
    {StrafeRight,              Right,     0.05f,   Right,    1,  3, 7, 3.5f},
    {0,                        0.0f,      0.0f,    0.0f,     0,  0, 0, 0.0f},
};

// Both or neither request stops the rate at once; one of them accelerates it.
float Accelerate(float speed, uint16_t controls, uint16_t plus, uint16_t minus) {
    const int up = (controls & plus) != 0;
    const int down = (controls & minus) != 0;
    if (up == down) return 0.0f;
    return up ? speed + TurnStep : speed - TurnStep;
}

// Nonzero for any state other than Free, Dead or Dying, so empty slots and bodies are neither
// pushed nor struck.
int BlockingOthers(const Human& h) { return h.state != Free && h.state != Dead && h.state != Dying; }

// Velocity is applied and halved before pushes, so a push moves the human only on the next frame.
// Collision works from the position saved in prev. moveSpread is rebuilt from zero and finished
// before WeaponSteps reads it. Death is checked last, so fall and out-of-world damage take effect
// in the same update.
void UpdateLivingHuman(int i, Human& h) {
    const PreviousPosition prev{h.posX, h.posY, h.posZ};
    h.moveSpread = 0;
    TurnAndLook(i, h);
    MoveByRequests(h);
    AnimateLegs(h);
    h.posX += h.velX;
    h.posZ += h.velZ;
    // Halving each frame makes velocity settle at twice a row's gain. With Forward's 0.07 it tends
    // to 0.14 before this line, which is the distance moved each frame.
    h.velX *= 0.5f;
    h.velZ *= 0.5f;
    PushApart(i, h);
    StrikeBlow(i, h);
    CollideWithBlocks(i, h, prev);
    // While above zero, stepTimers blocks step-up and jumping and makes Land keep sliding on steep
    // faces.
    if (stepTimers[i] > 0) stepTimers[i]--;
    FallAndLand(i, h);
    CheckMove(i, h, prev);
    // Below 40 hit points, three more spread steps are added on top of the running or falling
    // spread.
    if (h.hitPoints < 40) h.moveSpread = static_cast<int8_t>(h.moveSpread + 3);
    WeaponSteps(i);
    DieIfNoHitPoints(h);
}

}  // namespace

void TurnAndLook(int i, Human& h) {
    h.pitchSpeed = Accelerate(h.pitchSpeed, h.controls, LookUp, LookDown);
    h.turnSpeed = Accelerate(h.turnSpeed, h.controls, TurnRight, TurnLeft);
    h.yaw += h.turnSpeed;
    h.pitch += h.pitchSpeed;
    h.turnSpeed *= 0.8f;
    h.pitchSpeed *= 0.8f;
    // Only the player's view follows the mouse. A positive mouseDeltaX turns left, and a delta of
    // d turns d × mouseSensitivity degrees.
    if (i == playerIndex) {
        h.yaw -= mouseDeltaX * mouseSensitivity * Degree;
        h.pitch += mouseDeltaY * mouseSensitivity * Degree;
    }
    // The clamp comes after the mouse, so neither source can tip the view past the limit; yaw is
    // not bounded here.
    if (h.pitch > PitchLimit) h.pitch = PitchLimit;
    if (h.pitch < -PitchLimit) h.pitch = -PitchLimit;
}

void MoveByRequests(Human& h) {
    // The scan stops at the last row without testing it, so a human with no matching request gets
    // the idle row: no velocity, animation mode 0 and no noise.
    int r = 0;
    while (r < MoveRowCount - 1 && (h.controls & moveRows[r].bits) != moveRows[r].bits) r++;
    const MoveRow& row = moveRows[r];
    // Yaw 0 faces +Z, with sin giving the X share and cos the Z share. The negative gains on the
    // Backward rows reverse the push.
    const float theta = h.yaw + row.direction;
    h.velX += row.k * std::sin(theta);
    h.velZ += row.k * std::cos(theta);
    h.animMode = row.animMode;
    h.animTick = static_cast<int8_t>(h.animTick + row.tickStep);
    h.moveSpread = row.moveSpread;
    // The noise source is team + 1; the Walk and idle rows have radius 0 and make no noise.
    if (row.noiseRadius > 0.0f) AddNoise(h.posX, h.posY, h.posZ, row.noiseRadius, static_cast<uint8_t>(h.team + 1));
    // The legs ease 15% of the way to the row's heading each frame, so a strafe turns them toward
    // ±90 degrees over several frames while yaw stays put.
    h.legYaw = h.legYaw * 0.85f + (h.yaw + row.legHeading) * 0.15f;
}

void AnimateLegs(Human& h) {
    // A frame is stepped each time animTick passes 6. Forward's +4 goes 4, 8 and advances every 2
    // frames, and strafing's +3 advances every 3. Backward's −2 drops below 0 four frames after
    // each reset to 6.
    if (h.animMode == 1) {
        if (h.animTick > 6) {
            h.animFrame = static_cast<int8_t>(h.animFrame + 1);
            if (h.animFrame >= 13) h.animFrame = 1;  // also leaves a walking pose
            h.animTick = 0;
        }
        if (h.animTick < 0) {
            h.animFrame = static_cast<int8_t>(h.animFrame - 1);
            if (h.animFrame < 1) h.animFrame = 12;
            h.animTick = 6;
        }
    } else if (h.animMode == 2) {
        // Walk adds 1 a frame, giving frames 13 to 19 at ticks 3, 6 … 21 and frame 20 at tick 24,
        // then the tick restarts: a 24-frame cycle.
        if (h.animTick > 0 && h.animTick <= 21 && h.animTick % 3 == 0)
            h.animFrame = static_cast<int8_t>(12 + h.animTick / 3);
        if (h.animTick == 24) {
            h.animFrame = 20;
            h.animTick = 0;
        }
    } else {
        h.animFrame = 0;
    }
}

// Humans closer than 0.5 horizontally and less than 1.95 apart in height get equal and opposite
// pushes that grow with the overlap. At 0.3 apart, each gets (0.5 − 0.3) × 0.45 = 0.09 along the
// line between them.
void PushApart(int i, Human& h) {
    for (int j = 0; j < HumanCount; j++) {
        Human& o = humans[j];
        if (j == i || !BlockingOthers(o)) continue;
        const float dx = h.posX - o.posX;
        const float dz = h.posZ - o.posZ;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d >= 0.5f || std::fabs(h.posY - o.posY) >= 1.95f) continue;
        Vector3 n{dx, 0.0f, dz};
        Normalize(&n);
        const float f = (0.5f - d) * 0.45f;
        h.velX += n.x * f;
        h.velZ += n.z * f;
        o.velX -= n.x * f;
        o.velZ -= n.z * f;
    }
}

// Draws in the order of the record: rotation, size, velocity x, y, z, life.
static void BlowBlood(float x, float y, float z) {
    Particle p{.x = x, .y = y, .z = z, .alpha = 255, .gravity = -0.009f, .growth = 0.01f, .alphaStep = -8,
               .texture = BloodTexture};
    p.rotation = RandomTurn();
    // Sizes run from 0.06 to 0.18 in steps of 0.03. Horizontal speeds fall within ±0.05, upward
    // speed runs from −0.025 to 0.075, and life is 15 to 25 frames.
    p.halfSize = 0.12f + (RandomNumber() % 5 - 2) * 0.03f;
    p.velX = (RandomNumber() % 21 - 10) * 0.005f;
    p.velY = 0.025f + (RandomNumber() % 21 - 10) * 0.005f;
    p.velZ = (RandomNumber() % 21 - 10) * 0.005f;
    p.life = static_cast<uint8_t>(15 + RandomNumber() % 11);
    AddParticle(p);
}

// Damage is 15 to 19. The effects sit midway between the two humans at the attacker's head height.
static void LandBlow(const Human& h, Human& o) {
    const int damage = 15 + RandomNumber() % 5;
    o.hitPoints = static_cast<int16_t>(o.hitPoints - damage);
    const float mx = (h.posX + o.posX) * 0.5f;
    const float my = h.posY + 1.85f;
    const float mz = (h.posZ + o.posZ) * 0.5f;
    if (gameConfig.bloodEffects)
        for (int k = 0; k < 3; k++) BlowBlood(mx, my, mz);
    PlaySoundAt(mx, my, mz, 5, 65);
    AddNoise(mx, my, mz, 4.0f, NoiseEveryone);
    // yaw + π points from the victim back toward the attacker. It is stored as whole degrees, with
    // −180 turned into 180, and DyingStep reads it to choose which way the body falls.
    float back = h.yaw + Pi;
    WrapAngle(&back);
    int degrees = static_cast<int>(back * 57.29579f);
    if (degrees <= -180) degrees = 180;
    o.hitDirection = static_cast<int16_t>(degrees);
}

void StrikeBlow(int i, Human& h) {
    // Only melee humans strike, and only on frames with Fire set. For the player, ReadControls
    // sets Fire for melee only on the press, so each press gives one blow.
    if (HumanKindOf(h) != KindMelee || !(h.controls & Fire)) return;
    // The blow point is 0.2 ahead at head height. Every other-team human whose axis is within 0.33
    // of it and whose body spans its height is hit, so one blow can hurt several.
    const float px = h.posX + std::sin(h.yaw) * 0.2f;
    const float py = h.posY + 1.85f;
    const float pz = h.posZ + std::cos(h.yaw) * 0.2f;
    for (int j = 0; j < HumanCount; j++) {
        Human& o = humans[j];
        if (j == i || !BlockingOthers(o) || o.team == h.team) continue;
        const float dx = px - o.posX;
        const float dz = pz - o.posZ;
        if (std::sqrt(dx * dx + dz * dz) >= 0.33f) continue;
        if (!(o.posY < py && py < o.posY + 2.0f)) continue;
        LandBlow(h, o);
    }
}

// Both slots are thrown to the ground; an empty slot makes no item but still
// takes its random numbers.
void DieIfNoHitPoints(Human& h) {
    // Once the state is Dying, UpdateHumans routes the human to DyingStep, so the drop happens
    // only once.
    if (h.hitPoints > 0) return;
    h.state = Dying;
    h.stateTimer = 0;
    for (int slot = 0; slot < 2; slot++) {
        // Each item gets a random facing and throw direction in whole degrees, a speed of 0.03 to
        // 0.12 and an upward speed of 0 to 0.19.
        const float facing = (RandomNumber() % 360) * Degree;
        const float direction = (RandomNumber() % 360) * Degree;
        const float speed = 0.03f + (RandomNumber() % 10) * 0.01f;
        const float up = (RandomNumber() % 20) * 0.01f;
        CreateWeaponItem(h.posX, h.posY + 1.6f, h.posZ, facing, h.weaponId[slot], h.magazine[slot],
                         h.reserve[slot], direction, speed, up);
        h.weaponId[slot] = 0;
    }
}

void UpdateHumans() {
    for (int i = 0; i < HumanCount; i++) {
        Human& h = humans[i];
        if (h.state == Free) continue;
        // Arm kick halves each frame for every used slot, dead ones included. Steps that hold the
        // arms down, such as reloading, set it again each frame.
        h.armKick *= 0.5f;
        if (h.state == Dying) DyingStep(h);
        else if (HumanAlive(h)) UpdateLivingHuman(i, h);
        // The timer counts frames in the current state and advances after the update, so a step
        // that zeroes it sees 1 on the next frame. It is a uint8_t and wraps after 255.
        h.stateTimer = static_cast<uint8_t>(h.stateTimer + 1);
    }
}
