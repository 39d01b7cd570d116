// The world's part of the runner's JSON state: view settings, the result
// counters, the points, the used entries of the human, bullet, item, object and
// grenade tables, and how many particles, wall marks and noise events are used.
#include "runner/state_world.h"

#include "actors/bullets.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "ai/ai.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "world/items.h"
#include "world/points.h"

namespace {

// Writes every point up to mapPointCount, used or not, each with its table index.
void WritePoints(JsonWriter* w) {
    JsonKey(w, "mapPoints");
    JsonBeginArray(w);
    // Both bounds are checked, so a count above MaxMapPoints stops at the array's end instead of
    // reading past it.
    for (int i = 0; i < mapPointCount && i < MaxMapPoints; i++) {
        const MapPoint& p = mapPoints[i];
        JsonBeginObject(w);
        JsonKeyInt(w, "index", i);
        JsonKeyFloat(w, "x", p.x);
        JsonKeyFloat(w, "y", p.y);
        JsonKeyFloat(w, "z", p.z);
        JsonKeyFloat(w, "angle", p.angle);
        JsonKeyInt(w, "pointType", p.pointType);
        JsonKeyInt(w, "param1", p.param1);
        JsonKeyInt(w, "param2", p.param2);
        JsonKeyInt(w, "param3", p.param3);
        JsonEndObject(w);
    }
    JsonEndArray(w);
}

// A two-slot field becomes one array of two ints under its key.
void WritePair(JsonWriter* w, const char* key, int a, int b) {
    const int values[2] = {a, b};
    JsonKeyIntArray(w, key, values, 2);
}

// Pose, velocities, turn rates and animation counters of one human; WriteHumanRest adds the
// remaining fields to the same object.
void WriteHumanBody(JsonWriter* w, const Human& h) {
    JsonKeyFloat(w, "posX", h.posX);
    JsonKeyFloat(w, "posY", h.posY);
    JsonKeyFloat(w, "posZ", h.posZ);
    JsonKeyFloat(w, "yaw", h.yaw);
    JsonKeyFloat(w, "bodyTilt", h.bodyTilt);
    JsonKeyFloat(w, "pitch", h.pitch);
    JsonKeyFloat(w, "armKick", h.armKick);
    JsonKeyFloat(w, "legYaw", h.legYaw);
    JsonKeyFloat(w, "velY", h.velY);
    JsonKeyFloat(w, "velX", h.velX);
    JsonKeyFloat(w, "velZ", h.velZ);
    JsonKeyFloat(w, "turnSpeed", h.turnSpeed);
    JsonKeyFloat(w, "pitchSpeed", h.pitchSpeed);
    JsonKeyInt(w, "animFrame", h.animFrame);
    JsonKeyInt(w, "animTick", h.animTick);
    JsonKeyInt(w, "animMode", h.animMode);
}

// State, team, health and firing fields, then the two weapon slots as pairs, then the control, AI
// level, path and hit fields.
void WriteHumanRest(JsonWriter* w, const Human& h) {
    JsonKeyInt(w, "state", h.state);
    JsonKeyInt(w, "stateTimer", h.stateTimer);
    JsonKeyInt(w, "type", h.type);
    JsonKeyInt(w, "team", h.team);
    JsonKeyInt(w, "hitPoints", h.hitPoints);
    JsonKeyInt(w, "activeSlot", h.activeSlot);
    JsonKeyInt(w, "fireCooldown", h.fireCooldown);
    JsonKeyInt(w, "recoilSpread", h.recoilSpread);
    JsonKeyInt(w, "moveSpread", h.moveSpread);
    WritePair(w, "weaponId", h.weaponId[0], h.weaponId[1]);
    WritePair(w, "magazine", h.magazine[0], h.magazine[1]);
    WritePair(w, "reserve", h.reserve[0], h.reserve[1]);
    JsonKeyInt(w, "controls", h.controls);
    JsonKeyInt(w, "aiLevel", h.aiLevel);
    JsonKeyInt(w, "pathPoint", h.pathPoint);
    JsonKeyInt(w, "hitDirection", h.hitDirection);
}

// Humans in state Free are left out, so the array numbering has gaps that the index key fills:
// with only humans 0 and 3 in use the array holds two objects, with indexes 0 and 3.
void WriteHumans(JsonWriter* w) {
    JsonKey(w, "humans");
    JsonBeginArray(w);
    for (int i = 0; i < HumanCount; i++) {
        const Human& h = humans[i];
        if (h.state == Free) continue;
        JsonBeginObject(w);
        JsonKeyInt(w, "index", i);
        WriteHumanBody(w, h);
        WriteHumanRest(w, h);
        // These three values come from arrays kept beside the human table and indexed by the same
        // i, not from Human itself.
        JsonKeyInt(w, "stepTimers", stepTimers[i]);
        JsonKeyInt(w, "aiMode", aiMode[i]);
        JsonKeyInt(w, "aiTarget", aiTarget[i]);
        JsonEndObject(w);
    }
    JsonEndArray(w);
}

// A weapon of 0 marks an empty slot, which is skipped; the index key keeps the slot number.
void WriteItems(JsonWriter* w) {
    JsonKey(w, "weaponItems");
    JsonBeginArray(w);
    for (int i = 0; i < WeaponItemCount; i++) {
        const WeaponItem& item = weaponItems[i];
        if (item.weapon == 0) continue;
        JsonBeginObject(w);
        JsonKeyInt(w, "index", i);
        JsonKeyFloat(w, "x", item.x);
        JsonKeyFloat(w, "y", item.y);
        JsonKeyFloat(w, "z", item.z);
        JsonKeyFloat(w, "yaw", item.yaw);
        JsonKeyFloat(w, "velX", item.velX);
        JsonKeyFloat(w, "velY", item.velY);
        JsonKeyFloat(w, "velZ", item.velZ);
        JsonKeyInt(w, "weapon", item.weapon);
        JsonKeyInt(w, "magazine", item.magazine);
        JsonKeyInt(w, "reserve", item.reserve);
        JsonKeyInt(w, "moving", item.moving);
        JsonEndObject(w);
    }
    JsonEndArray(w);
}

// Objects with durability 0 are skipped; the rest carry their table index.
void WriteObjects(JsonWriter* w) {
    JsonKey(w, "mapObjects");
    JsonBeginArray(w);
    for (int i = 0; i < MapObjectCount; i++) {
        const MapObject& o = mapObjects[i];
        if (o.durability == 0) continue;
        JsonBeginObject(w);
        JsonKeyInt(w, "index", i);
        JsonKeyFloat(w, "x", o.x);
        JsonKeyFloat(w, "y", o.y);
        JsonKeyFloat(w, "z", o.z);
        JsonKeyFloat(w, "tilt", o.tilt);
        JsonKeyFloat(w, "heading", o.heading);
        JsonKeyInt(w, "flyX", o.flyX);
        JsonKeyInt(w, "flyY", o.flyY);
        JsonKeyInt(w, "flyZ", o.flyZ);
        JsonKeyInt(w, "spinTilt", o.spinTilt);
        JsonKeyInt(w, "spinHeading", o.spinHeading);
        JsonKeyInt(w, "durability", o.durability);
        JsonKeyInt(w, "kind", o.kind);
        JsonEndObject(w);
    }
    JsonEndArray(w);
}

// Only bullets with nonzero life are written.
void WriteBullets(JsonWriter* w) {
    JsonKey(w, "bullets");
    JsonBeginArray(w);
    for (int i = 0; i < BulletCount; i++) {
        const Bullet& b = bullets[i];
        if (b.life == 0) continue;
        JsonBeginObject(w);
        JsonKeyInt(w, "index", i);
        JsonKeyFloat(w, "x", b.x);
        JsonKeyFloat(w, "y", b.y);
        JsonKeyFloat(w, "z", b.z);
        JsonKeyFloat(w, "yaw", b.yaw);
        JsonKeyFloat(w, "pitch", b.pitch);
        JsonKeyInt(w, "steps", b.steps);
        JsonKeyInt(w, "life", b.life);
        JsonKeyInt(w, "power", b.power);
        JsonKeyInt(w, "penetration", b.penetration);
        JsonKeyInt(w, "lastHit", b.lastHit);
        JsonKeyInt(w, "team", b.team);
        JsonKeyInt(w, "firedByPlayer", b.firedByPlayer);
        JsonEndObject(w);
    }
    JsonEndArray(w);
}

// Only grenades whose active field is nonzero are written.
void WriteGrenades(JsonWriter* w) {
    JsonKey(w, "grenades");
    JsonBeginArray(w);
    for (int i = 0; i < GrenadeCount; i++) {
        const Grenade& g = grenades[i];
        if (g.active == 0) continue;
        JsonBeginObject(w);
        JsonKeyInt(w, "index", i);
        JsonKeyFloat(w, "x", g.x);
        JsonKeyFloat(w, "y", g.y);
        JsonKeyFloat(w, "z", g.z);
        JsonKeyFloat(w, "velX", g.velX);
        JsonKeyFloat(w, "velY", g.velY);
        JsonKeyFloat(w, "velZ", g.velZ);
        JsonKeyFloat(w, "heading", g.heading);
        JsonKeyInt(w, "active", g.active);
        JsonKeyInt(w, "fuse", g.fuse);
        JsonKeyInt(w, "thrownByPlayer", g.thrownByPlayer);
        JsonEndObject(w);
    }
    JsonEndArray(w);
}

// The six result counters, grouped under one nested counters object.
void WriteCounters(JsonWriter* w) {
    JsonKey(w, "counters");
    JsonBeginObject(w);
    JsonKeyInt(w, "roundsFired", roundsFired);
    JsonKeyInt(w, "hitsOnTarget", hitsOnTarget);
    JsonKeyInt(w, "pelletHits", pelletHits);
    JsonKeyInt(w, "kills", kills);
    JsonKeyInt(w, "headShots", headShots);
    JsonKeyInt(w, "pelletHeadShots", pelletHeadShots);
    JsonEndObject(w);
}

}  // namespace

// Writes keys only, with no braces of its own, so it must run between the caller's JsonBeginObject
// and JsonEndObject, as WriteState does; the order of calls here fixes the order of fields in
// every state line.
void WriteWorldState(JsonWriter* w) {
    JsonKeyInt(w, "firstPersonView", firstPersonView);
    JsonKeyInt(w, "hudMode", hudMode);
    WriteCounters(w);
    // The cursors are copied into a local int array to pass with a count to JsonKeyIntArray; the
    // initializer names exactly three entries.
    const int cursors[EventChainCount] = {eventCursors[0], eventCursors[1], eventCursors[2]};
    JsonKeyIntArray(w, "eventCursors", cursors, EventChainCount);
    JsonKeyInt(w, "currentMessage", currentMessage);
    WritePoints(w);
    WriteHumans(w);
    WriteBullets(w);
    WriteItems(w);
    WriteObjects(w);
    WriteGrenades(w);
    // Particles, wall marks and noise events appear only as counts of used entries, not entry by
    // entry.
    JsonKeyInt(w, "particles", UsedParticles());
    JsonKeyInt(w, "wallMarks", UsedWallMarks());
    JsonKeyInt(w, "noiseEvents", UsedNoiseEvents());
}
