// The AI's pass, its Patrol and Alert steps on small maps: who is driven,
// hearing, the path kinds and branches, links that name no point, the
// sighting scans at their limits, calming, and the walk back to the post.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/humans.h"
#include "actors/weapons.h"
#include "actors_fixture.h"
#include "ai/ai.h"
#include "ai/particles.h"
#include "base/random.h"
#include "world/points.h"

using namespace actorstest;

namespace {

// Radians per degree: the bearings and yaws below are written in degrees and multiplied by this
// before they reach std::sin, std::cos or CreateHuman.
constexpr float Degree = 0.017453292f;
constexpr int Gangster = 38;  // AI level 2 (probeCount 3); a MAC10 in slot 0, empty hands

// Builds one map point with its four int fields narrowed to int16_t; param3 and angle default to
// zero because most points need neither.
MapPoint Point(float x, float y, float z, int type, int param1, int param2, int param3 = 0, float angle = 0.0f) {
    return {x, y, z, angle, static_cast<int16_t>(type), static_cast<int16_t>(param1), static_cast<int16_t>(param2),
            static_cast<int16_t>(param3)};
}

class Ai : public ::testing::Test {
protected:
    // Each test starts from an empty world with no noise, a 120 by 120 floor slab whose top is at
    // y 0, an empty point table and a fixed seed, so the chance-driven steps repeat from run to
    // run.
    void SetUp() override {
        ClearWorld();
        ClearNoiseEvents();
        UseBlocks({Box(-60, -1, -60, 60, 0, 60)});
        UsePoints({});
        SeedRandom(3);
        // The table-driven tests repeat this same UpdateAi(0) call after ClearHumans and before
        // placing anyone.
        UpdateAi(0);
    }
    static void UsePoints(const std::vector<MapPoint>& points) {
        // The count is set before the copy, and index i of the vector becomes point i, the number
        // that pathPoint and the point links refer to.
        mapPointCount = static_cast<int>(points.size());
        for (size_t i = 0; i < points.size(); i++) mapPoints[i] = points[i];
    }
    static int Place(float x, float z, float yaw, int type = Gangster, int team = 1, int path = -1) {
        // Everyone stands on the floor at y 0; by default a Gangster on team 1 with no path (-1).
        return CreateHuman(x, 0.0f, z, yaw, type, team, -1, -1, path);
    }
    // Runs the AI alone, so controls change but UpdateHumans never runs and nobody moves; Frames
    // below adds the movement.
    static void Steps(int n) {
        for (int f = 0; f < n; f++) UpdateAi(1);
    }
    // AI and movement, as a frame runs them.
    static void Frames(int n) {
        for (int f = 0; f < n; f++) {
            UpdateAi(1);
            UpdateHumans();
        }
    }
};

// Every human starts with control bits that a step would rewrite; after one pass only the dying
// one has lost them, so the player, level 0, level 6 and dead humans were all skipped.
TEST_F(Ai, OnlyComputerDrivenHumansAreStepped) {
    const int player = Place(0, 0, 0, 9, 0);
    const int levelZero = Place(5, 0, 0);
    const int dying = Place(10, 0, 0);
    const int dead = Place(15, 0, 0);
    playerIndex = player;
    humans[player].controls = Forward | Jump | Reload;
    const int levelSix = Place(20, 0, 0);
    humans[levelZero].aiLevel = 0;
    humans[levelZero].controls = Jump | Reload;
    humans[levelSix].aiLevel = 6;  // beyond the level table: left alone as well
    humans[levelSix].controls = Jump;
    humans[dying].state = Dying;
    humans[dying].controls = Jump | ToggleFireMode;
    humans[dead].state = Dead;
    humans[dead].controls = Jump;
    UpdateAi(1);
    EXPECT_EQ(humans[player].controls, Forward | Jump | Reload) << "the player is never driven";
    EXPECT_EQ(humans[levelZero].controls, Jump | Reload) << "level 0 keeps what it holds";
    EXPECT_EQ(humans[levelSix].controls, Jump);
    EXPECT_EQ(humans[dying].controls & (Jump | ToggleFireMode), 0) << "a dying human still gets its step";
    EXPECT_EQ(humans[dead].controls, Jump);
}

TEST_F(Ai, NoiseAlertsOtherTeamsWithinItsRadiusAndIsForgottenAfterThePass) {
    struct Case {
        const char* name;
        int team;
        int source;
        float distance;  // from the head
        int alerted;
    };
    const Case cases[] = {
        {"another team's noise", 1, 1, 3.9f, 1},
        {"its own team's noise", 1, 2, 1.0f, 0},
        {"everyone's noise, any team", 1, NoiseEveryone, 3.9f, 1},
        {"everyone's noise, team 254", -2, NoiseEveryone, 3.9f, 1},
        {"beyond the radius", 1, 1, 4.1f, 0},
    };
    // Each case clears the humans and resets the AI, so the one listener hears only this case's
    // noise.
    for (const Case& c : cases) {
        ClearHumans();
        UpdateAi(0);
        const int h = Place(0, 0, 0, Gangster, c.team);
        // The noise is at head height straight ahead, so c.distance is its full distance from the
        // head: 3.9 lies inside the 4.0 radius and 4.1 outside; NoiseEveryone reaches any team,
        // including -2.
        AddNoise(0, 1.9f, c.distance, 4.0f, c.source);
        UpdateAi(1);
        EXPECT_EQ(aiMode[h] == Alert, c.alerted == 1) << c.name;
        // The pass empties the noise list whether or not anyone was alerted, so a noise counts for
        // one pass only.
        EXPECT_EQ(UsedNoiseEvents(), 0) << c.name;
    }
}

TEST_F(Ai, AlertedOnceThePostIsRememberedAndEachAlarmAddsReturnTime) {
    // Placed at x 3, z 4, the spot the first alarm must store as the post.
    const int h = Place(3, 4, 0);
    AddNoise(3, 1.9f, 4, 4.0f, NoiseEveryone);
    UpdateAi(1);
    EXPECT_EQ(aiMode[h], Alert);
    EXPECT_EQ(aiReturnTimer[h], 200);
    EXPECT_FLOAT_EQ(aiPostX[h], 3.0f);
    EXPECT_FLOAT_EQ(aiPostZ[h], 4.0f);
    // Worked: the first alarm sets 200; the next pass counts down to 199 and adds 133 for 332; the
    // third pass gives 331 + 133 = 464, which is held at 333.
    for (int expected : {332, 333}) {  // 199 + 133, then limited
        // Forced back to Patrol so the noise counts as a fresh alarm; the move to x 9 shows that
        // later alarms leave the post where it was.
        aiMode[h] = Patrol;
        humans[h].posX = 9;
        AddNoise(9, 1.9f, 4, 4.0f, NoiseEveryone);
        UpdateAi(1);
        EXPECT_EQ(aiReturnTimer[h], expected);
        EXPECT_FLOAT_EQ(aiPostX[h], 3.0f) << "the first post is kept";
    }
}

TEST_F(Ai, BackInPatrolTheWalkToThePostOverridesThePath) {
    UsePoints({Point(0, 0, 30, PathPoint, 1, 0)});  // a run point far ahead
    const int h = Place(5, 0, -90 * Degree, Gangster, 1, 0);  // facing the post at the origin
    // A nonzero return timer with a post at the origin puts the human on the walk back, which wins
    // over point 0 even though that point lies ahead at z 30.
    aiReturnTimer[h] = 50;
    aiPostX[h] = 0;
    aiPostZ[h] = 0;
    UpdateAi(1);
    EXPECT_TRUE(humans[h].controls & Forward);
    EXPECT_FALSE(humans[h].controls & (TurnLeft | TurnRight)) << "facing the post, not the path point";
    // One pass takes one frame off the timer while the post is still 5 away.
    EXPECT_EQ(aiReturnTimer[h], 49);
    // 0.3 from the post is inside 0.35, so the timer drops to 0 instead of 48.
    humans[h].posX = 0.3f;
    UpdateAi(1);
    EXPECT_EQ(aiReturnTimer[h], 0) << "within 0.35 of the post";
}

TEST_F(Ai, GuardPointKeepsItsHumanAndHoldPointLetsGoAfterOneAlert) {
    // Kind 2 keeps the human at point 0 even after an alarm has passed; kind 4 keeps it only until
    // one alert is over, then lets it move on along its link to point 1.
    for (int kind : {2, 4}) {
        ClearHumans();
        UpdateAi(0);
        UsePoints({Point(0, 0, 0, PathPoint, kind, 1), Point(0, 0, 20, PathPoint, 0, 0)});
        const int h = Place(0, 0, 0, Gangster, 1, 0);
        // With no alarm, 100 passes leave pathPoint on 0 for either kind.
        Steps(100);
        EXPECT_EQ(humans[h].pathPoint, 0) << "kind " << kind << " before any alarm";
        AddNoise(0, 1.9f, 0, 4.0f, NoiseEveryone);
        UpdateAi(1);
        ASSERT_EQ(aiMode[h], Alert);
        // Steps moves nobody, but the human still stands on its post at the origin, so when Alert
        // ends the walk back is already over and the point's kind alone decides.
        Steps(300);  // calms down within 160 frames, then arrives again
        EXPECT_EQ(aiMode[h], Patrol);
        EXPECT_EQ(humans[h].pathPoint, kind == 2 ? 0 : 1) << "kind " << kind;
    }
}

TEST_F(Ai, PatrolWalksItsLoopAndWaitsAtAWaitPoint) {
    // Point 2 is a kind 5 wait point, and point 3 is a branch whose two links both name point 0,
    // so the loop closes at the start whichever way the draw goes.
    UsePoints({Point(0, 0, 6, PathPoint, 0, 1), Point(6, 0, 6, PathPoint, 1, 2),
               Point(6, 0, 0, PathPoint, 5, 3, 0, 0.0f), Point(0, 0, 0, BranchPoint, 0, 0)});
    const int h = Place(0, 0, 0, Gangster, 1, 0);
    std::vector<int> visited;
    int arrivedAtWait = -1, waited = 0;
    // 1400 frames leave room for more than one lap; every change of pathPoint is logged, and
    // waited runs from the frame point 2 is reached to the frame it is left.
    for (int f = 0; f < 1400; f++) {
        const int before = humans[h].pathPoint;
        Frames(1);
        const int now = humans[h].pathPoint;
        if (now == before) continue;
        visited.push_back(now);
        if (now == 2) arrivedAtWait = f;
        // Each later stay at point 2 overwrites this, so the check applies to the last stay.
        if (before == 2) waited = f - arrivedAtWait;
    }
    ASSERT_GE(visited.size(), 6u);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 4), (std::vector<int>{1, 2, 3, 0}))
        << "the branch point at the origin leads back to point 0 either way";
    EXPECT_GE(waited, 166) << "wait point: 166 frames after arriving";
    EXPECT_EQ(aiMode[h], Patrol);
}

