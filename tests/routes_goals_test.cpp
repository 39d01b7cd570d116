// Missions of the data set won and lost through the player's keys and mouse,
// from a fixed seed, on waypoint graphs drawn over their maps: a mission
// nobody can win is a defect of the data set.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/route_checks.h"
#include "support/route_driver.h"

using namespace route;

namespace {

// URBAN (map8): the crossing, the four streets, the pavements at their corners
// (no walk through the newspaper stand), the shop door, the outside stair to
// the apartment roof, the park.
const NavMap map8 = {
    {
        {0, 0, 0}, {0, 0, 12}, {0, 0, 24}, {0, 0, 34}, {-7, 0.15f, 20}, {-8, 0.15f, 8},  // 0-5
        {12, 0, 0}, {21, 0, -1.5f}, {34, 0, 0}, {-12, 0, 0}, {-22, 0, 0.5f}, {-34, 0, 0},  // 6-11
        {1, 0, -13}, {0, 0, -24}, {0, 0, -34}, {8, 0.15f, 8}, {11.1f, 0.15f, 10}, {11.1f, 8, 29},  // 12-17
        {14, 8, 29}, {14, 8, 20}, {24, 8, 20}, {-8, 0.15f, -8}, {-16, 0.3f, -14}, {-30, 0.3f, -14},  // 18-23
        {-30, 0.3f, -30}, {-14, 0.3f, -30}, {8, 0.15f, -8}, {8, 0.15f, -18}, {-7.5f, 0.15f, 25.5f}, {-7.5f, 0.15f, 17},  // 24-29
        {5, 0, 20.5f}, {-32.5f, 0.3f, -32.5f}, {-33, 0, 2.5f}, {-7.5f, 0.15f, 31.5f},  // 30-33
    },
    {
        {3, 2}, {2, 1}, {1, 0}, {0, 12}, {12, 13}, {13, 14}, {0, 6}, {6, 7}, {7, 8}, {0, 9}, {9, 10}, {10, 11},
        {4, 2}, {4, 1}, {5, 1}, {5, 0}, {5, 9}, {1, 15}, {15, 0}, {15, 6}, {15, 16}, {16, 17}, {17, 18},
        {18, 19}, {19, 20}, {18, 20}, {0, 21}, {21, 9}, {21, 12}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 22}, {0, 26},
        {26, 6}, {26, 12}, {26, 27}, {27, 13}, {4, 28}, {28, 2}, {29, 4}, {29, 1}, {30, 1}, {30, 2}, {24, 31},
        {11, 32}, {10, 32},
    },
};

