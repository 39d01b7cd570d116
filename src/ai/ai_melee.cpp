// Melee humans (the unarmed kind that attacks by touch): whatever their mode
// asked for, they shuffle with the head down, and in combat they stalk their
// target with a lead, lunge, grab and strike on a timer. The blow itself is
// movement's.
#include <algorithm>
#include <cmath>

#include "ai/ai.h"
#include "ai/ai_steps.h"

using namespace ai;

namespace {

// How far ahead of its target a melee human aims, by type modulo 4.
constexpr float leadFactors[4] = {0.13f, 0.1f, 0.17f, 0.05f};
constexpr int8_t StrikeFrames = 50;

void Clear(Human& h, uint16_t requests) { h.controls &= static_cast<uint16_t>(~requests); }

void Stalk(Human& h, const Human& t, float flat) {
    const float k = std::min(flat * 28.571428f, 180.0f) * leadFactors[((h.type % 4) + 4) % 4];
    const float e = HeadingError(h, t.posX + 2.0f * k * t.velX, t.posZ + 2.0f * k * t.velZ);
    if (e < 0.0f && Draw(6) != 1) h.controls |= TurnLeft;
    if (e > 0.0f && Draw(6) != 1) h.controls |= TurnRight;
    if (std::fabs(e) >= Degrees(25)) return;
    if (std::fabs(e) < Degrees(15) && flat < 2.4f && h.fireCooldown < 20) {
        Clear(h, Walk);
        h.controls |= Forward;  // a lunge
    } else {
        h.controls |= Walk;
    }
}

// The target is pulled toward a spot half a unit in front of the attacker,
// and its view shaken.
void Grab(const Human& h, Human& t, float flat) {
    if (!(h.pitch > -Degrees(20)) || !(flat < 0.9f) || !(std::fabs(h.posY - t.posY) < 1.0f)) return;
    const float reach = Degrees((0.9f - flat) * 30.0f + 20.0f);
    if (!(std::fabs(HeadingError(h, t.posX, t.posZ)) < reach)) return;
    t.velX *= 0.1f;
    t.velZ *= 0.1f;
    t.velY *= 0.8f;
    const float dx = h.posX + 0.5f * std::sin(h.yaw) - t.posX;
    const float dz = h.posZ + 0.5f * std::cos(h.yaw) - t.posZ;
    const float a = Atan2Safe(dx, dz);
    const float m = std::min(std::sqrt(dx * dx + dz * dz), 0.042f);
    t.velX += m * std::sin(a);
    t.velZ += m * std::cos(a);
    const int shakePitch = Draw(61) - 30;
    t.pitch += Degrees(shakePitch * 0.1f);
    const int shakeYaw = Draw(61) - 30;
    t.yaw += Degrees(shakeYaw * 0.1f);
}

void Strike(Human& h) {
    h.fireCooldown--;
    if (h.fireCooldown > 0) return;
    h.controls |= Fire;
    h.fireCooldown = StrikeFrames;
}

}  // namespace

void MeleeOverride(int i, int mode) {
    Human& h = humans[i];
    Clear(h, Backward | StrafeLeft | StrafeRight | Fire | LookUp | LookDown);
    if (h.controls & Forward) h.controls = static_cast<uint16_t>((h.controls & ~Forward) | Walk);
    if (mode != CloseCombat && mode != LongRangeCombat) {
        if (h.pitch < -Degrees(62)) h.controls |= LookUp;
        if (h.pitch > -Degrees(58)) h.controls |= LookDown;
        return;
    }
    Clear(h, TurnLeft | TurnRight);
    if (h.pitch < -Degrees(14)) h.controls |= LookUp;
    if (h.pitch > -Degrees(10)) h.controls |= LookDown;
    if (aiTarget[i] >= HumanCount) return;
    Human& t = humans[aiTarget[i]];
    const float flat = HorizontalDistance(h, t.posX, t.posZ);
    Stalk(h, t, flat);
    Grab(h, t, flat);
    Strike(h);
}
