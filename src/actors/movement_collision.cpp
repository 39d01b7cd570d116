// Human movement against the blocks: slide probes, step-up, gravity, landing,
// fall damage, slopes, and the final check that cancels impossible moves.
#include "actors/movement.h"

#include <cmath>

#include "actors/player.h"
#include "base/random.h"
#include "world/mission_settings.h"
#include "world/blocks.h"
#include "world/collision.h"
#include "world/vector.h"

namespace {

constexpr float SteepestSlope = 0.8726644f;  // 50 degrees
constexpr float Quarter = 0.785398f;
constexpr float Half = 3.141592f;

// Slope of a face in radians from the horizontal: acos of its normal's y.
float FaceSlope(int face) {
    // Out-of-range indices, including a negative no-hit result, count as flat.
    if (face < 0 || face >= MaxBlockFaces) return 0.0f;
    float y = faceNormals[face][1];
    // Clamping keeps the value inside acos's domain. A normal y of 0.5 gives 60 degrees, which is
    // steeper than SteepestSlope.
    if (y > 1.0f) y = 1.0f;
    if (y < -1.0f) y = -1.0f;
    return std::acos(y);
}

// SlideOutOfBlocks writes the human's position directly. Slot i × HumanProbeCount + k gives each
// probe of each human its own index.
int Probe(int i, Human& h, const PreviousPosition& prev, int k, uint8_t mode, float x, float y, float z) {
    return SlideOutOfBlocks(x, y, z, &h.posX, &h.posY, &h.posZ, prev.x, prev.y, prev.z,
                            i * HumanProbeCount + k, mode);
}

void SlideProbes(int i, Human& h, const PreviousPosition& prev, Vector3 dir) {
    // If the probe 2.0 above the feet returns nonzero while rising, the upward speed is cancelled,
    // so a jump stops there.
    if (Probe(i, h, prev, 0, 1, h.posX, h.posY + 2.0f, h.posZ) && h.velY > 0.0f) h.velY = 0.0f;
    Probe(i, h, prev, 2, 0, h.posX, h.posY, h.posZ);
    // The two side probes swap the components: left and right of a move along an
    // axis, in front and behind on a diagonal.
    Probe(i, h, prev, 3, 2, h.posX + dir.x * 0.28f, h.posY + 1.0f, h.posZ + dir.z * 0.28f);
    Probe(i, h, prev, 4, 2, h.posX + dir.z * 0.28f, h.posY + 1.0f, h.posZ + dir.x * 0.28f);
    Probe(i, h, prev, 5, 2, h.posX - dir.z * 0.28f, h.posY + 1.0f, h.posZ - dir.x * 0.28f);
    // Two more body probes, at heights 0.9 and 1.3 using slots 1 and 6, run only when the mission
    // setting is on.
    if (missionSettings.extraBodyProbes) {
        Probe(i, h, prev, 1, 2, h.posX, h.posY + 0.9f, h.posZ);
        Probe(i, h, prev, 6, 2, h.posX, h.posY + 1.3f, h.posZ);
    }
}

void StepUp(int i, Human& h, Vector3 dir) {
    const float x = h.posX + dir.x * 0.2f;
    const float z = h.posZ + dir.z * 0.2f;
    if (!PointInBlocks(x, h.posY, z) || PointInBlocks(x, h.posY + 0.32f, z)) return;
    if (std::fabs(h.velX) < 0.02f && std::fabs(h.velZ) < 0.02f) return;
    if (stepTimers[i] > 0) return;
    // A negative result means no face under the feet and lets the step go ahead.
    const int ground = SegmentFirstHit({h.posX, h.posY, h.posZ}, {h.posX, h.posY - 0.12f, h.posZ}, nullptr);
    if (ground >= 0 && FaceSlope(ground) >= SteepestSlope) return;
    h.posY += 0.04f;
    // Vertical speed keeps only a fifth, so a fall or jump in progress is mostly cancelled while
    // stepping.
    h.velY *= 0.2f;
}

// All four points around the feet (ahead, behind, 45 degrees either side).
int FourPointsInBlocks(const Human& h, float r) {
    const float directions[4] = {h.yaw, h.yaw + Half, h.yaw + Quarter, h.yaw - Quarter};
    for (float d : directions)
        if (!PointInBlocks(h.posX + std::sin(d) * r, h.posY - 0.05f, h.posZ + std::cos(d) * r)) return 0;
    return 1;
}

// The player needs ground all round; an AI human one point under or behind its feet.
int Standing(int i, const Human& h) {
    // Either ring of four points, at 0.015 or 0.05 out, is enough.
    if (i == playerIndex) return FourPointsInBlocks(h, 0.015f) || FourPointsInBlocks(h, 0.05f);
    if (PointInBlocks(h.posX, h.posY - 0.05f, h.posZ)) return 1;
    return PointInBlocks(h.posX - std::sin(h.yaw) * 0.03f, h.posY - 0.05f, h.posZ - std::cos(h.yaw) * 0.03f);
}

void SlideDownSteepFace(int i, Human& h) {
    const int face = SegmentFirstHit({h.posX, h.posY + 0.25f, h.posZ}, {h.posX, h.posY - 0.1f, h.posZ}, nullptr);
    if (face < 0 || face >= MaxBlockFaces) return;
    const float a = FaceSlope(face);
    if (a < SteepestSlope) return;
    h.velX = faceNormals[face][0] * 0.12f;
    h.velZ = faceNormals[face][2] * 0.12f;
    h.velY = std::sin(a) * -0.05f;
    if (PointInBlocks(h.posX + h.velX * 3, h.posY + h.velY * 3, h.posZ + h.velZ * 3)) {
        h.velY = 0.0f;
        if (PointInBlocks(h.posX + h.velX * 3, h.posY, h.posZ + h.velZ * 3)) h.velX = h.velZ = 0.0f;
    }
    // This gives eight frames with no step-up or jump, during which Land slides the human on every
    // frame.
    stepTimers[i] = 8;
}

void Land(int i, Human& h) {
    // Every 0.01 of fall speed past 0.38 costs 3.75 points, plus 0 to 4 at random. Landing at −0.5
    // costs about 45 to 49, and at the −0.7 cap about 120 to 124.
    if (h.velY < -0.38f) {
        const int extra = RandomNumber() % 5;
        const int left = static_cast<int>(h.hitPoints - ((-h.velY - 0.38f) * 375.0f + extra));
        // The loss is clamped before narrowing to int16_t.
        h.hitPoints = static_cast<int16_t>(left < -32768 ? -32768 : left);
    }
    h.velY = 0.0f;
    // A jump starts from a landing frame at 0.22 upward, unless stepTimers is still running.
    if ((h.controls & Jump) && stepTimers[i] <= 0) h.velY = 0.22f;
    const int chance = RandomNumber() % 4;  // drawn on every landing
    const uint16_t moving = Forward | Backward | StrafeLeft | StrafeRight | Walk;
    // Land runs on every standing frame. An idle human therefore tests for a steep face on about
    // one frame in four, while moving or sliding humans test on every frame.
    if (chance == 0 || (h.controls & moving) || stepTimers[i] > 0) SlideDownSteepFace(i, h);
}

void GoBack(Human& h, const PreviousPosition& prev) {
    h.posX = prev.x;
    h.posY = prev.y;
    h.posZ = prev.z;
}

}  // namespace

