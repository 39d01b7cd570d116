// A whole headless run in which the player fires: the bullets, grenades,
// counters and effect counts of the runner's JSON state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "actors_fixture.h"
#include "support/run_program.h"

using namespace actorstest;
using nlohmann::json;

namespace {

// Builds a throwaway mission folder, runs the game headless for 12 frames with scripted input, and
// checks the JSON state it writes for each frame.
TEST(CombatRun, ThePlayersShotsShowInTheState) {
    const std::string folder = MakeTempFolder("combat") + "/";
    WriteWholeFile(folder + "config.dat", DefaultConfigBytes());
    std::filesystem::create_directories(folder + "data/map0");
    // The map is a floor plus one box.
    WriteBytes(folder + "data/map0/temp.bd1", BlockFile({Floor(), Box(-20, 0, 6, 20, 5, 7)}));
    // The player (type 9, an MP5 in hand) looks 30 degrees down; a civilian of
    // team 2 stands 2 ahead, where the first bullets meet its legs.
    WriteBytes(folder + "data/map0/tr.pd1",
               PointFile({{0, 0, 0, 0, 4, 9, 1, 40}, {0, 0, 0, 0, 4, 19, 2, 41}, {0, 0, 0, 0, 1, 40, 0, 0},
                          {0, 0, 2, 0, 1, 41, 0, 5}}));
    WriteWholeFile(folder + "data/map0/tr.txt", "p1\r\n!\r\n0\r\nTraining.");
    // The left button is pressed at frame 1 and released at frame 8; with the button held, the
    // counters below expect the MP5 to fire at frames 1, 4 and 7.
    WriteWholeFile(folder + "keys.txt", "1 down VK_LBUTTON\n8 up VK_LBUTTON\n");
    // The 12 passed to --frames must match the 12 trace lines asserted below.
    const ProgramResult r = RunInFolder(folder, std::string(TORVANE_GAME_DIR) +
                                                    "/torvane --headless --seed 5 --mission 0 --frames 12 "
                                                    "--input keys.txt --trace trace.jsonl");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<json> frames;
    std::istringstream lines(ReadWholeFile(folder + "trace.jsonl"));
    // Each trace line is one frame's JSON object; json::parse throws on a malformed line, which
    // fails the test.
    for (std::string line; std::getline(lines, line);) frames.push_back(json::parse(line));
    ASSERT_EQ(frames.size(), 12u);

    const json& first = frames[0];
    // This is an ASSERT rather than an EXPECT because the next line reads element 0 of the array.
    ASSERT_EQ(first["bullets"].size(), 1u) << "the first shot, in the frame of the press";
    const json& b = first["bullets"][0];
    for (const char* key : {"index", "x", "y", "z", "yaw", "pitch", "steps", "life", "power", "penetration", "lastHit",
                            "team", "firedByPlayer"})
        EXPECT_TRUE(b.contains(key)) << key;
    EXPECT_EQ(b["firedByPlayer"], 1);
    EXPECT_EQ(b["life"], 39) << "it flew one frame already";
    EXPECT_EQ(first["counters"]["roundsFired"], 1);
    EXPECT_GT(first["particles"], 0);
    EXPECT_GT(first["noiseEvents"], 0);
    EXPECT_TRUE(first["wallMarks"].is_number());
    EXPECT_TRUE(first["grenades"].is_array());

    // humans[1] is the civilian. Its aiMode is compared between frame 0 and frame 1, so a change
    // shows that the shot was heard within one frame.
    const json& civilian = frames[1]["humans"][1];
    ASSERT_TRUE(civilian.contains("aiMode"));
    ASSERT_TRUE(civilian.contains("aiTarget"));
    EXPECT_EQ(first["humans"][1]["aiMode"], 0) << "patrolling when the first shot is fired";
    EXPECT_NE(civilian["aiMode"], 0) << "the shot was heard in the next frame";

    // The final frame holds the totals for the whole run.
    const json& last = frames.back();
    const json& counters = last["counters"];
    for (const char* key : {"roundsFired", "hitsOnTarget", "pelletHits", "kills", "headShots", "pelletHeadShots"})
        EXPECT_TRUE(counters.contains(key)) << key;
    EXPECT_EQ(counters["roundsFired"], 3) << "MP5: frames 1, 4 and 7";
    EXPECT_EQ(counters["hitsOnTarget"], 1);
    EXPECT_EQ(counters["kills"], 1);
    // The one hit on target is also the one kill, leaving the civilian in state 4.
    EXPECT_EQ(last["humans"][1]["state"], 4) << "the civilian is dying";
}

}  // namespace
