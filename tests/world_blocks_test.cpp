/*
 * Tests of the block-map loader and of the geometry derived from it. Each test writes a .bd1 image
 * into its own folder, loads it through LoadMissionBlockMap or fills the table through UseBlocks,
 * then checks the global face tables, vertex lists and zone masks along with the collision
 * queries. Face tables are indexed as block times six plus face, so faceNormals[6] is block 1's
 * top face. Tests call ReleaseBlockMap when they finish so that every vertex list slot is back at
 * -1.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/program.h"
#include "render/graphics.h"
#include "screens/setup.h"
#include "world/blocks.h"
#include "world/collision.h"
#include "world_fixture.h"
#include "render/block_lists.h"

using worldtest::MakeBox;

namespace {

// Components are compared within 1e-5 because normals and centres are computed as floats.
void ExpectVector(const float* v, float x, float y, float z, const char* what) {
    EXPECT_NEAR(v[0], x, 1e-5f) << what;
    EXPECT_NEAR(v[1], y, 1e-5f) << what;
    EXPECT_NEAR(v[2], z, 1e-5f) << what;
}

void LoadFromBytes(const std::string& folder, const std::vector<uint8_t>& bytes) {
    worldtest::WriteFile(folder + "temp.bd1", bytes);
    // A failed load clears running, so setting it to 1 first lets a test see whether this
    // particular load failed.
    running = 1;
    LoadMissionBlockMap(folder.c_str(), "temp.bd1");
}

}  // namespace

// A 2 x 1 x 3 box: every derived table of one block, faces with texture -1 and
// 10 kept out of the vertex lists but solid.
TEST(WorldBlocks, LoadDerivesFacesShadingAndVertexLists) {
    std::string folder = worldtest::TestFolder();
    Block box = MakeBox(0, 0, 0, 2, 1, 3, 2);
    box.faceTexture[4] = -1;
    box.faceTexture[5] = 10;
    LoadFromBytes(folder, worldtest::BlockFileBytes({box}));
    ASSERT_EQ(running, 1);
    ASSERT_EQ(blockCount, 1);
    EXPECT_STREQ(blockTextureNames[3], "tex3.bmp");

    struct Face { float n[3]; float c[3]; int grey; };
    const Face expected[6] = {
        {{0, 1, 0}, {1, 1, 1.5f}, 233},    // top
        {{0, -1, 0}, {1, 0, 1.5f}, 152},   // bottom
        {{0, 0, -1}, {1, 0.5f, 0}, 0},     // -z
        {{1, 0, 0}, {2, 0.5f, 1.5f}, 0},   // +x
        {{0, 0, 1}, {1, 0.5f, 3}, 0},      // +z
        {{-1, 0, 0}, {0, 0.5f, 1.5f}, 0},  // -x
    };
    for (int f = 0; f < 6; f++) {
        ExpectVector(faceNormals[f], expected[f].n[0], expected[f].n[1], expected[f].n[2], "normal");
        ExpectVector(faceCentres[f], expected[f].c[0], expected[f].c[1], expected[f].c[2], "centre");
        // Each plane's stored constant is -(n·c). For the top face, n = (0, 1, 0) and c = (1, 1,
        // 1.5), so d = -1.
        float d = -(expected[f].n[0] * expected[f].c[0] + expected[f].n[1] * expected[f].c[1] +
                    expected[f].n[2] * expected[f].c[2]);
        EXPECT_NEAR(facePlanes[f][3], d, 1e-5f) << "face " << f;
        // Only the top and bottom grey levels are checked; a grey of 0 in the table means "not
        // checked".
        if (expected[f].grey != 0) {
            EXPECT_EQ(faceGreyLevels[f], expected[f].grey) << "face " << f;
        }
    }

    // Four of the six faces carry texture 2; the faces given -1 and 10 are counted under no slot.
    EXPECT_EQ(faceCountByTexture[2], 4);
    for (int t = 0; t < BlockTextureCount; t++) {
        if (t != 2) {
            EXPECT_EQ(faceCountByTexture[t], 0);
            EXPECT_EQ(blockVertexLists[t], -1) << "slot " << t;
        }
    }
    ASSERT_NE(blockVertexLists[2], -1);
    // The vertex buffer holds file units (tenths), so these values are compared with the Block
    // corners themselves, not with world coordinates.
    const auto* v = static_cast<const BlockVertex*>(LockVertexBuffer(blockVertexLists[2]));
    ASSERT_NE(v, nullptr);
    // Face 0 is corners 3, 2, 1, 0, drawn (d0 d1 d2) (d0 d2 d3), in file units.
    const int corners[6] = {3, 2, 1, 3, 1, 0};
    const int uv[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(v[i].x, box.cornerX[corners[i]]) << i;
        EXPECT_EQ(v[i].y, box.cornerY[corners[i]]) << i;
        EXPECT_EQ(v[i].z, box.cornerZ[corners[i]]) << i;
        EXPECT_EQ(v[i].u, box.texU[uv[i]]) << i;
        EXPECT_EQ(v[i].v, box.texV[uv[i]]) << i;
        // 0xE9 is 233, repeated in red, green and blue under full alpha.
        EXPECT_EQ(v[i].diffuse, 0xFFE9E9E9u) << i;  // grey 233
    }
    // Face 0 takes vertices 0 to 5, so vertex 6 is the first vertex of face 1, which begins at
    // corner 4.
    EXPECT_EQ(v[6].diffuse, 0xFF989898u);  // face 1, grey 152
    EXPECT_EQ(v[6].x, box.cornerX[4]);
    UnlockVertexBuffer(blockVertexLists[2]);

    // The invisible faces still stop things.
    EXPECT_EQ(SegmentFirstHit({-1, 0.5f, 1}, {1, 0.5f, 1}, nullptr), 5);
    // Coming from z = 4, the segment first crosses the +z face, numbered 4, the face whose texture
    // is -1.
    EXPECT_EQ(SegmentFirstHit({1, 0.5f, 4}, {1, 0.5f, 2}, nullptr), 4);
    ReleaseBlockMap();
    for (int t = 0; t < BlockTextureCount; t++) EXPECT_EQ(blockVertexLists[t], -1);
}

TEST(WorldBlocks, CountAboveLimitReadsFirst160AndZeroGivesEmptyWorld) {
    std::string folder = worldtest::TestFolder();
    std::vector<Block> many;
    // Boxes sit 3 world units apart and use textures 0, 1 and 2 in turn.
    for (int i = 0; i < 200; i++) many.push_back(MakeBox(i * 3.0f, 0, 0, i * 3.0f + 1, 1, 1, i % 3));
    LoadFromBytes(folder, worldtest::BlockFileBytes(many));
    EXPECT_EQ(running, 1);
    EXPECT_EQ(blockCount, MaxBlocks);
    // Box 159 starts at x = 159 * 3 = 477 world units, which is 4770 tenths.
    EXPECT_EQ(blocks[159].cornerX[0], 159 * 30.0f);
    EXPECT_EQ(faceCountByTexture[0] + faceCountByTexture[1] + faceCountByTexture[2], 160 * 6);
    ReleaseBlockMap();

    LoadFromBytes(folder, worldtest::BlockFileBytes({}));
    EXPECT_EQ(running, 1);
    EXPECT_EQ(blockCount, 0);
    // With no blocks the limits are 0, and every collision query reports nothing hit.
    EXPECT_EQ(zoneLimitX, 0.0f);
    EXPECT_EQ(zoneLimitZ, 0.0f);
    for (int t = 0; t < BlockTextureCount; t++) EXPECT_EQ(blockVertexLists[t], -1);
    EXPECT_EQ(PointInBlocks(0, 0, 0), 0);
    EXPECT_EQ(SegmentFirstHit({-100, 0, 0}, {100, 0, 0}, nullptr), -1);
    EXPECT_EQ(SegmentBlocked({-100, 0, 0}, {100, 0, 0}), 0);
    uint8_t face = 9;
    EXPECT_EQ(FindBlockAt(0, 0, 0, 0, &face), -1);
    ReleaseBlockMap();
}

struct BrokenMap {
    const char* name;
    int count;          // stored count
    int records;        // records actually written
    size_t cutHeader;   // nonzero: the file ends after this many bytes
    // 0 means no file is written at all, so the load finds nothing to open.
    int writeFile;
};

class WorldBrokenMap : public ::testing::TestWithParam<BrokenMap> {};

// A broken file leaves the previous map whole, shows the message and stops the program.
TEST_P(WorldBrokenMap, RefusedAndPreviousMapKept) {
    const BrokenMap& c = GetParam();
    std::string folder = worldtest::TestFolder();
    // The map is loaded and then released, so the refused load has to leave the block table and
    // face tables alone while the vertex lists stay at -1.
    LoadFromBytes(folder, worldtest::BlockFileBytes({MakeBox(0, 0, 0, 1, 1, 1), MakeBox(5, 0, 0, 6, 1, 1)}));
    ASSERT_EQ(blockCount, 2);
    ReleaseBlockMap();

    std::vector<Block> list;
    for (int i = 0; i < c.records; i++) list.push_back(MakeBox(-9, -9, -9, 9, 9, 9));
    std::vector<uint8_t> bytes = worldtest::BlockFileBytes(list, c.count);
    if (c.cutHeader) bytes.resize(c.cutHeader);
    // Removes the file from the first load, so that the "missing" case really finds no file.
    std::remove((folder + "temp.bd1").c_str());
    if (c.writeFile) worldtest::WriteFile(folder + "temp.bd1", bytes);
    running = 1;
    fatalErrorShown = 0;
    LoadMissionBlockMap(folder.c_str(), "temp.bd1");
    EXPECT_EQ(running, 0);
    EXPECT_EQ(fatalErrorShown, 1);
    EXPECT_EQ(blockCount, 2);
    // Box 1 starts at x = 5 world units, which is 50 tenths.
    EXPECT_EQ(blocks[1].cornerX[0], 50.0f);
    EXPECT_EQ(faceNormals[6][1], 1.0f);
    for (int t = 0; t < BlockTextureCount; t++) EXPECT_EQ(blockVertexLists[t], -1);
    // Resets running, which the refused load cleared, so the tests after this one start from a
    // running state.
    running = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldBrokenMap,
    ::testing::Values(BrokenMap{"missing", 1, 1, 0, 0}, BrokenMap{"negativeCount", -3, 1, 0, 1},
                      BrokenMap{"fewerRecordsThanCount", 5, 4, 0, 1},
                      BrokenMap{"cutInsideRecord", 1, 1, BlockFileHeaderBytes + 100, 1},
                      BrokenMap{"cutInsideCount", 1, 0, BlockFileHeaderBytes - 1, 1},
                      BrokenMap{"empty", 0, 0, 1, 1}),
    [](const ::testing::TestParamInfo<BrokenMap>& info) { return std::string(info.param.name); });

// Corners d0, d1, d2 on one line: the normal comes from d1, d2, d3. Two equal
// corners: the zero normal, and the block is no longer solid.
TEST(WorldBlocks, DegenerateFaceNormals) {
    Block collinear = MakeBox(0, 0, 0, 1, 1, 1);
    // Corner 3 is at (0, 10) and corner 1 at (10, 0) in tenths, so (5, 5) lies on the line between
    // them.
    collinear.cornerX[2] = 5.0f;  // midway between corners 3 and 1 on the top
    collinear.cornerZ[2] = 5.0f;
    Block doubled = MakeBox(3, 0, 0, 4, 1, 1);
    doubled.cornerX[2] = doubled.cornerX[3];
    doubled.cornerZ[2] = doubled.cornerZ[3];
    worldtest::UseBlocks({collinear, doubled});
    ExpectVector(faceNormals[0], 0, 1, 0, "collinear");
    ExpectVector(faceNormals[6], 0, 0, 0, "doubled");
    EXPECT_EQ(facePlanes[6][3], 0.0f);
    EXPECT_EQ(faceGreyLevels[6], 193);  // acos(0) in degrees is a hair above 90
    // Box 1 runs from x = 3 to x = 4, so this point lies inside it and the segment passes right
    // through it; neither query finds anything solid.
    EXPECT_EQ(PointInBlocks(3.2f, 0.5f, 0.5f), 0);
    EXPECT_EQ(SegmentBlocked({2, 0.5f, 0.5f}, {5, 0.5f, 0.5f}), 0);
}

TEST(WorldBlocks, ZoneMasksAndLimits) {
    // Mean |x| over corners, tenths: (100 + 215 + 215 + 300) / 4 = 207.5.
    worldtest::UseBlocks({MakeBox(-10, 0, 0, 10, 1, 1), MakeBox(21, 0, 0, 22, 1, 1),
                          MakeBox(-22, 0, 0, -21, 1, 1), MakeBox(-30, 0, 0, 30, 1, 1)});
    EXPECT_FLOAT_EQ(zoneLimitX, 20.75f);
    // Every corner has z of 0 or 10 tenths, so the mean is 5 tenths, which is 0.5.
    EXPECT_FLOAT_EQ(zoneLimitZ, 0.5f);
    // Bit k is set when the block reaches zone k along x. Zones run from 0, below -20.75, to 3,
    // above 20.75, with 0 as the middle boundary. Box 0, from -10 to 10, reaches zones 1 and 2.
    EXPECT_EQ(blockZoneMaskX[0], 0b0110);
    EXPECT_EQ(blockZoneMaskX[1], 0b1000);
    EXPECT_EQ(blockZoneMaskX[2], 0b0001);
    EXPECT_EQ(blockZoneMaskX[3], 0b1111);
    EXPECT_EQ(blockZoneMaskZ[0], 0b1110);  // z = 0 is zone 1, z = 1 beyond the limit
    EXPECT_EQ(ZoneOf(-20.75f, 20.75f), 1);
    EXPECT_EQ(ZoneOf(0.0f, 20.75f), 1);
    EXPECT_EQ(ZoneOf(20.75f, 20.75f), 2);
    // A NaN fails every comparison and ends up in the last zone.
    EXPECT_EQ(ZoneOf(std::nanf(""), 20.75f), 3);
}

// A name that fills all 31 bytes is cut to 30 characters; a second load
// without a release in between does not leak vertex lists.
TEST(WorldBlocks, LongTextureNameAndRepeatedLoads) {
    std::string folder = worldtest::TestFolder();
    std::vector<uint8_t> bytes = worldtest::BlockFileBytes({MakeBox(0, 0, 0, 1, 1, 1, 0)});
    // Overwrites all of name 0's bytes, including its terminator, so the loader has to cut the
    // name itself.
    std::memset(bytes.data(), 'a', BlockTextureNameSize);
    for (int i = 0; i < 40; i++) LoadFromBytes(folder, bytes);
    EXPECT_EQ(std::strlen(blockTextureNames[0]), 30u);
    EXPECT_NE(blockVertexLists[0], -1);
    ReleaseBlockMap();
}