TEST_F(Ai, FollowerRunsWalksOrIdlesByItsDistanceToTheLeader) {
    struct Case {
        float distance;
        uint16_t gait;  // Forward, Walk or neither
    };
    // Only these three distances are pinned: running starts somewhere above 2.2 and at most 5,
    // walking somewhere above 1.5 and at most 2.2.
    for (const Case& c : {Case{5.0f, Forward}, Case{2.2f, Walk}, Case{1.5f, 0}}) {
        ClearHumans();
        UpdateAi(0);
        const int leader = Place(0, c.distance, 0, Gangster, 1, -1);
        // Point 0 spawned the leader; point 1 follows point 0.
        UsePoints({Point(0, 0, c.distance, HumanStartPoint, 0, 1, leader), Point(0, 0, 0, PathPoint, 3, 0)});
        const int h = Place(0, 0, 0, Gangster, 1, 1);
        // At level 0 the leader is never stepped, as the first test shows, so it keeps its place
        // at the chosen distance.
        humans[leader].aiLevel = 0;
        // Cleared so that any Forward or Walk bit after the pass comes from this one step.
        humans[h].controls = 0;
        UpdateAi(1);
        EXPECT_EQ(humans[h].controls & (Forward | Walk), c.gait) << "leader at " << c.distance;
    }
}

