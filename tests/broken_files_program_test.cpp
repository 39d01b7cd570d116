// Broken files end to end, through the built program in a game folder of the
// test's own: each fatal kind shows its message box and ends with status 1;
// a mission whose silent files are all broken and whose points name nothing
// that exists runs its frames and ends normally. Under the sanitizer build the
// program itself is instrumented, so a read outside a table fails the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "actors/humans.h"
#include "actors_fixture.h"
#include "support/run_program.h"

using namespace actorstest;

namespace {

const std::string gameProgram = std::string(TORVANE_GAME_DIR) + "/torvane";
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

std::string Junk(size_t size) { return worldtest::JunkBytes(size, 777u); }

// A BMP header that claims a picture of 0x7FFFFFFF x 0x7FFFFFFF pixels and
// ends there.
std::string HugeBmp() {
    std::string f(54, '\0');
    f[0] = 'B';
    f[1] = 'M';
    const auto put = [&f](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) f[at + i] = static_cast<char>(v >> (8 * i));
    };
    put(10, 54);
    put(14, 40);
    put(18, 0x7FFFFFFF);
    put(22, 0x7FFFFFFF);
    put(26, 1 | 24 << 16);
    return f;
}

// A text .x file cut inside its vertex list.
const char* const cutMesh = "xof 0303txt 0032\nMesh {\n 4;\n 0.0;0.0;0.0;,\n 1.0;0.0;";

class BrokenProgramFiles : public ::testing::Test {
protected:
    void SetUp() override { MakeGameFolder(); }
    // A game folder whose missions all load: standard row 0 and the add-on m.mif.
    void MakeGameFolder() {
        folder = MakeMenuGameFolder("broken") + "/";
        std::filesystem::create_directories(folder + "data/map0");
        std::filesystem::create_directories(folder + "addon/m");
        WriteBytes(folder + "data/map0/temp.bd1", BlockFile({Floor()}));
        WriteBytes(folder + "data/map0/tr.pd1", PointFile({{0, 0, 0, 0, 4, 9, 1, 40}, {0, 0, 0, 0, 1, 40, 0, 0}}));
        WriteWholeFile(folder + "data/map0/tr.txt", "p1\r\n!\r\n0\r\nText.");
        WriteBytes(folder + "addon/m/map.bd1", BlockFile({Floor()}));
        WriteBytes(folder + "addon/m/map.pd1", PointFile({{0, 0, 0, 0, 4, 9, 1, 40}, {0, 0, 0, 0, 1, 40, 0, 0}}));
        WriteWholeFile(folder + "addon/m.mif", "Mine\nMINE\naddon\\m\\map.bd1\naddon\\m\\map.pd1\n1\n0\n!\np.bmp\n!\nGo.\n");
    }
    ProgramResult Run(const std::string& options) {
        return RunInFolder(folder, gameProgram + " --headless --seed 3 " + options + " </dev/null");
    }
    std::string folder;
};

// One case per kind the program ends on: the message box's text and status 1.
TEST_F(BrokenProgramFiles, FatalKindsEndWithTheirMessage) {
    struct Case {
        const char* name;
        const char* options;
        const char* message;
        void (*spoil)(const std::string& folder);
    };
    const Case cases[] = {
        {"config.dat is a folder", "--frames 5", "error: config data open failed",
         [](const std::string& f) {
             std::filesystem::remove(f + "config.dat");
             std::filesystem::create_directories(f + "config.dat");
         }},
        {"block map cut inside its count", "--frames 5 --mission 0", "error: block data open failed",
         [](const std::string& f) { WriteWholeFile(f + "data/map0/temp.bd1", std::string(BlockFileHeaderBytes - 1, 'a')); }},
        {"block map with a negative count", "--frames 5 --mission 0", "error: block data open failed",
         [](const std::string& f) { WriteBytes(f + "data/map0/temp.bd1", worldtest::BlockFileBytes({Floor()}, -1)); }},
        {"point file shorter than its count", "--frames 5 --mission 0", "error: point data open failed",
         [](const std::string& f) { WriteBytes(f + "data/map0/tr.pd1", worldtest::PointFileBytes({}, 32767)); }},
        {"opening's point file empty", "--frames 5", "error: point data open failed",
         [](const std::string& f) { WriteWholeFile(f + "data/map10/op.pd1", ""); }},
        {"briefing missing", "--frames 5 --mission 0", "error: briefing data open failed",
         [](const std::string& f) { std::filesystem::remove(f + "data/map0/tr.txt"); }},
        {"add-on file missing", "--frames 5 --addon addon/none.mif", "error: briefing data open failed",
         [](const std::string&) {}},
        {"briefing is a folder", "--frames 5 --mission 0", "error: briefing data open failed",
         [](const std::string& f) {
             std::filesystem::remove(f + "data/map0/tr.txt");
             std::filesystem::create_directories(f + "data/map0/tr.txt");
         }},
        {"add-on file is a folder", "--frames 5 --addon addon/dir.mif", "error: briefing data open failed",
         [](const std::string& f) { std::filesystem::create_directories(f + "addon/dir.mif"); }},
        {"add-on naming a cut map", "--frames 5 --addon addon/m.mif", "error: block data open failed",
         // count 257 and 88 bytes of records
         [](const std::string& f) { WriteWholeFile(f + "addon/m/map.bd1", std::string(400, '\1')); }},
        {"add-on naming a point file that is junk", "--frames 5 --addon addon/m.mif", "error: point data open failed",
         [](const std::string& f) { WriteWholeFile(f + "addon/m/map.pd1", "\xff\xff"); }},
    };
    for (const Case& c : cases) {
        MakeGameFolder();
        c.spoil(folder);
        const ProgramResult r = Run(std::string(c.options) + " --trace trace.jsonl");
        EXPECT_EQ(r.exitCode, 1) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_EQ(ReadWholeFile(folder + "trace.jsonl"), "") << c.name << ": no frame runs after the message";
    }
}

