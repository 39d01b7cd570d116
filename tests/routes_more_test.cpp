// More missions of the data set played through the player's keys and mouse,
// from a fixed seed: for each, one route wins it and one loses it, and both
// end on the result screen and go back to the list.
#include <gtest/gtest.h>

#include <string>

#include "support/route_checks.h"
#include "support/route_driver.h"

using namespace route;

namespace {

// UNDERGROUND (map5): the central room and its four doors, the ring corridor,
// the outer rooms behind its doors, the sunken pump room by its stairs and ramp.
const NavMap underground = {
    {
        {0, 0, 2}, {0, 0, 5}, {0, 0, 8}, {0, 0, 12},                        // 0-3 start, north door, ring north
        {-12, 0, 12}, {12, 0, 12}, {12, 0, -12}, {-12, 0, -12},             // 4-7 ring corners NW, NE, SE, SW
        {-9.5f, 0, 12}, {-9.5f, 0, 16.5f}, {-16, 0, 21}, {-20, 0, 21},      // 8-11 north-west door, room
        {8.5f, 0, 12}, {8.5f, 0, 16.5f}, {16, 0, 20},                       // 12-14 north-east door, room
        {0, 0, -4.5f}, {0, 0, -8}, {0, 0, -12}, {0, 0, -15.2f},             // 15-18 south door, ring south, outside
        {-6.75f, 0, -15.2f}, {-6.75f, -1.5f, -21}, {-1.5f, -1.5f, -20.2f},  // 19-21 pump room stairs, floor
        {6, 0, -15.2f}, {6, 0, -20}, {-0.5f, -1.5f, -20.25f},               // 22-24 pump room ramp
        {4.5f, 0, 0}, {8, 0, 0}, {12, 0, 0}, {12, 0, -7}, {16.5f, 0, -7},   // 25-29 east door, ring east, east room door
        {20, 0, 0}, {-4.5f, 0, 0}, {-8, 0, 0}, {-12, 0, 0}, {-12, 0, 7},    // 30-34 east room, west door, ring west
        {-16.5f, 0, 7}, {-20, 0, 7}, {-2, 0, 5}, {2, 0, 5},                 // 35-38 west room; the MP5, the grenades
        {-16.5f, 0, -15.2f}, {16.5f, 0, -15.2f}, {16.5f, 0, 16.5f},         // 39-41 outer corridor SW, SE, NE
        {-16.5f, 0, 16.5f}, {-21, 0, -21}, {21, 0, 19}, {-21, 0, -7},       // 42-45 NW; SW room, NE room, lockers
        {-1.5f, -1.5f, -23.3f}, {-6.5f, -1.5f, -22.5f},                     // 46-47 the M4 in the pump room, start
    },
    {
        {0, 1}, {1, 2}, {2, 3}, {3, 8}, {8, 4}, {3, 12}, {12, 5}, {8, 9}, {9, 10}, {10, 11}, {12, 13}, {13, 14},
        {0, 15}, {15, 16}, {16, 17}, {17, 7}, {17, 6}, {17, 18}, {18, 19}, {19, 20}, {20, 21}, {18, 22},
        {22, 23}, {23, 24}, {24, 21}, {0, 25}, {25, 26}, {26, 27}, {27, 5}, {27, 28}, {28, 6}, {28, 29},
        {29, 30}, {0, 31}, {31, 32}, {32, 33}, {33, 34}, {34, 4}, {33, 7}, {34, 35}, {35, 36}, {1, 37}, {1, 38},
        {0, 37}, {0, 38}, {39, 19}, {22, 40}, {40, 29}, {29, 41}, {41, 13}, {13, 9}, {9, 42}, {42, 35},
        {35, 39}, {39, 43}, {35, 45}, {41, 44}, {47, 20}, {21, 46},
    },
};

// BUILDING (map1): the forecourt, the steps and the lobby, the ground
// corridor, the west stairwell's flights and landings up to the roof, the
// first-floor corridor and its offices, the open plan and the meeting room.
const NavMap building = {
    {
        {-10, 0.05f, -18}, {0, 0.05f, -16}, {0, 0.6f, -10}, {-10, 0.6f, -3},            // 0-3 forecourt, steps, lobby
        {-13.5f, 0.6f, 0.2f}, {0, 0.6f, -3}, {10, 0.6f, -3}, {14, 0.6f, 0.2f},          // 4-7 ground corridor, lobby east
        {-16.3f, 0.6f, -4.5f}, {-16.3f, 2.35f, -10.6f}, {-13.3f, 2.35f, -10.6f},        // 8-10 flight 1, landing 1
        {-13.3f, 4.1f, -5.5f}, {-14, 4.1f, 0.2f}, {-15, 4.1f, 5},                       // 11-13 first floor: west hall
        {-10, 4.1f, 0.2f}, {4.7f, 4.1f, 0.2f}, {4.7f, 4.1f, -3}, {10, 4.1f, -10},       // 14-17 corridor, office
        {-16.3f, 4.1f, -4.5f}, {-16.3f, 5.85f, -10.6f}, {-13.3f, 5.85f, -10.6f},        // 18-20 flight 3, landing 2
        {-13.3f, 7.6f, -5.5f}, {-14, 7.6f, 0.2f}, {-10, 7.6f, 0.2f}, {-5.3f, 7.6f, 2},  // 21-24 second floor
        {-5.3f, 7.6f, 6}, {0, 7.6f, -2}, {10.5f, 7.6f, -2}, {10.5f, 7.6f, -10.5f},      // 25-28 meeting room, open plan
        {-16.3f, 7.6f, -4.5f}, {-16.3f, 9.35f, -10.6f}, {-13.3f, 9.35f, -10.6f},        // 29-31 flight 5, landing 3
        {-13.3f, 11.1f, -5.5f}, {-13.3f, 11.1f, 0}, {0, 11.1f, 0}, {12, 11.1f, 2},      // 32-35 roof
        {12, 11.1f, 9}, {-7.3f, 4.1f, -3}, {-10.5f, 7.6f, -10.5f},                      // 36-38 roof, office, open plan
    },
    {
        {0, 1}, {1, 2}, {2, 3}, {2, 5}, {3, 4}, {5, 6}, {6, 7}, {4, 8}, {8, 9}, {9, 10}, {10, 11},
        {11, 12}, {12, 13}, {12, 14}, {14, 15}, {15, 16}, {16, 17}, {14, 37}, {11, 18}, {12, 18}, {18, 19},
        {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {24, 26}, {26, 27}, {27, 28}, {23, 38},
        {38, 26}, {21, 29}, {22, 29}, {29, 30}, {30, 31}, {31, 32}, {32, 33}, {33, 34}, {34, 35}, {35, 36},
    },
};

// SNOW BASE (map2): the field round the huts, the gap in the south fence and
// the ground behind it, the terrace ramp, the hangar, its stairs and catwalk.
const NavMap snowBase = {
    {
        {-26, 0, 26}, {-26, 0, 18}, {-24, 0, 12}, {-26, 0, 0}, {-26, 0, -10},       // 0-4 start, west side
        {-12, 0, 12}, {-12, 0, 2}, {-12, 0, -10}, {-6, 0, -10}, {-6, 0, -16},       // 5-9 field west, fence gap
        {-6, 0, -26}, {10, 0, -16}, {10, 0, -26}, {-14, 0, -29},                    // 10-13 behind the fence
        {-22, 2.5f, -29}, {-27, 2.5f, -28.5f}, {0, 0, 2}, {10, 0, 2}, {10, 0, -10}, // 14-18 terrace, field
        {18, 0, 4}, {18, 0, 12}, {11.8f, 0, 13}, {11.8f, 2.7f, 23}, {18, 2.7f, 23}, // 19-23 hangar, stairs, catwalk
        {4, 0, 12}, {28, 0, -28}, {22, 2.7f, 23.5f}, {20, 0, -10}, {29, 0, -26},   // 24-28 hut 3, SE corner, pilot, M4
    },
    {
        {0, 1}, {1, 2}, {2, 5}, {1, 5}, {2, 3}, {3, 4}, {4, 7}, {3, 6}, {5, 6}, {6, 7}, {7, 8}, {8, 9},
        {9, 10}, {9, 11}, {10, 12}, {11, 12}, {10, 13}, {13, 14}, {14, 15}, {6, 16}, {16, 17}, {17, 18},
        {18, 8}, {17, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {5, 24}, {24, 17}, {24, 16},
        {25, 27}, {27, 19}, {27, 18}, {23, 26}, {25, 28}, {28, 27},
    },
};

// MILITARY BASE (map4): outside the gate, the road, the parade square, the
// lane by the west barracks, the watchtower ramp, the depot between the
// containers, the loading dock by its stairs.
const NavMap militaryBase = {
    {
        {0, 0.03f, -36.5f}, {-2, 0.03f, -37}, {0, 0.03f, -31}, {0, 0.03f, -20},      // 0-3 start, M4, gate, road
        {0, 0.03f, -8}, {-10, 0.03f, -4}, {10, 0.03f, -4}, {10, 0.03f, 12},          // 4-7 road top, square
        {-10, 0.03f, 12}, {-15, 0, -4}, {-15, 0, 20}, {-15, 0, -20},                 // 8-11 square, barracks lane
        {-16, 0.4f, -24.9f}, {-28, 4.3f, -26}, {10, 0, -22}, {14, 0, -19},              // 12-15 tower ramp, depot
        {23, 0, -19}, {23, 0, -29}, {24, 0, -16}, {28, 1.2f, -16}, {30, 1.2f, -15},  // 16-20 containers, dock
        {-33, 0, 33}, {-34, 0, 24}, {-33, 0, -12}, {-33, 0, 10}, {33, 0, 33},        // 21-25 west lane; NE corner
        {34, 0, 31}, {33, 0, 24}, {33, 0, -4}, {30, 0, -5}, {30, 1.2f, -13},         // 26-30 east lane, dock ramp
        {33, 0, -30}, {-28.5f, 4.3f, -27.4f}, {32, 2.6f, -18}, {-0.6f, 1.4f, 4.7f},   // 31-34 depot corner; consoles
        {-28, 0, -26}, {34, 0, -32}, {0, 0.03f, -37}, {-3, 0.03f, 0},                // 35-38 the case, M4, outside, square
        {32, 0, 31}, {-21, 0, -27.5f}, {-26.5f, 4.3f, -24.9f},                        // 39-41 the M1 by the NE corner, tower foot, ramp top
    },
    {
        {0, 1}, {0, 2}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {5, 9},
        {9, 10}, {9, 11}, {3, 11}, {11, 12}, {12, 41}, {41, 13}, {2, 14}, {3, 14}, {14, 15}, {15, 16}, {16, 17},
        {16, 18}, {18, 19}, {19, 20}, {21, 22}, {22, 24}, {24, 23}, {23, 11}, {25, 26}, {25, 27},
        {26, 27}, {27, 28}, {28, 6}, {28, 29}, {29, 30}, {30, 20}, {31, 17}, {31, 36}, {0, 37}, {4, 38}, {5, 38}, {6, 38}, {25, 39}, {39, 27}, {29, 6}, {11, 40},
    },
};

// WAREHOUSE AREA (map7): the south gate, the yard round the lone container
// and the forklift, the loading dock up its ramp, the warehouse door and the
// aisle between the shelving, its back door, the container rows and the
// steps onto the north row.
const NavMap warehouse = {
    {
        {6, 0, -34}, {-3.5f, 0, -28.5f}, {6, 0, -24}, {6.8f, 0, -5.5f}, {6, 0, -12},      // 0-4 gate, grenades, M4
        {1.5f, 0, -19}, {13.5f, 0, -3}, {13.5f, 1.2f, -9}, {13.5f, 1.2f, -20},           // 5-8 lone container, dock
        {-8, 0, -10}, {-14, 0.02f, -8}, {-16, 0.02f, -12.5f}, {-20.5f, 0.02f, -12.5f},   // 9-12 yard west, door
        {-20.5f, 0.02f, 4.8f}, {-15.5f, 0.02f, 4.8f}, {-10, 0, 5.5f}, {-8, 0, 14},       // 13-16 aisle, back door
        {-13, 0, 23}, {12, 0, 23}, {12, 0, 31}, {-13, 0, 31}, {-12, 0, 27.2f},           // 17-21 container rows
        {-5, 2.6f, 27.2f}, {1, 0, 10}, {10, 0, 14}, {3.5f, 0, -6},                       // 22-25 row top, yard north
    },
    {
        {0, 1}, {0, 2}, {1, 2}, {2, 4}, {4, 3}, {3, 6}, {6, 7}, {7, 8}, {2, 5}, {4, 5}, {4, 9}, {1, 9},
        {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {9, 16}, {16, 17}, {17, 21},
        {21, 22}, {17, 20}, {20, 19}, {19, 18}, {18, 17}, {4, 23}, {23, 16}, {23, 24}, {24, 18},
        {3, 25}, {25, 23}, {25, 4}, {25, 9},
    },
};

// SUBWAY STATION (map6): the ticket hall, the stairs down to the south
// platform and the escalator from the north one, the steps to the south track
// at the tunnel, the strip between the tracks, the steps up by the train's
// east end, the train through its three doors, the ground under the hall.
const NavMap subway = {
    {
        {26, 4.2f, -3}, {24, 4.2f, 8}, {22.5f, 4.2f, -11.2f}, {11.5f, 0, -11.2f},        // 0-3 hall, stairs
        {5, 0, -8.5f}, {-10, 0, -8.5f}, {-25, 0, -8.5f}, {-32.5f, 0, -8.5f},             // 4-7 south platform
        {-32.5f, -1.2f, -5.25f}, {-20, -1.2f, -5.25f}, {-17.5f, -1.2f, 1.5f},            // 8-10 tracks
        {-6.5f, -1.2f, 5.2f}, {-6.5f, 0, 8.5f}, {-13, 0, 8.5f}, {-13, 0, 5.3f},          // 11-14 steps, train door
        {-21, 0, 5.3f}, {-29, 0, 5.3f}, {-21, 0, 8.5f}, {-29, 0, 8.5f},                  // 15-18 train, doors
        {-33, 0, 8.5f}, {12, 0, 8.5f}, {13.5f, 0, 11.2f}, {23, 4.2f, 11.2f},             // 19-22 north platform, escalator
        {-8, -1.2f, 2.5f}, {23, 0, -8.5f}, {31, 0, -10},                                 // 23-25 by the steps, under the hall
    },
    {
        {0, 1}, {0, 2}, {1, 22}, {0, 22}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10},
        {10, 23}, {23, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {15, 17}, {16, 18}, {17, 13},
        {18, 17}, {18, 19}, {12, 20}, {20, 21}, {21, 22}, {4, 24}, {24, 25},
    },
};

// URBAN (map8): the south street, the park round the kiosk, the crossing,
// the north street by the newspaper stand, the outside stair to the
// apartment roof, the east street by the van.
const NavMap urban = {
    {
        {-2, 0, -34}, {-1, 0, -33}, {-2, 0, -20}, {-8, 0.15f, -16}, {-16, 0.3f, -16},  // 0-4 start, MP5, park
        {-28, 0.3f, -16}, {-28, 0.3f, -28}, {-16, 0.3f, -28}, {-19, 0.3f, -22},        // 5-8 park, kiosk
        {0, 0, -8}, {0, 0, 0}, {0, 0, 8}, {-4, 0, 17.5f}, {11.1f, 0.15f, 11},          // 9-13 crossing, stair foot
        {11.1f, 8, 30}, {14, 8, 30}, {12, 0, 0}, {16, 0, 0}, {28, 0, 0}, {20, 8, 16},  // 14-19 landing, east, roof
        {34, 0, -2}, {-22, 0.3f, -25.2f}, {0, 0, 34}, {0, 0, 20}, {30, 0.15f, -8},     // 20-24 east end, case, north, M4
    },
    {
        {0, 1}, {1, 2}, {0, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {4, 8}, {7, 8}, {2, 9},
        {9, 10}, {10, 11}, {11, 12}, {11, 13}, {13, 14}, {14, 15}, {15, 19}, {10, 16}, {16, 17}, {17, 18},
        {18, 20}, {11, 23}, {23, 22},
    },
};

// DESERT TOWN (map3): the south street from the gate, the ramps over the
// tall house's annex to its roof, the market square (round the stalls), the north street, the
// east street, the tea house under its arcade and its stairs to the roof.
const NavMap desertTown = {
    {
        {0, 0.03f, -40}, {-1, 0.03f, -30}, {0, 0.03f, -20}, {-3, 0, -24.75f},            // 0-3 gate, street, ramp foot
        {-9, 3, -24.75f}, {-10.5f, 3, -22.25f}, {-19, 6, -22.25f}, {-24, 6, -24},         // 4-7 annex, roof, PSG1
        {-21, 6, -19}, {0, 0.05f, -9}, {-10, 0.05f, -3}, {10, 0.05f, -3}, {10, 0.05f, 3}, // 8-12 roof north, square
        {-10, 0.05f, 3}, {0, 0.05f, 9}, {0, 0.03f, 14}, {14, 0.03f, 0}, {38, 0.03f, 0},   // 13-17 square, streets
        {13, 0.03f, 9}, {20, 0.04f, 9}, {12.5f, 0.03f, 4.1f}, {21.5f, 3, 4.1f},           // 18-21 arcade, stairs
        {21.5f, 3, 8}, {-10, 0.05f, 9}, {10, 0.05f, -9},                                  // 22-24 tea roof, square NW, SE
    },
    {
        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {6, 8}, {7, 8}, {2, 9}, {9, 10}, {9, 24}, {24, 11},
        {10, 13}, {11, 12}, {12, 16}, {11, 16}, {13, 23}, {23, 14}, {14, 15}, {16, 17}, {16, 20}, {20, 21},
        {21, 22}, {16, 18}, {18, 19},
    },
};

class RoutesMore : public RouteSuite {};

TEST_F(RoutesMore, UndergroundIsWonByTakingTheZombiesAtTheDoorways) {
    ASSERT_TRUE(StartMission(1, "", 1));
    Plan plan{&underground, {{GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 6) << o.log;
}

TEST_F(RoutesMore, UndergroundIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(1, "", 1));
    Plan plan{&underground, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, BuildingIsWonStoreyByStoreyUpTheWestStairs) {
    ASSERT_TRUE(StartMission(2, "", 1));
    Plan plan{&building, {{GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 7) << o.log;
}

TEST_F(RoutesMore, BuildingIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(2, "", 1));
    Plan plan{&building, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, SnowBaseIsWonAcrossTheField) {
    ASSERT_TRUE(StartMission(3, "", 1));
    Plan plan{&snowBase, {{GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 6) << o.log;
}

TEST_F(RoutesMore, SnowBaseIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(3, "", 1));
    Plan plan{&snowBase, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, MilitaryBaseIsWonFromTheGateToTheDock) {
    ASSERT_TRUE(StartMission(4, "", 1));
    Plan plan{&militaryBase, {{GoalKind::PickUp, 1}, {GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 7) << o.log;
}

TEST_F(RoutesMore, MilitaryBaseIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(4, "", 1));
    Plan plan{&militaryBase, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, WarehouseIsWonWithTheM4ByTheForklift) {
    ASSERT_TRUE(StartMission(5, "", 3));
    Plan plan{&warehouse, {{GoalKind::PickUp, 3}, {GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 6) << o.log;
}

TEST_F(RoutesMore, WarehouseIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(5, "", 1));
    Plan plan{&warehouse, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, SubwayIsWonFromTheTicketHallToTheTrain) {
    ASSERT_TRUE(StartMission(7, "", 10));
    Plan plan{&subway, {{GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 8) << o.log;
}

TEST_F(RoutesMore, SubwayIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(7, "", 1));
    Plan plan{&subway, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, UrbanIsWonFromTheSouthStreetToTheRoof) {
    ASSERT_TRUE(StartMission(10, "", 4));
    Plan plan{&urban, {{GoalKind::PickUp, 1}, {GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 6) << o.log;
}

TEST_F(RoutesMore, UrbanIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(10, "", 1));
    Plan plan{&urban, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, UndergroundTwoIsWonFromThePumpRoomWithTheM4) {
    ASSERT_TRUE(StartMission(11, "", 1));
    Plan plan{&underground, {{GoalKind::PickUp, 46}, {GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 9) << o.log;
}

TEST_F(RoutesMore, UndergroundTwoIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(11, "", 1));
    Plan plan{&underground, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, DesertTownIsWonFromTheGateThroughTheSquare) {
    ASSERT_TRUE(StartMission(14, "", 4));
    Plan plan{&desertTown, {{GoalKind::KillAll, 0}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_EQ(o.kills, 10) << o.log;
}

TEST_F(RoutesMore, DesertTownIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(14, "", 1));
    Plan plan{&desertTown, {{GoalKind::KillAll, 0}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

// Rifle rounds do not break a console; the M1 by the start does (the M4 serves
// against the guards). The dock and square consoles fall to it, then the radar
// console up the tower ramp: the chain wins.
TEST_F(RoutesMore, MilitaryBaseDestroyIsWonWithTheM1) {
    ASSERT_TRUE(StartMission(19, "", 2));
    Plan plan{&militaryBase, {{GoalKind::PickUp, 39},
                              {GoalKind::ShootObject, 33},
                              {GoalKind::ShootObject, 34},
                              {GoalKind::ShootObject, 32}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_NE(o.log.find("goal 2 destroyed"), std::string::npos) << o.log;
    EXPECT_TRUE(o.wonByChain) << o.log;
}

TEST_F(RoutesMore, MilitaryBaseDestroyIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(19, "", 1));
    Plan plan{&militaryBase, {{GoalKind::ShootObject, 33}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, MilitaryBaseEscapeIsWonThroughTheGateWithTheAK47) {
    ASSERT_TRUE(StartMission(45, "", 1));
    Plan plan{&militaryBase, {{GoalKind::PickUp, 22}, {GoalKind::ReachNode, 37}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_TRUE(o.wonByChain) << o.log;
}

TEST_F(RoutesMore, MilitaryBaseEscapeIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(45, "", 1));
    Plan plan{&militaryBase, {{GoalKind::ReachNode, 37}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

// Up the tower for the case and back to the depot corner; the guards along
// the north edge never see the way and live: the delivery wins.
TEST_F(RoutesMore, MilitaryBaseCaptureIsWonByBringingTheCaseBackToTheDepot) {
    ASSERT_TRUE(StartMission(50, "", 5));
    Plan plan{&militaryBase, {{GoalKind::PickUp, 35}, {GoalKind::ReachNode, 31}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_TRUE(o.wonByChain) << o.log;
    EXPECT_LT(o.kills, 12) << o.log;
}

TEST_F(RoutesMore, MilitaryBaseCaptureIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(50, "", 1));
    Plan plan{&militaryBase, {{GoalKind::PickUp, 35}, {GoalKind::ReachNode, 31}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

TEST_F(RoutesMore, SnowBaseReleaseIsWonByLeadingThePilotBack) {
    ASSERT_TRUE(StartMission(22, "", 1));
    // The M4 by the start, the grenadier at the mast, up to the pilot (never
    // shot: he is unarmed) and back with him following.
    Plan plan{&snowBase,
              {{GoalKind::PickUp, 28}, {GoalKind::KillType, 28}, {GoalKind::ReachNode, 26}, {GoalKind::ReachNode, 25}},
              true, 40.0f};
    plan.spareUnarmed = true;
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_TRUE(o.wonByChain) << o.log;
}

TEST_F(RoutesMore, SnowBaseReleaseIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(22, "", 1));
    Plan plan{&snowBase, {{GoalKind::ReachNode, 26}, {GoalKind::ReachNode, 25}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

// The M4 by the start; the gang in the streets and the park falls on the way;
// the lookouts on the apartment roof never see the route and live: the
// delivery wins, not the last death.
TEST_F(RoutesMore, UrbanCaptureIsWonByCarryingTheCaseToTheCar) {
    ASSERT_TRUE(StartMission(32, "", 2));
    Plan plan{&urban, {{GoalKind::PickUp, 24}, {GoalKind::PickUp, 21}, {GoalKind::ReachNode, 22}}};
    const Outcome o = Play(plan, 6000);
    Expect(o, 1);
    EXPECT_TRUE(o.wonByChain) << o.log;
    EXPECT_LT(o.kills, 11) << o.log;
}

TEST_F(RoutesMore, UrbanCaptureIsLostWhenThePlayerNeverShoots) {
    ASSERT_TRUE(StartMission(32, "", 1));
    Plan plan{&urban, {{GoalKind::PickUp, 21}, {GoalKind::ReachNode, 22}}, false};
    const Outcome o = Play(plan, 6000);
    Expect(o, 2);
    EXPECT_EQ(o.roundsFired, 0) << o.log;
}

}  // namespace
