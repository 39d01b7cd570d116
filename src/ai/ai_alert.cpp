// The Alert step: level gaze, looking around or toward the last hit, getting
// the weapon ready, a wider scan, and calming down back to Patrol.
#include <cmath>

#include "actors/weapons.h"
#include "ai/ai.h"
#include "ai/ai_steps.h"

namespace ai {

namespace {

constexpr int16_t NoHitDirection = -180;
constexpr int FollowPathKind = 3;
constexpr int HoldPathKind = 4;
constexpr int CalmFrames = 60;
constexpr int CalmedFrames = 160;

void Look(Human& h) {
    if (h.hitDirection == NoHitDirection) {
        if (!(h.controls & TurnRight) && Draw(20) == 1) h.controls |= TurnLeft;
        if (!(h.controls & TurnLeft) && Draw(20) == 1) h.controls |= TurnRight;
        return;
    }
    float d = h.hitDirection * 0.017453289f - h.yaw;
    WrapAngle(&d);
    Steer(h, d, 0.0f);
    if (std::fabs(d) < Degrees(2)) h.hitDirection = NoHitDirection;
}

void AlertAmmunition(Human& h) {
    const int s = HandSlot(h);
    if (h.magazine[s] != 0 || Draw(10) != 1) return;
    if (h.reserve[s] > 0 && Draw(5) <= 3)
        h.controls |= Reload;
    else if (OtherSlotHasAmmunition(h))
        h.controls |= SwitchWeapon;
    else if (h.reserve[s] == 0 && WeaponInHand(h) != WeaponCase)
        h.controls |= DropWeapon;
}

// A follower that has fallen behind goes back to following.
void BackToFollowing(int i) {
    if (Draw(3) != 0) return;
    const Human& h = humans[i];
    const MapPoint* p = PathPointOfKind(h, FollowPathKind);
    if (p == nullptr) return;
    const int f = FollowedHuman(*p);
    if (f >= 0 && HorizontalDistance(h, humans[f].posX, humans[f].posZ) > 2.5f) aiMode[i] = Patrol;
}

void Calming(int i) {
    if (humans[i].hitDirection != NoHitDirection) return;
    const int calm = ++aiCalmCounter[i];
    if (calm >= CalmFrames && Draw(50) == 0) aiMode[i] = Patrol;
    if (calm >= CalmedFrames) aiMode[i] = Patrol;
}

}  // namespace

void AlertStep(int i) {
    Human& h = humans[i];
    RandomDrops(h, Alert);
    // Being alerted once releases a hold point.
    if (PathPointOfKind(h, HoldPathKind) != nullptr) aiWaitCounter[i] = 1;
    if (h.pitch < -Degrees(2)) h.controls |= LookUp;
    if (h.pitch > Degrees(2)) h.controls |= LookDown;
    Look(h);
    AlertAmmunition(h);
    if (WeaponInHand(h) == WeaponNone) h.controls = static_cast<uint16_t>((h.controls & ~LookUp) | LookDown);
    AlertScan(i);
    BackToFollowing(i);
    Calming(i);
}

}  // namespace ai
