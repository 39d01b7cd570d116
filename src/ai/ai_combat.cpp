// The two combat modes: aim with a lead, pull the trigger inside a window,
// keep the weapon fed, stay off ledges, and fall back to Alert.
#include <cmath>

#include "actors/weapons.h"
#include "ai/ai.h"
#include "ai/ai_steps.h"

using namespace ai;

namespace {

constexpr float CloseRange = 20.0f;
constexpr float LostRange = 62.0f;

// What differs between the two combat modes, one row each.
struct CombatRules {
    int mode;
    int aimSkipExtra;         // each aim correction skipped when r(aimSkip + this) = 0
    int fireChanceExtra;      // trigger pulled when r(fireChance + this) = 1
    float window, sniperWindow, scopeWindow, toleranceStep;  // degrees
    int reloadDivisor, reloadBelow;  // reload when r(divisor) <= below
    int grenadeSwitch;        // with a grenade in hand: switch when r(N) = 0
    float grenadeLift;        // aim above the target by (d - 20) x this
};

constexpr CombatRules closeRules = {CloseCombat, 1, 0, 8.0f, 4.0f, 6.0f, 0.5f, 4, 2, 100, 0.12f};
constexpr CombatRules longRules = {LongRangeCombat, 2, 1, 4.0f, 2.0f, 3.0f, 0.2f, 5, 3, 66, 0.4f};

void Clear(Human& h, uint16_t requests) { h.controls &= static_cast<uint16_t>(~requests); }

// Keeps clear of drops: no ground 0.2 away means step back the other way.
void LedgeCheck(Human& h) {
    const int anyMove = h.controls & (Forward | Backward | StrafeLeft | StrafeRight);
    if (!(Draw(3) == 0 || anyMove)) return;
    const int alongFacing = Draw(2) == 0;
    const float first = alongFacing ? h.yaw : h.yaw - HalfPi;
    const uint16_t toward = alongFacing ? Forward : StrafeLeft;
    const uint16_t away = alongFacing ? Backward : StrafeRight;
    if (!SolidAt(h, first, 0.2f, -0.2f)) {
        Clear(h, toward);
        h.controls |= away;
    }
    if (!SolidAt(h, first + Pi, 0.2f, -0.2f)) {
        Clear(h, away);
        h.controls |= toward;
    }
}

void AimAndFire(Human& h, const CombatRules& rules, float x, float y, float z) {
    const AiLevelRow& level = aiLevels[h.aiLevel];
    const float e = HeadingError(h, x, z);
    if (Draw(level.aimSkip + rules.aimSkipExtra) != 0) Steer(h, e, 0.0f);
    const float v = ElevationError(h, x, y, z, 0.0f);
    if (Draw(level.aimSkip + rules.aimSkipExtra) != 0) AimVertically(h, v);
    const int sight = SightKindInHand(h);
    const float base = sight == 2 ? rules.sniperWindow : (sight == 1 ? rules.scopeWindow : rules.window);
    const float window = Degrees(base + level.aimTolerance * rules.toleranceStep);
    if (std::fabs(e) + std::fabs(v) < window && Draw(level.fireChance + rules.fireChanceExtra) == 1)
        h.controls |= Fire;
}

void CombatAmmunition(Human& h, const CombatRules& rules) {
    const int s = HandSlot(h);
    if (h.magazine[s] != 0 || Draw(8) != 1) return;
    if (h.reserve[s] > 0 && Draw(rules.reloadDivisor) <= rules.reloadBelow)
        h.controls |= Reload;
    else if (OtherSlotHasAmmunition(h))
        h.controls |= SwitchWeapon;
    else if (h.reserve[s] == 0)
        h.controls |= DropWeapon;  // in combat even the case goes
}

void WeaponHabits(Human& h, const CombatRules& rules) {
    const int hand = WeaponInHand(h);
    // Close fighting uses full automatic, long range single shots.
    if (rules.mode == CloseCombat && hand == WeaponGlockSemi) h.controls |= ToggleFireMode;
    if (rules.mode == LongRangeCombat && hand == WeaponGlockFull) h.controls |= ToggleFireMode;
    if (hand == WeaponGrenade && Draw(rules.grenadeSwitch) == 0 && OtherSlotHasAmmunition(h))
        h.controls |= SwitchWeapon;
}

// Empty-handed and not a melee fighter: two unarmed humans stop fighting; one
// facing an armed target raises its hands and stops advancing.
void EmptyHanded(int i, const Human& target) {
    Human& h = humans[i];
    if (WeaponInHand(h) != WeaponNone || HumanKindOf(h) == KindMelee) return;
    if (WeaponInHand(target) == WeaponNone) {
        aiMode[i] = Alert;
        Clear(h, LookUp);
        h.controls |= LookDown;
    } else {
        Clear(h, Forward | LookDown);
        h.controls |= LookUp;
    }
    if (Draw(80) == 1) h.controls |= Backward;
}

// In LongRangeCombat a nearer enemy in sight takes over as the target.
void Rescan(int i) {
    const Human& h = humans[i];
    for (int p = 0; p < 3; p++) {
        const int j = Draw(HumanCount);
        const Human& other = humans[j];
        if (!EnemyOf(h, other) || !(Distance3(h, other) < CloseRange)) continue;
        if (std::fabs(HeadingError(h, other.posX, other.posZ)) >= Degrees(50)) continue;
        if (std::fabs(SightingElevation(h, other)) >= Degrees(26) || !LineOfSight(h, other)) continue;
        aiTarget[i] = static_cast<uint8_t>(j);
        aiMode[i] = CloseCombat;
        return;
    }
}

// A target index outside the table (never set by the scans) ends the fight.
int ValidTarget(int i) {
    if (aiTarget[i] < HumanCount) return 1;
    aiMode[i] = Alert;
    return 0;
}

}  // namespace

