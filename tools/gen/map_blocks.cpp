/*
 * Turns boxes, ramps, stairs and walls in world units into eight-cornered block solids, and
 * encodes a map's blocks as the bytes of a block file. Every shape reaches Push, which calls
 * MakeBlock: it stores the corners and gives each face corner a texture coordinate, either
 * projected from world position or fitted once over the face. Ramps set different heights on the
 * corners of the top ring, while stairs and walls are split into several plain boxes. Measure
 * checks append messages to map.errors and the shape is still added. EncodeBlockFile writes the
 * ten texture names, a 16-bit block count and each block's corners, texture coordinates and face
 * slots.
 */
#include "map_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gen {

namespace {

// The game's face table: corners of each face in drawing order.
const std::array<int, 4> faceCorners[6] = {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                           {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};

// Corner k of each ring is (x0 z0), (x0 z1), (x1 z1), (x1 z0). The separate heights for each
// corner let the same function build flat boxes and sloped ramp tops.
std::array<Vec3, 8> BoxCorners(float x0, float z0, float x1, float z1, const float bottomY[4], const float topY[4]) {
    const float xs[4] = {x0, x0, x1, x1}, zs[4] = {z0, z1, z1, z0};
    std::array<Vec3, 8> c;
    for (int k = 0; k < 4; k++) {
        c[k] = {xs[k], bottomY[k], zs[k]};
        c[k + 4] = {xs[k], topY[k], zs[k]};
    }
    return c;
}

// Texture coordinates by world position, so neighbouring faces line up and a
// picture repeats every `tile` units; seen from outside nothing is mirrored.
void PlanarUv(Vec3 p, Vec3 n, float tile, float* u, float* v) {
    // The largest component of the normal picks the projection, with ties going to y and then x. A
    // 45-degree ramp top with normal (0.71, 0.71, 0) counts as a top and is projected onto x and
    // z.
    float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ay >= ax && ay >= az) {
        *u = p.x / tile, *v = (n.y > 0 ? -p.z : p.z) / tile;
    } else if (ax >= az) {
        *u = (n.x > 0 ? p.z : -p.z) / tile, *v = -p.y / tile;
    } else {
        *u = (n.z > 0 ? -p.x : p.x) / tile, *v = -p.y / tile;
    }
}

// The picture once over the face. A side face starts at its bottom right
// corner seen from outside (d0, d1 along the floor, d2, d3 along the top).
void FitUv(int face, int k, float* u, float* v) {
    // Side faces map corner k = 0..3 to (1,1), (0,1), (0,0), (1,0), and top and bottom faces map
    // it to (0,0), (1,0), (1,1), (0,1).
    static const float sideU[4] = {1, 0, 0, 1}, sideV[4] = {1, 1, 0, 0};
    static const float flatU[4] = {0, 1, 1, 0}, flatV[4] = {0, 0, 1, 1};
    // This relies on the enum order: FaceDown and FaceUp are 0 and 1, and every face from FaceWest
    // on is a side.
    bool side = face >= FaceWest;
    *u = side ? sideU[k] : flatU[k];
    *v = side ? sideV[k] : flatV[k];
}

BlockSolid MakeBlock(const std::array<Vec3, 8>& corners, const Surface& s) {
    BlockSolid b;
    b.corners = corners;
    b.faceTexture = s.texture;
    // BlockFaceNormal reads b.corners, so the corners must be stored before this loop.
    for (int f = 0; f < 6; f++) {
        Vec3 n = BlockFaceNormal(b, f);
        for (int k = 0; k < 4; k++) {
            // p is the face's k-th corner in drawing order. Slot f*4+k of u and v keeps that
            // order, and EncodeBlockFile writes it unchanged.
            Vec3 p = corners[static_cast<size_t>(faceCorners[f][static_cast<size_t>(k)])];
            // Fitted coordinates ignore both position and tile size.
            if (s.fit) FitUv(f, k, &b.u[static_cast<size_t>(f * 4 + k)], &b.v[static_cast<size_t>(f * 4 + k)]);
            else PlanarUv(p, n, s.tile, &b.u[static_cast<size_t>(f * 4 + k)], &b.v[static_cast<size_t>(f * 4 + k)]);
        }
    }
    return b;
}

void Push(MapBlocks& map, const std::array<Vec3, 8>& corners, const Surface& s) {
    map.blocks.push_back(MakeBlock(corners, s));
}

// Height of the top at the rectangle's corners for a slope toward `rise`.
void SlopeHeights(Rise rise, float low, float high, float out[4]) {
    // Corner order: (x0 z0), (x0 z1), (x1 z1), (x1 z0).
    const bool highAt[4][4] = {
        {false, false, true, true},   // east: x1 corners high
        {true, true, false, false},   // west
        {false, true, true, false},   // north: z1 corners high
        {true, false, false, true},   // south
    };
    // For example, RiseNorth with low 0 and high 2 gives {0, 2, 2, 0}: the two z1 corners are
    // high.
    for (int k = 0; k < 4; k++) out[k] = highAt[rise][k] ? high : low;
}

float RunLength(Rise rise, float x0, float z0, float x1, float z1) {
    // The run is measured along the rise axis; it is positive only when x0 < x1 and z0 < z1.
    return rise == RiseEast || rise == RiseWest ? x1 - x0 : z1 - z0;
}

}  // namespace