TEST_F(Ai, LinksThatNameNoUsablePointGiveNoPathAction) {
    struct Case {
        const char* name;
        std::vector<MapPoint> points;
        int pathPoint;
    };
    // Each case resolves to no usable target: an index past the table or below zero, a branch
    // whose links 120 and 121 lie past it, a follow link naming a plain path point, a spawn point
    // that made nobody, a follow link to point 90, or the unknown kind 7.
    const Case cases[] = {
        {"path point beyond the table", {Point(0, 0, 9, PathPoint, 1, 0)}, 150},
        {"negative path point", {Point(0, 0, 9, PathPoint, 1, 0)}, -7},
        {"branch into nothing, then nothing", {Point(0, 0, 0, BranchPoint, 120, 121)}, 0},
        {"follow a path point", {Point(0, 0, 9, PathPoint, 3, 1), Point(0, 0, 9, PathPoint, 1, 0)}, 0},
        {"follow a spawn point that made nobody", {Point(0, 0, 9, PathPoint, 3, 1), Point(0, 0, 9, HumanStartPoint, 0, 0, 99)}, 0},
        {"follow beyond the table", {Point(0, 0, 9, PathPoint, 3, 90)}, 0},
        {"movement kind 7", {Point(0, 0, 9, PathPoint, 7, 0)}, 0},
    };
    for (const Case& c : cases) {
        ClearHumans();
        UpdateAi(0);
        UsePoints(c.points);
        // Half a unit off the origin and 8.5 short of the points at z 9, so any usable target
        // would call for a move or a turn.
        const int h = Place(0, 0, 0.5f, Gangster, 1, c.pathPoint);
        humans[h].controls = 0;
        UpdateAi(1);
        // Only the gait and turn bits are checked; other controls may still be set.
        EXPECT_EQ(humans[h].controls & (Forward | Walk | TurnLeft | TurnRight), 0) << c.name;
    }
}

