// Weapons lying on the ground and the breakable map objects, drawn as their
// models from the weapon table and the object kinds.
#include "actors/weapons.h"
#include "render/scene.h"
#include "world/items.h"

namespace {

constexpr float LyingOnItsSide = 1.570796f;  // roll of a weapon on the ground
constexpr float MapObjectScale = 0.5f;

}  // namespace

// An id outside the weapon table has no model of its own (it would read as
// "NONE", whose model slot is a body part): such an item is not drawn.
void DrawWeaponItems() {
    for (const WeaponItem& item : weaponItems) {
        if (ValidWeaponId(item.weapon) == WeaponNone) continue;
        const WeaponSpec& row = weaponSpecs[item.weapon];
        DrawMesh(item.x, item.y, item.z, 0.0f, item.yaw, LyingOnItsSide, row.modelScale * 0.01f, row.modelTexture,
                 row.modelMesh);
    }
}

// Standing (durability above 0) and flying (below 0) objects alike; a kind
// outside the table is not drawn.
void DrawMapObjects() {
    for (const MapObject& object : mapObjects) {
        if (object.durability == 0 || object.kind < 0 || object.kind >= ObjectKindCount) continue;
        const ObjectKind& kind = objectKinds[object.kind];
        DrawMesh(object.x, object.y, object.z, object.tilt, object.heading, 0.0f, MapObjectScale, kind.textureSlot,
                 kind.meshSlot);
    }
}
