// torvane-map, run as the built program: round trips, derived tables, queries
// and the mission check.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/random.h"
#include "support/run_program.h"
#include "world/blocks.h"
#include "world/collision.h"
#include "world_fixture.h"

using worldtest::MakeBox;
using worldtest::PointSpec;

namespace {

// The tool's path is fixed at compile time from the build folder the build passes in, so these
// tests run whatever binary that build last produced.
const std::string MapTool = TORVANE_BUILD_DIR "/bin/torvane-map";

// This is a macro rather than a function because GTEST_SKIP returns from the function it is
// written in. Inside a helper it would end only the helper, and the test would go on against a
// missing program.
#define REQUIRE_MAP_TOOL()                                                          \
    if (access(MapTool.c_str(), X_OK) != 0) GTEST_SKIP() << "build torvane-map first: " << MapTool

// Runs the tool in folder; standard error is dropped unless asked for.
ProgramResult Tool(const std::string& folder, const std::string& args, bool withErrors = false) {
    // The program path is wrapped in single quotes so a build folder with spaces stays one shell
    // word. The args go through unquoted, so they may carry their own redirections such as ">
    // a.json".
    std::string command = "'" + MapTool + "' " + args;
    // The subshell groups the whole command line, including any redirection in args, so the error
    // redirect covers all of it.
    if (!withErrors) command = "(" + command + " 2>/dev/null)";
    return RunInFolder(folder, command);
}

// This parses with exceptions turned off, so output that is not JSON becomes a discarded value.
// That fails the caller's comparisons instead of aborting the test with an exception.
nlohmann::json ToolJson(const std::string& folder, const std::string& args) {
    ProgramResult r = Tool(folder, args);
    EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.output;
    return nlohmann::json::parse(r.output, nullptr, false);
}

// This builds 32 random bits from three draws. Each step shifts left by 11 and xors, so the first
// draw ends 22 bits up and reaches the sign and exponent bits, and bits pushed past 32 are
// dropped. The memcpy turns any pattern into a float, NaN and infinity included.
float RandomBitsFloat() {
    uint32_t bits = 0;
    for (int i = 0; i < 3; i++) {
        uint32_t part = static_cast<uint32_t>(RandomNumber());
        bits = (bits << 11) ^ part;
    }
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace

// Every float bit pattern a map can hold (NaN and infinity included), names
// with bytes above 127 and signed bytes come back byte for byte.
TEST(MapTool, DumpThenBuildGivesSameBytes) {
    REQUIRE_MAP_TOOL();
    std::string folder = worldtest::TestFolder();
    SeedRandom(11);
    std::vector<Block> list;
    for (int i = 0; i < 160; i++) {
        Block b{};
        // This writes 72 floats (8 × 3 + 24 × 2) starting at cornerX, treating the float members
        // of Block from there on as one contiguous run.
        float* floats = &b.cornerX[0];
        for (int k = 0; k < 8 * 3 + 24 * 2; k++) floats[k] = RandomBitsFloat();
        // Subtracting 16384 puts face textures on both sides of zero.
        for (int f = 0; f < 6; f++) b.faceTexture[f] = RandomNumber() - 16384;
        b.reserved = RandomNumber() * 65536 + RandomNumber();
        list.push_back(b);
    }
    // These are three fixed values the random ones would likely miss: 0.1, which the dump must
    // print as the short text "0.1", negative zero, and the smallest subnormal.
    list[0].cornerX[0] = 0.1f;
    list[0].cornerX[1] = -0.0f;
    list[0].cornerX[2] = std::numeric_limits<float>::denorm_min();
    std::vector<uint8_t> bd1 = worldtest::BlockFileBytes(list);
    std::memcpy(bd1.data() + 31, "\xc8\xc9\x81x.bmp", 8);  // code page 932 bytes in a name
    worldtest::WriteFile(folder + "a.bd1", bd1);

    std::vector<PointSpec> points;
    // For i = 3 the second integer is 200 − 3 = 197. A signed byte can only hold that as 197 − 256
    // = −59, which is the value the dump is expected to show.
    for (int i = 0; i < 200; i++) points.push_back({RandomBitsFloat(), RandomBitsFloat(), RandomBitsFloat(), RandomBitsFloat(), i - 100, 200 - i, i, -i});
    worldtest::WriteFile(folder + "a.pd1", worldtest::PointFileBytes(points));

    // The build command names no file kind, so the tool must tell blocks from points by the
    // document alone. b.bin is rewritten on each pass and compared with the file it was dumped
    // from.
    for (const char* name : {"a.bd1", "a.pd1"}) {
        ProgramResult dump = Tool(folder, std::string("dump ") + name + " > a.json");
        ASSERT_EQ(dump.exitCode, 0) << name;
        ProgramResult build = Tool(folder, "build a.json b.bin", true);
        ASSERT_EQ(build.exitCode, 0) << name << build.output;
        EXPECT_EQ(worldtest::ReadFile(folder + "b.bin"), worldtest::ReadFile(folder + name)) << name;
    }
    nlohmann::json doc = ToolJson(folder, "dump a.bd1");
    EXPECT_EQ(doc["blocks"][0]["cornerX"][0].dump(), "0.1");
    EXPECT_EQ(doc["textures"][2], "tex2.bmp");
    EXPECT_EQ(ToolJson(folder, "dump a.pd1")["points"][3]["param1"], -59);  // 197 as stored
}

TEST(MapTool, BuildRefusesBadDocumentsAndDumpFlagsOddFiles) {
    REQUIRE_MAP_TOOL();
    std::string folder = worldtest::TestFolder();
    // Each document must be refused with exit code 1. They are: text that is not JSON, an empty
    // object, a pointType of 300, a point with no z, a list of two texture names, and a ten-name
    // list whose last name has 31 characters.
    const char* documents[] = {
        "not json",
        "{}",
        R"({"points": [{"x": 1, "y": 2, "z": 3, "angle": 0, "pointType": 300, "param1": 0, "param2": 0, "id": 0}]})",
        R"({"points": [{"x": 1, "y": 2, "angle": 0, "pointType": 1, "param1": 0, "param2": 0, "id": 0}]})",
        R"({"textures": ["a","b"], "blocks": []})",
        R"({"textures": ["","","","","","","","","","0123456789012345678901234567890"], "blocks": []})",
    };
    for (const char* text : documents) {
        worldtest::WriteText(folder + "bad.json", text);
        EXPECT_EQ(Tool(folder, "build bad.json out.bin").exitCode, 1) << text;
    }
    // Hand-written: ammunition 200 as an unsigned byte is accepted.
    worldtest::WriteText(folder + "hand.json",
                         R"({"points": [{"x": 0.5, "y": 0, "z": -1e3, "angle": 3.14, "pointType": 2, "param1": 3, "param2": 200, "id": 7}]})");
    ASSERT_EQ(Tool(folder, "build hand.json hand.pd1").exitCode, 0);
    EXPECT_EQ(worldtest::ReadFile(folder + "hand.pd1").size(), 22u);
    // The 200 written as an unsigned byte comes back signed, as 200 − 256 = −56.
    EXPECT_EQ(ToolJson(folder, "dump hand.pd1")["points"][0]["param2"], -56);

    // Trailing bytes and short files still dump, but say they do not round-trip.
    std::vector<uint8_t> points = worldtest::PointFileBytes({{0, 0, 0, 0, 1, 2, 3, 4}});
    // This adds one byte past the last whole record. The dump exits 1 and names the count of
    // leftover bytes in its error output.
    points.push_back(9);
    worldtest::WriteFile(folder + "long.pd1", points);
    ProgramResult r = Tool(folder, "dump long.pd1", true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("1 bytes after the last record"), std::string::npos) << r.output;
    // Exit code 1 marks a file problem, including a missing file, while 2 marks a bad command
    // line. Examples of the latter are an unknown extension, an unknown command, or a coordinate
    // that is not a number.
    worldtest::WriteFile(folder + "neg.pd1", worldtest::PointFileBytes({}, -1));
    EXPECT_EQ(Tool(folder, "dump neg.pd1").exitCode, 1);
    EXPECT_EQ(Tool(folder, "dump neg.txt").exitCode, 2);
    EXPECT_EQ(Tool(folder, "frobnicate").exitCode, 2);
}

// The same blocks are loaded in this process with UseBlocks, so the game's own tables are the
// reference. Every float is compared for exact equality, so the tool must reproduce the game's
// arithmetic rather than approximate it.
TEST(MapTool, DerivedIsWhatTheGameDerives) {
    REQUIRE_MAP_TOOL();
    std::string folder = worldtest::TestFolder();
    std::vector<Block> list = {MakeBox(-10, -1, -10, 10, 0, 10, 0), MakeBox(2, 0, 2, 3, 3, 5, 4)};
    list[1].faceTexture[2] = -1;
    worldtest::WriteFile(folder + "m.bd1", worldtest::BlockFileBytes(list));
    worldtest::UseBlocks(list);
    nlohmann::json doc = ToolJson(folder, "derived m.bd1");
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc["blockCount"], 2);
    EXPECT_EQ(doc["zoneLimitX"].get<float>(), zoneLimitX);
    EXPECT_EQ(doc["zoneLimitZ"].get<float>(), zoneLimitZ);
    // Box one has texture 0 on all six faces. Box two has texture 4, but one face is set to −1,
    // which leaves 5 faces counted under texture 4.
    EXPECT_EQ(doc["faceCountByTexture"][0], 6);
    EXPECT_EQ(doc["faceCountByTexture"][4], 5);
    for (int b = 0; b < 2; b++) {
        EXPECT_EQ(doc["blocks"][b]["zoneMaskX"], blockZoneMaskX[b]);
        EXPECT_EQ(doc["blocks"][b]["zoneMaskZ"], blockZoneMaskZ[b]);
        for (int f = 0; f < 6; f++) {
            const nlohmann::json& face = doc["blocks"][b]["faces"][f];
            // The game tables hold faces flattened as block × 6 + face, so block 1, face 2 is
            // entry 8.
            int g = b * 6 + f;
            for (int k = 0; k < 3; k++) {
                EXPECT_EQ(face["normal"][k].get<float>(), faceNormals[g][k]) << g;
                EXPECT_EQ(face["centre"][k].get<float>(), faceCentres[g][k]) << g;
            }
            EXPECT_EQ(face["plane"][3].get<float>(), facePlanes[g][3]) << g;
            EXPECT_EQ(face["grey"], faceGreyLevels[g]) << g;
            EXPECT_EQ(face["texture"], list[b].faceTexture[f]) << g;
        }
    }
    EXPECT_EQ(Tool(folder, "derived missing.bd1").exitCode, 1);
}

TEST(MapTool, QueriesUseTheGameFunctions) {
    REQUIRE_MAP_TOOL();
    std::string folder = worldtest::TestFolder();
    // This box spans 0 to 2 on every axis.
    worldtest::WriteFile(folder + "m.bd1", worldtest::BlockFileBytes({MakeBox(0, 0, 0, 2, 2, 2)}));
    // The point (0.5, 1, 1) lies inside the box. The path from x = −0.5 enters through the x = 0
    // side, which is reported as face 5.
    nlohmann::json in = ToolJson(folder, "query m.bd1 point 0.5 1 1 from -0.5 1 1");
    EXPECT_EQ(in, nlohmann::json::parse(R"({"PointInBlocks": 1, "FindBlockAt": 0, "entryFace": 5})"));
    nlohmann::json out = ToolJson(folder, "query m.bd1 point 3 1 1");
    EXPECT_EQ(out, nlohmann::json::parse(R"({"PointInBlocks": 0, "FindBlockAt": -1, "entryFace": -1})"));
    // Going down along x = 1, z = 1 from y = 5, the first contact is the top at y = 2, so the hit
    // is (1, 2, 1).
    nlohmann::json hit = ToolJson(folder, "query m.bd1 segment 1 5 1 1 1 1");
    EXPECT_EQ(hit, nlohmann::json::parse(R"({"SegmentFirstHit": 0, "hit": [1, 2, 1], "SegmentBlocked": 1})"));
    // This segment starts inside the box and leaves through x = 2, yet neither call reports it:
    // leaving from inside does not count as a hit.
    nlohmann::json miss = ToolJson(folder, "query m.bd1 segment 1 1 1 5 1 1");
    EXPECT_EQ(miss, nlohmann::json::parse(R"({"SegmentFirstHit": -1, "hit": null, "SegmentBlocked": 0})"));
    EXPECT_EQ(Tool(folder, "query m.bd1 point 1 x 1").exitCode, 2);
}
