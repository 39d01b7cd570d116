// Weapon items (fall, slide, rest, picked up) and map objects (stand, fly off).
#include "world/items.h"

#include <cmath>
#include <cstring>

#include "actors/humans.h"
#include "actors/weapons.h"
#include "base/random.h"
#include "world/collision.h"

WeaponItem weaponItems[WeaponItemCount];
MapObject mapObjects[MapObjectCount];

// meshSlot, textureSlot, size, baseDurability, hitSound, launchSpeed
ObjectKind objectKinds[ObjectKindCount] = {
    {37, 41, 10,  6, 10, 10},  //  0 can.x, can.bmp
    {39, 46, 29, 60, 10,  5},  //  1 pc.x, pc.bmp
    {40, 46, 29, 60, 10,  5},  //  2 pc2.x, pc.bmp
    {41, 46, 29, 60, 10,  5},  //  3 pc3.x, pc.bmp
    {42, 46, 29, 60, 10,  5},  //  4 pc_w.x, pc.bmp
    {43, 46, 29, 60, 10,  5},  //  5 pc2_w.x, pc.bmp
    {44, 46, 29, 60, 10,  5},  //  6 pc3_w.x, pc.bmp
    {45, 47, 56, 50, 12,  6},  //  7 isu.x, isu.bmp
    {46, 49, 28, 35, 12,  8},  //  8 dan.x, dan.bmp
    {39, 52, 29, 60, 10,  5},  //  9 pc.x, pc_sw.bmp
    {39, 53, 29, 60, 10,  5},  // 10 pc.x, pc_d.bmp
    {61, 57, 35, 30, 12,  7},  // 11 cone.x, cone.bmp
    {62, 58,  0,  0, 14,  0},  // 12 the add-on object
};

void ClearWeaponItems() { std::memset(weaponItems, 0, sizeof weaponItems); }
void ClearMapObjects() { std::memset(mapObjects, 0, sizeof mapObjects); }

// Uses the first slot whose weapon is WeaponNone and returns its index, or -1 for an invalid
// weapon id or when every slot is taken. Direction 0 sends the item along +z, since x uses sin and
// z cos.
int CreateWeaponItem(float x, float y, float z, float yaw, int weapon, int magazine,
                     int reserve, float direction, float speed, float velY) {
    if (ValidWeaponId(weapon) == WeaponNone) return -1;
    for (int i = 0; i < WeaponItemCount; i++) {
        WeaponItem& item = weaponItems[i];
        if (item.weapon != WeaponNone) continue;
        item.x = x;
        item.y = y;
        item.z = z;
        item.yaw = yaw;
        item.velX = std::sin(direction) * speed;
        item.velY = velY;
        item.velZ = std::cos(direction) * speed;
        item.weapon = static_cast<int8_t>(weapon);
        item.magazine = static_cast<uint8_t>(magazine);
        item.reserve = static_cast<uint8_t>(reserve);
        item.moving = 1;
        return i;
    }
    return -1;
}

// A uniform integer lo..hi, one draw.
static int RandomBetween(int lo, int hi) { return lo + RandomNumber() % (hi - lo + 1); }

// Spin is in degrees per frame, flight in hundredths of a unit per frame; for the can, launchSpeed
// 10 gives flyY 10..12.
static void ChooseFlight(MapObject& o, const ObjectKind& k) {
    o.spinTilt = static_cast<int8_t>(RandomBetween(-20, 20));
    o.spinHeading = static_cast<int8_t>(RandomBetween(-10, 10));
    o.flyX = static_cast<int8_t>(RandomBetween(-3, 3));
    const int up = RandomBetween(0, 2);
    o.flyY = static_cast<int8_t>(k.launchSpeed + up);
    o.flyZ = static_cast<int8_t>(RandomBetween(-3, 3));
}

