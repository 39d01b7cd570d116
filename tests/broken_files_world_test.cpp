// Broken block maps, point files and message files: cut at every byte, absurd
// counts, names without terminators, indices outside every table, NaN and
// infinite floats. A map or point file the loader cannot take whole is refused
// and the tables keep the previous mission's; anything it takes must leave the
// queries that follow safe. A broken message file only costs messages.
#include <cmath>
#include <filesystem>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/program.h"
#include "render/block_lists.h"
#include "screens/setup.h"
#include "world/blocks.h"
#include "world/collision.h"
#include "world/points.h"
#include "world_fixture.h"

using worldtest::MakeBox;
using worldtest::PointSpec;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Where each field of a .bd1 with `records` blocks begins, with its name.
struct Field {
    size_t offset;
    std::string name;
};
std::vector<Field> BlockFileFields(int records) {
    std::vector<Field> fields;
    for (int t = 0; t < BlockTextureCount; t++)
        fields.push_back({size_t(t) * BlockTextureNameSize, "texture name " + std::to_string(t)});
    fields.push_back({BlockTextureCount * BlockTextureNameSize, "count"});
    static const struct { size_t at; const char* name; } inRecord[] = {
        {0, "cornerX"}, {32, "cornerY"}, {64, "cornerZ"}, {96, "texU"}, {192, "texV"},
        {288, "faceTexture"}, {312, "reserved"}};
    for (int b = 0; b < records; b++)
        for (const auto& f : inRecord)
            fields.push_back({BlockFileHeaderBytes + size_t(b) * BlockRecordBytes + f.at,
                              "block " + std::to_string(b) + " " + f.name});
    return fields;
}

// Cuts of a file: at each field's start, one byte into it, and one byte short of
// the next field (the last byte of the previous one).
std::vector<std::pair<size_t, std::string>> Cuts(const std::vector<Field>& fields, size_t size) {
    std::vector<std::pair<size_t, std::string>> cuts;
    for (const Field& f : fields) {
        if (f.offset > 0) cuts.push_back({f.offset - 1, "one byte short of " + f.name});
        cuts.push_back({f.offset, "just before " + f.name});
        if (f.offset + 1 < size) cuts.push_back({f.offset + 1, "one byte into " + f.name});
    }
    cuts.push_back({size - 1, "one byte short of the end"});
    return cuts;
}

std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t length) {
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(length));
}

// Asks every collision query about points in and around the map: with hostile
// numbers in the tables none may crash or read outside them.
void QueryAround(int blocksExpected) {
    ASSERT_EQ(blockCount, blocksExpected);
    const Vector3 probes[] = {{0, 0, 0}, {0.5f, 0.5f, 0.5f}, {-50, 3, 20}, {NaN, 0, 0}, {Inf, -Inf, 0}};
    for (const Vector3& a : probes) {
        PointInBlocks(a.x, a.y, a.z);
        uint8_t face = 0;
        const int block = FindBlockAt(a.x, a.y, a.z, 799, &face);
        EXPECT_TRUE(block >= -1 && block < blockCount);
        EXPECT_LT(face, FacesPerBlock);
        for (const Vector3& b : probes) {
            Vector3 hit{};
            const int f = SegmentFirstHit(a, b, &hit);
            EXPECT_TRUE(f >= -1 && f < blockCount * FacesPerBlock);
            SegmentBlocked(a, b);
        }
        float x = a.x, y = a.y, z = a.z;
        SlideOutOfBlocks(a.x, a.y, a.z, &x, &y, &z, 1, 1, 1, 0, 0);
    }
}

class BrokenBlockMap : public ::testing::Test {
protected:
    void SetUp() override {
        folder = worldtest::TestFolder();
        running = 1;
        // The previous mission's map: three blocks the refused files must leave alone.
        worldtest::WriteFile(folder + "old.bd1", worldtest::BlockFileBytes(
            {MakeBox(0, 0, 0, 1, 1, 1), MakeBox(2, 0, 0, 3, 1, 1), MakeBox(7, 0, 0, 8, 1, 1)}));
        ASSERT_EQ(LoadBlockMap(folder.c_str(), "old.bd1"), 1);
    }
    void TearDown() override {
        ReleaseBlockMap();
        running = 1;
    }
    void ExpectOldMap(const std::string& what) {
        EXPECT_EQ(blockCount, 3) << what;
        EXPECT_EQ(blocks[2].cornerX[0], 70.0f) << what;
        EXPECT_EQ(faceNormals[12][1], 1.0f) << what;
    }
    std::string folder;
};

