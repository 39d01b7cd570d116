// The Patrol step: the waypoint graph (branches and the seven movement kinds),
// the walk back to the post, and what makes a patrolling human look up from
// its path: noise, an enemy in sight, a dead friend at its feet.
#include <cmath>

#include "actors/weapons.h"
#include "ai/ai.h"
#include "ai/ai_steps.h"
#include "ai/particles.h"
#include "world/collision.h"

namespace ai {

namespace {

constexpr float ArrivalDistance = 0.5f;
constexpr int WaitFrames = 166;
constexpr float PostReached = 0.35f;
constexpr int16_t FirstReturnFrames = 200;
constexpr int16_t MoreReturnFrames = 133;
constexpr int16_t MostReturnFrames = 333;

// Movement kinds of a PathPoint (param1).
enum PathKind : int {
    WalkKind = 0,
    RunKind = 1,
    GuardKind = 2,
    FollowKind = 3,
    HoldKind = 4,
    WaitKind = 5,
    GrenadeKind = 6,
};

// How a human heads for a point of the kinds that walk to it: the request it
// moves with once its heading error is inside the window.
struct Approach {
    uint16_t gait;
    float window;
};

constexpr Approach approaches[] = {
    {Walk, Degrees(6)},     // walk
    {Forward, Degrees(50)}, // run
    {Walk, Degrees(4)},     // guard
    {0, 0.0f},              // follow: its own rule
    {Walk, Degrees(4)},     // hold
    {Walk, Degrees(4)},     // wait
};

float Wrapped(float a) {
    WrapAngle(&a);
    return a;
}

void GoOn(int i, const MapPoint& p) {
    humans[i].pathPoint = p.param2;
    aiWaitCounter[i] = 0;
}

void LookAround(Human& h, const MapPoint& p) {
    if (Draw(85) == 1) h.controls |= TurnLeft;
    if (Draw(85) == 1) h.controls |= TurnRight;
    if (Draw(80) == 1) Steer(h, Wrapped(p.angle - h.yaw), 0.0f);
}

void Arrive(int i, const MapPoint& p) {
    Human& h = humans[i];
    switch (p.param1) {
        case WalkKind:
        case RunKind: GoOn(i, p); break;
        case GuardKind: LookAround(h, p); break;
        case HoldKind:
            LookAround(h, p);
            if (aiWaitCounter[i] != 0) GoOn(i, p);
            break;
        case WaitKind:
            Steer(h, Wrapped(p.angle - h.yaw), Degrees(2.5f));
            if (++aiWaitCounter[i] >= WaitFrames) GoOn(i, p);
            break;
        default: break;
    }
}

void WalkTo(int i, const MapPoint& p) {
    Human& h = humans[i];
    if (HorizontalDistance(h, p.x, p.z) <= ArrivalDistance) {
        Arrive(i, p);  // the requests of the way there stay as they are
        return;
    }
    const Approach& a = approaches[p.param1];
    const float e = HeadingError(h, p.x, p.z);
    h.controls = 0;
    Steer(h, e, Degrees(0.5f));
    if (std::fabs(e) < a.window) h.controls |= a.gait;
}

void Follow(Human& h, const MapPoint& p) {
    const int f = FollowedHuman(p);
    if (f < 0) return;
    const Human& leader = humans[f];
    const float flat = HorizontalDistance(h, leader.posX, leader.posZ);
    if (flat <= 1.8f) {
        if (Draw(65) == 1) h.controls |= TurnLeft;
        if (Draw(65) == 1) h.controls |= TurnRight;
        return;
    }
    const float e = HeadingError(h, leader.posX, leader.posZ);
    Steer(h, e, 0.0f);
    if (std::fabs(e) >= Degrees(20)) return;
    h.controls |= flat <= 2.4f ? Walk : Forward;
    // Sidestep a wall in the way.
    if (!SolidAt(h, h.yaw, 0.6f, 1.0f)) return;
    if (!SolidAt(h, h.yaw - Degrees(45), 0.6f, 1.0f))
        h.controls |= StrafeLeft;
    else if (!SolidAt(h, h.yaw + Degrees(45), 0.6f, 1.0f))
        h.controls |= StrafeRight;
}

void ThrowGrenade(int i, const MapPoint& point) {
    Human& h = humans[i];
    h.controls = 0;
    const MapPoint* p = &point;
    if (WeaponInHand(h) != WeaponGrenade) {
        if (ValidWeaponId(h.weaponId[1 - HandSlot(h)]) == WeaponGrenade) {
            h.controls = SwitchWeapon;
        } else {  // nothing to throw: skip the point
            GoOn(i, point);
            p = PointAt(h.pathPoint);
            if (p == nullptr) return;
        }
    }
    const float e = HeadingError(h, p->x, p->z);
    const float v = ElevationError(h, p->x, p->y, p->z, EyeHeight);
    Steer(h, e, 0.0f);
    AimVertically(h, v);
    if (std::fabs(e) < Degrees(1.5f) && std::fabs(v) < Degrees(1.5f) && WeaponInHand(h) == WeaponGrenade) {
        h.controls |= Fire;
        GoOn(i, *p);
    }
}

void FollowBranch(int i) {
    Human& h = humans[i];
    const MapPoint* p = PointAt(h.pathPoint);
    if (p == nullptr || p->pointType != BranchPoint) return;
    const int pick = Draw(2);
    h.pathPoint = pick == 0 ? p->param1 : p->param2;
    aiWaitCounter[i] = 0;
}

void PathAction(int i) {
    const MapPoint* p = PointAt(humans[i].pathPoint);
    if (p == nullptr || p->pointType != PathPoint) return;
    switch (p->param1) {
        case FollowKind: Follow(humans[i], *p); break;
        case GrenadeKind: ThrowGrenade(i, *p); break;
        case WalkKind:
        case RunKind:
        case GuardKind:
        case HoldKind:
        case WaitKind: WalkTo(i, *p); break;
        default: break;
    }
}

void ReturnToPost(int i) {
    Human& h = humans[i];
    if (aiReturnTimer[i] <= 0) return;
    h.controls = 0;
    aiReturnTimer[i]--;
    if (HorizontalDistance(h, aiPostX[i], aiPostZ[i]) < PostReached) {
        aiReturnTimer[i] = 0;
        return;
    }
    const float e = HeadingError(h, aiPostX[i], aiPostZ[i]);
    Steer(h, e, 0.0f);
    if (std::fabs(e) >= Degrees(2)) return;
    h.controls |= Forward;
    if (Draw(2) != 0) return;
    const int left = SolidAt(h, h.yaw - Degrees(60), 0.5f, 1.0f);
    const int right = SolidAt(h, h.yaw + Degrees(60), 0.5f, 1.0f);
    if (left && !right) h.controls |= StrafeRight;
    if (!left && right) h.controls |= StrafeLeft;
}

// A patrolling human keeps its gaze about 30 degrees below level, except when
// it aims a grenade.
void RestingPitch(Human& h) {
    if (PathPointOfKind(h, GrenadeKind) != nullptr) return;
    if (h.pitch < -Degrees(32)) h.controls |= LookUp;
    if (h.pitch > -Degrees(28)) h.controls |= LookDown;
}

void PatrolAmmunition(Human& h) {
    const int s = HandSlot(h);
    if (h.magazine[s] != 0) return;
    if (h.reserve[s] > 0)
        h.controls |= Reload;
    else if (WeaponInHand(h) != WeaponCase)
        h.controls |= DropWeapon;
}

// Source 255 is everybody's noise; any other is not heard by the maker's team.
int Hears(const Human& h, const NoiseEvent& n) {
    if (n.source == 0) return 0;
    if (n.source != NoiseEveryone && static_cast<uint8_t>(n.source - 1) == static_cast<uint8_t>(h.team)) return 0;
    const float dx = h.posX - n.x, dy = h.posY + EyeHeight - n.y, dz = h.posZ - n.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= n.radius;
}

void Hearing(int i) {
    for (const NoiseEvent& n : noiseEvents) {
        if (!Hears(humans[i], n)) continue;
        aiMode[i] = Alert;
        return;
    }
}

int SegmentAhead(const Human& h, float height, float reach) {
    const Vector3 from{h.posX, h.posY + height, h.posZ};
    const Vector3 to{h.posX + reach * std::sin(h.yaw), h.posY + height, h.posZ + reach * std::cos(h.yaw)};
    return SegmentBlocked(from, to);
}

// Something knee or waist high ahead with room above it: jump.
void LowObstacle(Human& h) {
    if (Draw(16) != 0 || !(h.controls & (Forward | Walk))) return;
    const int hit = SegmentAhead(h, 1.0f, 0.42f) || SegmentAhead(h, 0.32f, 0.42f);
    if (hit && !SegmentAhead(h, 1.3f, 0.42f)) h.controls |= Jump;
}

// Pushing forward without getting anywhere: back off, sidestep, jump, turn.
void StuckTest(int i) {
    Human& h = humans[i];
    if (Draw(28) != 0 || !(h.controls & (Forward | Walk))) return;
    const float speed = std::sqrt(h.velX * h.velX + h.velZ * h.velZ);
    const float dx = h.posX - aiLastPos[i][0], dy = h.posY - aiLastPos[i][1], dz = h.posZ - aiLastPos[i][2];
    if (!(speed > 0.01f && std::sqrt(dx * dx + dy * dy + dz * dz) < 0.005f)) return;
    h.controls &= static_cast<uint16_t>(~(Forward | Walk));
    if (Draw(2) == 0) h.controls |= Backward;
    if (Draw(2) == 0) {
        const int left = Draw(2) == 0;
        h.controls |= left ? StrafeLeft : StrafeRight;
    }
    if (Draw(3) == 0) h.controls |= Jump;
    const int turnLeft = Draw(2) == 0;
    h.controls |= turnLeft ? TurnLeft : TurnRight;
}

void DeadFriend(int i) {
    Human& h = humans[i];
    const Human& friendBody = humans[Draw(HumanCount)];
    if (friendBody.state != Dead || friendBody.team != h.team) return;
    if (std::fabs(HeadingError(h, friendBody.posX, friendBody.posZ)) >= Degrees(40)) return;
    if (!(Distance3(h, friendBody) < 2.2f)) return;
    h.controls &= static_cast<uint16_t>(~(Forward | Walk));
    aiMode[i] = Alert;
}

// The first alarm remembers where the human stood; later ones add time to get back.
void RememberPost(int i) {
    if (aiMode[i] == Patrol) return;
    if (aiReturnTimer[i] <= 0) {
        aiReturnTimer[i] = FirstReturnFrames;
        aiPostX[i] = humans[i].posX;
        aiPostZ[i] = humans[i].posZ;
        return;
    }
    const int more = aiReturnTimer[i] + MoreReturnFrames;
    aiReturnTimer[i] = static_cast<int16_t>(more > MostReturnFrames ? MostReturnFrames : more);
}

}  // namespace

void PatrolStep(int i) {
    Human& h = humans[i];
    RandomDrops(h, Patrol);
    FollowBranch(i);
    PathAction(i);
    ReturnToPost(i);
    RestingPitch(h);
    PatrolAmmunition(h);
    if (WeaponInHand(h) == WeaponNone) h.controls = static_cast<uint16_t>((h.controls & ~LookUp) | LookDown);
    Hearing(i);
    LowObstacle(h);
    StuckTest(i);
    PatrolScan(i);
    DeadFriend(i);
    RememberPost(i);
}

}  // namespace ai
