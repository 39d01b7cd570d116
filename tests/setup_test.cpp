// Mission set-up from files: the player, human, weapon and object points, the
// skins, add-on paths, and a map that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/camera.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "actors_fixture.h"
#include "base/random.h"
#include "app/shell.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "world/events.h"
#include "world/items.h"
#include "world/points.h"
#include "screens/setup.h"
#include "render/skins.h"

using namespace actorstest;

namespace {

// Each test gets a fresh temp folder whose standard row-0 block map holds a single floor block.
// The fixture resets the globals StartMission reads or that earlier tests changed, and seeds the
// generator with 7 so random choices repeat.
class SetUpMission : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TempFolder();
        std::filesystem::create_directories(folder + "data/map0");
        WriteBytes(folder + "data/map0/temp.bd1", BlockFile({Floor()}));
        // A failed map load sets running to 0, as MissingMapStopsTheProgram shows, so both SetUp
        // and TearDown set it back to 1.
        running = 1;
        screenVars.addOnList = 0;
        screenVars.selectedMission = 0;
        missionSettings.skyIndex = 0;
        // -1 lets a test tell that no point chose a player.
        playerIndex = -1;
        SeedRandom(7);
    }
    void TearDown() override { running = 1; }
    // Row 0 of the standard table: ./data/map0/temp.bd1 and tr.pd1.
    void Start(const std::vector<PointSpec>& points, int mode = 0) {
        // The point file is rewritten for each Start. StartMission then runs with the temp folder
        // as the working folder, because row 0 names relative paths.
        WriteBytes(folder + "data/map0/tr.pd1", PointFile(points));
        WorkingFolder here(folder);
        StartMission(mode);
    }
    std::string folder;
};

// A description point (never a start itself) and human starts linking to it.
PointSpec Description(int id, int type, int team) { return {0, 0, 0, 0, 4, type, team, id}; }
// A human start at (x, 0, 2) with yaw 0.5. The fifth value is the point type: 1 by default, 6 in
// one test, and 4 for a description. The next three values are the description id, the path link
// id and the point's own id.
PointSpec HumanAt(float x, int description, int path, int id, int pointType = 1) {
    return {x, 0, 2, 0.5f, pointType, description, path, id};
}

// Each human start copies its type and team from the description with its id. Its param3 becomes
// the human slot it filled (0, 1, 2); the description keeps 50 and the plain type-3 point keeps
// 60. The player is the last point with id 0, here human 1.
TEST_F(SetUpMission, HumansFromPointsAndThePlayerFromTheLastIdZero) {
    Start({Description(50, 3, 1), HumanAt(1, 50, 60, 0), HumanAt(2, 50, 60, 0), HumanAt(3, 50, 99, 7),
           {9, 0, 9, 0, 3, 0, 0, 60}});
    EXPECT_EQ(screenVars.screenState, Playing);
    EXPECT_EQ(missionResult, 0);
    EXPECT_EQ(firstPersonView, 1);
    EXPECT_EQ(aimMode, 0);
    EXPECT_EQ(missionLoadFailed, 0);
    EXPECT_EQ(playerIndex, 1) << "the later of two id-0 points";
    const int16_t expectedParam3[] = {50, 0, 1, 2, 60};
    for (int p = 0; p < 5; p++) EXPECT_EQ(mapPoints[p].param3, expectedParam3[p]) << "point " << p;
    for (int i = 0; i < 3; i++) {
        const Human& h = humans[i];
        EXPECT_EQ(h.state, Active);
        EXPECT_EQ(h.type, 3);
        EXPECT_EQ(h.team, 1);
        EXPECT_NEAR(h.posX, 1.0f + i, 0.0101f);
        EXPECT_NEAR(h.posZ, 2.0f, 0.0101f);
        EXPECT_NEAR(h.posY, 0.01f, 1e-6f);
        EXPECT_NEAR(h.yaw, 0.5f, 0.0140f);
        EXPECT_EQ(h.weaponId[1], 10) << "AK47 in hand";
    }
    // Path link 60 is resolved to index 4, the point whose id is 60; link 99 matches no point and
    // stays raw.
    EXPECT_EQ(humans[0].pathPoint, 4) << "the own point's path link, resolved";
    EXPECT_EQ(humans[2].pathPoint, 99) << "an unresolved link stays the raw id";
    EXPECT_EQ(humans[3].state, Free);
}