TEST_F(Ai, GrenadePointThrowsSwitchesOrIsSkipped) {
    struct Case {
        const char* name;
        int type;       // 28 holds a grenade in slot 0 and an AK47 in hand
        int handSlot;
        int pathAfter;
        uint16_t requests;
    };
    // The grenade point is straight ahead at eye height, so with pitch 0 the human is already
    // aimed and a grenade in hand is thrown at once; with the grenade in the other slot it asks to
    // switch and stays on point 0; with no grenade the point is skipped and the same pass turns
    // right toward point 1 at x 10.
    const Case cases[] = {
        {"grenade in hand, aimed", 28, 0, 1, Fire},
        {"grenade in the other slot", 28, 1, 0, SwitchWeapon},
        {"no grenade: skipped at once", Gangster, 1, 1, TurnRight},
    };
    for (const Case& c : cases) {
        ClearHumans();
        UpdateAi(0);
        // Straight ahead at eye height; then a point off to the right.
        UsePoints({Point(0, 1.9f, 10, PathPoint, 6, 1), Point(10, 0, 0, PathPoint, 0, 1)});
        const int h = Place(0, 0, 0, c.type, 1, 0);
        // For type 28 slot 0 is the grenade, so handSlot 0 puts it in hand and 1 leaves the AK47
        // there.
        humans[h].activeSlot = static_cast<int8_t>(c.handSlot);
        humans[h].pitch = 0;
        UpdateAi(1);
        EXPECT_EQ(humans[h].pathPoint, c.pathAfter) << c.name;
        EXPECT_EQ(humans[h].controls & c.requests, c.requests) << c.name;
    }
}