const std::array<int, 4>& BlockFaceCorners(int face) { return faceCorners[face]; }

Vec3 BlockFaceNormal(const BlockSolid& b, int face) {
    const std::array<int, 4>& d = faceCorners[face];
    Vec3 p0 = b.corners[static_cast<size_t>(d[0])], p1 = b.corners[static_cast<size_t>(d[1])];
    Vec3 p2 = b.corners[static_cast<size_t>(d[2])], p3 = b.corners[static_cast<size_t>(d[3])];
    // The first two edges usually give the normal. When they are parallel or zero-length, as on a
    // ramp face where two corners meet, the next pair of edges is used.
    Vec3 n = Cross(p1 - p0, p2 - p1);
    if (Length(n) < 1e-6f) n = Cross(p2 - p1, p3 - p2);
    float length = Length(n);
    // A face with no area gets the zero vector instead of a division by zero.
    return length > 0 ? n * (1.0f / length) : Vec3{0, 0, 0};
}

void AddBoxShape(MapBlocks& map, Vec3 low, Vec3 high, const Surface& s) {
    const float bottom[4] = {low.y, low.y, low.y, low.y}, top[4] = {high.y, high.y, high.y, high.y};
    Push(map, BoxCorners(low.x, low.z, high.x, high.z, bottom, top), s);
}

void AddRampShape(MapBlocks& map, float x0, float z0, float x1, float z1, float bottom, float low, float high,
                  float thickness, Rise rise, const Surface& s, const std::string& name) {
    // For example, a rise of 1 over a run of 2 gives atan2(1, 2) ≈ 26.6 degrees, which passes,
    // while 1.5 over 2 gives 36.9 degrees and is reported. The 0.05 margin lets a ramp of exactly
    // 30 degrees through despite float rounding.
    float degrees = std::atan2(high - low, RunLength(rise, x0, z0, x1, z1)) * 180.0f / Pi;
    if (degrees > MaxRampDegrees + 0.05f)
        map.errors.push_back(name + ": ramp of " + std::to_string(degrees) + " degrees, steeper than 30");
    float top[4], under[4];
    SlopeHeights(rise, low, high, top);
    // A hanging flight's underside runs parallel to its top; otherwise every bottom corner sits at
    // the flat `bottom`.
    for (int k = 0; k < 4; k++) under[k] = thickness > 0 ? top[k] - thickness : bottom;
    // Only a flat bottom is checked against the low end; the block is pushed either way.
    if (thickness <= 0 && bottom >= low) map.errors.push_back(name + ": ramp bottom not below its low end");
    Push(map, BoxCorners(x0, z0, x1, z1, under, top), s);
}

void AddStairsShape(MapBlocks& map, float x0, float z0, float x1, float z1, float bottom, float low, float high,
                    int steps, Rise rise, const Surface& s, const std::string& name) {
    // At least one step, so the divisions below never divide by zero.
    if (steps < 1) steps = 1;
    float riseEach = (high - low) / static_cast<float>(steps);
    // For example, a climb of 1 in 3 steps gives 0.333, which is reported, while 4 steps give
    // 0.25, which passes.
    if (riseEach >= MaxStepRise) map.errors.push_back(name + ": steps of " + std::to_string(riseEach) + " need a jump");
    float run = RunLength(rise, x0, z0, x1, z1) / static_cast<float>(steps);
    for (int i = 0; i < steps; i++) {
        // Step i rises to low + riseEach×(i+1), so even the first step stands above `low`. Every
        // step box starts at `bottom`, so each step is solid down to it.
        float top = low + riseEach * static_cast<float>(i + 1);
        float a = run * static_cast<float>(i), b = run * static_cast<float>(i + 1);
        Vec3 lo{x0, bottom, z0}, hi{x1, top, z1};
        if (rise == RiseEast) lo.x = x0 + a, hi.x = x0 + b;
        // West and south stairs count from the x1 or z1 end, so the highest step sits at the low
        // coordinate.
        if (rise == RiseWest) lo.x = x1 - b, hi.x = x1 - a;
        if (rise == RiseNorth) lo.z = z0 + a, hi.z = z0 + b;
        if (rise == RiseSouth) lo.z = z1 - b, hi.z = z1 - a;
        AddBoxShape(map, lo, hi, s);
    }
}