// A type-6 start has an empty hand slot 1, that slot is active, and it holds one grenade with two
// in reserve in slot 0.
TEST_F(SetUpMission, TypeSixStartsWithAnEmptyHand) {
    Start({Description(50, 28, 0), HumanAt(1, 50, 0, 0, 6)});
    const Human& h = humans[0];
    EXPECT_EQ(h.weaponId[1], 0);
    EXPECT_EQ(h.magazine[1], 0);
    EXPECT_EQ(h.reserve[1], 0);
    EXPECT_EQ(h.weaponId[0], WeaponGrenade);
    EXPECT_EQ(h.magazine[0], 1);
    EXPECT_EQ(h.reserve[0], 2);
    EXPECT_EQ(h.activeSlot, 1);
}

// Description types 43 and -1, the missing description id 77, and a description id of -5 all
// create no human and set param3 to -1. The three id-0 starts are among them, so no player is
// chosen.
TEST_F(SetUpMission, PointsThatNameNothingCreateNothing) {
    Start({Description(50, 43, 0), Description(51, -1, 0), HumanAt(1, 50, 0, 0), HumanAt(2, 51, 0, 0),
           HumanAt(3, 77, 0, 0), {0, 0, 0, 0, 1, -5, 0, 3}});
    for (const Human& h : humans) EXPECT_EQ(h.state, Free);
    EXPECT_EQ(playerIndex, -1) << "no player from skipped points";
    for (int p = 2; p < 6; p++) EXPECT_EQ(mapPoints[p].param3, -1) << "point " << p;
}

// Point 0 is the description, so point p is human start p-1. Point 96 filling slot 95 while points
// 97 to 100 get -1 shows the table holds 96 humans. The 100th start has id 0 but no slot, so
// playerIndex stays -1.
TEST_F(SetUpMission, MoreHumanPointsThanSlots) {
    std::vector<PointSpec> points = {Description(120, 19, 2)};
    for (int i = 0; i < 100; i++) points.push_back(HumanAt(0.1f * i, 120, 0, i == 99 ? 0 : 1));
    Start(points);
    int used = 0;
    for (const Human& h : humans) used += h.state != Free;
    EXPECT_EQ(used, HumanCount);
    EXPECT_EQ(mapPoints[96].param3, 95);
    for (int p = 97; p <= 100; p++) EXPECT_EQ(mapPoints[p].param3, -1) << "point " << p;
    EXPECT_EQ(playerIndex, -1) << "the 100th point, player id and all, stands for nobody";
}

// Items take the first free entry, so entry 2 being empty proves that weapon 0 (NONE), 23 and -3
// all made no item.
TEST_F(SetUpMission, WeaponPointsSplitTheirShots) {
    // PSG1 holds 50: 45 shots stay in the magazine, 200 give 50 and 150.
    Start({{1, 0, 1, 0, 2, 2, 45, 1}, {2, 0, 1, 0, 2, 2, 200, 2}, {3, 0, 1, 0, 2, 0, 9, 3},
           {4, 0, 1, 0, 2, 23, 9, 4}, {5, 0, 1, 0, 2, -3, 9, 5}});
    EXPECT_EQ(weaponItems[0].weapon, 2);
    EXPECT_EQ(weaponItems[0].magazine, 45);
    EXPECT_EQ(weaponItems[0].reserve, 0);
    EXPECT_EQ(weaponItems[1].magazine, 50);
    EXPECT_EQ(weaponItems[1].reserve, 150);
    EXPECT_EQ(weaponItems[2].weapon, 0) << "NONE and ids outside the table make no item";
    // A weapon item made from a point starts out moving.
    EXPECT_EQ(weaponItems[1].moving, 1);
}