// A slot is free while its durability is 0, so flying objects, with negative durability, keep
// their slots.
int CreateMapObject(float x, float y, float z, float heading, int kind, int putOnFloor) {
    if (kind < 0 || kind >= ObjectKindCount) return -1;
    int index = -1;
    for (int i = 0; i < MapObjectCount && index < 0; i++)
        if (mapObjects[i].durability == 0) index = i;
    if (index < 0) return -1;
    const ObjectKind& k = objectKinds[kind];
    MapObject& o = mapObjects[index];
    o.x = x;
    o.y = y;
    o.z = z;
    Vector3 hit{};
    // Casts 100 units straight down; on a hit the object sits on the floor raised by size x 0.01,
    // e.g. 0.1 for the can. Without a hit it stays where asked.
    if (putOnFloor != 0 && SegmentFirstHit({x, y, z}, {x, y - 100.0f, z}, &hit) >= 0) {
        o.x = hit.x;
        o.y = hit.y + k.size * 0.01f;
        o.z = hit.z;
    }
    o.tilt = 0.0f;
    o.heading = heading;
    o.kind = static_cast<int8_t>(kind);
    // An add-on object never described (durability 0) stays free; one described
    // with a durability past 127 wraps negative in 8 bits and flies off at once.
    o.durability = k.baseDurability;
    // Flight values are drawn at creation; UpdateMapObjects only reads them once durability is
    // negative.
    ChooseFlight(o, k);
    return index;
}

void UpdateMapObjects() {
    for (MapObject& o : mapObjects) {
        // Durability rises by 1 each frame, so an object at -20 flies 20 frames and its slot is
        // then free at 0. flyY drops by 1 a frame, so from flyY 10 the object rises for ten
        // frames, then falls.
        if (o.durability >= 0) continue;
        o.x += o.flyX * 0.01f;
        o.y += o.flyY * 0.01f;
        o.z += o.flyZ * 0.01f;
        o.tilt += o.spinTilt * 0.017453289f;
        o.heading += o.spinHeading * 0.017453289f;
        o.flyY = static_cast<int8_t>(o.flyY - 1);
        o.durability = static_cast<int8_t>(o.durability + 1);
    }
}

// Two half-steps; an item that meets the ground stops for good.
static void MoveItem(WeaponItem& item) {
    // Entering a block undoes the x and z move but keeps y. The ground check 0.08 below runs
    // before gravity, so the landing half-step leaves velocity unchanged. Gravity adds -0.015 per
    // half-step down to -0.18; x and z keep 98 percent.
    for (int half = 0; half < 2; half++) {
        item.x += item.velX * 0.5f;
        item.y += item.velY * 0.5f;
        item.z += item.velZ * 0.5f;
        if (PointInBlocks(item.x, item.y, item.z)) {
            item.x -= item.velX * 0.5f;
            item.z -= item.velZ * 0.5f;
        }
        if (PointInBlocks(item.x, item.y - 0.08f, item.z)) {
            item.moving = 0;
            return;
        }
        item.velY -= 0.015f;
        if (item.velY < -0.18f) item.velY = -0.18f;
        item.velX *= 0.98f;
        item.velZ *= 0.98f;
    }
}

static int CanPickUp(const Human& h, const WeaponItem& item) {
    // The item must lie within 0.38 horizontally and from 0.1 below to 2.0 above the human's
    // position.
    if (h.state != Active || WeaponInHand(h) != WeaponNone) return 0;
    if (HumanKindOf(h) == KindMelee) return 0;
    const float dx = item.x - h.posX;
    const float dz = item.z - h.posZ;
    if (std::sqrt(dx * dx + dz * dz) >= 0.38f) return 0;
    const float dy = item.y - h.posY;
    return dy > -0.1f && dy < 2.0f;
}

static void PickUp(WeaponItem& item) {
    // The first qualifying human in array order gets the item, into slot activeSlot & 1.
    for (Human& h : humans) {
        if (!CanPickUp(h, item)) continue;
        const int slot = h.activeSlot & 1;
        h.weaponId[slot] = item.weapon;
        h.magazine[slot] = item.magazine;
        h.reserve[slot] = item.reserve;
        h.state = ChangingWeapon;
        h.stateTimer = 0;
        item.weapon = WeaponNone;
        return;
    }
}

void UpdateWeaponItems() {
    for (WeaponItem& item : weaponItems) {
        if (item.weapon == WeaponNone) continue;
        // Pick-up is tried for resting and moving items alike, after this frame's move.
        if (item.moving == 1) MoveItem(item);
        PickUp(item);
    }
}
