// How an AI human measures points and other humans, the random drops and
// adds of its requests, the sighting scans, and the checked lookups of points.
#include <cmath>

#include "actors/weapons.h"
#include "ai/ai.h"
#include "ai/ai_steps.h"
#include "base/random.h"
#include "world/collision.h"

namespace ai {

namespace {

// Requests cleared at random at the start of each mode's step: a request is
// dropped when r(N) = 0, N by mode (Patrol, Alert, CloseCombat, LongRangeCombat).
struct DropRow {
    // The bit of controls that this row can clear.
    uint16_t request;
    // RandomDrops indexes this array directly with the mode number, so the mode passed in must be
    // 0 to 3.
    uint8_t divisor[4];
};

// Each row draws on its own, so several requests can go in one frame. A smaller divisor drops more
// often: in LongRangeCombat, Forward (4) survives a frame with chance 3/4, in Patrol (12) with
// chance 11/12.
constexpr DropRow dropTable[] = {
    {Fire,        {5, 5, 7, 5}},
    {Forward,     {12, 10, 6, 4}},
    {Backward,    {12, 10, 6, 4}},
    {StrafeLeft,  {12, 10, 7, 5}},
    {StrafeRight, {12, 10, 7, 5}},
    {LookUp,      {15, 14, 5, 3}},
    {LookDown,    {15, 14, 5, 3}},
    {TurnLeft,    {18, 20, 6, 4}},
    {TurnRight,   {18, 20, 6, 4}},
};

// Movement the combat steps add: set when r(N) = 1 (CloseCombat, LongRangeCombat).
struct AddRow {
    uint16_t request;
    // Column 0 is read for CloseCombat and column 1 for every other mode.
    uint8_t divisor[2];
};

// Adds fire on r(N) = 1, so CloseCombat adds Forward with chance 1/80 per step.
constexpr AddRow addTable[] = {
    {Forward,     {80, 120}},
    {Backward,    {90, 150}},
    {StrafeLeft,  {70, 130}},
    {StrafeRight, {70, 130}},
};

// Sighting limits of a scan. Long range: base + scope bonus + perLevel x (probeCount - 2).
struct ScanLimits {
    // Added to the 4 x probeCount probes of a scan; Alert probes four more times than Patrol.
    int extraProbes;
    // Angles go through Degrees; the close distance limit is CloseRange.
    float closeHeading, closeSight;
    float longBase, sniperBonus, scopeBonus, perLevel;
    float longHeading, longSight;
};

constexpr float CloseRange = 20.0f;
// Example: Patrol, level 3 (probeCount 4), a scope in hand: 35 + 2.5 + 1.2 x 2 = 39.9 units.
constexpr ScanLimits patrolLimits = {0, Degrees(55), Degrees(30), 35.0f, 5.0f, 2.5f, 1.2f, Degrees(30), Degrees(20)};
constexpr ScanLimits alertLimits = {4, Degrees(65), Degrees(40), 42.0f, 8.0f, 4.0f, 1.5f, Degrees(40), Degrees(25)};

float Wrapped(float a) {
    WrapAngle(&a);
    return a;
}

// Level 1 (probeCount 2) gets no perLevel term; level 5 gets three.
float LongRange(const Human& h, const ScanLimits& limits) {
    const int sight = SightKindInHand(h);
    const float bonus = sight == 2 ? limits.sniperBonus : (sight == 1 ? limits.scopeBonus : 0.0f);
    const int level = aiLevels[h.aiLevel].probeCount - 2;
    return limits.longBase + bonus + limits.perLevel * static_cast<float>(level);
}

// One probe; 1 when it found a target (aiMode and aiTarget are set).
int Probe(int i, const ScanLimits& limits) {
    const Human& h = humans[i];
    // Any index can come up, the prober's own included; EnemyOf rejects it because the teams
    // match.
    const int j = Draw(HumanCount);
    const Human& other = humans[j];
    if (!EnemyOf(h, other)) return 0;
    const float e = std::fabs(HeadingError(h, other.posX, other.posZ));
    const float s = std::fabs(SightingElevation(h, other));
    const float d = Distance3(h, other);
    // The sight line is the costly part: asked for once, and only when the cone fits.
    int sight = -1;
    if (d < CloseRange && e < limits.closeHeading && s < limits.closeSight) {
        sight = LineOfSight(h, other);
        if (sight) {
            aiMode[i] = CloseCombat;
            aiTarget[i] = static_cast<uint8_t>(j);
            return 1;
        }
    }
    // A failed close check still falls through to this test. A blocked target nearer than 20
    // reuses the answer 0 and is not tested again.
    if (!(d < LongRange(h, limits) && e < limits.longHeading && s < limits.longSight)) return 0;
    if (sight < 0) sight = LineOfSight(h, other);
    // Even in sight, a long-range find succeeds only half the time.
    if (!sight || Draw(2) != 1) return 0;
    aiMode[i] = LongRangeCombat;
    aiTarget[i] = static_cast<uint8_t>(j);
    return 1;
}

void Scan(int i, const ScanLimits& limits) {
    // Level 2 gives 12 probes in Patrol and 16 in Alert; the first find ends the scan.
    const int probes = 4 * aiLevels[humans[i].aiLevel].probeCount + limits.extraProbes;
    for (int p = 0; p < probes; p++)
        if (Probe(i, limits)) return;
}

}  // namespace

// n must not be 0.
int Draw(int n) { return RandomNumber() % n; }

float HeadingError(const Human& h, float x, float z) {
    // Steer turns left on a negative result and right on a positive one.
    return Wrapped(Atan2Safe(h.posX - x, h.posZ - z) - (h.yaw + Pi));
}

float ElevationError(const Human& h, float x, float y, float z, float height) {
    const float flat = HorizontalDistance(h, x, z);
    // Pitch and bodyTilt both count, so the result is the error of the current gaze; AimVertically
    // looks up when it is positive.
    return Wrapped(Atan2Safe(flat, h.posY + height - y) - (h.bodyTilt + h.pitch + HalfPi));
}

float SightingElevation(const Human& h, const Human& other) {
    const float flat = HorizontalDistance(h, other.posX, other.posZ);
    // Pitch is left out and the angle runs from feet to feet, so scans judge the body's direction,
    // not the gaze.
    return Wrapped(Atan2Safe(flat, h.posY - other.posY) - (h.bodyTilt + HalfPi));
}

float Distance3(const Human& h, const Human& other) {
    const float dx = h.posX - other.posX, dy = h.posY - other.posY, dz = h.posZ - other.posZ;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float HorizontalDistance(const Human& h, float x, float z) {
    const float dx = h.posX - x, dz = h.posZ - z;
    return std::sqrt(dx * dx + dz * dz);
}

int LineOfSight(const Human& h, const Human& other) {
    return !SegmentBlocked({h.posX, h.posY + EyeHeight, h.posZ}, {other.posX, other.posY + EyeHeight, other.posZ});
}

// The point lies distance along yaw and height above the feet; LedgeCheck passes -0.2 to test the
// ground below.
int SolidAt(const Human& h, float yaw, float distance, float height) {
    return PointInBlocks(h.posX + distance * std::sin(yaw), h.posY + height, h.posZ + distance * std::cos(yaw));
}

// With deadZone 0.5 degrees, an error of 0.3 degrees sets no turn.
void Steer(Human& h, float e, float deadZone) {
    if (e < -deadZone) h.controls |= TurnLeft;
    if (e > deadZone) h.controls |= TurnRight;
}

// An error of exactly 0 sets neither request.
void AimVertically(Human& h, float v) {
    if (v > 0.0f) h.controls |= LookUp;
    if (v < 0.0f) h.controls |= LookDown;
}

void RandomDrops(Human& h, int mode) {
    for (const DropRow& row : dropTable)
        if (Draw(row.divisor[mode]) == 0) h.controls &= static_cast<uint16_t>(~row.request);
}

void RandomAdds(Human& h, int mode) {
    const int column = mode == CloseCombat ? 0 : 1;
    for (const AddRow& row : addTable)
        if (Draw(row.divisor[column]) == 1) h.controls |= row.request;
}

// Only the low bit of activeSlot counts, so the result is 0 or 1.
int HandSlot(const Human& h) { return h.activeSlot & 1; }

int OtherSlotHasAmmunition(const Human& h) {
    const int other = 1 - HandSlot(h);
    // Magazine and reserve of the other slot are summed.
    return h.magazine[other] + h.reserve[other] > 0;
}

int SightKindInHand(const Human& h) { return weaponSpecs[WeaponInHand(h)].sightKind; }

int AiAlive(const Human& h) { return h.state != Free && h.state != Dead; }

int EnemyOf(const Human& h, const Human& other) { return AiAlive(other) && other.team != h.team; }

const MapPoint* PointAt(int index) {
    // Both the loaded count and the array size bound the index.
    if (index < 0 || index >= mapPointCount || index >= MaxMapPoints) return nullptr;
    return &mapPoints[index];
}

int HumanOfSpawnPoint(int index) {
    const MapPoint* p = PointAt(index);
    if (p == nullptr || (p->pointType != HumanStartPoint && p->pointType != HumanStartUnarmedPoint)) return -1;
    // param3 holds the index of the human spawned there; a Free slot counts as no human.
    if (p->param3 < 0 || p->param3 >= HumanCount || humans[p->param3].state == Free) return -1;
    return p->param3;
}

// param2 of a follow point names the spawn point of the leader.
int FollowedHuman(const MapPoint& followPoint) { return HumanOfSpawnPoint(followPoint.param2); }

const MapPoint* PathPointOfKind(const Human& h, int kind) {
    const MapPoint* p = PointAt(h.pathPoint);
    if (p == nullptr || p->pointType != PathPoint || p->param1 != kind) return nullptr;
    return p;
}

void PatrolScan(int i) { Scan(i, patrolLimits); }
void AlertScan(int i) { Scan(i, alertLimits); }

}  // namespace ai