// Points naming weapons, objects, human types, teams, messages and points
// outside every table, NaN and infinite positions; a map with NaN corners and
// face textures nobody has; junk for every picture, message and description.
std::vector<PointSpec> HostilePoints() {
    return {
        {0, 0, 0, 0, 4, 9, 1, 40},          // descriptions: the player's,
        {0, 0, 0, 0, 4, -128, 127, 41},     // a type outside the table,
        {0, 0, 0, 0, 4, 0, -128, 42},       // the lowest team,
        {0, 0, 0, 0, 4, 127, 2, 43},        // the largest type
        {0, 0, -2, 0, 1, 40, 0, 0},         // the player, whose path link is its own point
        {NaN, 0, 0, 0, 1, 42, 60, 1},
        {Inf, 0, -Inf, Inf, 1, 42, 61, 2},
        {2, 0, 2, 0, 6, 41, 0, 3},
        {3, 0, 3, 0, 1, 43, 0, 4},
        {4, 0, 4, 0, 1, 99, 0, 5},          // a description nobody carries
        {5, 0, 5, 0, 1, -128, -128, 6},
        {1, 0, 3, 0, 1, 42, 62, 7},
        {1, 0, 5, 0, 3, 127, 60, 60},       // a path point leading to itself
        {1, 0, 6, 0, 3, -128, 99, 61},      // and one leading outside the table
        {1, 0, 7, 0, 8, 99, -5, 62},        // a branch to nowhere either way
        {1, 1, 1, 0, 2, -128, 255, 8},      // weapons outside the table
        {1, 1, 1, 0, 2, 127, 0, 9},
        {-1, 1, 1, 0, 2, 22, 255, 10},
        {1, 1, -1, 0, 7, -1, 100, 11},
        {2, 1, 2, 0, 5, -1, 1, 12},         // object kinds outside the table
        {2, 1, 2, 0, 5, 127, 1, 13},
        {-2, 1, 2, 0, 5, 12, 1, 14},        // the add-on kind
        {NaN, NaN, NaN, NaN, 5, 0, 1, 15},
        {0, 0, 0, 0, 18, 100, 20, -100},    // chain 0: messages outside the file,
        {0, 0, 0, 0, 18, -5, 21, 20},
        {0, 0, 0, 0, 17, -128, 22, 21},     // a negative delay,
        {0, 0, 0, 0, 14, 60, 23, 22},       // a release,
        {0, 0, 0, 0, 13, 1, 24, 23},        // the NaN human's arrival
        {0, 0, 0, 0, 12, 5, 25, -110},      // chain 1: the death of nobody
        {0, 0, 0, 0, 15, 13, 26, -120},     // chain 2: an object that was never made
        {0, 0, 0, 0, -7, 0, 0, 0},          // a type nothing knows, id 0 again
        {3e37f, 1e30f, -3e37f, 1e30f, 1, 42, 60, 16},  // far past the map, finite
        {1e30f, 0, 1e30f, 0, 2, 3, 30, 17},
        {-1e30f, 0, 0, 0, 5, 1, 1, 18},
    };
}

