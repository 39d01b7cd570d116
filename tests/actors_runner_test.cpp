// Whole headless runs that start one mission directly (--mission, --addon) on a
// tiny game folder written by the test, driven by an input script.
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

const std::string gameProgram = std::string(TORVANE_GAME_DIR) + "/torvane";

class DirectStart : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTempFolder("actors") + "/";
        WriteWholeFile(folder + "config.dat", DefaultConfigBytes());
        // The opening's folder must exist even when it is skipped: nothing reads it.
        std::filesystem::create_directories(folder + "data/map0");
        WriteBytes(folder + "data/map0/temp.bd1", BlockFile({Floor(), Box(-20, 0, 6, 20, 5, 7)}));
        // Description point 40 (type 9, team 1) for the player (id 0), a type 19
        // civilian on team 2 beside it, and a weapon lying ahead of the player.
        WriteBytes(folder + "data/map0/tr.pd1",
                   PointFile({{0, 0, 0, 0, 4, 9, 1, 40},
                              {0, 0, 0, 0, 4, 19, 2, 41},
                              {0, 0, 0, 0, 1, 40, 0, 0},
                              {0.3f, 0, 0, 0, 1, 41, 0, 5},
                              {-3, 0.5f, 2, 0, 2, 3, 30, 9}}));
        WriteWholeFile(folder + "data/map0/tr.txt", "p1\r\n!\r\n0\r\nTraining.");
    }
    std::vector<json> Trace(const std::string& options, const std::string& script) {
        WriteWholeFile(folder + "keys.txt", script);
        const ProgramResult r = RunInFolder(folder, gameProgram + " --headless --seed 5 --input keys.txt "
                                                                  "--trace trace.jsonl " + options);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        std::vector<json> frames;
        std::istringstream lines(ReadWholeFile(folder + "trace.jsonl"));
        for (std::string line; std::getline(lines, line);) frames.push_back(json::parse(line));
        return frames;
    }
    static const json& Human(const json& frame, int index) {
        for (const json& h : frame["humans"])
            if (h["index"] == index) return h;
        static const json none;
        return none;
    }
    std::string folder;
};

TEST_F(DirectStart, StandardRowIsWalkedRunJumpedAndTurned) {
    // W: run 1..20; the mouse 10 left at 25; jump at 40; walk (shift) 70..79.
    const auto frames = Trace("--mission 0 --frames 80",
                              "1 down W\n21 up W\n25 mouse -10 0\n40 down VK_SPACE\n41 up VK_SPACE\n"
                              "70 down VK_SHIFT\n");
    ASSERT_EQ(frames.size(), 80u);
    const json& first = frames[0];
    EXPECT_EQ(first["screenState"], 3);
    EXPECT_EQ(first["playerIndex"], 0);
    EXPECT_EQ(first["firstPersonView"], 1);
    EXPECT_EQ(first["humans"].size(), 2u);
    // Settled running: 0.14 a frame along +z.
    const double z18 = Human(frames[17], 0)["posZ"];
    const double z19 = Human(frames[18], 0)["posZ"];
    EXPECT_NEAR(z19 - z18, 0.14, 1e-3);
    EXPECT_EQ(Human(frames[18], 0)["animMode"], 1);
    // The mouse moved left by 10: turned left by 10 x sensitivity (30 x 0.01) degrees
    // (the start point's jitter is within 0.8 degrees).
    const double yaw = Human(frames[30], 0)["yaw"];
    EXPECT_NEAR(yaw, -10 * 0.3 * 0.017453289, 0.015);
    // The jump: up in the air, then back on the floor.
    double top = 0;
    for (int f = 40; f < 60; f++) top = std::max(top, static_cast<double>(Human(frames[f], 0)["posY"]));
    EXPECT_GT(top, 1.0);
    EXPECT_EQ(Human(frames[66], 0)["velY"], 0.0) << "landed";
    EXPECT_EQ(Human(frames[75], 0)["animMode"], 2) << "walking";
    // The civilian was pushed aside by the player running through it.
    EXPECT_GT(std::abs(static_cast<double>(Human(frames[10], 1)["posX"]) - 0.3), 0.01);
    // The weapon fell onto the floor and rests there.
    const json& item = frames[79]["weaponItems"][0];
    EXPECT_EQ(item["weapon"], 3);
    EXPECT_EQ(item["moving"], 0);
    EXPECT_EQ(item["magazine"], 20);
    EXPECT_EQ(item["reserve"], 10);
    EXPECT_EQ(frames[79]["mapPoints"][2]["param3"], 0) << "the player's point holds its index";
}

TEST_F(DirectStart, AddOnFileStartsItsOwnMapAndTheWeaponIsPickedUp) {
    std::filesystem::create_directories(folder + "addon/m");
    WriteBytes(folder + "addon/m/map.bd1", BlockFile({Floor()}));
    // A type 7 human (empty hand) standing on a weapon item.
    WriteBytes(folder + "addon/m/map.pd1",
               PointFile({{0, 0, 0, 0, 4, 7, 1, 40}, {0, 0, 0, 0, 1, 40, 0, 0}, {0, 0.5f, 0, 0, 2, 1, 50, 9}}));
    WriteWholeFile(folder + "addon/m.mif",
                   "Mine\nMY MISSION\naddon\\m\\map.bd1\naddon\\m\\map.pd1\n2\n0\n!\np.bmp\n!\nGo.\n");
    const auto frames = Trace("--addon addon/m.mif --frames 15", "");
    ASSERT_EQ(frames.size(), 15u);
    EXPECT_EQ(frames[0]["skyIndex"], 2);
    const json& player = Human(frames[0], 0);
    EXPECT_EQ(player["weaponId"][1], 1) << "picked up in the first frame";
    EXPECT_EQ(player["magazine"][1], 50);
    EXPECT_EQ(player["state"], 5) << "changing weapon";
    EXPECT_TRUE(frames[0]["weaponItems"].empty());
}

TEST_F(DirectStart, MissingMapEndsTheRunWithItsMessage) {
    std::filesystem::remove(folder + "data/map0/temp.bd1");
    const ProgramResult r = RunInFolder(folder, gameProgram + " --headless --frames 5 --mission 0");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("block data open failed"), std::string::npos) << r.output;
    // The opening mission at start-up: its missing files end the program too.
    const ProgramResult opening = RunInFolder(folder, gameProgram + " --headless --frames 5");
    EXPECT_EQ(opening.exitCode, 1) << opening.output;
    EXPECT_NE(opening.output.find("point data open failed"), std::string::npos) << opening.output;
}

}  // namespace
