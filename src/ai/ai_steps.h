// What the AI's steps share: how a human measures a point or another human,
// the random drops and adds, the sighting scans, and the point and human
// lookups that keep every index from the point file inside its table.
#pragma once

#include <cstdint>

#include "actors/humans.h"
#include "world/points.h"
#include "world/vector.h"

namespace ai {

constexpr float Pi = 3.141592f;
constexpr float HalfPi = 1.570796f;
constexpr float DegreeRadians = 0.017453292f;
constexpr float EyeHeight = 1.9f;

constexpr float Degrees(float d) { return d * DegreeRadians; }

// r(N): a fresh draw 0..N-1. One draw per call; never two in one expression.
int Draw(int n);

// e(P): how far the human must turn to face (x, z); negative is to the left.
float HeadingError(const Human& h, float x, float z);
// v(P, height): elevation error toward (x, y, z) from height above the feet.
float ElevationError(const Human& h, float x, float y, float z, float height);
// s(H): H's elevation seen from level, whatever the human's pitch.
float SightingElevation(const Human& h, const Human& other);
float Distance3(const Human& h, const Human& other);
float HorizontalDistance(const Human& h, float x, float z);
// Eye to eye, 1.9 above both feet: 1 when no block is in the way.
int LineOfSight(const Human& h, const Human& other);
// A point a given distance from the feet along heading yaw, at height above the feet.
int SolidAt(const Human& h, float yaw, float distance, float height);

// TurnLeft for e < -deadZone, TurnRight for e > deadZone; nothing else changes.
void Steer(Human& h, float e, float deadZone);
// LookUp for v > 0, LookDown for v < 0.
void AimVertically(Human& h, float v);

// Columns of the drop table: the mode the step runs in.
void RandomDrops(Human& h, int mode);
// Combat only: movement added at random.
void RandomAdds(Human& h, int mode);

// The weapon in hand and the other slot.
int HandSlot(const Human& h);
int OtherSlotHasAmmunition(const Human& h);
int SightKindInHand(const Human& h);

// Alive for the AI: any used state but Dead (dying humans still count).
int AiAlive(const Human& h);
// A candidate for a sighting probe: alive and of another team.
int EnemyOf(const Human& h, const Human& other);

// The point at index, or nullptr when the index is outside the loaded points.
const MapPoint* PointAt(int index);
// The human created at the spawn point that index names, or -1 when the index
// is no spawn point or its param3 is no used human slot.
int HumanOfSpawnPoint(int index);
// The human a follow point follows: the spawn point in its param2; -1 for none.
int FollowedHuman(const MapPoint& followPoint);
// The path point the human heads for when it is a PathPoint of that kind, else nullptr.
const MapPoint* PathPointOfKind(const Human& h, int kind);

// Patrol and Alert scans: up to probes tries; sets aiMode and aiTarget on a sighting.
void PatrolScan(int i);
void AlertScan(int i);

void PatrolStep(int i);
void AlertStep(int i);

}  // namespace ai
