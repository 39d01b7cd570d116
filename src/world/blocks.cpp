/*
 * Loads a block map file into the shared tables and derives per-face and per-block data from it.
 * ReadBlockMapFile copies names and records over the tables only after the whole read succeeded.
 * DeriveBlockGeometry must then run over the new blockCount to fill normals, centres, planes, grey
 * levels, zone masks and texture counts. Entries past blockCount keep whatever an earlier map left
 * there.
 */
#include "world/blocks.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "world/vector.h"

// Records are copied byte for byte into Block, so the stored floats and ints read correctly only
// on a little-endian host.
static_assert(std::endian::native == std::endian::little, "map records are read as stored");

// Face 0 rings corners 0..3 and face 1 rings 4..7; faces 2..5 each join one edge of the first ring
// to the matching edge of the second. The winding sets the sign of FaceNormal.
const int faceCorners[FacesPerBlock][4] = {
    {3, 2, 1, 0},
    {4, 5, 6, 7},
    {0, 1, 5, 4},
    {1, 2, 6, 5},
    {2, 3, 7, 6},
    {3, 0, 4, 7},
};

Block blocks[MaxBlocks];
int blockCount = 0;
char blockTextureNames[BlockTextureCount][BlockTextureNameSize];
float faceNormals[MaxBlockFaces][3];
float faceCentres[MaxBlockFaces][3];
float facePlanes[MaxBlockFaces][4];
uint8_t faceGreyLevels[MaxBlockFaces];
uint8_t blockZoneMaskX[MaxBlocks];
uint8_t blockZoneMaskZ[MaxBlocks];
float zoneLimitX = 0.0f, zoneLimitZ = 0.0f;
int32_t faceCountByTexture[BlockTextureCount];

namespace {

// A map is read whole into here first, so a broken file never half-replaces the tables.
struct BlockFileImage {
    char names[BlockTextureCount][BlockTextureNameSize];
    Block records[MaxBlocks];
};
BlockFileImage fileImage;

// Returns 1 only when the names, the count and every record asked for were read. A stored count
// above 160 is cut to 160 and later records are never read; a count of 0 succeeds without reading
// records.
int ReadBlockFileImage(FILE* file, int* count) {
    int16_t stored = 0;
    if (std::fread(fileImage.names, BlockTextureNameSize, BlockTextureCount, file) != BlockTextureCount) return 0;
    if (std::fread(&stored, sizeof stored, 1, file) != 1) return 0;
    if (stored < 0) return 0;
    *count = stored > MaxBlocks ? MaxBlocks : stored;
    if (*count == 0) return 1;
    return std::fread(fileImage.records, BlockRecordBytes, *count, file) == static_cast<size_t>(*count);
}

Vector3 Corner(const Block& block, int corner) {
    return {block.cornerX[corner], block.cornerY[corner], block.cornerZ[corner]};
}

Vector3 Sub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Corners on one line: the longest side equals the sum of the other two.
int TriangleDegenerate(Vector3 p, Vector3 q, Vector3 r) {
    // Sides 3, 4 and 7: the longest, 7, is within 0.0001 of 3 + 4, so 1. With a tie for longest no
    // side passes the strict test, so 0.
    float sides[3] = {Length(Sub(p, q)), Length(Sub(q, r)), Length(Sub(r, p))};
    for (int i = 0; i < 3; i++) {
        float a = sides[(i + 1) % 3], b = sides[(i + 2) % 3];
        if (sides[i] > a && sides[i] > b) return std::fabs(sides[i] - (a + b)) < 0.0001f;
    }
    return 0;
}

Vector3 FaceNormal(const Block& block, int face) {
    const int* d = faceCorners[face];
    Vector3 p0 = Corner(block, d[0]), p1 = Corner(block, d[1]);
    Vector3 p2 = Corner(block, d[2]), p3 = Corner(block, d[3]);
    // Collinear first corners give a zero cross product, so the normal is taken from corners d1,
    // d2, d3 instead.
    Vector3 n = TriangleDegenerate(p0, p1, p2) ? Cross(Sub(p2, p1), Sub(p3, p2))
                                               : Cross(Sub(p1, p0), Sub(p2, p1));
    Normalize(&n);
    return n;
}

Vector3 FaceCentre(const Block& block, int face) {
    Vector3 sum = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 4; k++) {
        Vector3 p = Corner(block, faceCorners[face][k]);
        sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
    }
    // The 0.1 turns the file's tenths into world units.
    return {0.1f * sum.x / 4.0f, 0.1f * sum.y / 4.0f, 0.1f * sum.z / 4.0f};
}