void CollideWithBlocks(int i, Human& h, const PreviousPosition& prev) {
    // Once normalized, dir places the side probes and the step-up point.
    Vector3 dir{h.posX - prev.x, h.posY - prev.y, h.posZ - prev.z};
    const float moved = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // Skipped when nothing moved and there is no vertical speed; the negated test also skips a NaN
    // distance.
    if (!(moved > 0.0f) && h.velY == 0.0f) return;
    Normalize(&dir);
    SlideProbes(i, h, prev, dir);
    // Falling below −10 empties the hit points, and DieIfNoHitPoints acts on that in this same
    // update.
    if (h.posY < -10.0f) h.hitPoints = 0;
    StepUp(i, h, dir);
    // If the body column from 0.2 to 1.8 is blocked, only the horizontal move is undone.
    if (SegmentBlocked({h.posX, h.posY + 1.8f, h.posZ}, {h.posX, h.posY + 0.2f, h.posZ})) {
        h.posX = prev.x;
        h.posZ = prev.z;
    }
    // A head point at 1.94 that is in blocks, and still in blocks 11 frames of velocity ahead,
    // undoes the whole move.
    if (PointInBlocks(h.posX, h.posY + 1.94f, h.posZ) &&
        PointInBlocks(h.posX + h.velX * 11, h.posY + 1.94f, h.posZ + h.velZ * 11))
        GoBack(h, prev);
}

void FallAndLand(int i, Human& h) {
    // Each of three substeps moves a third of the speed, and the first that finds ground lands and
    // stops. Gravity is 0.0066 a substep, so from rest the −0.38 damage speed takes 58 substeps,
    // about 20 frames.
    for (int step = 0; step < 3; step++) {
        h.posY += h.velY * 0.33f;
        if (Standing(i, h)) {
            Land(i, h);
            return;
        }
        h.velY -= 0.0066f;
        if (h.velY < -0.7f) h.velY = -0.7f;
        // An airborne human gets a fixed spread of 22, replacing the running value.
        h.moveSpread = 22;
    }
}

void CheckMove(int i, Human& h, const PreviousPosition& prev) {
    const float dx = h.posX - prev.x;
    const float dy = h.posY - prev.y;
    const float dz = h.posZ - prev.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float horizontal = std::sqrt(dx * dx + dz * dz);
    // Velocity was halved after it moved the human, so twice its value is the speed that was
    // applied. Running forward moves 0.14 and this gives 0.14; a probe push to 0.3 exceeds it by
    // 0.16, and the move is undone.
    const float speed = std::sqrt((2 * h.velX) * (2 * h.velX) + (2 * h.velZ) * (2 * h.velZ));
    if (d > 1.2f || horizontal - speed > 0.1f) {
        GoBack(h, prev);
        return;
    }
    // For the player only, the eye-level line from the old position to the new one must also be
    // clear.
    if (i == playerIndex &&
        SegmentBlocked({prev.x, prev.y + 1.7f, prev.z}, {h.posX, h.posY + 1.7f, h.posZ}))
        GoBack(h, prev);
}
