#include "world/collision.h"

#include <cmath>

uint8_t entryFaceCache[MaxBlocks][EntryFaceSlots];

namespace {

constexpr float RightAngle = 1.570796f;  // pi/2 in single precision, just below acos(0)

struct ZoneCell {
    int x, z;
};

ZoneCell ZoneCellOf(float x, float z) { return {ZoneOf(x, zoneLimitX), ZoneOf(z, zoneLimitZ)}; }

int BlockInCell(int b, ZoneCell cell) {
    return ((blockZoneMaskX[b] >> cell.x) & 1) && ((blockZoneMaskZ[b] >> cell.z) & 1);
}

int BlocksInUse() { return blockCount < 0 ? 0 : (blockCount > MaxBlocks ? MaxBlocks : blockCount); }

Vector3 FaceVector(const float (*table)[3], int g) { return {table[g][0], table[g][1], table[g][2]}; }

// The rule: the angle between the face normal and the direction from the point
// to the face centre is above RightAngle. That angle is only near pi/2 when the
// point is within about 1e-6 of the face plane (relative to its distance from
// the centre); everywhere else the sign of the dot product decides, without a
// square root or acos. Comparisons with NaN fall through to the rule itself.
constexpr float ClearCosine = 1e-6f;  // well above cos(RightAngle), about 3.1e-7

int FaceRejects(int b, int f, Vector3 p) {
    int g = b * FacesPerBlock + f;
    Vector3 toCentre = {faceCentres[g][0] - p.x, faceCentres[g][1] - p.y, faceCentres[g][2] - p.z};
    Vector3 n = FaceVector(faceNormals, g);
    float dot = toCentre.x * n.x + toCentre.y * n.y + toCentre.z * n.z;
    float lengthSquared = toCentre.x * toCentre.x + toCentre.y * toCentre.y + toCentre.z * toCentre.z;
    float margin = ClearCosine * ClearCosine * lengthSquared;
    if (dot * dot > margin) return dot < 0.0f;
    Normalize(&toCentre);
    return AngleBetween(toCentre, n) > RightAngle;
}

int BlockContains(int b, Vector3 p) {
    for (int f = 0; f < FacesPerBlock; f++) {
        if (FaceRejects(b, f, p)) return 0;
    }
    return 1;
}

float Distance(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float Dot(const float* n, Vector3 v) { return n[0] * v.x + n[1] * v.y + n[2] * v.z; }

// Where the segment enters block b through face f, if it does.
int SegmentEntersFace(Vector3 from, Vector3 to, float length, Vector3 step, int b, int f, Vector3* point) {
    const float* plane = facePlanes[b * FacesPerBlock + f];
    float den = Dot(plane, from) - Dot(plane, to);
    if (den == 0.0f) return 0;
    float t = (Dot(plane, from) + plane[3]) / den;
    if (!std::isfinite(t)) return 0;
    Vector3 i = {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), from.z + t * (to.z - from.z)};
    if (!(Distance(from, i) <= length && Distance(to, i) <= length)) return 0;
    if (!BlockContains(b, {i.x + step.x, i.y + step.y, i.z + step.z})) return 0;
    *point = i;
    return 1;
}

struct SegmentScan {
    Vector3 from, to, step;
    float length;
    int allBlocks;  // the ends lie in different zone cells
    ZoneCell cell;
};

SegmentScan StartSegmentScan(Vector3 from, Vector3 to) {
    SegmentScan scan{from, to, {to.x - from.x, to.y - from.y, to.z - from.z}, Distance(from, to), 0, {}};
    Normalize(&scan.step);
    scan.step = {scan.step.x * 0.001f, scan.step.y * 0.001f, scan.step.z * 0.001f};
    ZoneCell a = ZoneCellOf(from.x, from.z), b = ZoneCellOf(to.x, to.z);
    scan.allBlocks = a.x != b.x || a.z != b.z;
    scan.cell = a;
    return scan;
}

// How far beyond a face's plane both ends of a segment must lie for the face to
// separate it from the block: more than the 0.001 step past the end that the
// entry test looks at, plus the face test's tolerance (1e-6 of the distance to
// the face centre) and rounding, both covered by the term in the distance.
constexpr float SeparationMargin = 0.002f;
constexpr float SeparationPerUnit = 4e-6f;

int BeyondFace(int g, Vector3 p) {
    const float dx = p.x - faceCentres[g][0], dy = p.y - faceCentres[g][1], dz = p.z - faceCentres[g][2];
    const float out = dx * faceNormals[g][0] + dy * faceNormals[g][1] + dz * faceNormals[g][2];
    return out > SeparationMargin + SeparationPerUnit * (std::fabs(dx) + std::fabs(dy) + std::fabs(dz));
}

// A block lies behind every one of its face planes, so a segment whose two ends
// are both beyond one of them cannot enter it: most blocks are ruled out with a
// few dot products instead of a full face test each.
int SegmentSeparatedFromBlock(const SegmentScan& scan, int b) {
    for (int f = 0; f < FacesPerBlock; f++) {
        const int g = b * FacesPerBlock + f;
        if (BeyondFace(g, scan.from) && BeyondFace(g, scan.to)) return 1;
    }
    return 0;
}

int SegmentTestsBlock(const SegmentScan& scan, int b) {
    return (scan.allBlocks || BlockInCell(b, scan.cell)) && !SegmentSeparatedFromBlock(scan, b);
}

}  // namespace

