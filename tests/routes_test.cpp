// Every mission of the data set played through the player's keys and mouse,
// from a fixed seed: one route wins it, one loses it, and both end on the
// result screen with the mission's counters and go back to the list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/route_checks.h"
#include "support/route_driver.h"
#include "support/run_program.h"

using namespace route;

namespace {

// ALLEY (map10): the ring alley, the four alleys, the courtyard, the corner
// shop with its ramp to the upper floor, the fire escape.
const NavMap alley = {
    {
        {-35, 0, -35}, {-35, 0, -4.5f}, {-35, 0, 35}, {-6, 0, 35},          // 0-3 ring: SW, west alley, NW, north alley
        {35, 0, 35}, {35, 0, 5}, {35, 0, -35}, {-0.5f, 0, -35},            // 4-7 ring: NE, east alley, SE, south alley
        {-13, 0, -4.5f}, {-10, 0, -5}, {-3, 0, 0.5f}, {-0.5f, 0, -12},      // 8-11 west alley mouth, courtyard W, C, S
        {-6, 0, 8}, {6.2f, 0, 5}, {6.3f, 0, -3.2f},                        // 12-14 courtyard N, E, before the shop door
        {-5.5f, 0, 20}, {-0.5f, 0, -24}, {12, 0, 5}, {30, 0, 5.5f},        // 15-18 north alley, south alley, east alley
        {9.6f, 0, -3.2f}, {12, 0, -2.5f}, {12, 0, 1.8f}, {13.25f, 0, 1.8f}, // 19-22 shop: door, floor, by the ramp
        {13.25f, 3.5f, -7}, {11, 3.5f, -9},                                // 23-24 shop upper floor
        {-0.3f, 0, 9.25f}, {7, 3, 9.25f}, {7, 3, 7.75f}, {-1, 6, 7.75f},   // 25-28 fire escape to the balcony
    },
    {
        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0},
        {1, 8}, {8, 9}, {9, 10}, {9, 11}, {10, 11}, {10, 12}, {10, 13}, {11, 14}, {13, 14}, {12, 13},
        {12, 15}, {15, 3}, {11, 16}, {16, 7}, {13, 17}, {17, 18}, {18, 5},
        {14, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24},
        {12, 25}, {10, 25}, {25, 26}, {26, 27}, {27, 28},
    },
};

// TRAINING YARD (map0): the firing line, the three lanes of the range, the
// obstacle course with its tower, the hut.
const NavMap yard = {
    {
        {-4.5f, 0, 0}, {11.7f, 0, 0.5f}, {11.7f, 0, 4.2f}, {2.5f, 0, 4.2f},   // 0-3 start, east gap, front corridor
        {-4.5f, 0, 4.2f}, {-13, 0, 4.2f}, {-20.2f, 0, 4.2f}, {-20.2f, 0, 0.5f}, // 4-7 front corridor, west gap
        {-13, 0, 14}, {-13, 0, 26}, {-7.5f, 0, 14}, {-7.5f, 0, 26},           // 8-11 west and middle lanes
        {2.5f, 0, 14}, {2.5f, 0, 26},                                          // 12-13 east lane
        {-1.5f, 0, -8.5f}, {-12, 0, -8.5f}, {-1.5f, 0, -14}, {2.5f, 1.4f, -14}, // 14-17 course: before it, ramp
        {6.5f, 3, -14}, {12, 0, -8.5f}, {19.8f, 0, -13}, {19.8f, 0, -18.5f},  // 18-21 tower, hut door, in the hut
        {-2.1f, 0.9f, 2.5f}, {-2.1f, 0, 1.0f},                                 // 22-23 the grenade on the table
    },
    {
        {0, 1}, {0, 7}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7},
        {5, 8}, {8, 9}, {4, 10}, {10, 11}, {3, 12}, {12, 13}, {9, 11}, {11, 13},
        {0, 14}, {14, 15}, {14, 16}, {16, 17}, {17, 18}, {14, 19}, {19, 20}, {20, 21}, {1, 19},
        {0, 23},
    },
};

// DEPOT (the sample add-on): the yard inside the gate, the loading platform,
// the fuel tank, the containers, the shed.
const NavMap depot = {
    {
        {0, 0, -19}, {2, 0, -16}, {3, 0, -4}, {0, 0, 4},          // 0-3 gate, yard
        {-6, 0, 6}, {-4, 0, 14}, {3, 0, 11}, {8, 0, 11},          // 4-7 by the containers, north, shed door
        {11, 0, 12}, {-5, 0, -14}, {-10, 1.2f, -14},              // 8-10 in the shed, platform ramp, platform
        {19, 0, -3}, {19, 0, -19},                                // 11-12 east of the tank
    },
    {
        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {3, 6}, {5, 6}, {6, 7}, {7, 8},
        {1, 9}, {0, 9}, {9, 10}, {2, 11}, {11, 12}, {12, 1},
    },
};