// A looking human at the origin facing +z and 95 copies of one enemy; any probe
// finds an enemy, so the limits alone decide.
struct ScanCase {
    const char* name;
    int mode;          // the observer's mode before the step
    float distance;    // horizontal
    float bearing;     // degrees right of the facing
    float height;      // of the enemy's feet
    int wall;          // a wall between them
    int state;         // of the enemies
    int expected;      // the observer's mode after the step
};

TEST_F(Ai, ScansFindEnemiesWithinTheirDistanceAngleAndSight) {
    // Read together, the cases bound the scans: in Patrol the close scan reaches just under 20,
    // between 54 and 56 degrees of bearing and between 29 and 33 degrees upward, and the long one
    // reaches 36 ahead but not 31 degrees aside; Alert widens the close bearing to between 64 and
    // 66 degrees, the long reach to 43 and its bearing past 39 degrees.
    const ScanCase cases[] = {
        {"close, ahead", Patrol, 19.9f, 0, 0, 0, Active, CloseCombat},
        {"close, at 54 degrees", Patrol, 15, 54, 0, 0, Active, CloseCombat},
        {"close, at 56 degrees", Patrol, 15, 56, 0, 0, Active, Patrol},
        {"close, 29 degrees above", Patrol, 10, 0, 5.5f, 0, Active, CloseCombat},
        {"close, 33 degrees above", Patrol, 10, 0, 6.5f, 0, Active, Patrol},
        {"close, behind a wall", Patrol, 10, 0, 0, 1, Active, Patrol},
        {"close, dying enemy", Patrol, 10, 0, 0, 0, Dying, CloseCombat},
        {"close, dead enemy", Patrol, 10, 0, 0, 0, Dead, Patrol},
        {"long, 20.5 ahead", Patrol, 20.5f, 0, 0, 0, Active, LongRangeCombat},
        {"long, 36 ahead (35 + 1.2)", Patrol, 36, 0, 0, 0, Active, LongRangeCombat},
        {"long, 36.5 ahead", Patrol, 36.5f, 0, 0, 0, Active, Patrol},
        {"long, at 31 degrees", Patrol, 25, 31, 0, 0, Active, Patrol},
        {"long, behind a wall", Patrol, 25, 0, 0, 1, Active, Patrol},
        {"alert close, at 64 degrees", Alert, 15, 64, 0, 0, Active, CloseCombat},
        {"alert close, at 66 degrees", Alert, 15, 66, 0, 0, Active, Alert},
        {"alert long, 43 ahead (42 + 1.5)", Alert, 43, 0, 0, 0, Active, LongRangeCombat},
        {"alert long, 44 ahead", Alert, 44, 0, 0, 0, Active, Alert},
        {"alert long, at 39 degrees", Alert, 30, 39, 0, 0, Active, LongRangeCombat},
    };
    for (const ScanCase& c : cases) {
        ClearHumans();
        UpdateAi(0);
        // The extra slab, 4 high across x -30 to 30 and z 5 to 5.5, stands between the observer at
        // the origin and the enemies of every wall case, which are all at bearing 0 and at least
        // 10 away.
        UseBlocks(c.wall ? std::vector<Block>{Box(-60, -1, -60, 60, 0, 60), Box(-30, 0, 5, 30, 4, 5.5f)}
                         : std::vector<Block>{Box(-60, -1, -60, 60, 0, 60)});
        const int h = Place(0, 0, 0);
        const float b = c.bearing * Degree;
        // Every slot from 1 up gets the same enemy on team 2, at level 0 so no pass moves it or
        // changes its state.
        for (int j = 1; j < HumanCount; j++) {
            const int e = CreateHuman(c.distance * std::sin(b), c.height, c.distance * std::cos(b), 0, Gangster, 2, -1, -1, -1);
            humans[e].aiLevel = 0;
            humans[e].state = static_cast<uint8_t>(c.state);
        }
        aiMode[h] = static_cast<uint8_t>(c.mode);
        UpdateAi(1);
        EXPECT_EQ(aiMode[h], c.expected) << c.name;
        // Where a combat mode at or above CloseCombat is expected, the target must have moved off
        // the observer's own index.
        if (c.expected >= CloseCombat) {
            EXPECT_NE(aiTarget[h], h) << c.name;
        }
    }
}