// Cut at every field of the header and of both records, from the empty file
// to one byte short: each is refused as a whole.
TEST_F(BrokenBlockMap, EveryTruncationIsRefused) {
    const std::vector<uint8_t> good =
        worldtest::BlockFileBytes({MakeBox(-1, 0, -1, 1, 2, 1), MakeBox(4, 0, 4, 5, 1, 5, 3)});
    for (const auto& [length, where] : Cuts(BlockFileFields(2), good.size())) {
        worldtest::WriteFile(folder + "cut.bd1", Prefix(good, length));
        const std::string what = "cut at " + std::to_string(length) + ", " + where;
        ASSERT_EQ(LoadBlockMap(folder.c_str(), "cut.bd1"), 0) << what;
        ExpectOldMap(what);
    }
    worldtest::WriteFile(folder + "cut.bd1", good);
    EXPECT_EQ(LoadBlockMap(folder.c_str(), "cut.bd1"), 1);
    EXPECT_EQ(blockCount, 2);
}

// Counts the format cannot hold are refused; the rest of the header is never
// trusted past the records the file really has.
TEST_F(BrokenBlockMap, AbsurdCountsAreRefused) {
    const std::vector<Block> two = {MakeBox(0, 0, 0, 1, 1, 1), MakeBox(3, 0, 0, 4, 1, 1)};
    struct Case { const char* name; int count; };
    const Case cases[] = {{"most negative", -32768}, {"minus one", -1}, {"largest", 32767}, {"161", 161}};
    for (const Case& c : cases) {
        worldtest::WriteFile(folder + "count.bd1", worldtest::BlockFileBytes(two, c.count));
        running = 1;
        fatalErrorShown = 0;
        LoadMissionBlockMap(folder.c_str(), "count.bd1");
        EXPECT_EQ(running, 0) << c.name;
        EXPECT_EQ(fatalErrorShown, 1) << c.name;
        ExpectOldMap(c.name);
    }
}