// A type-7 point picks param1 (1) or param2 (9). The item has a full magazine and a reserve of
// twice the capacity, wrapped at 256. Over 200 seeds, 70 to 130 picks of weapon 1 allow for the
// spread of an even chance.
TEST_F(SetUpMission, RandomWeaponPointTakesEitherWithEvenChance) {
    int mp5 = 0;
    for (int seed = 1; seed <= 200; seed++) {
        SeedRandom(static_cast<uint32_t>(seed));
        Start({{1, 0, 1, 0, 7, 1, 9, 1}});
        const WeaponItem& item = weaponItems[0];
        ASSERT_TRUE(item.weapon == 1 || item.weapon == 9);
        const int capacity = weaponSpecs[item.weapon].capacity;
        EXPECT_EQ(item.magazine, capacity);
        EXPECT_EQ(item.reserve, (2 * capacity) % 256);
        mp5 += item.weapon == 1;
    }
    EXPECT_GT(mp5, 70);
    EXPECT_LT(mp5, 130);
}

// Object points are type 5, with param1 the kind and param2 whether to put the object on the
// floor. param3 records the object entry, or -1.
TEST_F(SetUpMission, ObjectPointsRecordTheirIndex) {
    Start({{1, 3, 1, 0.2f, 5, 0, 1, 9}, {2, 3, 1, 0, 5, 13, 1, 9}, {3, 3, 1, 0, 5, 12, 0, 9},
           {0, 3, 30, 0, 5, 7, 1, 9}, {4, 3, 1, 0, 5, 11, 0, 9}});
    EXPECT_EQ(mapPoints[0].param3, 0);
    EXPECT_NEAR(mapObjects[0].y, 0.1f, 1e-5f) << "a can stands 0.1 above the floor";
    EXPECT_FLOAT_EQ(mapObjects[0].heading, 0.2f);
    EXPECT_EQ(mapObjects[0].durability, 6);
    EXPECT_EQ(mapPoints[1].param3, -1) << "no kind 13";
    EXPECT_EQ(mapPoints[2].param3, 1) << "an undescribed add-on object leaves its entry free";
    // Kind 12 with no description reports entry 1 but leaves it free, so this point's kind 7
    // object takes entry 1 again. It stands at z 30, beyond the single floor, so it keeps its own
    // height of 3.
    EXPECT_EQ(mapPoints[3].param3, 1) << "the free entry is taken again; no floor: own height";
    EXPECT_NEAR(mapObjects[1].y, 3.0f, 1e-5f);
    EXPECT_NEAR(mapObjects[2].y, 3.0f, 1e-5f) << "putOnFloor 0 keeps the height";
}

