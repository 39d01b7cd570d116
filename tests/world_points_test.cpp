#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/program.h"
#include "screens/setup.h"
#include "world/points.h"
#include "world_fixture.h"

using worldtest::PointSpec;

namespace {

// Filler points of a type nothing acts on, with ids 50 to 89 (none starts a chain).
std::vector<PointSpec> Filler(int count) {
    std::vector<PointSpec> list;
    for (int i = 0; i < count; i++) list.push_back({0, 0, 0, 0, 0, 0, 0, 50 + i % 40});
    return list;
}

void LoadPoints(const std::string& folder, const char* name, const std::vector<PointSpec>& list,
                int count = worldtest::ListSize) {
    worldtest::WriteFile(folder + name, worldtest::PointFileBytes(list, count));
    running = 1;
    LoadMissionPointFile(folder.c_str(), name);
}

}  // namespace

TEST(WorldPoints, LinksResolvedByTypeAndCursorsFound) {
    std::vector<PointSpec> list = Filler(20);
    list[0] = {1.5f, -2, 30, 0.25f, 1, 5, 9, 0};   // human: description id 5, path id 9 (none)
    list[1] = {0, 0, 0, 0, 3, 5, 7, 1};            // path: kind 5 stays, next id 7
    list[2] = {0, 0, 0, 0, 17, 5, 5, 2};           // delay: count stays, next id 5
    list[3] = {0, 0, 0, 0, 0, 0, 0, 7};            // first point with id 7
    list[4] = {0, 0, 0, 0, 0, 0, 0, 7};            // second point with id 7
    list[5] = {0, 0, 0, 0, 12, 5, 7, -100};        // await death: both are links; starts chain 0
    list[6] = {0, 0, 0, 0, 18, 5, 7, -110};        // message: number stays
    list[7] = {0, 0, 0, 0, 8, 7, 5, 3};            // branch: both links
    list[8] = {0, 0, 0, 0, 2, 5, 7, 4};            // weapon: nothing resolved
    list[9] = {0, 0, 0, 0, 6, -3, 7, -110};        // unarmed human, unknown id -3; chain 1 again
    list[10] = {0, 0, 0, 0, 10, 5, 7, 6};          // success: param1 plain
    list[12] = {0, 0, 0, 0, 0, -5, -128, 5};       // the point with id 5, at index 12
    std::string folder = worldtest::TestFolder();
    LoadPoints(folder, "p.pd1", list);
    ASSERT_EQ(running, 1);
    ASSERT_EQ(mapPointCount, 20);

    EXPECT_FLOAT_EQ(mapPoints[0].x, 1.5f);
    EXPECT_FLOAT_EQ(mapPoints[0].y, -2.0f);
    EXPECT_FLOAT_EQ(mapPoints[0].z, 30.0f);
    EXPECT_EQ(mapPoints[0].angle, 0.25f);
    struct Expect { int index, type, param1, param2, param3; };
    const Expect expected[] = {
        {0, 1, 12, 9, 0},   {1, 3, 5, 3, 1},    {2, 17, 5, 12, 2},  {5, 12, 12, 3, -100},
        {6, 18, 5, 3, -110}, {7, 8, 3, 12, 3},  {8, 2, 5, 7, 4},    {9, 6, -3, 3, -110},
        {10, 10, 5, 3, 6},  {12, 0, -5, -128, 5},
    };
    for (const Expect& e : expected) {
        const MapPoint& p = mapPoints[e.index];
        EXPECT_EQ(p.pointType, e.type) << "point " << e.index;
        EXPECT_EQ(p.param1, e.param1) << "point " << e.index;
        EXPECT_EQ(p.param2, e.param2) << "point " << e.index;
        EXPECT_EQ(p.param3, e.param3) << "point " << e.index;
    }
    EXPECT_EQ(eventCursors[0], 5);
    EXPECT_EQ(eventCursors[1], 9);  // the later of two -110 points
    EXPECT_EQ(eventCursors[2], -1);
}

TEST(WorldPoints, CountAboveLimitAndZero) {
    std::string folder = worldtest::TestFolder();
    std::vector<PointSpec> many = Filler(250);
    many[220].id = -120;  // beyond the 200 read: no chain
    LoadPoints(folder, "many.pd1", many);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(mapPointCount, MaxMapPoints);
    EXPECT_EQ(mapPoints[199].param3, 50 + 199 % 40);
    EXPECT_EQ(eventCursors[2], -1);

    LoadPoints(folder, "none.pd1", {});
    EXPECT_EQ(running, 1);
    EXPECT_EQ(mapPointCount, 0);
    for (int c = 0; c < EventChainCount; c++) EXPECT_EQ(eventCursors[c], -1);
}