// WAREHOUSE AREA (map7): the east lane, the office hut, the yard, the container
// rows and the steps up them, the warehouse doors, aisles, catwalk stairs and
// catwalk, the loading dock and its ramp, the gate and the lone container.
const NavMap map7 = {
    {
        {35, 0, 15}, {35, 0, -20}, {35, 0, 30}, {26, 0, 16}, {18, 0, 24}, {20, 0, 12},  // 0-5
        {10, 0, 10}, {1, 0, 12}, {-6, 0, 10}, {-9.5f, 0, 5}, {-14, 0, 5}, {-9.5f, 0, -8},  // 6-11
        {-15, 0, -8}, {-15.8f, 0, 4.5f}, {-15.8f, 3.3f, 13}, {-24, 3.3f, 13}, {-30, 3.3f, 13}, {-20.9f, 0, 0},  // 12-17
        {-20.9f, 0, -12.5f}, {-25.9f, 0, 0}, {-30.5f, 0, 0}, {-20.9f, 0, 8}, {-34, 0, -34}, {-7, 0, -27.5f},  // 18-23
        {-4, 0, -19}, {3, 0, -19}, {9, 0, -2}, {13.5f, 0, -2}, {13.5f, 1.2f, -8}, {13.5f, 1.2f, -18},  // 24-29
        {5, 0, -10}, {0, 0, 0}, {-10, 0, -20}, {35, 0, -34}, {35, 0, 5}, {10, 0, -34},  // 30-35
        {1, 0, 23}, {-8, 0, 30}, {10, 0, 32}, {21.5f, 0, 18}, {35.5f, 0, 8}, {14, 1.2f, -14},  // 36-41
        {-12, 0, 27.2f}, {-5, 2.6f, 27.2f}, {-15, 0, -12.5f}, {-25.9f, 0, -12.5f}, {-30.5f, 0, -12.5f}, {-25.9f, 0, 12.5f},  // 42-47
        {-30.5f, 0, 12.5f}, {-20.9f, 0, 12.5f}, {-19.5f, 0, 5},  // 48-50
    },
    {
        {0, 2}, {0, 3}, {0, 34}, {34, 1}, {1, 33}, {33, 35}, {3, 4}, {3, 5}, {4, 38}, {2, 38}, {5, 6}, {6, 7},
        {7, 8}, {8, 9}, {9, 10}, {10, 13}, {13, 14}, {14, 15}, {15, 16}, {9, 11}, {11, 12}, {18, 17}, {17, 21}, {22, 23},
        {23, 24}, {24, 25}, {22, 32}, {32, 24}, {32, 11}, {25, 30}, {30, 31}, {31, 26}, {26, 27}, {27, 28}, {28, 29}, {25, 35},
        {35, 29}, {31, 7}, {31, 8}, {31, 11}, {6, 26}, {5, 34}, {7, 36}, {36, 37}, {36, 38}, {37, 8}, {30, 11}, {39, 3},
        {39, 4}, {39, 5}, {40, 34}, {40, 0}, {41, 28}, {41, 29}, {37, 42}, {42, 43}, {42, 8}, {12, 44}, {44, 18}, {18, 45},
        {45, 46}, {45, 19}, {46, 20}, {21, 49}, {49, 47}, {47, 48}, {47, 19}, {48, 20}, {10, 50}, {50, 21}, {50, 17}, {50, 13},
    },
};

// UNDERGROUND (map5): the central room and its four doorways, the ring
// corridor and its openings, the outer rooms, the pump room with its stairs in
// the west and its ramp in the east.
const NavMap map5 = {
    {
        {0, 0, 4}, {-4.5f, 0, 0}, {4.5f, 0, 0}, {0, 0, -4.5f}, {0, 0, 8}, {-10, 0, 0},  // 0-5
        {10, 0, 0}, {0, 0, -10}, {-12, 0, 12}, {12, 0, 12}, {12, 0, -12}, {-12, 0, -12},  // 6-11
        {0, 0, 12}, {-9.5f, 0, 16}, {8.5f, 0, 16}, {0, 0, -16}, {-16, 0, 7}, {16, 0, -7},  // 12-17
        {-16, 0, 16}, {-16, 0, -16}, {16, 0, -16}, {-6.8f, 0, -15}, {-6.8f, -1.5f, -21.5f}, {-20, 0, -20},  // 18-23
        {5, 0, -20}, {-0.5f, -1.5f, -20}, {-3.5f, -1.5f, -20.2f}, {-20, 0, 0}, {20, 0, 0}, {0, 0, 20},  // 24-29
        {-20, 0, -20}, {14, 0, -21}, {-4.5f, 0, -4.5f}, {4.5f, 0, -4.5f}, {-9.5f, 0, 12}, {8.5f, 0, 12},  // 30-35
        {-12, 0, 7}, {12, 0, -7}, {16, 0, 16}, {-1, -1.5f, -22.5f}, {16, 0, 21}, {-21, 0, -21},  // 36-41
        {3, 0, -15},  // 42-42
    },
    {
        {0, 1}, {0, 2}, {1, 32}, {32, 3}, {2, 33}, {33, 3}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 12}, {12, 8},
        {12, 9}, {8, 5}, {5, 11}, {9, 6}, {6, 10}, {11, 7}, {7, 10}, {4, 8}, {34, 13}, {34, 8}, {34, 12}, {35, 14},
        {35, 9}, {35, 12}, {7, 15}, {36, 16}, {36, 8}, {36, 5}, {37, 17}, {37, 10}, {37, 6}, {13, 29}, {14, 29}, {13, 18},
        {18, 16}, {16, 27}, {27, 19}, {19, 30}, {19, 21}, {21, 15}, {15, 24}, {24, 20}, {20, 17}, {17, 28}, {28, 38}, {38, 14},
        {21, 22}, {24, 25}, {25, 26}, {22, 26}, {26, 39}, {25, 39}, {40, 38}, {41, 30}, {24, 31}, {31, 20}, {42, 15}, {42, 24},
        {42, 7},
    },
};