// Twelve types map to eleven distinct skins, but only ten slots follow FirstSkinSlot. Slots go by
// first appearance, so skin 12, the eleventh, gets none; skin 0 never gets a slot.
TEST_F(SetUpMission, ElevenSkinsGetTenSlots) {
    // Types with distinct skins 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12 in slot order.
    const int types[] = {2, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 3};
    std::vector<PointSpec> points;
    for (int t = 0; t < 12; t++) points.push_back(Description(60 + t, types[t], 1));
    for (int t = 0; t < 12; t++) points.push_back(HumanAt(t * 1.0f, 60 + t, 0, 1));
    Start(points);
    const int skins[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    for (int s = 0; s < 10; s++) EXPECT_EQ(skinTextureSlot[skins[s]], FirstSkinSlot + s) << "skin " << skins[s];
    EXPECT_EQ(skinTextureSlot[12], -1) << "the eleventh skin";
    EXPECT_EQ(skinTextureSlot[0], -1);
}

// The second set-up replaces every human and resets the camera, view and aim mode. With no id-0
// point, playerIndex keeps its previous value of 0.
TEST_F(SetUpMission, ResetsTheWorldAndKeepsThePlayerWithoutIdZero) {
    Start({Description(50, 3, 1), HumanAt(1, 50, 0, 0)});
    ASSERT_EQ(playerIndex, 0);
    humans[0].posX = 30;
    cameraX = 5;
    firstPersonView = 0;
    aimMode = 1;
    Start({Description(50, 3, 1), HumanAt(1, 50, 0, 4), HumanAt(2, 50, 0, 5)}, -1);
    EXPECT_EQ(playerIndex, 0) << "kept when no point has id 0";
    EXPECT_NEAR(humans[0].posX, 1.0f, 0.02f);
    EXPECT_EQ(cameraX, 0.0f);
    EXPECT_EQ(firstPersonView, 1);
    EXPECT_EQ(aimMode, 0);
}

// Add-on paths use backslashes and are split at the last one into folder and file. The point file
// on disk is "M.PD1" while the path names "m.pd1", yet the set-up reads it, as the player chosen
// from it shows.
TEST_F(SetUpMission, AddOnPathsSplitAtTheLastBackslash) {
    std::filesystem::create_directories(folder + "maps/m");
    WriteBytes(folder + "maps/m/m.bd1", BlockFile({Floor(), Box(0, 0, 0, 1, 1, 1)}));
    WriteBytes(folder + "maps/m/M.PD1", PointFile({Description(50, 3, 1), HumanAt(1, 50, 0, 0)}));
    std::snprintf(addOnBlockPath, sizeof addOnBlockPath, ".\\maps\\m\\m.bd1");
    std::snprintf(addOnPointPath, sizeof addOnPointPath, ".\\maps\\m\\m.pd1");
    screenVars.addOnList = 1;
    {
        WorkingFolder here(folder);
        StartMission(0);
    }
    EXPECT_EQ(missionLoadFailed, 0);
    EXPECT_EQ(blockCount, 2);
    EXPECT_EQ(playerIndex, 0);
    // A bare file name is read from the current folder.
    WriteBytes(folder + "bare.bd1", BlockFile({Floor(), Floor(), Floor()}));
    WriteBytes(folder + "bare.pd1", PointFile({}));
    std::snprintf(addOnBlockPath, sizeof addOnBlockPath, "bare.bd1");
    std::snprintf(addOnPointPath, sizeof addOnPointPath, "bare.pd1");
    {
        WorkingFolder here(folder);
        StartMission(0);
    }
    EXPECT_EQ(missionLoadFailed, 0);
    EXPECT_EQ(blockCount, 3);
    // A leading backslash names the root, not the current folder.
    ASSERT_FALSE(std::filesystem::exists("/bare.bd1"));
    std::snprintf(addOnBlockPath, sizeof addOnBlockPath, "\\bare.bd1");
    {
        WorkingFolder here(folder);
        StartMission(0);
    }
    // The failed load keeps the map from the previous set-up and clears running, which the next
    // line resets.
    EXPECT_EQ(missionLoadFailed, 1);
    EXPECT_EQ(blockCount, 3) << "the map is kept";
    running = 1;
    // Demo set-up (-1) always takes the standard row even with the add-on list shown.
    WriteBytes(folder + "data/map0/tr.pd1", PointFile({}));
    {
        WorkingFolder here(folder);
        StartMission(-1);
    }
    // One block means the demo read data/map0 again rather than the three-block add-on map.
    EXPECT_EQ(blockCount, 1);
}

// A missing map marks the load failed and stops the program, but the humans from the point file
// are still created.
TEST_F(SetUpMission, MissingMapStopsTheProgram) {
    std::filesystem::remove(folder + "data/map0/temp.bd1");
    Start({Description(50, 3, 1), HumanAt(1, 50, 0, 0)});
    EXPECT_EQ(missionLoadFailed, 1);
    EXPECT_EQ(running, 0);
    EXPECT_EQ(humans[0].state, Active) << "the rest of the set-up still runs";
}

}  // namespace