// Contents the format lets through: the map loads, the program goes on, and no
// query or vertex list reads outside a table.
TEST_F(BrokenBlockMap, HostileContentsLoadAndStaySafe) {
    struct Case {
        const char* name;
        void (*spoil)(Block&);
    };
    const Case cases[] = {
        {"NaN corners", [](Block& b) { for (float& v : b.cornerY) v = NaN; b.cornerX[3] = NaN; }},
        {"infinite corners", [](Block& b) { b.cornerX[0] = Inf; b.cornerZ[5] = -Inf; }},
        {"largest finite corners", [](Block& b) { for (float& v : b.cornerX) v = std::numeric_limits<float>::max(); }},
        {"every corner at one spot", [](Block& b) { for (int c = 0; c < 8; c++) b.cornerX[c] = b.cornerY[c] = b.cornerZ[c] = 1; }},
        {"NaN and infinite texture coordinates", [](Block& b) { b.texU[0] = NaN; b.texV[23] = -Inf; }},
        {"face textures outside every table",
         [](Block& b) {
             const int32_t values[6] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                        -1, 10, 59, 1000};
             std::memcpy(b.faceTexture, values, sizeof values);
             b.reserved = -1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block spoilt = MakeBox(0, 0, 0, 1, 1, 1, 1);
        c.spoil(spoilt);
        worldtest::WriteFile(folder + "odd.bd1", worldtest::BlockFileBytes({MakeBox(-9, -1, -9, 9, 0, 9), spoilt}));
        running = 1;
        LoadMissionBlockMap(folder.c_str(), "odd.bd1");
        EXPECT_EQ(running, 1);
        int faces = 0;
        for (int t = 0; t < BlockTextureCount; t++) faces += faceCountByTexture[t];
        EXPECT_LE(faces, 2 * FacesPerBlock);
        QueryAround(2);
        ReleaseBlockMap();
    }
    // Faces with textures outside 0..9 are drawn by nobody, yet stay solid.
    EXPECT_EQ(faceCountByTexture[1], 0);
    EXPECT_EQ(PointInBlocks(0.5f, 0.5f, 0.5f), 1);
}

// Ten names that fill their 31 bytes with no terminator: each is read as 30
// characters, and the texture paths built from them stay inside their buffers.
TEST_F(BrokenBlockMap, NamesWithoutTerminators) {
    std::vector<uint8_t> bytes = worldtest::BlockFileBytes({MakeBox(0, 0, 0, 1, 1, 1)});
    for (int t = 0; t < BlockTextureCount; t++)
        std::memset(bytes.data() + t * BlockTextureNameSize, 'A' + t, BlockTextureNameSize);
    worldtest::WriteFile(folder + "names.bd1", bytes);
    LoadMissionBlockMap(folder.c_str(), "names.bd1");
    EXPECT_EQ(running, 1);
    for (int t = 0; t < BlockTextureCount; t++)
        EXPECT_EQ(std::string(blockTextureNames[t]), std::string(30, static_cast<char>('A' + t))) << "name " << t;
    // A folder long enough that folder + name no longer fits a path: the map still loads.
    const std::string deep = folder + std::string(200, 'd') + "/";
    std::filesystem::create_directories(deep);
    worldtest::WriteFile(deep + "names.bd1", bytes);
    LoadMissionBlockMap(deep.c_str(), "names.bd1");
    EXPECT_EQ(running, 1);
    EXPECT_EQ(blockCount, 1);
}

class BrokenPointFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = worldtest::TestFolder();
        running = 1;
        worldtest::WriteFile(folder + "old.pd1", worldtest::PointFileBytes(
            {{1, 0, 0, 0, 3, 0, 8, 8}, {2, 0, 0, 0, 10, 0, 0, -100}, {3, 0, 0, 0, 0, 0, 0, 33}}));
        worldtest::WriteText(folder + "old.msg", "kept\n");
        ASSERT_EQ(LoadPointFile(folder.c_str(), "old.pd1"), 1);
    }
    void TearDown() override { running = 1; }
    void ExpectOldPoints(const std::string& what) {
        EXPECT_EQ(mapPointCount, 3) << what;
        EXPECT_EQ(mapPoints[2].param3, 33) << what;
        EXPECT_EQ(eventCursors[0], 1) << what;
        EXPECT_STREQ(missionMessages[0], "kept") << what;
    }
    std::string folder;
};

TEST_F(BrokenPointFile, EveryTruncationIsRefused) {
    const std::vector<uint8_t> good =
        worldtest::PointFileBytes({{1, 2, 3, 0.5f, 1, 5, 9, 0}, {0, 0, 0, 0, 4, 3, 1, 5}, {0, 0, 0, 0, 19, 0, 0, -110}});
    worldtest::WriteText(folder + "cut.msg", "replaced\n");
    static const char* const fields[] = {"x", "x", "x", "x", "y", "y", "y", "y", "z", "z", "z", "z",
                                         "angle", "angle", "angle", "angle", "type", "param1", "param2", "id"};
    for (size_t length = 0; length < good.size(); length++) {
        worldtest::WriteFile(folder + "cut.pd1", Prefix(good, length));
        const std::string what = "cut at " + std::to_string(length) + ", inside " +
                                 (length < 2 ? std::string("count")
                                             : "point " + std::to_string((length - 2) / PointRecordBytes) + " " +
                                                   fields[(length - 2) % PointRecordBytes]);
        ASSERT_EQ(LoadPointFile(folder.c_str(), "cut.pd1"), 0) << what;
        ExpectOldPoints(what);
    }
    worldtest::WriteFile(folder + "cut.pd1", good);
    EXPECT_EQ(LoadPointFile(folder.c_str(), "cut.pd1"), 1);
    EXPECT_EQ(mapPointCount, 3);
    EXPECT_STREQ(missionMessages[0], "replaced");
}