class Routes : public RouteSuite {};

TEST_F(Routes, TrainingYardIsWonByShootingEveryTarget) {
    ASSERT_TRUE(StartMission(0, "", 1));
    Plan plan{&yard, {{GoalKind::KillAll, 0}}, true, 9.0f, 7.0f};
    const Outcome o = Play(plan, 9000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 10) << o.log;
}

TEST_F(Routes, TrainingYardIsLostToOwnGrenade) {
    ASSERT_TRUE(StartMission(0, "", 1));
    Plan plan{&yard, {{GoalKind::ReachNode, 23}, {GoalKind::GrenadeAtFeet, 22}}, true, 0.0f, 0.0f};
    const Outcome o = Play(plan, 2000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
    EXPECT_GE(o.kills, 1) << "a grenade's victims count, the thrower too\n" << o.log;
}

TEST_F(Routes, AlleyTargetIsWonByKillingTheBoss) {
    ASSERT_TRUE(StartMission(27, "", 1));
    Plan plan{&alley, {{GoalKind::KillType, 42}}};
    const Outcome o = Play(plan, 9000);
    Expect(o, 1);
    EXPECT_GE(o.kills, 1) << o.log;
    EXPECT_TRUE(o.wonByChain) << "the boss's chain, not the last enemy's death\n" << o.log;
}

TEST_F(Routes, AlleyTargetIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(27, "", 1));
    Plan plan{&alley, {{GoalKind::KillType, 42}}, false};
    const Outcome o = Play(plan, 9000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(Routes, AlleyNightIsWonByClearingTheGang) {
    ASSERT_TRUE(StartMission(33, "", 1));
    Plan plan{&alley, {{GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 12000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 8) << o.log;
    EXPECT_FALSE(o.wonByChain) << o.log;
}

TEST_F(Routes, AlleyNightIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(33, "", 1));
    Plan plan{&alley, {{GoalKind::KillAll, 0}}, false};
    Expect(Play(plan, 9000), 2);
}

TEST_F(Routes, AlleyNoonIsWonByClearingTheHiredGuns) {
    ASSERT_TRUE(StartMission(44, "", 1));
    Plan plan{&alley, {{GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 12000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 10) << o.log;
}

TEST_F(Routes, AlleyNoonIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(44, "", 1));
    Plan plan{&alley, {{GoalKind::KillAll, 0}}, false};
    Expect(Play(plan, 9000), 2);
}

TEST_F(Routes, DepotIsWonByClearingTheGuards) {
    ASSERT_TRUE(StartMission(-1, "addon/depot.mif", 1));
    Plan plan{&depot, {{GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 12000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 6) << o.log;
}

TEST_F(Routes, DepotIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(-1, "addon/depot.mif", 1));
    Plan plan{&depot, {{GoalKind::KillAll, 0}}, false};
    Expect(Play(plan, 9000), 2);
}

// Behind the credits the opening's demo is a fight: humans leave their paths,
// shoot and die.
TEST(OpeningDemo, HumansFightAndDie) {
    const std::string folder = MakeTempFolder("opening");
    for (const char* name : {"data", "mods", "addon"})
        std::filesystem::create_directory_symlink(std::string(TORVANE_GAME_DIR) + "/" + name, folder + "/" + name);
    WriteWholeFile(folder + "/config.dat", DefaultConfigBytes());
    const ProgramResult r = RunInFolder(folder, std::string(TORVANE_GAME_DIR) +
                                                    "/torvane --headless --seed 3 --frames 400 --trace trace.jsonl");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::istringstream lines(ReadWholeFile(folder + "/trace.jsonl"));
    int fighting = 0, dead = 0, frames = 0;
    for (std::string line; std::getline(lines, line); frames++) {
        const nlohmann::json state = nlohmann::json::parse(line);
        EXPECT_EQ(state["screenState"], 0);
        for (const auto& h : state["humans"]) {
            fighting += h["aiMode"] >= 2;
            dead += h["state"] == 1;
        }
    }
    EXPECT_EQ(frames, 400);
    EXPECT_GT(fighting, 0);
    EXPECT_GT(dead, 0);
}

}  // namespace
