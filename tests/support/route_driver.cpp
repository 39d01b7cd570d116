#include "support/route_driver.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <queue>
#include <string>
#include <vector>

#include "actors/bullets.h"
#include "actors/humans.h"
#include "actors/weapons.h"
#include "ai/ai.h"
#include "ai/grenades.h"
#include "app/resources.h"
#include "app/shell.h"
#include "base/config.h"
#include "base/program.h"
#include "base/random.h"
#include "base/screen.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "render/graphics.h"
#include "render/hud.h"
#include "screens/direct_start.h"
#include "screens/missions.h"
#include "support/run_program.h"
#include "world/collision.h"
#include "world/events.h"
#include "world/items.h"
#include "world/points.h"

namespace route {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float EyeHeight = 1.9f;

float Wrap(float a) { return std::remainder(a, 2 * Pi); }

float Flat(float ax, float az, float bx, float bz) { return std::hypot(ax - bx, az - bz); }

int Clear(Vector3 a, Vector3 b) { return !SegmentBlocked(a, b); }

// Nothing knee or chest high between a spot and a node.
int Walkable(float x, float y, float z, const Node& n) {
    return Clear({x, y + 0.5f, z}, {n.x, n.y + 0.5f, n.z}) && Clear({x, y + 1.5f, z}, {n.x, n.y + 1.5f, n.z});
}

// Keys by the action they are bound to in config.dat.
enum Action : int {
    ActForward = 4,
    ActStepLeft = 6,
    ActStepRight = 7,
    ActJump = 9,
    ActReload = 10,
    ActDrop = 11,
    ActChangeWeapon = 14,
    ActFire = 17,
};

int KeyOf(int action) { return BoundKeyCode(KeyBinding(action)); }

class Driver {
public:
    explicit Driver(const Plan& plan) : plan_(plan) {}
    void Frame(int frame);
    std::string log;

private:
    const Plan& plan_;
    size_t goal_ = 0;
    std::vector<int> path_;
    size_t step_ = 0;
    int planFrame_ = -1000;
    int pathTarget_ = -2;
    float lastX_ = 0, lastZ_ = 0;
    int stillFrames_ = 0;
    int unstick_ = 0;
    int down_[256] = {};
    int want_[256] = {};
    int mouseX_ = 0, mouseY_ = 0;
    int grenadeStage_ = 0;
    int lastThrow_ = -1000, burst_ = 0;  // lobbing: frame of the last grenade, how many since the last wait
    int heldSince_ = -1;                 // HoldNode: the frame the node was reached
    int pickItem_ = -1, pickWeapon_ = 0;  // PickUp: the item followed and what it is
    int skipLoose_ = 0;  // walks only between nodes on the graph
    int Linked(int node) const {
        for (const auto& [a, b] : plan_.map->edges)
            if (a == node || b == node) return 1;
        return 0;
    }

