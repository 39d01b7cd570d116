// Recording a game (--record) and replaying the record (--input): the replay's
// trace is the recording's, byte for byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

const std::string gameFolder = TORVANE_GAME_DIR;

std::string RecordedSeed(const std::string& record) {
    const std::string key = "\n# seed ";
    const size_t at = record.find(key);
    if (at == std::string::npos) return "";
    return record.substr(at + key.size(), record.find('\n', at + key.size()) - at - key.size());
}

std::vector<nlohmann::json> TraceLines(const std::string& trace) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

ProgramResult RunGame(const std::string& options) { return RunInFolder(gameFolder, "./torvane --headless " + options); }

class Replay : public ::testing::Test {
protected:
    std::string folder = MakeTempFolder("replay") + "/";
    void SetUp() override {
        if (!std::filesystem::exists(gameFolder + "/config.dat"))
            WriteWholeFile(gameFolder + "/config.dat", DefaultConfigBytes());
    }
};

// ALLEY kill the target (row 27): the player walks in firing bursts (one a tap
// shorter than a frame) and the alley's soldiers shoot him down. Replayed with
// the seed the record names, the 400 frames are the same.
TEST_F(Replay, ARecordedCombatMissionReplaysToTheSameTrace) {
    WriteWholeFile(folder + "keys.txt",
                   "5 down W\n10 down VK_LBUTTON\n10 mouse -40 0\n40 up VK_LBUTTON\n41 mouse 80 5\n"
                   "50 down VK_LBUTTON\n50 up VK_LBUTTON\n60 down VK_LBUTTON\n120 up W\n130 mouse -30 0\n"
                   "200 up VK_LBUTTON\n210 down VK_RBUTTON\n211 up VK_RBUTTON\n220 down VK_LBUTTON\n300 up VK_LBUTTON\n");
    const ProgramResult recorded = RunGame("--frames 400 --seed 4 --mission 27 --input " + folder + "keys.txt --record " +
                                           folder + "game.rec --trace " + folder + "a.jsonl");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const std::string record = ReadWholeFile(folder + "game.rec");
    EXPECT_EQ(record.rfind("# torvane record 1\n", 0), 0u) << record;
    EXPECT_EQ(RecordedSeed(record), "4") << record;
    EXPECT_NE(record.find("\n# mission 27\n"), std::string::npos) << record;
    EXPECT_NE(record.find("\n50 down VK_LBUTTON\n51 up VK_LBUTTON\n"), std::string::npos) << "the tap as sampled\n" << record;
    EXPECT_NE(record.find("\n# frames 400\n"), std::string::npos) << record;

    const std::string a = ReadWholeFile(folder + "a.jsonl");
    const auto frames = TraceLines(a);
    ASSERT_EQ(frames.size(), 400u);
    int enemyBullets = 0;
    for (const auto& frame : frames)
        for (const auto& bullet : frame["bullets"]) enemyBullets += bullet["firedByPlayer"] == 0;
    EXPECT_GT(enemyBullets, 0);
    EXPECT_GT(frames.back()["counters"]["roundsFired"], 20);
    EXPECT_EQ(frames.back()["missionResult"], 2) << "the player was shot down";

    const ProgramResult replayed =
        RunGame("--input " + folder + "game.rec --seed 4 --trace " + folder + "b.jsonl");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_TRUE(ReadWholeFile(folder + "b.jsonl") == a) << "the replay differs from the recording";
}

// Without --seed the clock seeds the game, and the record names that seed: the
// opening's soldiers (and the demo behind the list) replay the same with it, and
// differently with another.
TEST_F(Replay, TheClocksSeedIsRecorded) {
    WriteWholeFile(folder + "keys.txt", "30 down VK_ESCAPE\n30 up VK_ESCAPE\n90 down VK_ESCAPE\n90 up VK_ESCAPE\n");
    const ProgramResult recorded =
        RunGame("--frames 200 --input " + folder + "keys.txt --record " + folder + "game.rec --trace " + folder + "a.jsonl");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const std::string record = ReadWholeFile(folder + "game.rec");
    const std::string seed = RecordedSeed(record);
    ASSERT_FALSE(seed.empty()) << record;
    const std::string a = ReadWholeFile(folder + "a.jsonl");
    EXPECT_EQ(TraceLines(a).size(), 90u);
    ASSERT_EQ(RunGame("--input " + folder + "game.rec --seed " + seed + " --trace " + folder + "b.jsonl").exitCode, 0);
    EXPECT_TRUE(ReadWholeFile(folder + "b.jsonl") == a) << "seed " << seed;
    const std::string other = std::to_string(std::stoul(seed) ^ 1u);
    ASSERT_EQ(RunGame("--input " + folder + "game.rec --seed " + other + " --trace " + folder + "c.jsonl").exitCode, 0);
    EXPECT_FALSE(ReadWholeFile(folder + "c.jsonl") == a) << "the seed makes no difference to this run";
}

class RecordedMenus : public ::testing::Test {
protected:
    std::string folder = MakeMenuGameFolder("record");
    ProgramResult Run(const std::string& options) { return RunInFolder(folder, gameFolder + "/torvane " + options); }
};

// A run that ends itself (Escape tapped on the list) from the opening: the record
// says no mission, and its replay needs no other option to end on the same frame.
TEST_F(RecordedMenus, TheRecordAloneReplaysARunFromTheOpening) {
    WriteWholeFile(folder + "/keys.txt", "2 down VK_ESCAPE\n2 up VK_ESCAPE\n3 cursor 100 200\n6 down VK_ESCAPE\n6 up VK_ESCAPE\n");
    ASSERT_EQ(Run("--headless --frames 50 --input keys.txt --record game.rec --trace a.jsonl").exitCode, 0);
    const std::string record = ReadWholeFile(folder + "/game.rec");
    EXPECT_NE(record.find("\n# mission none\n"), std::string::npos) << record;
    EXPECT_NE(record.find("\n3 cursor 100 200\n"), std::string::npos) << record;
    EXPECT_NE(record.find("\n# frames 6\n"), std::string::npos) << record;
    const ProgramResult replayed = Run("--headless --input game.rec --trace b.jsonl");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(TraceLines(ReadWholeFile(folder + "/b.jsonl")).size(), 6u);
    EXPECT_TRUE(ReadWholeFile(folder + "/b.jsonl") == ReadWholeFile(folder + "/a.jsonl"));
}

// A record of another format version is refused, as a bad option is; so is a
// record that would overwrite the script it plays.
TEST_F(RecordedMenus, RefusedRecords) {
    WriteWholeFile(folder + "/game.rec", "# torvane record 2\n# seed 5\n# frames 10\n2 down W\n");
    WriteWholeFile(folder + "/keys.txt", "2 down W\n");
    struct Case {
        const char* options;
        const char* error;
    } cases[] = {
        {"--headless --input game.rec", "game.rec: line 1: a record of another version (this program replays version 1)"},
        {"--headless --frames 5 --input keys.txt --record ./keys.txt", "--record ./keys.txt would overwrite the input script"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = Run(c.options);
        EXPECT_EQ(r.exitCode, 2) << c.options;
        EXPECT_NE(r.output.find(c.error), std::string::npos) << r.output;
    }
    EXPECT_EQ(ReadWholeFile(folder + "/keys.txt"), "2 down W\n");
}

}  // namespace