TEST_F(Ai, AlertCalmsDownAfterSixtyFramesByChanceAndAtOneHundredSixtyForSure) {
    const int h = Place(0, 0, 0);
    aiMode[h] = Alert;
    // 58 becomes 59 on this pass, one short of the 60 where chance calming starts.
    aiCalmCounter[h] = 58;
    UpdateAi(1);
    EXPECT_EQ(aiMode[h], Alert) << "59 frames calm";
    // 159 becomes 160, where calming is certain.
    aiCalmCounter[h] = 159;
    UpdateAi(1);
    EXPECT_EQ(aiMode[h], Patrol) << "160 frames calm";
    EXPECT_EQ(aiCalmCounter[h], 0) << "zeroed outside Alert";

    // A pending hit direction holds the counter; the human turns toward it.
    aiMode[h] = Alert;
    aiCalmCounter[h] = 100;
    // A pending hit 90 degrees to the right: the counter stays at 100 and the human turns toward
    // the hit.
    humans[h].hitDirection = 90;
    UpdateAi(1);
    EXPECT_EQ(aiCalmCounter[h], 100);
    EXPECT_TRUE(humans[h].controls & TurnRight);

    // From 60 frames on, 1 in 50 per frame: about 87% calm before 160.
    int early = 0;
    // Worked: from 59 the first pass makes 60, passes 1 to 100 each calm with chance 1/50, and
    // pass 101 reaches 160; still alert after 100 draws has chance (49/50)^100 ≈ 0.133, so about
    // 260 of 300 trials end early, well inside 230 to 285.
    for (int trial = 0; trial < 300; trial++) {
        aiMode[h] = Alert;
        // -180 is the value the other tests read as no pending hit, so the counter is free to run.
        humans[h].hitDirection = -180;
        aiCalmCounter[h] = 59;
        int frames = 0;
        while (aiMode[h] == Alert) {
            UpdateAi(1);
            frames++;
        }
        early += frames < 101;
    }
    EXPECT_GT(early, 230);
    EXPECT_LT(early, 285);
}

TEST_F(Ai, DeadFriendAtTheFeetAlerts) {
    const int h = Place(0, 0, 0);
    // Every other slot holds a dead team-1 body 1.5 ahead, so whichever human the pass looks at is
    // a fallen friend.
    for (int j = 1; j < HumanCount; j++) {
        const int body = Place(0, 1.5f, 0);
        humans[body].state = Dead;
    }
    // Gait bits set beforehand show that the alert also stops the human.
    humans[h].controls = Forward | Walk;
    UpdateAi(1);
    EXPECT_EQ(aiMode[h], Alert);
    EXPECT_FALSE(humans[h].controls & (Forward | Walk));
}

TEST_F(Ai, LowObstacleWithRoomAboveMakesAPatrollingHumanJump) {
    // A 0.5 top leaves room above and gets a jump; a 2.5 top gets none within 200 passes.
    for (float top : {0.5f, 2.5f}) {
        ClearHumans();
        UpdateAi(0);
        // The obstacle spans z 0.3 to 1, right in front of the human at the origin facing +z.
        UseBlocks({Box(-60, -1, -60, 60, 0, 60), Box(-2, 0, 0.3f, 2, top, 1)});
        const int h = Place(0, 0, 0);
        int jumped = 0;
        // Forward is set again before each pass, as a walking human would hold it, and up to 200
        // passes run, so the result does not hang on which pass the check falls on.
        for (int f = 0; f < 200 && !jumped; f++) {
            humans[h].controls = Forward;
            UpdateAi(1);
            jumped = (humans[h].controls & Jump) != 0;
        }
        EXPECT_EQ(jumped, top < 1.0f) << "obstacle top " << top;
    }
}

}  // namespace