// DESERT TOWN (map3): the tall house roof, its ramps over the annex, the south
// street, the market square, the tea house arcade and its outside stairs, the
// merchant's house with its front and side doors, ramps, upper floor and roof.
const NavMap map3 = {
    {
        {-20, 6, -20}, {-18.5f, 6, -18.5f}, {-17.5f, 6, -22.2f}, {-11, 3, -22.2f}, {-9.5f, 3, -24.7f}, {-3, 0.03f, -24.7f},  // 0-5
        {0, 0.03f, -20}, {0, 0.05f, -9}, {-9, 0.05f, 0}, {9, 0.05f, 0}, {0, 0.05f, 9}, {10, 0.05f, 9.5f},  // 6-11
        {16, 0.04f, 9.5f}, {-8.3f, 0.05f, 12.5f}, {-8.3f, 0, 15.5f}, {-10.5f, 0, 15.2f}, {-10.5f, 3.5f, 22.7f}, {-8, 3.5f, 22.7f},  // 12-17
        {-6.5f, 3.5f, 16}, {-5.5f, 3.5f, 22.8f}, {-5.5f, 7, 15.2f}, {-8, 7, 15.2f}, {-10, 7, 22.5f}, {-10.5f, 7, 18},  // 18-23
        {-6.5f, 0, 21.2f}, {-2, 0.03f, 21.2f}, {0, 0.03f, 30}, {0, 0.03f, 14}, {-8, 3.5f, 19}, {0, 0.03f, -38},  // 24-29
        {25, 0.03f, 0}, {38, 0.03f, 0}, {12.5f, 0, 4.1f}, {23, 3, 4.1f}, {23, 3, 8}, {-13, 3, -25},  // 30-35
    },
    {
        {0, 1}, {0, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {7, 9}, {8, 10}, {9, 10}, {10, 11},
        {11, 12}, {10, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 28}, {28, 18}, {17, 19}, {19, 20}, {20, 21}, {21, 23},
        {23, 22}, {14, 24}, {24, 25}, {25, 26}, {25, 27}, {27, 10}, {6, 29}, {9, 30}, {30, 31}, {9, 32}, {32, 33}, {33, 34},
        {3, 35}, {4, 35},
    },
};

// SNOW BASE (map2): the radio mast and shack, the gap in the fence, the huts
// and the back of hut 3, the radio shack through its door, the hangar front and
// its stairs to the catwalk, the terrace ramp.
const NavMap map2 = {
    {
        {3, 0, -9.5f}, {-1.5f, 0, -9}, {0, 0, 0}, {10, 0, -10}, {-6, 0, -12}, {-6, 0, -8},  // 0-5
        {-6, 0, -18}, {-6, 0, -28}, {-12, 0, 0}, {-26, 0, 0}, {-26, 0, -10}, {-3, 0, 11},  // 6-11
        {8, 0, 6}, {18, 0, 6}, {16, 0, 15}, {11.8f, 0, 13}, {11.8f, 2.7f, 23}, {18, 2.7f, 23.5f},  // 12-17
        {-13, 0, -29}, {-23, 2.5f, -29}, {-26, 2.5f, -28}, {20, 0, -10}, {20, 0, -25},  // 18-22
        {-8.5f, 0, 13}, {-8.5f, 0, 20.5f}, {-4, 0, 19}, {6.9f, 0, -4.6f}, {6.9f, 0, -1.3f},  // 23-27
    },
    {
        {0, 1}, {0, 3}, {0, 5}, {1, 5}, {5, 2}, {2, 8}, {8, 9}, {9, 10}, {5, 6}, {6, 7}, {6, 18}, {18, 19},
        {19, 20}, {7, 18}, {2, 11}, {2, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {3, 21}, {21, 22}, {3, 12},
        {21, 13}, {8, 11}, {8, 5}, {0, 2}, {11, 23}, {8, 23}, {23, 24}, {24, 25}, {26, 27}, {27, 2}, {27, 12},
    },
};

// SUBWAY STATION (map6): the west tunnel, the steps up to the south platform,
// the tracks between the pillars, the steps up to the north platform, a door of
// the train, the escalator and the stairs to the ticket hall.
const NavMap map6 = {
    {
        {-40, -1.2f, -5.25f}, {-32.5f, -1.2f, -5}, {-32.5f, 0, -8.5f}, {-34, 0, -11}, {-19, 0, -8.5f}, {-5, 0, -8.5f},  // 0-5
        {9, 0, -8.5f}, {-3, -1.2f, -5}, {-3, -1.2f, 0}, {-6.5f, -1.2f, 5.2f}, {-6.5f, 0, 8.5f}, {-21, 0, 8.5f},  // 6-11
        {-21, 0, 7.5f}, {-21, 0, 5.4f}, {13, 0, 8.5f}, {14, 0, 11.2f}, {22.5f, 4.2f, 11.2f}, {24, 4.2f, 3},  // 12-17
        {30.3f, 4.2f, 3}, {11, 0, -11.2f}, {23, 4.2f, -11.2f}, {24, 4.2f, -2},  // 18-21
    },
    {
        {0, 1}, {1, 2}, {2, 3}, {2, 4}, {4, 5}, {5, 6}, {6, 19}, {19, 20}, {20, 21}, {21, 17}, {17, 16}, {17, 18},
        {16, 15}, {15, 14}, {14, 10}, {10, 11}, {11, 12}, {12, 13}, {5, 7}, {1, 7}, {7, 8}, {8, 9}, {9, 10},
    },
};

// BUILDING (map1): the first-floor corridor, its south-west and south-east
// offices, the west hall and the west stairs down to the lobby, the lobby and
// its corridor wall, the forecourt, the back lot, the back door and its ramp,
// the storeroom, the east hall, the north-east stairs to both floors, the
// second floor and the meeting room.
const NavMap map1 = {
    {
        {-4.5f, 4.1f, -2.5f}, {-7.3f, 4.1f, -2.5f}, {-7.3f, 4.1f, 0.2f}, {-13.3f, 4.1f, 0.2f}, {-13.3f, 4.1f, -5.5f}, {-13.3f, 2.35f, -10.6f},  // 0-5
        {-16.3f, 0.6f, -5.5f}, {0, 4.1f, 0.2f}, {14, 4.1f, 0.2f}, {-7.5f, 4.1f, -5.5f}, {4.7f, 4.1f, 0.2f}, {4.7f, 4.1f, -3},  // 6-11
        {-13.3f, 4.1f, 8}, {-8, 0.6f, -3}, {0, 0.6f, -9}, {0, 0.05f, -16}, {0, 0.05f, -24}, {9.5f, 0.6f, 10},  // 12-17
        {9.5f, 0, 15.5f}, {5, 0, 19}, {-8.3f, 0.6f, 0}, {-8.3f, 0.6f, 4}, {6.7f, 0.6f, 0}, {6.7f, 0.6f, 4},  // 18-23
        {-16.3f, 2.35f, -10.6f}, {7, 0.6f, -4}, {-13.3f, 0.6f, 0.2f}, {-10, 0.6f, 0.2f}, {25, 0, 21}, {16, 0, 14.5f},  // 24-29
        {4, 0.6f, 9.5f}, {14, 0.6f, 0}, {16.3f, 0.6f, 5.5f}, {16.3f, 2.35f, 10.6f}, {13.3f, 2.35f, 10.6f}, {13.3f, 4.1f, 5.5f},  // 30-35
        {16.3f, 4.1f, 5.5f}, {16.3f, 5.85f, 10.6f}, {13.3f, 5.85f, 10.6f}, {13.3f, 7.6f, 5.5f}, {14, 7.6f, 0.2f}, {15, 7.6f, -6},  // 36-41
        {5, 7.6f, 0.2f}, {-5.3f, 7.6f, 2.5f}, {-5.3f, 7.6f, 5.5f}, {-10.5f, 7.6f, 10.5f}, {-10.5f, 7.6f, 5.5f}, {-3.5f, 7.6f, 0.5f},  // 42-47
    },
    {
        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 24}, {24, 6}, {13, 14}, {14, 15}, {15, 16}, {13, 20}, {20, 21},
        {2, 7}, {7, 10}, {10, 11}, {7, 8}, {3, 12}, {0, 9}, {14, 25}, {25, 22}, {22, 23}, {23, 17}, {17, 18}, {18, 19},
        {6, 26}, {26, 27}, {27, 13}, {27, 20}, {28, 29}, {29, 18}, {18, 17}, {17, 30}, {17, 23}, {30, 23}, {23, 22}, {22, 31},
        {31, 32}, {32, 33}, {33, 34}, {34, 35}, {35, 36}, {36, 37}, {37, 38}, {38, 39}, {39, 40}, {40, 41}, {40, 42}, {42, 47},
        {47, 43}, {43, 44}, {44, 46}, {46, 45}, {35, 8},
    },
};

struct Route {
    int row;
    const NavMap* map;
    std::vector<Goal> goals;
    uint32_t seed;
    int frames;
    bool shoot = true;  // false: the trigger is never pulled
};

constexpr Goal KillAll{GoalKind::KillAll, 0};
constexpr Goal Reach(int node) { return {GoalKind::ReachNode, node}; }
constexpr Goal Kill(int type) { return {GoalKind::KillType, type}; }
constexpr Goal Take(int node) { return {GoalKind::PickUp, node}; }
constexpr Goal Lob(int type) { return {GoalKind::GrenadeAt, type}; }
constexpr Goal Hold(int node, int frames) { return {GoalKind::HoldNode, node, frames}; }

class RoutesGoals : public RouteSuite {
protected:
    // The result, on the result screen, and back to the list.
    static Outcome Expect(const Route& r, int result) {
        EXPECT_TRUE(StartMission(r.row, "", r.seed));
        const Plan plan{r.map, r.goals, r.shoot};
        const Outcome o = Play(plan, r.frames);
        EXPECT_EQ(o.result, result) << o.log;
        EXPECT_TRUE(o.resultScreen) << o.log;
        EXPECT_TRUE(o.backToList) << o.log;
        EXPECT_EQ(o.missionFrames, o.resultFrame) << o.log;
        if (!r.shoot) {
            EXPECT_EQ(o.roundsFired, 0) << o.log;
        }
        return o;
    }
};

// A friend to keep alive: won by killing every enemy, lost when the trigger is
// never pulled and the gang comes for the player and the friend.
TEST_F(RoutesGoals, UrbanShopkeeperIsDefendedFromTheNorthStreet) {
    EXPECT_EQ(Expect({13, &map8, {Reach(2), KillAll}, 5, 6000}, 1).kills, 5);
}

TEST_F(RoutesGoals, UrbanShopkeeperIsLostWhenThePlayerNeverShoots) {
    Expect({13, &map8, {KillAll}, 1, 6000, false}, 2);
}

TEST_F(RoutesGoals, UrbanInformantIsBroughtThroughTheNorthStreet) {
    EXPECT_EQ(Expect({15, &map8, {Reach(2), KillAll}, 2, 6000}, 1).kills, 8);
}

TEST_F(RoutesGoals, UrbanInformantIsLostWhenThePlayerNeverShoots) {
    Expect({15, &map8, {KillAll}, 1, 6000, false}, 2);
}

// A target to kill: won by hunting it down (its chain wins), lost when the
// trigger is never pulled.
TEST_F(RoutesGoals, WarehouseSmugglerIsHuntedOnTheCatwalk) {
    EXPECT_TRUE(Expect({16, &map7, {Kill(34)}, 2, 6000}, 1).wonByChain);
}

TEST_F(RoutesGoals, WarehouseSmugglerIsLostWhenThePlayerNeverShoots) {
    Expect({16, &map7, {Kill(34)}, 1, 6000, false}, 2);
}

TEST_F(RoutesGoals, UrbanArmsDealerIsHuntedAtTheBusStop) {
    EXPECT_TRUE(Expect({26, &map8, {Kill(12)}, 1, 6000}, 1).wonByChain);
}

TEST_F(RoutesGoals, UrbanArmsDealerIsLostWhenThePlayerNeverShoots) {
    Expect({26, &map8, {Kill(12)}, 1, 6000, false}, 2);
}

TEST_F(RoutesGoals, UrbanRoofSniperIsHuntedUpTheOutsideStair) {
    EXPECT_TRUE(Expect({30, &map8, {Kill(4)}, 3, 6000}, 1).wonByChain);
}

TEST_F(RoutesGoals, UrbanRoofSniperIsLostWhenThePlayerNeverShoots) {
    Expect({30, &map8, {Kill(4)}, 1, 6000, false}, 2);
}

// The robot faces the south street: the grenades by the start, the north
// street cleared, then grenades lobbed at its back.
TEST_F(RoutesGoals, UrbanRobotIsBlownUpFromBehind) {
    EXPECT_TRUE(Expect({53, &map8, {Take(33), Lob(10)}, 1, 6000}, 1).wonByChain);
}

TEST_F(RoutesGoals, UrbanRobotIsLostWhenThePlayerNeverShoots) {
    Expect({53, &map8, {Take(33), Lob(10)}, 1, 6000, false}, 2);
}

TEST_F(RoutesGoals, UrbanCommanderIsAmbushedOnHisRound) {
    EXPECT_TRUE(Expect({38, &map8, {Kill(39)}, 1, 6000}, 1).wonByChain);
}

TEST_F(RoutesGoals, UrbanCommanderIsLostWhenThePlayerNeverShoots) {
    Expect({38, &map8, {Kill(39)}, 1, 6000, false}, 2);
}

// The engineer in the pump room: the M4, the top of the pump room stairs, then
// every zombie.
TEST_F(RoutesGoals, UndergroundEngineerIsDefendedFromTheStairs) {
    Expect({23, &map5, {Reach(42), Reach(21), KillAll}, 1, 6000}, 1);
}

TEST_F(RoutesGoals, UndergroundEngineerIsLostWhenThePlayerNeverShoots) {
    Expect({23, &map5, {KillAll}, 1, 6000, false}, 2);
}

// Zombies and deserters: won by clearing the bunker round the ring.
TEST_F(RoutesGoals, UndergroundBunkerIsClearedRoundTheRing) {
    EXPECT_EQ(Expect({54, &map5, {KillAll}, 1, 6000}, 1).kills, 15);
}

TEST_F(RoutesGoals, UndergroundBunkerIsLostWhenThePlayerNeverShoots) {
    Expect({54, &map5, {KillAll}, 1, 6000, false}, 2);
}

TEST_F(RoutesGoals, DesertTownCommanderIsHuntedFromTheTallHouse) {
    EXPECT_TRUE(Expect({21, &map3, {Kill(39)}, 6, 6000}, 1).wonByChain);
}

TEST_F(RoutesGoals, DesertTownCommanderIsLostWhenThePlayerNeverShoots) {
    Expect({21, &map3, {Kill(39)}, 1, 6000, false}, 2);
}

// The doctor upstairs in the merchant's house: the top of the ramp, then every
// attacker.
TEST_F(RoutesGoals, DesertTownDoctorIsDefendedFromTheRampTop) {
    EXPECT_EQ(Expect({46, &map3, {Reach(16), KillAll}, 1, 6000}, 1).kills, 14);
}

TEST_F(RoutesGoals, DesertTownDoctorIsLostWhenThePlayerNeverShoots) {
    Expect({46, &map3, {KillAll}, 1, 6000, false}, 2);
}

// The agent on the loading dock: the M4 and the grenades at the gate, then every
// crewman.
TEST_F(RoutesGoals, WarehouseAgentIsDefendedFromTheGate) {
    Expect({29, &map7, {Reach(22), KillAll}, 3, 6000}, 1);
}

TEST_F(RoutesGoals, WarehouseAgentIsLostWhenThePlayerNeverShoots) {
    Expect({29, &map7, {KillAll}, 1, 6000, false}, 2);
}

// The radio operator in the shack: hold its door while the raiders come group
// by group, then hunt the rest.
TEST_F(RoutesGoals, SnowBaseOperatorIsDefendedFromTheShack) {
    Expect({41, &map2, {Hold(26, 900), KillAll}, 11, 6000}, 1);
}

TEST_F(RoutesGoals, SnowBaseOperatorIsLostWhenThePlayerNeverShoots) {
    Expect({41, &map2, {KillAll}, 1, 6000, false}, 2);
}

// The worker hidden on the catwalk: the M4 at the north end of the lane, then
// every soldier.
TEST_F(RoutesGoals, WarehouseWorkerIsDefendedAcrossTheYard) {
    Expect({36, &map7, {Reach(40), KillAll}, 2, 6000}, 1);
}

TEST_F(RoutesGoals, WarehouseWorkerIsLostWhenThePlayerNeverShoots) {
    Expect({36, &map7, {KillAll}, 1, 6000, false}, 2);
}

TEST_F(RoutesGoals, SubwayCourierIsHuntedFromTheWestTunnel) {
    EXPECT_TRUE(Expect({28, &map6, {Kill(7)}, 1, 6000}, 1).wonByChain);
}

TEST_F(RoutesGoals, SubwayCourierIsLostWhenThePlayerNeverShoots) {
    Expect({28, &map6, {Kill(7)}, 1, 6000, false}, 2);
}

// The witness in the first-floor office: the top of the west stairs, then every
// attacker, the roof and the car park included.
TEST_F(RoutesGoals, BuildingWitnessIsDefendedFromTheWestStairs) {
    EXPECT_EQ(Expect({48, &map1, {Reach(4), KillAll}, 2, 6000}, 1).kills, 13);
}

TEST_F(RoutesGoals, BuildingWitnessIsLostWhenThePlayerNeverShoots) {
    Expect({48, &map1, {KillAll}, 1, 6000, false}, 2);
}

// The arms dealer in the second-floor meeting room: in by the back door, the M4
// in the storeroom, the east hall, the north-east stairs, then the dealer.
TEST_F(RoutesGoals, BuildingArmsDealerIsHuntedUpTheNorthEastStairs) {
    EXPECT_TRUE(Expect({42, &map1, {Reach(17), Reach(30), Reach(31), Reach(39), Kill(34)}, 1, 6000}, 1).wonByChain);
}

TEST_F(RoutesGoals, BuildingArmsDealerIsLostWhenThePlayerNeverShoots) {
    Expect({42, &map1, {Kill(34)}, 1, 6000, false}, 2);
}

}  // namespace
