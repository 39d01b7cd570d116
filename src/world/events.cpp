// Mission events: the fixed rules first (the player dead loses, no enemy alive
// wins), then up to three chains of event points, each waiting at one point
// until its condition holds. Every index a point names is checked against its
// table; a chain whose point names nothing usable waits where it is.
#include "world/events.h"

#include <cmath>

#include "actors/humans.h"
#include "actors/weapons.h"
#include "world/items.h"
#include "world/screen_message.h"

int missionResult = 0;
int missionFrames = 0;
int32_t eventTimers[EventChainCount];
int32_t currentMessageTimer = 0;

namespace {

constexpr float ArrivalRadius = 2.5f;
constexpr float FramesPerSecond = 33.33f;

void Win(int blue) {
    missionResult = 1;
    QueueScreenMessage(68, 250, 28, 35, "objective complete", 255, 120, static_cast<uint8_t>(blue));
}

void Lose() {
    missionResult = 2;
    QueueScreenMessage(110, 250, 28, 35, "mission failure", 255, 20, 20);
}

const MapPoint* PointAt(int index) {
    if (index < 0 || index >= mapPointCount || index >= MaxMapPoints) return nullptr;
    return &mapPoints[index];
}

// The human created at the spawn point a param1 names, or nullptr.
Human* HumanOfPoint(int index) {
    const MapPoint* p = PointAt(index);
    if (p == nullptr || (p->pointType != HumanStartPoint && p->pointType != HumanStartUnarmedPoint)) return nullptr;
    if (p->param3 < 0 || p->param3 >= HumanCount || humans[p->param3].state == Free) return nullptr;
    return &humans[p->param3];
}

// The map object created at the object point a param1 names, or nullptr.
const MapObject* ObjectOfPoint(int index) {
    const MapPoint* p = PointAt(index);
    if (p == nullptr || p->pointType != ObjectPoint) return nullptr;
    if (p->param3 < 0 || p->param3 >= MapObjectCount) return nullptr;
    return &mapObjects[p->param3];
}

int Near(const Human& h, const MapPoint& p) {
    const float dx = h.posX - p.x, dy = h.posY - p.y, dz = h.posZ - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= ArrivalRadius;
}

int HoldsCase(const Human& h) { return h.weaponId[0] == WeaponCase || h.weaponId[1] == WeaponCase; }

int Delay(int chain, const MapPoint& p) {
    eventTimers[chain]++;
    if (eventTimers[chain] < static_cast<int>(p.param1 * FramesPerSecond)) return 0;
    eventTimers[chain] = 0;
    return 1;
}

// A line outside the message table shows nothing new; the chain goes on.
void ShowMessage(const MapPoint& p) {
    if (p.param1 < 0 || p.param1 >= MissionMessageCount) return;
    currentMessage = p.param1;
    currentMessageTimer = 0;
}

// Whether the event at p lets its chain go on; when it does, its action is done.
int EventPasses(int chain, MapPoint& p) {
    switch (p.pointType) {
        case AwaitDeathEvent: {
            const Human* h = HumanOfPoint(p.param1);
            return h != nullptr && h->state == Dead;
        }
        case AwaitArrivalEvent: {
            const Human* h = HumanOfPoint(p.param1);
            return h != nullptr && Near(*h, p);
        }
        case ReleasePointEvent: {
            if (PointAt(p.param1) == nullptr) return 0;
            mapPoints[p.param1].param1 = 0;
            return 1;
        }
        case AwaitObjectGoneEvent: {
            const MapObject* o = ObjectOfPoint(p.param1);
            return o != nullptr && o->durability == 0;
        }
        case AwaitCaseDeliveryEvent: {
            const Human* h = HumanOfPoint(p.param1);
            return h != nullptr && Near(*h, p) && HoldsCase(*h);
        }
        case DelayEvent: return Delay(chain, p);
        case ShowMissionMessageEvent: ShowMessage(p); return 1;
        case MakeTeamZeroEvent: {
            Human* h = HumanOfPoint(p.param1);
            if (h == nullptr) return 0;
            h->team = 0;
            return 1;
        }
        default: return 0;
    }
}

// One pass of a chain; 1 when it ended the mission.
int RunChain(int chain) {
    const MapPoint* p = PointAt(eventCursors[chain]);
    if (p == nullptr) return 0;
    if (p->pointType == SuccessEvent) {
        Win(10);
        return 1;
    }
    if (p->pointType == FailureEvent) {
        Lose();
        return 1;
    }
    // Each type is looked at once, in rising order, at the point the cursor
    // names at that moment: a chain passes several events in one frame only
    // while their types rise.
    for (int type = AwaitDeathEvent; type <= MakeTeamZeroEvent; type++) {
        const int at = eventCursors[chain];
        if (PointAt(at) == nullptr || mapPoints[at].pointType != type) continue;
        if (EventPasses(chain, mapPoints[at])) eventCursors[chain] = mapPoints[at].param2;
    }
    return 0;
}

int EnemyLeft(const Human& player) {
    for (const Human& h : humans)
        if (h.state != Free && h.state != Dead && h.team != player.team) return 1;
    return 0;
}

}  // namespace

void UpdateMissionEvents(int mode) {
    if (mode != 0) {
        for (int32_t& t : eventTimers) t = 0;
        return;
    }
    // Without a player's human neither fixed rule applies; only a chain ends the mission.
    const Human* player = PlayerHuman();
    if (player != nullptr && player->state == Dead) {
        Lose();
        return;
    }
    if (player != nullptr && !EnemyLeft(*player)) {
        Win(0);
        return;
    }
    for (int c = 0; c < EventChainCount; c++)
        if (eventCursors[c] != -1 && RunChain(c)) return;
}