TEST_F(BrokenProgramFiles, SilentFilesAndHostilePointsRunToTheEnd) {
    Block nanBlock = Box(5, 0, 5, 6, 1, 6);
    nanBlock.cornerY[2] = NaN;
    nanBlock.texU[0] = Inf;
    Block farBlock = Box(8, 0, 8, 9, 1, 9);
    farBlock.cornerX[1] = Inf;
    farBlock.faceTexture[0] = std::numeric_limits<int32_t>::min();
    farBlock.faceTexture[1] = 10;
    WriteBytes(folder + "data/map0/temp.bd1", BlockFile({Floor(), nanBlock, farBlock, Box(-3, 0, 3, -2, 2, 4)}));
    WriteWholeFile(folder + "data/map0/tex0.bmp", Junk(200));
    WriteWholeFile(folder + "data/map0/tex1.bmp", HugeBmp());
    WriteBytes(folder + "data/map0/tr.pd1", PointFile(HostilePoints()));
    WriteWholeFile(folder + "data/map0/tr.msg", Junk(3000));
    WriteWholeFile(folder + "data/map0/tr.txt", "junk\r\nhuge\r\n1\r\n" + Junk(2000));
    std::filesystem::create_directories(folder + "data/briefing");
    WriteWholeFile(folder + "data/briefing/junk.bmp", Junk(500));
    WriteWholeFile(folder + "data/briefing/huge.bmp", HugeBmp());
    // The same points in an add-on whose object has a cut mesh, a huge picture
    // and a junk sound.
    WriteBytes(folder + "addon/m/map.pd1", PointFile(HostilePoints()));
    WriteWholeFile(folder + "addon/m/cut.x", cutMesh);
    WriteWholeFile(folder + "addon/m/huge.bmp", HugeBmp());
    WriteWholeFile(folder + "addon/m/junk.wav", Junk(100));
    WriteWholeFile(folder + "addon/m/object.txt",
                   "addon\\m\\cut.x\naddon\\m\\huge.bmp\n-1\n300\naddon\\m\\junk.wav\n-129\n");
    WriteWholeFile(folder + "addon/m.mif", "Mine\nMINE\naddon\\m\\map.bd1\naddon\\m\\map.pd1\n77\n-1\n"
                                           "addon\\m\\object.txt\naddon\\m\\huge.bmp\naddon\\m\\cut.x\n" + Junk(900));
    // Junk for every skin and the sky, a font sheet claiming a huge size, and
    // cut or junk key-frame meshes (the in-between meshes blend from them).
    std::filesystem::create_directories(folder + "data/sky");
    std::filesystem::create_directories(folder + "data/model");
    WriteWholeFile(folder + "data/sky/sky1.bmp", Junk(700));
    for (const char* skin : humanSkinFiles) WriteWholeFile(folder + skin, Junk(300));
    std::string sheet = "DDS " + Junk(124);
    sheet[4] = 124, sheet[5] = sheet[6] = sheet[7] = 0;
    WriteWholeFile(folder + "data/char.dds", sheet);
    WriteWholeFile(folder + "data/model/up0.x", cutMesh);
    WriteWholeFile(folder + "data/model/walk01.x", "xof 0303bin 0032" + Junk(400));
    WriteWholeFile(folder + "data/model/run01.x", "xof 0303tzip0032" + Junk(400));
    // Running forward, turning and firing all the way.
    WriteWholeFile(folder + "keys.txt", "1 down W\n2 down VK_LBUTTON\n10 mouse 40 -5\n30 mouse -90 30\n"
                                        "50 up VK_LBUTTON\n51 down VK_LBUTTON\n70 down VK_SPACE\n71 up VK_SPACE\n");
    for (const char* start : {"--mission 0", "--addon addon/m.mif"}) {
        const ProgramResult r = Run(std::string(start) + " --frames 90 --input keys.txt --dump state.json");
        EXPECT_EQ(r.exitCode, 0) << start << "\n" << r.output;
        EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << start << "\n" << r.output;
        EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << start << "\n" << r.output;
        const nlohmann::json state = nlohmann::json::parse(ReadWholeFile(folder + "state.json"), nullptr, false);
        ASSERT_FALSE(state.is_discarded()) << start;
        EXPECT_EQ(state["frame"], 90) << start;
        EXPECT_EQ(state["screenState"], 3) << start;
        // Chain 0 went through its messages, delay and release to the NaN
        // human's arrival; the other two wait on humans and objects never made.
        EXPECT_EQ(state["eventCursors"], nlohmann::json::parse("[27, 28, 29]")) << start;
        EXPECT_EQ(state["currentMessage"], -1) << start << ": no message outside the file is shown";
        // The player and the four humans whose types exist, NaN, infinite and far
        // positions and all; the points naming no type stand for nobody.
        EXPECT_EQ(state["humans"].size(), 5u) << start;
        EXPECT_EQ(state["mapPoints"][7]["param3"], -1) << start;
    }
}

}  // namespace
