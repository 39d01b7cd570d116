// Weapons lying on the ground and breakable map objects.
#pragma once

#include <cstdint>

constexpr int WeaponItemCount = 200;
constexpr int MapObjectCount = 40;
constexpr int ObjectKindCount = 13;
constexpr int AddOnObjectKind = 12;  // model, texture, numbers and sound from an add-on

// Positions in world units, speeds per frame.
struct WeaponItem {
    float x, y, z;
    float yaw;              // heading of the drawn weapon, radians
    float velX, velY, velZ;
    int8_t weapon;          // weapon id; 0 marks a free entry
    uint8_t magazine;
    uint8_t reserve;
    uint8_t moving;         // 1 while falling or sliding, 0 once at rest
};

struct MapObject {
    float x, y, z;
    float tilt;             // pitch of the drawn model, radians
    float heading;          // yaw of the drawn model, radians
    int8_t flyX, flyY, flyZ;          // flight, hundredths of a unit per frame
    int8_t spinTilt, spinHeading;     // flight spin, degrees per frame
    int8_t durability;      // 0 free; > 0 standing; < 0 flying, minus the frames left
    int8_t kind;            // row of objectKinds
};

struct ObjectKind {
    int16_t meshSlot;       // model in the mesh table
    int16_t textureSlot;    // texture in the texture table
    uint8_t size;           // hundredths: height above the floor, bullet reach x 1.3
    int8_t baseDurability;  // starting durability
    int16_t hitSound;       // sound id played when hit
    int8_t launchSpeed;     // base upward flight speed, hundredths per frame
};

extern WeaponItem weaponItems[WeaponItemCount];
extern MapObject mapObjects[MapObjectCount];
// Row 12 is the add-on object: 0 until an add-on object description is read.
extern ObjectKind objectKinds[ObjectKindCount];

// The first free entry, or -1 when all are used or the weapon id is not a
// weapon (0 or outside the table): nothing is created then.
int CreateWeaponItem(float x, float y, float z, float yaw, int weapon, int magazine,
                     int reserve, float direction, float speed, float velY);
// The first free entry, or -1 when all are used or the kind is not a row of
// objectKinds. An add-on object with no durability leaves the entry free.
int CreateMapObject(float x, float y, float z, float heading, int kind, int putOnFloor);
void ClearWeaponItems();
void ClearMapObjects();

void UpdateWeaponItems();
void UpdateMapObjects();