int PointInBlocks(float x, float y, float z) {
    ZoneCell cell = ZoneCellOf(x, z);
    int count = BlocksInUse();
    for (int b = 0; b < count; b++) {
        if (BlockInCell(b, cell) && BlockContains(b, {x, y, z})) return 1;
    }
    return 0;
}

// Each block's test starts at the face that rejected this slot's point last
// time: for a body moving through open space it usually rejects at once.
int FindBlockAt(float x, float y, float z, int slot, uint8_t* entryFace) {
    int cached = slot >= 0 && slot < EntryFaceSlots;
    ZoneCell cell = ZoneCellOf(x, z);
    int count = BlocksInUse();
    int result = -1;
    for (int b = 0; b < count; b++) {
        if (!BlockInCell(b, cell)) continue;
        int start = cached ? entryFaceCache[b][slot] % FacesPerBlock : 0;
        int inside = 1;
        for (int i = 0; i < FacesPerBlock && inside; i++) {
            int f = (start + i) % FacesPerBlock;
            if (!FaceRejects(b, f, {x, y, z})) continue;
            if (cached) entryFaceCache[b][slot] = static_cast<uint8_t>(f);
            inside = 0;
        }
        if (!inside) continue;
        if (entryFace != nullptr) *entryFace = static_cast<uint8_t>(start);
        result = b;
    }
    return result;
}

int SegmentFirstHit(Vector3 from, Vector3 to, Vector3* hit) {
    SegmentScan scan = StartSegmentScan(from, to);
    int best = -1;
    float bestDistance = 0.0f;
    int count = BlocksInUse();
    for (int b = 0; b < count; b++) {
        if (!SegmentTestsBlock(scan, b)) continue;
        for (int f = 0; f < FacesPerBlock; f++) {
            Vector3 point;
            if (!SegmentEntersFace(from, to, scan.length, scan.step, b, f, &point)) continue;
            float distance = Distance(from, point);
            if (best != -1 && !(distance < bestDistance)) continue;
            best = b * FacesPerBlock + f;
            bestDistance = distance;
            if (hit != nullptr) *hit = point;
        }
    }
    return best;
}

int SegmentBlocked(Vector3 from, Vector3 to) {
    SegmentScan scan = StartSegmentScan(from, to);
    int count = BlocksInUse();
    for (int b = 0; b < count; b++) {
        if (!SegmentTestsBlock(scan, b)) continue;
        for (int f = 0; f < FacesPerBlock; f++) {
            Vector3 point;
            if (SegmentEntersFace(from, to, scan.length, scan.step, b, f, &point)) return 1;
        }
    }
    return 0;
}

namespace {

// The direction to move along the face instead of into it: straight into the
// face gives k = 0 (no move), along it k = 1 (the whole move).
Vector3 SlideDirection(Vector3 dir, Vector3 n, float* k) {
    float a = AngleBetween(dir, n);
    *k = a == 0.0f ? 0.0f : 3.141592f / a - 1.0f;
    Vector3 h = {dir.x + n.x, dir.y + n.y, dir.z + n.z};
    Normalize(&h);
    Vector3 w = {*k * dir.x + (1.0f - *k) * h.x, *k * dir.y + (1.0f - *k) * h.y, *k * dir.z + (1.0f - *k) * h.z};
    if (w.x == 0.0f && w.y == 0.0f) w = n;  // z is not looked at: kept as found
    Normalize(&w);
    return w;
}

}  // namespace

int SlideOutOfBlocks(float probeX, float probeY, float probeZ, float* posX, float* posY, float* posZ,
                     float prevX, float prevY, float prevZ, int slot, uint8_t mode) {
    uint8_t face = 0;
    int b = FindBlockAt(probeX, probeY, probeZ, slot, &face);
    if (b == -1) return 0;
    float requestedY = *posY;
    Vector3 dir = {*posX - prevX, *posY - prevY, *posZ - prevZ};
    float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    Normalize(&dir);
    float k = 0.0f;
    Vector3 w = SlideDirection(dir, FaceVector(faceNormals, b * FacesPerBlock + face), &k);
    *posX = prevX + k * length * w.x;
    *posY = prevY + k * length * w.y;
    *posZ = prevZ + k * length * w.z;
    if (PointInBlocks(*posX, *posY, *posZ)) *posX = prevX, *posY = prevY, *posZ = prevZ;
    if (mode == 1 && *posY > requestedY) *posY = requestedY;
    if (mode == 2) *posY = requestedY;
    return 1;
}