TEST_F(BrokenPointFile, AbsurdCountsAreRefused) {
    const std::vector<PointSpec> two = {{0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 2}};
    struct Case { const char* name; int count; };
    const Case cases[] = {{"most negative", -32768}, {"minus one", -1}, {"largest", 32767}, {"201", 201}};
    for (const Case& c : cases) {
        worldtest::WriteFile(folder + "count.pd1", worldtest::PointFileBytes(two, c.count));
        running = 1;
        fatalErrorShown = 0;
        LoadMissionPointFile(folder.c_str(), "count.pd1");
        EXPECT_EQ(running, 0) << c.name;
        EXPECT_EQ(fatalErrorShown, 1) << c.name;
        ExpectOldPoints(c.name);
    }
}

// NaN and infinite positions and links to ids nobody carries load as they are
// (what the points mean is the set-up's and the events' business); the
// tables stay consistent.
TEST_F(BrokenPointFile, HostileValuesLoadAsStored) {
    const std::vector<PointSpec> list = {
        {NaN, Inf, -Inf, NaN, 1, -128, 127, 0},  // links to the most negative and largest ids
        {0, 0, 0, Inf, 3, 127, -128, -128},      // a path point linking to itself
        {0, 0, 0, 0, -128, -128, -128, 127},     // a type nothing knows
        {0, 0, 0, 0, 8, 50, 127, -100},          // a branch to nobody and to the unknown type
    };
    worldtest::WriteFile(folder + "odd.pd1", worldtest::PointFileBytes(list));
    ASSERT_EQ(LoadPointFile(folder.c_str(), "odd.pd1"), 1);
    ASSERT_EQ(mapPointCount, 4);
    EXPECT_TRUE(std::isnan(mapPoints[0].x));
    EXPECT_EQ(mapPoints[0].y, Inf);
    struct Expect { int type, param1, param2; };
    const Expect expected[] = {{1, 1, 2}, {3, 127, 1}, {-128, -128, -128}, {8, 50, 2}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(mapPoints[i].pointType, expected[i].type) << "point " << i;
        EXPECT_EQ(mapPoints[i].param1, expected[i].param1) << "point " << i;
        EXPECT_EQ(mapPoints[i].param2, expected[i].param2) << "point " << i;
    }
    EXPECT_EQ(eventCursors[0], 3);
}

// The message file is silent: whatever it holds, the point file loads, the
// 16 entries stay terminated and nothing past them is read or written.
TEST(BrokenMessageFile, AnyBytesGiveTerminatedEntries) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* first;   // entry 0
        int filled;          // entries that are not empty
    };
    const Case cases[] = {
        {"empty", "", "", 0},
        {"no line end at all", std::string(500, 'x'), nullptr, 7},
        {"only line feeds", std::string(40, '\n'), "", 0},
        {"only carriage returns", std::string(10, '\r'), "\r\r\r\r\r\r\r\r\r\r", 1},
        {"NUL bytes inside lines", std::string("ab\0cd\nef\n", 9), "ab", 2},
        {"bytes 128..255", std::string("\x82\xa0\xff\x80\n"), "\x82\xa0\xff\x80", 1},
        {"a megabyte on one line", std::string(1 << 20, 'm'), nullptr, 16},
    };
    const std::string folder = worldtest::TestFolder();
    worldtest::WriteFile(folder + "m.pd1", worldtest::PointFileBytes({{0, 0, 0, 0, 0, 0, 0, 1}}));
    for (const Case& c : cases) {
        worldtest::WriteText(folder + "m.msg", c.bytes);
        std::memset(missionMessages, 'z', sizeof missionMessages);
        currentMessage = 3;
        ASSERT_EQ(LoadPointFile(folder.c_str(), "m.pd1"), 1) << c.name;
        EXPECT_EQ(currentMessage, -1) << c.name;
        int filled = 0;
        for (int i = 0; i < MissionMessageCount; i++) {
            ASSERT_NE(std::memchr(missionMessages[i], 0, MissionMessageSize), nullptr) << c.name << ", entry " << i;
            filled += missionMessages[i][0] != 0;
        }
        EXPECT_EQ(filled, c.filled) << c.name;
        if (c.first) {
            EXPECT_STREQ(missionMessages[0], c.first) << c.name;
        }
    }
}

}  // namespace
