// torvane-map check: one table of deliberately broken missions, each with the
// finding it must report and the exit status.
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "world_fixture.h"

using worldtest::MakeBox;
using worldtest::PointSpec;

namespace {

const std::string MapTool = TORVANE_BUILD_DIR "/bin/torvane-map";

// What a row changes in the sound mission below.
enum class Change {
    None,
    PointParam1,    // point a: param1 = value
    PointParam2,    // point a: param2 = value
    PointId,        // point a: id = value
    PointY,         // point a: y = value
    MoveToWall,     // point a: into the wall block
    AddHumans,      // value more unarmed human points
    AddObjects,     // value more object points
    AddPoints,      // value more filler points
    NoBlockFile,
    BlockCount,     // stored block count = value
    BlockTrailing,  // value bytes after the blocks
    AddBlocks,      // value more blocks
    DoubledCorner,  // block a: corner 2 on corner 3
    MirroredBlock,  // block a: mirrored in x
    NoTexture,      // texture file a missing
    NoPointFile,
    PointCount,     // stored point count = value
    MifGood,
    MifNoBackslash,  // the block file named with "/" only
    MifLongPath,
    MifShort,
    MifWithObject,  // add-on object named; point 7 made kind 12
};

struct BrokenMission {
    const char* name;
    Change change;
    int a, value;
    const char* finding;  // a line of the output must contain this; "" for no output at all
    int exitCode;
};

struct MissionFiles {
    std::vector<Block> blocks;
    std::vector<PointSpec> points;
    int blockCount = worldtest::ListSize;
    int pointCount = worldtest::ListSize;
    int trailing = 0;
    int writeBlocks = 1, writePoints = 1, missingTexture = -1;
};

// A floor and a wall; a player and an enemy on a path loop; weapons, a can,
// and two event chains.
MissionFiles SoundMission() {
    MissionFiles m;
    m.blocks = {MakeBox(-20, -1, -20, 20, 0, 20, 0), MakeBox(5, 0, -5, 6, 3, 5, 1)};
    m.points = {
        {0, 0, 0, 0, 1, 10, 20, 0},        // 0 player
        {0, 0, 0, 0, 0, 3, 0, 10},         // 1 player's description: type 3, team 0
        {-5, 0, -5, 0, 1, 11, 20, 1},      // 2 enemy
        {0, 0, 0, 0, 0, 2, 1, 11},         // 3 enemy's description: type 2, team 1
        {-5, 0, 5, 0, 3, 0, 21, 20},       // 4 path: walk on to 21
        {-8, 0, 5, 0, 3, 1, 20, 21},       // 5 path: run on to 20
        {2, 0.1f, 2, 0, 2, 3, 30, 30},     // 6 weapon 3, 30 shots
        {3, 0.5f, 3, 0, 5, 0, 1, 31},      // 7 can, put on the floor
        {0, 0, 0, 0, 12, 1, 41, -100},     // 8 chain 0: await the enemy's death
        {0, 0, 0, 0, 18, 0, 42, 41},       // 9 show message 0
        {0, 0, 0, 0, 10, 0, 0, 42},        // 10 success
        {1, 0.1f, 1, 0, 7, 1, 2, 32},      // 11 one of weapons 1 and 2
        {0, 0, 0, 0, 8, 20, 21, 22},       // 12 branch
        {0, 0, 0, 0, 15, 31, 42, -110},    // 13 chain 1: await the can's end
    };
    return m;
}

void Apply(const BrokenMission& row, MissionFiles* m) {
    PointSpec* p = row.a >= 0 && row.a < static_cast<int>(m->points.size()) ? &m->points[static_cast<size_t>(row.a)] : nullptr;
    switch (row.change) {
        case Change::PointParam1: p->param1 = row.value; break;
        case Change::PointParam2: p->param2 = row.value; break;
        case Change::PointId: p->id = row.value; break;
        case Change::PointY: p->y = static_cast<float>(row.value) * 0.1f; break;
        case Change::MoveToWall: p->x = 5.5f, p->y = 1, p->z = 0; break;
        case Change::AddHumans:
            for (int i = 0; i < row.value; i++) m->points.push_back({static_cast<float>(-15 + i % 10), 0, static_cast<float>(-15 + i / 10), 0, 6, 11, 20, 50});
            break;
        case Change::AddObjects:
            for (int i = 0; i < row.value; i++) m->points.push_back({static_cast<float>(-i % 10), 1, 10, 0, 5, 0, 1, 51});
            break;
        case Change::AddPoints:
            for (int i = 0; i < row.value; i++) m->points.push_back({0, 0, 0, 0, 0, 0, 0, 52});
            break;
        case Change::NoBlockFile: m->writeBlocks = 0; break;
        case Change::BlockCount: m->blockCount = row.value; break;
        case Change::BlockTrailing: m->trailing = row.value; break;
        case Change::AddBlocks:
            for (int i = 0; i < row.value; i++) m->blocks.push_back(MakeBox(-19, -1, -19, -18, 0, -18, 0));
            break;
        case Change::DoubledCorner:
            m->blocks[static_cast<size_t>(row.a)].cornerX[2] = m->blocks[static_cast<size_t>(row.a)].cornerX[3];
            m->blocks[static_cast<size_t>(row.a)].cornerZ[2] = m->blocks[static_cast<size_t>(row.a)].cornerZ[3];
            break;
        case Change::MirroredBlock:
            for (float& x : m->blocks[static_cast<size_t>(row.a)].cornerX) x = 110.0f - x;
            break;
        case Change::NoTexture: m->missingTexture = row.a; break;
        case Change::NoPointFile: m->writePoints = 0; break;
        case Change::PointCount: m->pointCount = row.value; break;
        case Change::MifWithObject: m->points[7].param1 = 12; break;
        default: break;
    }
}

// The mission in folder/m/ (temp.bd1, base.pd1, base.msg, the textures), and
// a mission file x.mif naming it for the add-on rows.
std::string WriteMission(const std::string& folder, const MissionFiles& m, const BrokenMission& row) {
    std::string dir = folder + "m/";
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> blockBytes = worldtest::BlockFileBytes(m.blocks, m.blockCount);
    blockBytes.resize(blockBytes.size() + static_cast<size_t>(m.trailing), 0);
    if (m.writeBlocks) worldtest::WriteFile(dir + "temp.bd1", blockBytes);
    if (m.writePoints) worldtest::WriteFile(dir + "base.pd1", worldtest::PointFileBytes(m.points, m.pointCount));
    worldtest::WriteText(dir + "base.msg", "the enemy is down\n");
    for (int t = 0; t < BlockTextureCount; t++) {
        if (t != m.missingTexture) worldtest::WriteText(dir + "tex" + std::to_string(t) + ".bmp", "");
    }
    std::string blockLine = row.change == Change::MifNoBackslash ? "m/temp.bd1" : "m\\temp.bd1";
    if (row.change == Change::MifLongPath) blockLine = "m\\" + std::string(120, '.') + "\\..\\temp.bd1";
    std::string mif = "Name\nDisplay name\n" + blockLine + "\nm\\base.pd1\n";
    if (row.change != Change::MifShort) {
        mif += "1\n0\n";
        mif += row.change == Change::MifWithObject ? "m\\object.txt\n" : "!\n";
        mif += "m\\brief.bmp\n!\nBriefing text.\n";
    }
    worldtest::WriteText(folder + "x.mif", mif);
    int viaMif = row.change == Change::MifGood || row.change == Change::MifNoBackslash ||
                 row.change == Change::MifShort || row.change == Change::MifWithObject ||
                 row.change == Change::MifLongPath;
    return viaMif ? "check x.mif" : "check m base";
}

class MapToolCheck : public ::testing::TestWithParam<BrokenMission> {};

TEST_P(MapToolCheck, ReportsTheFinding) {
    if (access(MapTool.c_str(), X_OK) != 0) GTEST_SKIP() << "build torvane-map first: " << MapTool;
    const BrokenMission& row = GetParam();
    std::string folder = worldtest::TestFolder();
    MissionFiles mission = SoundMission();
    Apply(row, &mission);
    std::string args = WriteMission(folder, mission, row);
    ProgramResult r = RunInFolder(folder, "'" + MapTool + "' " + args);
    EXPECT_EQ(r.exitCode, row.exitCode) << r.output;
    if (row.finding[0] == '\0') {
        EXPECT_EQ(r.output, "");
    } else {
        EXPECT_NE(r.output.find(row.finding), std::string::npos) << "expected: " << row.finding << "\ngot:\n" << r.output;
    }
}

const BrokenMission brokenMissions[] = {
    {"soundMission", Change::None, 0, 0, "", 0},
    {"soundAddOn", Change::MifGood, 0, 0, "", 0},
    {"addOnObjectNamed", Change::MifWithObject, 0, 0, "", 0},
    // Links and event targets.
    {"pathLinkMissing", Change::PointParam2, 4, 77, "m/base.pd1: point 4: next point id 77 names no point", 1},
    {"branchLinkMissing", Change::PointParam1, 12, 78, "m/base.pd1: point 12: branch point id 78 names no point", 1},
    {"followsNotAHuman", Change::PointParam1, 5, 3, "point 5: follows point 4, which is not a human's start", 1},
    {"humanPathMissing", Change::PointParam2, 2, 88, "point 2: note: path point id 88 names no point", 0},
    {"descriptionMissing", Change::PointParam1, 0, 99, "point 0: description point id 99 names no point", 1},
    {"eventTargetMissing", Change::PointParam1, 8, 66, "point 8: event target id 66 names no point", 1},
    {"eventTargetNotHuman", Change::PointParam1, 8, 20, "point 8: event target point 4 is not a human's start", 1},
    {"eventTargetNotObject", Change::PointParam1, 13, 20, "point 13: event target point 4 is not an object point", 1},
    {"nextEventMissing", Change::PointParam2, 9, 55, "point 9: next event id 55 names no point", 1},
    {"nextEventNotEvent", Change::PointParam2, 9, 30, "point 9: next event point 6 is not an event point", 1},
    {"chainStartNotEvent", Change::PointId, 6, -120, "point 6: starts event chain 2 but is not an event point", 1},
    // Values outside their tables.
    {"humanTypeTooHigh", Change::PointParam1, 1, 43, "point 0: human type 43 outside 0 to 42", 1},
    {"humanTypeNegative", Change::PointParam1, 3, -1, "point 2: human type -1 outside 0 to 42", 1},
    {"weaponIdTooHigh", Change::PointParam1, 6, 23, "point 6: weapon id 23 outside 0 to 22", 1},
    {"randomWeaponNegative", Change::PointParam2, 11, -1, "point 11: weapon id -1 outside 0 to 22", 1},
    {"objectKindTooHigh", Change::PointParam1, 7, 13, "point 7: object kind 13 outside 0 to 12", 1},
    {"addOnObjectMissing", Change::PointParam1, 7, 12, "point 7: object kind 12 needs an add-on object description", 1},
    {"messageTooHigh", Change::PointParam1, 9, 16, "point 9: message number 16 outside 0 to 15", 1},
    {"messageEmpty", Change::PointParam1, 9, 5, "point 9: note: message 5 is an empty line", 0},
    {"movementKindTooHigh", Change::PointParam1, 5, 7, "point 5: movement kind 7 outside 0 to 6", 1},
    // Budgets.
    {"tooManyHumans", Change::AddHumans, 0, 95, "m/base.pd1: 97 human points, more than 96", 1},
    {"tooManyObjects", Change::AddObjects, 0, 40, "m/base.pd1: 41 object points, more than 40", 1},
    // Placement.
    {"humanInWall", Change::MoveToWall, 2, 0, "point 2: human placed inside a block", 1},
    {"weaponInFloor", Change::PointY, 6, -5, "point 6: weapon placed inside a block", 1},
    // The block file.
    {"blockFileMissing", Change::NoBlockFile, 0, 0, "m/temp.bd1: cannot be opened", 1},
    {"blockCountNegative", Change::BlockCount, 0, -2, "m/temp.bd1: negative block count -2", 1},
    {"blockFileShort", Change::BlockCount, 0, 3, "count 3 announces more blocks than the file holds (2)", 1},
    {"blockCountAbove160", Change::AddBlocks, 0, 159, "m/temp.bd1: count 161 above 160", 1},
    {"blockFileTrailing", Change::BlockTrailing, 0, 5, "m/temp.bd1: note: 5 bytes after the last block are ignored", 0},
    {"zeroNormalFaces", Change::DoubledCorner, 1, 0, "m/temp.bd1: block 1: faces 0, 4 with a zero normal", 1},
    {"insideOutBlock", Change::MirroredBlock, 1, 0, "block 1: faces 0, 1, 2, 3, 4, 5 facing into the block", 1},
    {"textureMissing", Change::NoTexture, 1, 0, "m/temp.bd1: texture 1: \"m/tex1.bmp\" not found", 1},
    // The point file.
    {"pointFileMissing", Change::NoPointFile, 0, 0, "m/base.pd1: cannot be opened", 1},
    {"pointCountNegative", Change::PointCount, 0, -1, "m/base.pd1: negative point count -1", 1},
    {"pointFileShort", Change::PointCount, 0, 15, "count 15 announces more points than the file holds (14)", 1},
    {"pointCountAbove200", Change::AddPoints, 0, 187, "m/base.pd1: count 201 above 200", 1},
    // The add-on mission file.
    // With no backslash the map is read as named, but its textures from the current folder.
    {"addOnPathWithSlashes", Change::MifNoBackslash, 0, 0, "m/temp.bd1: texture 0: \"tex0.bmp\" not found", 1},
    {"addOnPathTooLong", Change::MifLongPath, 0, 0, "x.mif: line 3: path longer than 127 characters", 1},
    {"addOnFileShort", Change::MifShort, 0, 0, "x.mif: has 4 lines", 1},
};

INSTANTIATE_TEST_SUITE_P(Missions, MapToolCheck, ::testing::ValuesIn(brokenMissions),
                         [](const ::testing::TestParamInfo<BrokenMission>& info) { return std::string(info.param.name); });

}  // namespace
