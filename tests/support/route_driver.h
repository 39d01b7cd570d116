// Playing a mission as a player would, in this process and headless: each
// frame the driver reads the state and presses keys and moves the mouse
// through the same input path as the keyboard and mouse (it never writes the
// world). It aims at the nearest enemy in sight and walks a small waypoint
// graph of the map toward the goals of its plan.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace route {

struct Node {
    float x, y, z;  // world units; y of the floor there
};

// A waypoint graph drawn by hand over a map: edges are straight walks.
struct NavMap {
    std::vector<Node> nodes;
    std::vector<std::pair<int, int>> edges;
};

enum class GoalKind {
    KillAll,       // hunt the nearest enemy until none is left
    KillType,      // hunt the enemy of this human type
    ReachNode,     // walk to a node
    GrenadeAtFeet, // empty hands, a grenade lying on the table at the node: take it and throw it down
    PickUp,        // an empty hand (the free slot, else the weapon in hand dropped), walk over the item at the node
    ShootObject,   // shoot the standing map object at the node until it is gone
    GrenadeAt,     // hunt the enemy of this human type with the grenades carried, lobbed from out of the blast;
                   // the gun once they are gone (other enemies in sight are shot with the gun meanwhile)
    HoldNode,      // walk to a node and stay there (shooting what comes in sight) for `frames` frames
};

struct Goal {
    GoalKind kind;
    int value;  // the type, or the node
    int frames = 0;  // HoldNode: how long
};

struct Plan {
    const NavMap* map = nullptr;
    std::vector<Goal> goals;
    bool shoot = true;          // false: the trigger is never pulled
    float engageRange = 30.0f;  // enemies in sight nearer than this are shot
    float approachRange = 0.0f; // a hunted enemy in sight is walked up to this near
    bool spareUnarmed = false;  // an enemy with no weapon at all (a captive) is never shot or hunted
};

struct Outcome {
    int result = 0;            // missionResult at the end
    int resultFrame = -1;      // frame the result was set
    int wonByChain = 0;        // an event chain stood at its Success point
    int resultScreen = 0;      // the result screen was shown
    int backToList = 0;        // a click there went back to the mission list
    int roundsFired = 0, hitsOnTarget = 0, kills = 0, headShots = 0;  // as the result screen shows them
    int missionFrames = 0;
    std::string log;           // what happened, for a failing test
};

// Once per process: the headless platform, config.dat (sound off) and the
// graphics tables, in a folder that holds the generated game data.
void StartGame();
// Sets the mission up as --mission ROW or --addon FILE do (row -1), seeded.
bool StartMission(int row, const char* addOnFile, uint32_t seed);
// Plays with the plan until the mission ends or maxFrames pass; then waits for
// the result screen and clicks back to the list.
Outcome Play(const Plan& plan, int maxFrames);

}  // namespace route