void CloseCombatStep(int i) {
    if (!ValidTarget(i)) return;
    Human& h = humans[i];
    const Human& t = humans[aiTarget[i]];
    const float d = Distance3(h, t);
    RandomDrops(h, CloseCombat);
    RandomAdds(h, CloseCombat);
    if (d < 2.0f) {
        Clear(h, Forward);
        if (Draw(70) == 1) h.controls |= Backward;
    }
    LedgeCheck(h);
    if (WeaponInHand(h) == WeaponGrenade)
        AimAndFire(h, closeRules, t.posX, t.posY + (d - CloseRange) * closeRules.grenadeLift, t.posZ);
    else
        AimAndFire(h, closeRules, t.posX + 1.5f * t.velX, t.posY, t.posZ + 1.5f * t.velZ);
    CombatAmmunition(h, closeRules);
    WeaponHabits(h, closeRules);
    EmptyHanded(i, t);
    // Every rule is tried in order and a later one overrides an earlier one,
    // so the draws happen whatever the rules before them decided.
    if (d > CloseRange) aiMode[i] = LongRangeCombat;
    if (!AiAlive(t)) aiMode[i] = Alert;
    if (!LineOfSight(h, t) && Draw(40) == 1) aiMode[i] = Alert;
    if (Draw(550) == 1) aiMode[i] = Alert;
}

void LongRangeCombatStep(int i) {
    if (!ValidTarget(i)) return;
    Human& h = humans[i];
    const Human& t = humans[aiTarget[i]];
    const float d = Distance3(h, t);
    RandomDrops(h, LongRangeCombat);
    RandomAdds(h, LongRangeCombat);
    LedgeCheck(h);
    if (WeaponInHand(h) == WeaponGrenade)
        AimAndFire(h, longRules, t.posX, t.posY + (d - CloseRange) * longRules.grenadeLift, t.posZ);
    else
        AimAndFire(h, longRules, t.posX + d * t.velX * 0.12f, t.posY, t.posZ + d * t.velZ * 0.12f);
    CombatAmmunition(h, longRules);
    WeaponHabits(h, longRules);
    EmptyHanded(i, t);
    Rescan(i);
    // d stays the distance to the target the step began with.
    const Human& now = humans[aiTarget[i]];
    if (d < CloseRange) aiMode[i] = CloseCombat;
    if (d > LostRange) aiMode[i] = Alert;
    if (!AiAlive(now)) aiMode[i] = Alert;
    if (!LineOfSight(h, now) && Draw(30) == 1) aiMode[i] = Alert;
    if (Draw(450) == 1) aiMode[i] = Alert;
}