// 255 for a face turned fully toward the light, about 130 fully away.
uint8_t FaceGrey(Vector3 n) {
    Vector3 light = {6.0f, -10.0f, 2.0f};
    Normalize(&light);
    float dot = light.x * n.x + light.y * n.y + light.z * n.z;
    float angle = (dot >= -1.0f && dot <= 1.0f) ? std::acos(dot) : 0.0f;
    // 57.29579 turns radians into degrees. A face at 90 degrees to the light gives k = 63 and grey
    // 192; angle 0 gives k = 126 and grey 129.
    int k = static_cast<int>((180.0f - angle * 57.29579f) * 0.7f);
    return static_cast<uint8_t>(255 - k);
}

void DeriveFaces() {
    for (int b = 0; b < blockCount; b++) {
        for (int f = 0; f < FacesPerBlock; f++) {
            int g = b * FacesPerBlock + f;
            Vector3 n = FaceNormal(blocks[b], f);
            Vector3 m = FaceCentre(blocks[b], f);
            float plane[4] = {n.x, n.y, n.z, -(n.x * m.x + n.y * m.y + n.z * m.z)};
            faceNormals[g][0] = n.x, faceNormals[g][1] = n.y, faceNormals[g][2] = n.z;
            faceCentres[g][0] = m.x, faceCentres[g][1] = m.y, faceCentres[g][2] = m.z;
            std::memcpy(facePlanes[g], plane, sizeof plane);
            faceGreyLevels[g] = FaceGrey(n);
        }
    }
}

// Mean of |coordinate| over all corners, file units; 0 with no blocks.
float MeanAbsolute(float (Block::*corners)[CornersPerBlock]) {
    if (blockCount == 0) return 0.0f;
    float sum = 0.0f;
    for (int b = 0; b < blockCount; b++) {
        // Each corner weighs 1/8, so dividing by blockCount gives the mean over all 8 x blockCount
        // corners.
        for (int c = 0; c < CornersPerBlock; c++) sum += std::fabs((blocks[b].*corners)[c]) * 0.125f;
    }
    return sum / static_cast<float>(blockCount);
}

uint8_t ZoneMask(const float* values, float limit) {
    int lowest = 3, highest = 0;
    for (int c = 0; c < CornersPerBlock; c++) {
        int zone = ZoneOf(values[c], limit);
        if (zone < lowest) lowest = zone;
        if (zone > highest) highest = zone;
    }
    uint8_t mask = 0;
    // Every zone from lowest to highest is set, not only zones holding a corner: corners in zones
    // 1 and 3 give mask 0b1110.
    for (int zone = lowest; zone <= highest; zone++) mask = static_cast<uint8_t>(mask | (1 << zone));
    return mask;
}

void DeriveZones() {
    float mx = MeanAbsolute(&Block::cornerX);
    float mz = MeanAbsolute(&Block::cornerZ);
    for (int b = 0; b < blockCount; b++) {
        blockZoneMaskX[b] = ZoneMask(blocks[b].cornerX, mx);
        blockZoneMaskZ[b] = ZoneMask(blocks[b].cornerZ, mz);
    }
    // Masks use the mean in file units; the stored limits are scaled to world units because
    // queries pass world positions.
    zoneLimitX = 0.1f * mx;
    zoneLimitZ = 0.1f * mz;
}

void CountFacesByTexture() {
    for (int t = 0; t < BlockTextureCount; t++) {
        faceCountByTexture[t] = 0;
        for (int b = 0; b < blockCount; b++) {
            for (int f = 0; f < FacesPerBlock; f++) {
                // Texture numbers outside 0..9 match no t and are counted nowhere.
                if (blocks[b].faceTexture[f] == t) faceCountByTexture[t]++;
            }
        }
    }
}

}  // namespace

int ZoneOf(float w, float m) {
    if (w < -m) return 0;
    if (w <= 0.0f) return 1;
    if (w <= m) return 2;
    return 3;
}

int ReadBlockMapFile(const char* path) {
    FILE* file = OpenGameFile(path, "rb");
    if (file == nullptr) return 0;
    int count = 0;
    int complete = ReadBlockFileImage(file, &count);
    std::fclose(file);
    if (!complete) return 0;
    std::memcpy(blockTextureNames, fileImage.names, sizeof blockTextureNames);
    // A name filling all 31 bytes is cut to 30 characters.
    for (auto& name : blockTextureNames) name[BlockTextureNameSize - 1] = '\0';
    // The derived tables are not touched here; DeriveBlockGeometry must follow before they match
    // the new blocks.
    std::memcpy(blocks, fileImage.records, sizeof(Block) * static_cast<size_t>(count));
    blockCount = count;
    return 1;
}

void DeriveBlockGeometry() {
    DeriveFaces();
    DeriveZones();
    CountFacesByTexture();
}