struct BrokenPoints {
    const char* name;
    int count;
    int records;
    size_t cut;  // nonzero: the file ends after this many bytes
    int writeFile;
};

class WorldBrokenPoints : public ::testing::TestWithParam<BrokenPoints> {};

TEST_P(WorldBrokenPoints, RefusedAndPreviousPointsKept) {
    const BrokenPoints& c = GetParam();
    std::string folder = worldtest::TestFolder();
    std::vector<PointSpec> good = Filler(3);
    good[1].id = -100;
    worldtest::WriteText(folder + "p.msg", "kept\n");
    LoadPoints(folder, "p.pd1", good);
    ASSERT_EQ(mapPointCount, 3);

    std::vector<uint8_t> bytes = worldtest::PointFileBytes(Filler(c.records), c.count);
    if (c.cut) bytes.resize(c.cut);
    worldtest::WriteText(folder + "q.msg", "replaced\n");
    if (c.writeFile) worldtest::WriteFile(folder + "q.pd1", bytes);
    running = 1;
    fatalErrorShown = 0;
    LoadMissionPointFile(folder.c_str(), "q.pd1");
    EXPECT_EQ(running, 0);
    EXPECT_EQ(fatalErrorShown, 1);
    EXPECT_EQ(mapPointCount, 3);
    EXPECT_EQ(mapPoints[2].param3, 52);
    EXPECT_EQ(eventCursors[0], 1);
    EXPECT_STREQ(missionMessages[0], "kept");
    running = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldBrokenPoints,
    ::testing::Values(BrokenPoints{"missing", 1, 1, 0, 0}, BrokenPoints{"negativeCount", -1, 2, 0, 1},
                      BrokenPoints{"fewerRecordsThanCount", 4, 3, 0, 1},
                      BrokenPoints{"cutInsideRecord", 2, 2, 2 + 20 + 7, 1},
                      BrokenPoints{"emptyFile", 0, 0, 1, 1}),
    [](const ::testing::TestParamInfo<BrokenPoints>& info) { return std::string(info.param.name); });

TEST(WorldPoints, MessageLinesSplitAt72AndStopAt16) {
    std::string folder = worldtest::TestFolder();
    std::string text;
    text += std::string(100, 'a') + "\n";      // entries 0 and 1
    text += std::string(72, 'b') + "\r\n";     // entry 2, and an empty entry 3
    text += "crlf line\r\n";                   // entry 4
    for (int i = 0; i < 20; i++) text += "line" + std::to_string(i) + "\n";  // entries 5..15
    worldtest::WriteText(folder + "x.msg", text);
    currentMessage = 4;
    LoadPoints(folder, "x.dat", Filler(1));  // any extension: the last three characters become "msg"
    EXPECT_EQ(currentMessage, -1);
    EXPECT_EQ(std::string(missionMessages[0]), std::string(72, 'a'));
    EXPECT_EQ(std::string(missionMessages[1]), std::string(28, 'a'));
    EXPECT_EQ(std::string(missionMessages[2]), std::string(72, 'b'));
    EXPECT_STREQ(missionMessages[3], "");
    EXPECT_STREQ(missionMessages[4], "crlf line");
    EXPECT_STREQ(missionMessages[5], "line0");
    EXPECT_STREQ(missionMessages[15], "line10");

    // No message file: no messages, and the point file still loads.
    LoadPoints(folder, "y.pd1", Filler(2));
    EXPECT_EQ(running, 1);
    EXPECT_EQ(mapPointCount, 2);
    for (int i = 0; i < MissionMessageCount; i++) EXPECT_STREQ(missionMessages[i], "") << i;

    // A last line without a line feed is still read.
    LoadMessageFile(nullptr);
    worldtest::WriteText(folder + "z.msg", "one\ntwo");
    LoadMessageFile((folder + "z.msg").c_str());
    EXPECT_STREQ(missionMessages[1], "two");
    EXPECT_STREQ(missionMessages[2], "");
}

// A point file path of fewer than three characters has no message file to
// derive; it loads without one.
TEST(WorldPoints, ShortPathLoadsWithoutMessages) {
    std::string folder = worldtest::TestFolder();
    char previous[1024];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    worldtest::WriteFile("p", worldtest::PointFileBytes(Filler(2)));
    std::strcpy(missionMessages[0], "old");
    running = 1;
    LoadMissionPointFile("", "p");
    EXPECT_EQ(chdir(previous), 0);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(mapPointCount, 2);
    EXPECT_STREQ(missionMessages[0], "");
}
