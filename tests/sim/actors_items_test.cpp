// Weapon items falling, sliding, resting and being picked up; map objects
// standing on the floor and flying off.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/humans.h"
#include "actors/weapons.h"
#include "actors_fixture.h"
#include "base/random.h"
#include "world/items.h"

using namespace actorstest;

namespace {

// Each test starts from a cleared world with one floor block and seed 3, so the random flight
// values of objects repeat.
class Items : public ::testing::Test {
protected:
    void SetUp() override {
        ClearWorld();
        UseBlocks({Floor()});
        SeedRandom(3);
    }
    // A civilian with an empty hand at (x, 0, z).
    int EmptyHanded(float x, float z, int type = 19) { return CreateHuman(x, 0, z, 0, type, 1, -1, -1, -1); }
};

TEST_F(Items, FallingItemsKeepToTheSpeedLimitAndRestOnTheFloor) {
    const int i = CreateWeaponItem(0, 20, 0, 0, 1, 120, 5, 0, 0, 0);
    ASSERT_EQ(i, 0);
    float lastY = weaponItems[i].y;
    int frames = 0;
    while (weaponItems[i].moving && frames < 500) {
        UpdateWeaponItems();
        EXPECT_LE(lastY - weaponItems[i].y, 0.18f + 1e-6f);
        lastY = weaponItems[i].y;
        frames++;
    }
    EXPECT_EQ(weaponItems[i].moving, 0);
    EXPECT_GT(weaponItems[i].y, -0.1f);
    EXPECT_LT(weaponItems[i].y, 0.08f);
    const float rest = weaponItems[i].y;
    UpdateWeaponItems();
    EXPECT_EQ(weaponItems[i].y, rest) << "an item at rest never moves again";
}

TEST_F(Items, ThrownAgainstAWallItSlidesDownAlongIt) {
    UseBlocks({Floor(), Box(2, 0, -5, 3, 5, 5)});
    // From the velocity test below, the eighth argument is a heading and the ninth a speed, with x
    // taking speed times the sine of the heading. A heading of pi/2 therefore sends the item along
    // +x at 0.3, toward the wall at x 2.
    const int i = CreateWeaponItem(1.5f, 2, 0, 0, 1, 10, 0, 1.570796f, 0.3f, 0);
    for (int f = 0; f < 200 && weaponItems[i].moving; f++) UpdateWeaponItems();
    EXPECT_EQ(weaponItems[i].moving, 0);
    EXPECT_LT(weaponItems[i].x, 2.0f) << "never inside the wall";
    EXPECT_GT(weaponItems[i].x, 1.6f) << "went up to it";
    EXPECT_LT(weaponItems[i].y, 0.08f) << "came down to the floor";
}

// At y -0.5 the item starts inside the floor block, so the first update stops it.
TEST_F(Items, CreatedInsideABlockItStopsAtOnce) {
    const int i = CreateWeaponItem(0, -0.5f, 0, 0, 3, 20, 0, 0, 0.1f, 0);
    UpdateWeaponItems();
    EXPECT_EQ(weaponItems[i].moving, 0);
}

// Weapon 0 and ids from 23 up are refused with -1. Entries fill in order up to WeaponItemCount;
// setting an item's weapon to 0 frees its entry, and entry 17 is then the next one taken.
TEST_F(Items, CreationTakesTheFirstFreeEntryAndRefusesNonWeapons) {
    EXPECT_EQ(CreateWeaponItem(0, 1, 0, 0, 0, 0, 0, 0, 0, 0), -1) << "NONE";
    EXPECT_EQ(CreateWeaponItem(0, 1, 0, 0, 23, 0, 0, 0, 0, 0), -1) << "past the table";
    for (int n = 0; n < WeaponItemCount; n++) ASSERT_EQ(CreateWeaponItem(0, 1, 0, 0, 1, 0, 0, 0, 0, 0), n);
    EXPECT_EQ(CreateWeaponItem(0, 1, 0, 0, 1, 0, 0, 0, 0, 0), -1) << "all 200 used";
    weaponItems[17].weapon = 0;
    // Heading 0 with speed 0.2 gives velZ 0.2 and velX 0; the tenth argument is stored as velY
    // unchanged.
    const int i = CreateWeaponItem(0, 1, 0, 0.5f, 1, 0, 0, 0.0f, 0.2f, 0.1f);
    EXPECT_EQ(i, 17);
    EXPECT_NEAR(weaponItems[i].velZ, 0.2f, 1e-6f);
    EXPECT_NEAR(weaponItems[i].velX, 0.0f, 1e-6f);
    EXPECT_EQ(weaponItems[i].velY, 0.1f);
}

TEST_F(Items, PickUpRules) {
    struct Case {
        const char* name;
        int type;
        uint8_t state;
        float dx, dy;  // item offset from the feet
        bool takes;
    };
    const Case cases[] = {
        {"active, empty hand", 19, Active, 0.2f, 0.5f, true},
        {"reloading", 19, Reloading, 0.0f, 0.5f, false},
        {"changing weapon", 19, ChangingWeapon, 0.0f, 0.5f, false},
        {"dead", 19, Dead, 0.0f, 0.5f, false},
        {"hand full", 3, Active, 0.0f, 0.5f, false},
        {"zombie", 29, Active, 0.0f, 0.5f, false},
        {"too far", 19, Active, 0.38f, 0.5f, false},
        {"too high", 19, Active, 0.0f, 2.0f, false},
        {"below the feet", 19, Active, 0.0f, -0.1f, false},
        {"just above the feet", 19, Active, 0.0f, -0.09f, true},
    };
    for (const Case& c : cases) {
        ClearHumans();
        ClearWeaponItems();
        const int h = EmptyHanded(0, 0, c.type);
        humans[h].state = c.state;
        const int i = CreateWeaponItem(c.dx, c.dy, 0, 0, 9, 30, 40, 0, 0, 0);
        // Stopping the item isolates pick-up from falling during the update.
        weaponItems[i].moving = 0;
        UpdateWeaponItems();
        const int slot = humans[h].activeSlot;
        if (c.takes) {
            EXPECT_EQ(weaponItems[i].weapon, 0) << c.name;
            EXPECT_EQ(humans[h].weaponId[slot], 9) << c.name;
            EXPECT_EQ(humans[h].magazine[slot], 30) << c.name;
            EXPECT_EQ(humans[h].reserve[slot], 40) << c.name;
            EXPECT_EQ(humans[h].state, ChangingWeapon) << c.name;
            EXPECT_EQ(humans[h].stateTimer, 0) << c.name;
        } else {
            EXPECT_EQ(weaponItems[i].weapon, 9) << c.name;
        }
    }
}

// Both humans stand 0.1 from the item; the lower index wins.
TEST_F(Items, TheLowerNumberedHumanGetsIt) {
    const int a = EmptyHanded(0.1f, 0);
    const int b = EmptyHanded(-0.1f, 0);
    CreateWeaponItem(0, 0.5f, 0, 0, 1, 1, 1, 0, 0, 0);
    UpdateWeaponItems();
    EXPECT_EQ(humans[a].weaponId[1], 1);
    EXPECT_EQ(humans[b].weaponId[1], 0);
}

// A refused pick-up leaves the item in place, so it is taken on the first update after the human
// is Active again.
TEST_F(Items, ReloadingHumanTakesTheItemOnceActiveAgain) {
    const int h = EmptyHanded(0, 0);
    humans[h].state = Reloading;
    const int i = CreateWeaponItem(0, 0.5f, 0, 0, 1, 1, 1, 0, 0, 0);
    UpdateWeaponItems();
    EXPECT_EQ(weaponItems[i].weapon, 1);
    humans[h].state = Active;
    UpdateWeaponItems();
    EXPECT_EQ(weaponItems[i].weapon, 0);
}

// Kind 1 is placed on the floor at 0.1 with durability 6 and random flight values. Durability -25
// starts the flight: each update adds flyY hundredths to y, lowers flyY by one and counts
// durability up by one. From -25 it reaches 0 after 25 updates, and the entry is free again; for
// example, flyY 11 lifts y to 0.21 on the first frame.
TEST_F(Items, ObjectsStandOnTheFloorAndFlyOffWhenDestroyed) {
    const int o = CreateMapObject(1, 5, 1, 0.3f, 0, 1);
    ASSERT_EQ(o, 0);
    EXPECT_NEAR(mapObjects[o].y, 0.1f, 1e-5f);
    EXPECT_EQ(mapObjects[o].durability, 6);
    EXPECT_GE(mapObjects[o].flyY, 10);
    EXPECT_LE(mapObjects[o].flyY, 12);
    EXPECT_LE(std::abs(mapObjects[o].flyX), 3);
    EXPECT_LE(std::abs(mapObjects[o].spinTilt), 20);
    EXPECT_LE(std::abs(mapObjects[o].spinHeading), 10);
    UpdateMapObjects();
    EXPECT_NEAR(mapObjects[o].y, 0.1f, 1e-5f) << "standing objects stay";
    mapObjects[o].durability = -25;  // destroyed by a hit
    const int up = mapObjects[o].flyY;
    UpdateMapObjects();
    EXPECT_NEAR(mapObjects[o].y, 0.1f + up * 0.01f, 1e-5f);
    EXPECT_EQ(mapObjects[o].flyY, up - 1) << "slows by one hundredth a frame";
    for (int f = 1; f < 24; f++) UpdateMapObjects();
    EXPECT_EQ(mapObjects[o].durability, -1);
    UpdateMapObjects();
    EXPECT_EQ(mapObjects[o].durability, 0) << "gone after 25 frames";
    EXPECT_EQ(CreateMapObject(1, 5, 1, 0, 1, 1), 0) << "its entry is free again";
}

// The add-on object's durability is kept in 8 bits: 200 reads as -56, so the
// object is flying from the start and gone 56 frames later.
TEST_F(Items, AddOnDurabilityPast127FliesAtOnce) {
    // The table entry is restored right after creation, before any ASSERT can end the test, so
    // later tests always see the original value.
    const int8_t before = objectKinds[AddOnObjectKind].baseDurability;
    objectKinds[AddOnObjectKind].baseDurability = static_cast<int8_t>(200);
    const int o = CreateMapObject(1, 5, 1, 0, AddOnObjectKind, 0);
    objectKinds[AddOnObjectKind].baseDurability = before;
    ASSERT_EQ(o, 0);
    // 200 stored in a signed 8-bit field reads as -56, and a negative durability means the object
    // is already flying.
    EXPECT_EQ(mapObjects[o].durability, -56);
    // A flying object still holds its entry, so the next object takes entry 1.
    EXPECT_EQ(CreateMapObject(1, 5, 1, 0, 0, 0), 1) << "the entry is taken";
    UpdateMapObjects();
    EXPECT_EQ(mapObjects[o].durability, -55);
}

// Kinds 13 and -1 are refused. Entries are handed out in order until all MapObjectCount are used,
// and then creation returns -1.
TEST_F(Items, ObjectKindsOutsideTheTableAndAFullTable) {
    EXPECT_EQ(CreateMapObject(0, 1, 0, 0, 13, 0), -1);
    EXPECT_EQ(CreateMapObject(0, 1, 0, 0, -1, 0), -1);
    for (int n = 0; n < MapObjectCount; n++) ASSERT_EQ(CreateMapObject(0, 1, 0, 0, 11, 0), n);
    EXPECT_EQ(CreateMapObject(0, 1, 0, 0, 11, 0), -1);
}

}  // namespace