    const Human& Player() const { return humans[playerIndex]; }
    int Enemy(const Human& p, const Human& h) const {
        const int unarmed = ValidWeaponId(h.weaponId[0]) == WeaponNone && ValidWeaponId(h.weaponId[1]) == WeaponNone &&
                            HumanKindOf(h) != KindMelee;
        return HumanAlive(h) && h.team != p.team && !(plan_.spareUnarmed && unarmed);
    }
    int VisibleHeight(int target, float* height) const;
    int NearestVisibleEnemy(float range) const;
    int GoalTarget();
    void Press(int action) { want_[KeyOf(action)] = down_[KeyOf(action)] ? 0 : 1; }
    void Hold(int action) { want_[KeyOf(action)] = 1; }
    void TurnTo(float yaw, float pitch, float* yawLeft, float* pitchLeft);
    void ShootAt(int target);
    void WeaponUpkeep();
    void Navigate(float gx, float gy, float gz, int target, int frame);
    void WalkToward(float x, float z);
    int NearestNode(float x, float y, float z, int needSight) const;
    int GoalNode(float gx, float gy, float gz) const;
    void PlanPath(int from, int to);
    void GrenadeAtFeet(const Node& n);
    int PickUp(const Node& n, int frame);
    int GrenadesLeft() const;
    int LobPlan() const {
        for (const Goal& g : plan_.goals)
            if (g.kind == GoalKind::GrenadeAt) return 1;
        return 0;
    }
    void LobAt(int target, int frame);
    int ShootObject(const Node& n, int frame);
    GoalKind Current() const { return goal_ < plan_.goals.size() ? plan_.goals[goal_].kind : GoalKind::KillAll; }
    void Unstick(int frame);
    void Trace(int frame, int target, int seen) const;
    void Apply();
};

int Driver::VisibleHeight(int target, float* height) const {
    const Human& p = Player();
    const Human& t = humans[target];
    const Vector3 eye{p.posX, p.posY + EyeHeight, p.posZ};
    for (float h : {1.4f, 1.85f, 0.6f}) {
        if (Clear(eye, {t.posX, t.posY + h, t.posZ})) {
            *height = h;
            return 1;
        }
    }
    return 0;
}

// Enemies fighting the player come first, from farther away; then the nearest.
int Driver::NearestVisibleEnemy(float range) const {
    const Human& p = Player();
    int best = -1;
    float bestScore = 1e9f;
    for (int i = 0; i < HumanCount; i++) {
        const Human& h = humans[i];
        if (!Enemy(p, h)) continue;
        const float d = std::hypot(Flat(p.posX, p.posZ, h.posX, h.posZ), p.posY - h.posY);
        const int armed = WeaponInHand(h) != WeaponNone || HumanKindOf(h) == KindMelee;
        const int threat = armed && aiMode[i] >= CloseCombat && aiTarget[i] == playerIndex;
        const float score = threat ? d - 100.0f : d;
        float height;
        if (d < (threat ? 62.0f : range) && score < bestScore && VisibleHeight(i, &height)) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// The human the current goal hunts, or -1 once the goal is done (-2: a goal with no human).
int Driver::GoalTarget() {
    const Human& p = Player();
    while (goal_ < plan_.goals.size()) {
        const Goal& g = plan_.goals[goal_];
        if (g.kind == GoalKind::ReachNode || g.kind == GoalKind::GrenadeAtFeet || g.kind == GoalKind::PickUp ||
            g.kind == GoalKind::ShootObject || g.kind == GoalKind::HoldNode)
            return -2;
        int best = -1;
        float bestDistance = 1e9f;
        for (int i = 0; i < HumanCount; i++) {
            const Human& h = humans[i];
            const int typed = g.kind == GoalKind::KillType || g.kind == GoalKind::GrenadeAt;
            if (!Enemy(p, h) || (typed && h.type != g.value)) continue;
            const float d = Flat(p.posX, p.posZ, h.posX, h.posZ);
            if (d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best >= 0) return best;
        log += "goal " + std::to_string(goal_) + " done\n";
        goal_++;
    }
    return -1;
}

// Moves the mouse toward the view; what is left for the next frame.
void Driver::TurnTo(float yaw, float pitch, float* yawLeft, float* pitchLeft) {
    const Human& p = Player();
    const float k = mouseSensitivity * 0.017453289f;
    const float yawError = Wrap(yaw - p.yaw);
    const float pitchError = pitch - p.pitch;
    mouseX_ = static_cast<int>(std::lround(yawError / k));
    mouseY_ = -static_cast<int>(std::lround(pitchError / k));
    mouseX_ = std::max(-127, std::min(127, mouseX_));
    mouseY_ = std::max(-127, std::min(127, mouseY_));
    *yawLeft = yawError - mouseX_ * k;
    *pitchLeft = pitchError + mouseY_ * k;
}

void Driver::ShootAt(int target) {
    const Human& p = Player();
    const Human& t = humans[target];
    float height = 1.4f;
    VisibleHeight(target, &height);
    const float d = std::hypot(Flat(p.posX, p.posZ, t.posX, t.posZ), t.posY - p.posY);
    // Bullets fly a unit a frame; a human moves twice its stored speed a frame.
    const float x = t.posX + 2.0f * t.velX * d, z = t.posZ + 2.0f * t.velZ * d;
    const float dx = x - p.posX, dz = z - p.posZ, dy = t.posY + height - (p.posY + EyeHeight);
    float yawLeft, pitchLeft;
    TurnTo(std::atan2(dx, dz), std::atan2(dy, std::hypot(dx, dz)), &yawLeft, &pitchLeft);
    if (!plan_.shoot) return;
    // Grenades are for the hunted one: the gun for anybody else. One round
    // fells a man, so a heavy rifle is kept for objects.
    const int slot0 = p.activeSlot & 1;
    const int otherLoaded = p.magazine[1 - slot0] + p.reserve[1 - slot0] > 0;
    const int otherPower = WeaponSpecOf(p.weaponId[1 - slot0]).power;
    const int heavy = otherPower > 0 && WeaponSpecOf(p.weaponId[slot0]).power > otherPower &&
                      p.weaponId[1 - slot0] != WeaponCase;
    if (otherLoaded && ((WeaponInHand(p) == WeaponGrenade && LobPlan()) || heavy)) {
        if (p.state == Active) Press(ActChangeWeapon);
        return;
    }
    // Fire once the shot lands on the body and the spread is small enough for the range.
    const float across = std::fabs(yawLeft) * d, up = std::fabs(pitchLeft) * d;
    const int slot = p.activeSlot & 1;
    const WeaponSpec& w = WeaponSpecOf(p.weaponId[slot]);
    const float spread = (p.recoilSpread + p.moveSpread) * 0.0026179934f * d;
    const int steady = spread < 0.3f || p.recoilSpread <= w.spreadMin || d < 6.0f;
    if (across < 0.12f && up < 0.2f && steady && p.magazine[slot] > 0) {
        if (w.semiAuto)
            Press(ActFire);
        else
            Hold(ActFire);
    }
}

void Driver::WeaponUpkeep() {
    const Human& p = Player();
    const int slot = p.activeSlot & 1, other = 1 - slot;
    if (p.state != Active) return;
    // Hands stay empty for a grenade to be taken up.
    int grenadePlan = 0;
    for (const Goal& g : plan_.goals) grenadePlan |= g.kind == GoalKind::GrenadeAtFeet;
    if (Current() == GoalKind::PickUp) {
        const Node& n = plan_.map->nodes[plan_.goals[goal_].value];
        grenadePlan |= Flat(p.posX, p.posZ, n.x, n.z) < 3.0f;
    }
    // An empty hand over a weapon lying at the feet takes it up first.
    int underfoot = 0;
    for (int i = 0; i < WeaponItemCount; i++) {
        const WeaponItem& item = weaponItems[i];
        underfoot |= item.weapon != WeaponNone && Flat(item.x, item.z, p.posX, p.posZ) < 0.38f &&
                     item.y - p.posY > -0.1f && item.y - p.posY < 2.0f;
    }
    if (WeaponInHand(p) == WeaponNone && ValidWeaponId(p.weaponId[other]) != WeaponNone && !grenadePlan &&
        !underfoot) {
        Press(ActChangeWeapon);
        return;
    }
    if (WeaponInHand(p) != WeaponNone && p.magazine[slot] == 0) {
        if (p.reserve[slot] > 0)
            Press(ActReload);
        else if (p.magazine[other] + p.reserve[other] > 0)
            Press(ActChangeWeapon);
    }
}

int Driver::NearestNode(float x, float y, float z, int needSight) const {
    int best = -1;
    float bestDistance = 1e9f;
    for (size_t i = 0; i < plan_.map->nodes.size(); i++) {
        const Node& n = plan_.map->nodes[i];
        const float d = std::hypot(Flat(x, z, n.x, n.z), (y - n.y) * 2.0f);
        if (d >= bestDistance || (skipLoose_ && !Linked(static_cast<int>(i)))) continue;
        if (needSight && !Walkable(x, y, z, n)) continue;
        best = static_cast<int>(i);
        bestDistance = d;
    }
    return best;
}

void Driver::PlanPath(int from, int to) {
    const auto& nodes = plan_.map->nodes;
    std::vector<float> cost(nodes.size(), 1e9f);
    std::vector<int> previous(nodes.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[from] = 0;
    open.push({0.0f, from});
    while (!open.empty()) {
        auto [c, n] = open.top();
        open.pop();
        if (c > cost[n]) continue;
        for (const auto& [a, b] : plan_.map->edges) {
            if (a != n && b != n) continue;
            const int m = a == n ? b : a;
            const float step = std::hypot(Flat(nodes[n].x, nodes[n].z, nodes[m].x, nodes[m].z), nodes[n].y - nodes[m].y);
            if (c + step < cost[m]) {
                cost[m] = c + step;
                previous[m] = n;
                open.push({cost[m], m});
            }
        }
    }
    path_.clear();
    for (int n = to; n >= 0; n = previous[n]) path_.insert(path_.begin(), n);
    if (path_.empty() || path_.front() != from) path_ = {from};
    step_ = 0;
    // No walking back to a node already passed.
    const Human& p = Player();
    if (path_.size() > 1 && Walkable(p.posX, p.posY, p.posZ, nodes[path_[1]])) step_ = 1;
}

// The node nearest the goal from which it can be seen, else the nearest.
int Driver::GoalNode(float gx, float gy, float gz) const {
    int best = -1;
    float bestDistance = 1e9f;
    const auto& nodes = plan_.map->nodes;
    for (size_t i = 0; i < nodes.size(); i++) {
        const Node& n = nodes[i];
        if (skipLoose_ && !Linked(static_cast<int>(i))) continue;
        const float d = Flat(n.x, n.z, gx, gz) + std::fabs(n.y - gy);
        if (d < bestDistance && Clear({n.x, n.y + EyeHeight, n.z}, {gx, gy + 1.4f, gz})) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best >= 0 ? best : NearestNode(gx, gy, gz, 0);
}

void Driver::WalkToward(float x, float z) {
    const Human& p = Player();
    float yawLeft, pitchLeft;
    TurnTo(std::atan2(x - p.posX, z - p.posZ), 0.0f, &yawLeft, &pitchLeft);
    if (std::fabs(yawLeft) < 0.45f) Hold(ActForward);
}

void Driver::Navigate(float gx, float gy, float gz, int target, int frame) {
    const Human& p = Player();
    // A goal in the open ahead: straight at it.
    if (Flat(p.posX, p.posZ, gx, gz) < 15.0f && std::fabs(gy - p.posY) < 0.5f &&
        Walkable(p.posX, p.posY, p.posZ, {gx, gy, gz})) {
        WalkToward(gx, gz);
        return;
    }
    if (target != pathTarget_ || frame - planFrame_ > 45 || step_ >= path_.size()) {
        const int from = NearestNode(p.posX, p.posY, p.posZ, 1);
        const int to = GoalNode(gx, gy, gz);
        if (from >= 0 && to >= 0) PlanPath(from, to);
        planFrame_ = frame;
        pathTarget_ = target;
    }
    if (path_.empty()) return;
    while (step_ < path_.size()) {
        const Node& n = plan_.map->nodes[path_[step_]];
        if (Flat(p.posX, p.posZ, n.x, n.z) > 0.7f || std::fabs(p.posY - n.y) > 1.6f) break;
        step_++;
    }
    if (step_ >= path_.size()) {
        // At the end of the path: straight to the goal when nothing is in the way.
        if (Walkable(p.posX, p.posY, p.posZ, {gx, gy, gz})) WalkToward(gx, gz);
        return;
    }
    const Node& n = plan_.map->nodes[path_[step_]];
    WalkToward(n.x, n.z);
}

// Walk onto the table at the node, take the grenade lying there with empty
// hands, look at the feet and throw.
void Driver::GrenadeAtFeet(const Node& n) {
    const Human& p = Player();
    float yawLeft, pitchLeft;
    if (WeaponInHand(p) == WeaponGrenade) {
        TurnTo(p.yaw, -1.2f, &yawLeft, &pitchLeft);
        if (std::fabs(pitchLeft) < 0.05f && grenadeStage_ == 0 && p.state == Active && p.fireCooldown == 0) {
            Press(ActFire);
            grenadeStage_ = 1;
            log += "grenade thrown\n";
        }
        return;
    }
    if (grenadeStage_) return;  // thrown: stand and wait
    // Run at the table from a step away and jump onto it.
    const float d = Flat(p.posX, p.posZ, n.x, n.z);
    TurnTo(std::atan2(n.x - p.posX, n.z - p.posZ), 0.0f, &yawLeft, &pitchLeft);
    if (std::fabs(yawLeft) < 0.2f && d > 0.2f) Hold(ActForward);
    if (d < 1.6f && p.posY < n.y) Press(ActJump);
}

int Driver::GrenadesLeft() const {
    const Human& p = Player();
    int left = 0;
    for (int s = 0; s < 2; s++)
        if (p.weaponId[s] == WeaponGrenade) left += p.magazine[s] + p.reserve[s];
    return left;
}

// The pitch that lands a grenade thrown from the eye `ahead` units away and
// `drop` units below it, flown as the game flies it: the highest such throw
// (it comes down steep and rolls little), NaN when it cannot reach.
float LobPitch(float ahead, float drop) {
    for (float pitch = 1.2f; pitch > -0.3f; pitch -= 0.005f) {
        float x = 0, y = 0, vx = 0.8f * std::cos(pitch), vy = 0.8f * std::sin(pitch);
        for (int f = 0; f < 100; f++) {
            x += vx;
            y += vy;
            vy = (vy - 0.017f) * 0.98f;
            vx *= 0.98f;
            if (vy < 0 && y <= -drop) break;
        }
        if (x >= ahead) return pitch;
    }
    return NAN;
}

// Walk until the target is in sight, out of the blast and near enough for the
// throw to land true; take the grenades in hand and lob them at its feet, a few
// at a time with a wait for the blasts between.
void Driver::LobAt(int target, int frame) {
    const Human& p = Player();
    const Human& t = humans[target];
    const float d = Flat(p.posX, p.posZ, t.posX, t.posZ);
    float height;
    const float pitch = LobPitch(d - 1.0f, p.posY + EyeHeight - t.posY);
    const int inReach = VisibleHeight(target, &height) && d > 9.0f && d < 16.0f && !std::isnan(pitch);
    if (!inReach) {
        Navigate(t.posX, t.posY, t.posZ, target, frame);
        return;
    }
    if (p.state != Active) return;
    if (WeaponInHand(p) != WeaponGrenade) {
        Press(ActChangeWeapon);
        return;
    }
    if (burst_ >= 3 && frame - lastThrow_ < 110) return;  // the three in the air go off first
    if (burst_ >= 3) burst_ = 0;
    float yawLeft, pitchLeft;
    TurnTo(std::atan2(t.posX - p.posX, t.posZ - p.posZ), pitch, &yawLeft, &pitchLeft);
    if (plan_.shoot && std::fabs(yawLeft) < 0.02f && std::fabs(pitchLeft) < 0.02f && p.fireCooldown == 0 &&
        p.magazine[p.activeSlot & 1] > 0) {
        Press(ActFire);
        lastThrow_ = frame;
        burst_++;
        log += "frame " + std::to_string(frame) + ": grenade lobbed " + std::to_string(static_cast<int>(d)) + " away\n";
    }
}

// The item lying at the node, or -1 once it is taken.
int ItemAt(const Node& n) {
    for (int i = 0; i < WeaponItemCount; i++) {
        const WeaponItem& item = weaponItems[i];
        if (item.weapon != WeaponNone && Flat(item.x, item.z, n.x, n.z) < 1.0f && std::fabs(item.y - n.y) < 2.0f)
            return i;
    }
    return -1;
}

// The map object standing at the node, or -1 once it is gone.
int ObjectAt(const Node& n) {
    for (int i = 0; i < MapObjectCount; i++) {
        const MapObject& o = mapObjects[i];
        if (o.durability > 0 && Flat(o.x, o.z, n.x, n.z) < 1.0f && std::fabs(o.y - n.y) < 1.0f) return i;
    }
    return -1;
}

// Empty the hand in use: the free slot if there is one, else drop what is in
// hand looking away from the item; then step onto the item, followed wherever
// it slides. 1 once it is taken.
int Driver::PickUp(const Node& n, int frame) {
    const Human& p = Player();
    if (pickItem_ < 0) {
        pickItem_ = ItemAt(n);
        if (pickItem_ < 0) return 1;
        pickWeapon_ = weaponItems[pickItem_].weapon;
    }
    const int item = pickItem_;
    if (weaponItems[item].weapon != pickWeapon_) {
        const int mine = p.weaponId[0] == pickWeapon_ || p.weaponId[1] == pickWeapon_;
        if (!mine) log += "frame " + std::to_string(frame) + ": the item went to somebody else\n";
        pickItem_ = -1;
        return 1;
    }
    if (p.state != Active) return 0;
    const int slot = p.activeSlot & 1, other = 1 - slot;
    const float d = Flat(p.posX, p.posZ, weaponItems[item].x, weaponItems[item].z);
    if (d >= 3.0f) {  // hands are emptied only beside the item: the weapon serves on the way
        Navigate(weaponItems[item].x, weaponItems[item].y, weaponItems[item].z, -4, frame);
        return 0;
    }
    if (WeaponInHand(p) != WeaponNone) {
        const int keepInHand = WeaponSpecOf(p.weaponId[slot]).armMesh == 8 &&
                               WeaponSpecOf(p.weaponId[other]).armMesh != 8;  // the rifle stays, the pistol goes
        if (ValidWeaponId(p.weaponId[other]) == WeaponNone || keepInHand) {
            Press(ActChangeWeapon);
        } else {
            float yawLeft, pitchLeft;
            TurnTo(std::atan2(p.posX - n.x, p.posZ - n.z), 0.0f, &yawLeft, &pitchLeft);
            if (std::fabs(yawLeft) < 0.1f) Press(ActDrop);
        }
        return 0;
    }
    float yawLeft, pitchLeft;
    TurnTo(std::atan2(weaponItems[item].x - p.posX, weaponItems[item].z - p.posZ), 0.0f, &yawLeft, &pitchLeft);
    if (std::fabs(yawLeft) < 0.3f) Hold(ActForward);
    if (d < 1.2f && weaponItems[item].y > p.posY + 0.5f) Press(ActJump);
    return 0;
}

// Walk until the object is in sight and near, then shoot it. 1 once it is gone.
int Driver::ShootObject(const Node& n, int frame) {
    const Human& p = Player();
    const int object = ObjectAt(n);
    if (object < 0) return 1;
    const MapObject& o = mapObjects[object];
    const Vector3 eye{p.posX, p.posY + EyeHeight, p.posZ};
    const float aimY = o.y + objectKinds[o.kind].size * 0.003f;  // bullets break it within size x 0.013 of its foot
    const float d = std::hypot(Flat(p.posX, p.posZ, o.x, o.z), aimY - eye.y);
    if (d > 12.0f || !Clear(eye, {o.x, aimY, o.z})) {
        Navigate(o.x, o.y, o.z, -5, frame);
        return 0;
    }
    // Only a heavy round breaks an object: the other weapon if it is the heavier.
    const int slot = p.activeSlot & 1;
    if (p.state == Active && WeaponSpecOf(p.weaponId[1 - slot]).power > WeaponSpecOf(p.weaponId[slot]).power &&
        p.magazine[1 - slot] + p.reserve[1 - slot] > 0) {
        Press(ActChangeWeapon);
        return 0;
    }
    const float dx = o.x - p.posX, dz = o.z - p.posZ;
    float yawLeft, pitchLeft;
    TurnTo(std::atan2(dx, dz), std::atan2(aimY - eye.y, std::hypot(dx, dz)), &yawLeft, &pitchLeft);
    const float spread = (p.recoilSpread + p.moveSpread) * 0.0026179934f * d;
    const int steady = spread < 0.2f || p.recoilSpread <= WeaponSpecOf(p.weaponId[slot]).spreadMin;
    if (plan_.shoot && std::fabs(yawLeft) * d < 0.15f && std::fabs(pitchLeft) * d < 0.15f && steady &&
        p.magazine[slot] > 0)
        Press(ActFire);  // one round at a time
    return 0;
}

// With ROUTE_TRACE set, a line every 30 frames on standard error: for writing routes.
void Driver::Trace(int frame, int target, int seen) const {
    if (std::getenv("ROUTE_TRACE") == nullptr || frame % 30 != 0) return;
    const Human& p = Player();
    const Human& t = humans[target >= 0 ? target : playerIndex];
    std::fprintf(stderr, "f%d at (%.1f %.1f %.1f) goal %zu hunts #%d at (%.1f %.1f %.1f), shoots #%d, node %d, hand %d/%d\n",
                 frame, p.posX, p.posY, p.posZ, goal_, target, t.posX, t.posY, t.posZ, seen,
                 step_ < path_.size() ? path_[step_] : -1, WeaponInHand(p), p.magazine[p.activeSlot & 1]);
}

// Pushing without getting anywhere: jump and step aside for a moment.
void Driver::Unstick(int frame) {
    const Human& p = Player();
    const float moved = Flat(p.posX, p.posZ, lastX_, lastZ_);
    lastX_ = p.posX;
    lastZ_ = p.posZ;
    stillFrames_ = want_[KeyOf(ActForward)] && moved < 0.01f ? stillFrames_ + 1 : 0;
    if (stillFrames_ > 20) {
        unstick_ = 12;
        stillFrames_ = 0;
        planFrame_ = -1000;
        log += "frame " + std::to_string(frame) + ": stuck at " + std::to_string(p.posX) + ", " +
               std::to_string(p.posZ) + "\n";
    }
    if (unstick_ > 0) {
        unstick_--;
        if (unstick_ == 11) Press(ActJump);
        want_[KeyOf(ActStepLeft)] = (frame / 40) % 2;
        want_[KeyOf(ActStepRight)] = 1 - (frame / 40) % 2;
    }
}

void Driver::Apply() {
    for (int vk = 0; vk < 256; vk++) {
        if (want_[vk] != down_[vk]) InjectKey(vk, want_[vk]);
        down_[vk] = want_[vk];
        want_[vk] = 0;
    }
    if (mouseX_ || mouseY_) InjectMouseMotion(mouseX_, mouseY_);
    mouseX_ = mouseY_ = 0;
}

void Driver::Frame(int frame) {
    if (screenVars.screenState != Playing || missionResult != 0 || PlayerHuman() == nullptr ||
        !HumanAlive(Player())) {
        Apply();  // everything up
        return;
    }
    const Human& p = Player();
    // Items and objects are marked by nodes off the graph: no walk starts or ends there.
    skipLoose_ = 0;
    for (const Goal& g : plan_.goals) skipLoose_ |= g.kind == GoalKind::PickUp || g.kind == GoalKind::ShootObject;
    WeaponUpkeep();
    const int target = GoalTarget();
    const int seen = NearestVisibleEnemy(plan_.engageRange);
    if (goal_ < plan_.goals.size() && plan_.goals[goal_].kind == GoalKind::GrenadeAtFeet) {
        GrenadeAtFeet(plan_.map->nodes[plan_.goals[goal_].value]);
    } else if (Current() == GoalKind::PickUp && (seen < 0 || !plan_.shoot || WeaponInHand(p) == WeaponNone)) {
        if (PickUp(plan_.map->nodes[plan_.goals[goal_].value], frame)) {
            log += "goal " + std::to_string(goal_) + " taken\n";
            goal_++;
        }
    } else if (Current() == GoalKind::ShootObject && (seen < 0 || !plan_.shoot)) {
        if (ShootObject(plan_.map->nodes[plan_.goals[goal_].value], frame)) {
            log += "goal " + std::to_string(goal_) + " destroyed\n";
            goal_++;
        }
    } else if (Current() == GoalKind::GrenadeAt && target >= 0 && GrenadesLeft() > 0 &&
               (seen < 0 || seen == target || !plan_.shoot)) {
        LobAt(target, frame);
    } else if (seen >= 0 && plan_.shoot) {
        ShootAt(seen);
    } else if (target >= 0) {
        const Human& t = humans[target];
        float height;
        const int close = plan_.approachRange > 0 && VisibleHeight(target, &height) &&
                          Flat(p.posX, p.posZ, t.posX, t.posZ) < plan_.approachRange;
        if (close && plan_.shoot)
            ShootAt(target);
        else
            Navigate(t.posX, t.posY, t.posZ, target, frame);
    } else if (target == -2 && (Current() == GoalKind::ReachNode || Current() == GoalKind::GrenadeAtFeet)) {
        const Node& n = plan_.map->nodes[plan_.goals[goal_].value];
        Navigate(n.x, n.y, n.z, -3, frame);
        if (Flat(p.posX, p.posZ, n.x, n.z) < 0.7f) goal_++;
    } else if (target == -2 && Current() == GoalKind::HoldNode) {
        const Node& n = plan_.map->nodes[plan_.goals[goal_].value];
        if (heldSince_ < 0 && Flat(p.posX, p.posZ, n.x, n.z) < 0.5f) heldSince_ = frame;
        if (heldSince_ < 0) {
            Navigate(n.x, n.y, n.z, -6, frame);
        } else if (frame - heldSince_ >= plan_.goals[goal_].frames) {
            log += "goal " + std::to_string(goal_) + " held\n";
            goal_++;
            heldSince_ = -1;
        }
    }
    Trace(frame, target, seen);
    Unstick(frame);
    Apply();
}

std::string Describe(const Outcome& o) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "result %d at frame %d, result screen %d, list %d; rounds %d, hits %d, kills %d, head shots %d; "
                  "mission frames %d\n",
                  o.result, o.resultFrame, o.resultScreen, o.backToList, o.roundsFired, o.hitsOnTarget, o.kills,
                  o.headShots, o.missionFrames);
    return text;
}

}  // namespace

void StartGame() {
    static int started = 0;
    if (started) return;
    started = 1;
    const std::string folder = MakeTempFolder("routes");
    for (const char* name : {"data", "mods", "addon"})
        std::filesystem::create_directory_symlink(std::string(TORVANE_GAME_DIR) + "/" + name, folder + "/" + name);
    WriteWholeFile(folder + "/config.dat", DefaultConfigBytes());
    if (chdir(folder.c_str()) != 0) std::fprintf(stderr, "cannot enter %s\n", folder.c_str());
    PlatformStart(BackendHeadless);
    LoadConfig("config.dat");
    CreateGraphics();
    LoadFixedMeshes();
    ScanAddOnMissions();
    SortAddOnMissions();
    ClearScreenVariables();
    ClearScreenMessages();
    running = 1;
}

// With ROUTE_SEED set, every mission starts from that seed instead: for
// measuring how many seeds a route wins from.
bool StartMission(int row, const char* addOnFile, uint32_t seed) {
    if (const char* forced = std::getenv("ROUTE_SEED")) seed = static_cast<uint32_t>(std::strtoul(forced, nullptr, 10));
    SeedRandom(seed);
    ClearInjectedInput();
    InjectCursor(ScreenWidth / 2, ScreenHeight / 2);
    running = 1;
    return StartMissionDirectly(row, addOnFile) == 1;
}

Outcome Play(const Plan& plan, int maxFrames) {
    Outcome o;
    // A hand-drawn graph with an edge or a goal off its nodes is refused, not walked.
    const int nodeCount = static_cast<int>(plan.map->nodes.size());
    for (const auto& [a, b] : plan.map->edges)
        if (a < 0 || b < 0 || a >= nodeCount || b >= nodeCount)
            o.log += "edge " + std::to_string(a) + "-" + std::to_string(b) + " is off the graph\n";
    for (const Goal& g : plan.goals) {
        const int nodeGoal = g.kind == GoalKind::ReachNode || g.kind == GoalKind::GrenadeAtFeet ||
                             g.kind == GoalKind::PickUp || g.kind == GoalKind::ShootObject ||
                             g.kind == GoalKind::HoldNode;
        if (nodeGoal && (g.value < 0 || g.value >= nodeCount))
            o.log += "goal node " + std::to_string(g.value) + " is off the graph\n";
    }
    if (!o.log.empty()) return o;
    Driver driver(plan);
    int frame = 0;
    std::vector<int> deathLogged(HumanCount, 0);
    for (; frame < maxFrames && missionResult == 0 && running; frame++) {
        driver.Frame(frame);
        const int before = kills;
        // A grenade about to go off by the player, for the log of a death.
        int blast = 0;
        if (const Human* p = PlayerHuman())
            for (const Grenade& g : grenades)
                blast |= g.active && g.fuse <= 1 && std::hypot(Flat(p->posX, p->posZ, g.x, g.z), p->posY - g.y) < 7.5f;
        RunFrame();
        if (kills != before) driver.log += "frame " + std::to_string(frame) + ": kill " + std::to_string(kills) + "\n";
        // A fall on the player's side: the player or a friend, each once.
        int fallen = -1;
        if (PlayerHuman() != nullptr)
            for (int i = 0; i < HumanCount; i++)
                if (humans[i].state == Dying && humans[i].team == PlayerHuman()->team && !deathLogged[i]) fallen = i;
        if (fallen >= 0) {
            deathLogged[fallen] = 1;
            driver.log += "frame " + std::to_string(frame) + ": " +
                          (fallen == playerIndex ? std::string("the player") : "friend #" + std::to_string(fallen)) +
                          " is hit" + (blast ? " by a grenade" : "") + "; fighting (->target):";
            const Human& p = humans[fallen];
            for (int i = 0; i < HumanCount; i++) {
                const Human& h = humans[i];
                if (!HumanAlive(h) || h.team == p.team || aiMode[i] < CloseCombat) continue;
                char text[96];
                std::snprintf(text, sizeof text, " #%d at %.1f->#%d", i, Flat(p.posX, p.posZ, h.posX, h.posZ),
                              aiTarget[i]);
                driver.log += text;
            }
            driver.log += "\n";
        }
    }
    o.result = missionResult;
    o.resultFrame = missionResult ? frame : -1;
    for (int32_t cursor : eventCursors)
        o.wonByChain |= missionResult == 1 && cursor >= 0 && cursor < mapPointCount &&
                        mapPoints[cursor].pointType == SuccessEvent;
    o.missionFrames = missionFrames;
    // The screen fades out to the result; a click there goes back to the list.
    for (int f = 0; f < 300 && screenVars.screenState == Playing; f++) {
        driver.Frame(frame + f);
        RunFrame();
    }
    o.resultScreen = screenVars.screenState == Result;
    o.roundsFired = roundsFired;
    o.hitsOnTarget = hitsOnTarget;
    o.kills = kills;
    o.headShots = headShots;
    if (o.resultScreen) {
        InjectKey(VK_LBUTTON, 1);
        RunFrame();
        InjectKey(VK_LBUTTON, 0);
        RunFrame();
        o.backToList = screenVars.screenState == MissionSelect;
    }
    o.log = Describe(o) + driver.log;
    return o;
}

}  // namespace route