void AddWallShape(MapBlocks& map, float x0, float z0, float x1, float z1, float bottom, float top,
                  const std::vector<WallOpening>& openings, const Surface& s, const std::string& name) {
    // The wall runs along its longer side, and a square footprint counts as running along x.
    bool alongX = x1 - x0 >= z1 - z0;
    float start = alongX ? x0 : z0, end = alongX ? x1 : z1;
    auto piece = [&](float a, float b, float y0, float y1) {
        // Pieces under 0.01 in length or height are skipped, for example the pier before an
        // opening at 0 or the sill under a doorway.
        if (b - a < 0.01f || y1 - y0 < 0.01f) return;
        Vec3 lo = alongX ? Vec3{start + a, y0, z0} : Vec3{x0, y0, start + a};
        Vec3 hi = alongX ? Vec3{start + b, y1, z1} : Vec3{x1, y1, start + b};
        AddBoxShape(map, lo, hi, s);
    };
    std::vector<WallOpening> sorted = openings;
    // Openings are sorted by start so `done` only moves forward and the overlap test below works.
    std::sort(sorted.begin(), sorted.end(), [](const WallOpening& a, const WallOpening& b) { return a.at < b.at; });
    float done = 0;
    for (const WallOpening& o : sorted) {
        // An overlapping or overhanging opening is reported, but its pieces are still built.
        if (o.at < done || o.at + o.width > end - start) map.errors.push_back(name + ": an opening overlaps or leaves the wall");
        // Any opening that starts at or below the wall's bottom counts as a doorway and must be at
        // least 1.2 wide and reach 2.3 high.
        if (o.bottom <= 0 && (o.width < 1.2f || o.top < 2.3f)) map.errors.push_back(name + ": doorway smaller than 1.2 by 2.3");
        // For each opening: the full-height pier before it, the sill below it and the lintel above
        // it, with o.bottom and o.top measured from the wall's bottom. For example, on a wall from
        // 0 to 3 high, an opening at 2, 1.6 wide and 0..2.5 high gives a pier over 0..2, no sill,
        // and a lintel from 2.5 to 3 over 2..3.6.
        piece(done, o.at, bottom, top);
        piece(o.at, o.at + o.width, bottom, bottom + o.bottom);
        piece(o.at, o.at + o.width, bottom + o.top, top);
        done = o.at + o.width;
    }
    // The last pier runs from the end of the last opening to the end of the wall.
    piece(done, end - start, bottom, top);
}

std::vector<uint8_t> EncodeBlockFile(const MapBlocks& map) {
    std::vector<uint8_t> b;
    for (const std::string& name : map.textures) {
        // Each name takes a 31-byte field. At most 30 characters are copied, so the last byte
        // stays zero, and shorter names are zero-padded.
        char field[31] = {};
        std::strncpy(field, name.c_str(), 30);
        b.insert(b.end(), field, field + 31);
    }
    auto put32 = [&b](const void* value) {
        const uint8_t* p = static_cast<const uint8_t*>(value);
        // Copies the host's four bytes of the value as they are.
        b.insert(b.end(), p, p + 4);  // little-endian host, as the file is
    };
    int16_t count = static_cast<int16_t>(map.blocks.size());
    // The block count, low byte first.
    b.push_back(static_cast<uint8_t>(count & 0xFF)), b.push_back(static_cast<uint8_t>((count >> 8) & 0xFF));
    for (const BlockSolid& block : map.blocks) {
        // All eight x values come first, then all eight y values, then all eight z values.
        for (int axis = 0; axis < 3; axis++)
            for (const Vec3& c : block.corners) {
                // Corners are stored in tenths, rounded to three decimals; for example, 1.23456
                // becomes 12.3456 and then 12.346.
                float tenths = std::round((axis == 0 ? c.x : axis == 1 ? c.y : c.z) * 10.0f * 1000.0f) / 1000.0f;
                put32(&tenths);
            }
        // After the corners come 24 u values, 24 v values, 6 face slots and one zero, so each
        // block takes 24 + 24 + 24 + 6 + 1 = 79 four-byte values, or 316 bytes.
        for (float u : block.u) put32(&u);
        for (float v : block.v) put32(&v);
        for (int t : block.faceTexture) {
            int32_t value = t;
            put32(&value);
        }
        int32_t reserved = 0;
        put32(&reserved);
    }
    return b;
}

}  // namespace gen
