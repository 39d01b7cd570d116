// Mission events: the two fixed rules, and event chains built point by point
// in the test: the order of types within a frame, delays, releases, the case,
// objects, team changes, and indices that name nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/humans.h"
#include "actors/weapons.h"
#include "actors_fixture.h"
#include "sim_entries.h"
#include "world/events.h"
#include "world/items.h"
#include "world/points.h"

using namespace actorstest;

namespace {

// Builds a point at (x, 0, z) of the given type; param2 is the index of the next point, and Chain
// overwrites it for its own steps.
MapPoint Point(int type, int param1, int param2, int param3 = 0, float x = 0, float z = 0) {
    return {x, 0, z, 0, static_cast<int16_t>(type), static_cast<int16_t>(param1), static_cast<int16_t>(param2),
            static_cast<int16_t>(param3)};
}

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from an empty world with one floor, no result and no message shown.
        ClearWorld();
        UseBlocks({Floor()});
        missionResult = 0;
        currentMessage = -1;
        messagesQueued = 0;
        // All cursors start at -1, so only the chains a test builds run.
        for (int32_t& c : eventCursors) c = -1;
        // UpdateMissionEvents is called with 1 before the first frame; each frame after calls it
        // with 0.
        UpdateMissionEvents(1);
        // The player is on team 0 and one enemy is on team 1; with no other team-1 human alive,
        // the enemy's death wins the mission by the fixed rules.
        player = CreateHuman(0, 0, 0, 0, 9, 0, -1, -1, -1);
        enemy = CreateHuman(5, 0, 5, 0, 9, 1, -1, -1, -1);
        // The param3 of a start point is the human it made, so an event whose param1 names point 0
        // or 1 finds the player or the enemy.
        playerIndex = player;
        // Points 0 and 1 spawned the player and the enemy.
        points = {Point(HumanStartPoint, 0, 0, player), Point(HumanStartPoint, 0, 0, enemy)};
    }
    // Appends the chain's points from index 2 on, each leading to the next, and starts chain c there.
    int Chain(int c, const std::vector<MapPoint>& steps) {
        // The chain starts at the first free point, which is 2 in a fresh test.
        const int first = static_cast<int>(points.size());
        for (size_t i = 0; i < steps.size(); i++) {
            MapPoint p = steps[i];
            // Each step leads to the next; the last leads one past the end, where the cursor waits
            // with no point to act on.
            p.param2 = static_cast<int16_t>(first + i + 1);
            points.push_back(p);
        }
        mapPointCount = static_cast<int>(points.size());
        // All points are copied again on every call, so edits made to mapPoints after one Chain
        // call are lost at the next.
        for (size_t i = 0; i < points.size(); i++) mapPoints[i] = points[i];
        eventCursors[c] = first;
        return first;
    }
    void Frame() { UpdateMissionEvents(0); }
    int player = -1, enemy = -1;
    std::vector<MapPoint> points;
};

TEST_F(Events, FixedRules) {
    struct Case {
        const char* name;
        int playerState;
        int enemyState;
        int thirdTeamAlive;  // another human of team 2, alive
        int result;
        int blue;            // of the message
    };
    // Result 1 wins and 2 loses. A dead player loses even in the frame the last enemy dies, a
    // dying human still counts as alive, and a live human of another team holds off the win.
    const Case cases[] = {
        {"both alive", Active, Active, 0, 0, -1},
        {"the player dead", Dead, Active, 0, 2, 20},
        {"the last enemy dead", Active, Dead, 0, 1, 0},
        {"the last enemy still dying", Active, Dying, 0, 0, -1},
        {"the player dying, the last enemy dead", Dying, Dead, 0, 1, 0},
        {"both dead in one frame: lost", Dead, Dead, 0, 2, 20},
        {"a third team still alive", Active, Dead, 1, 0, -1},
    };
    for (const Case& c : cases) {
        missionResult = 0;
        messagesQueued = 0;
        humans[player].state = static_cast<uint8_t>(c.playerState);
        humans[enemy].state = static_cast<uint8_t>(c.enemyState);
        // A human of team 2, alive or dead as the case asks; it is set Free at the end so later
        // cases do not count it.
        const int third = CreateHuman(9, 0, 9, 0, 19, 2, -1, -1, -1);
        if (!c.thirdTeamAlive) humans[third].state = Dead;
        Frame();
        EXPECT_EQ(missionResult, c.result) << c.name;
        // A message is queued only when the mission ends.
        EXPECT_EQ(messagesQueued, c.result != 0) << c.name;
        if (c.result == 2) {
            EXPECT_EQ(lastMessage.text, "mission failure") << c.name;
            EXPECT_EQ(lastMessage.x, 110);
        }
        if (c.result == 1) {
            EXPECT_EQ(lastMessage.text, "objective complete") << c.name;
            EXPECT_EQ(lastMessage.x, 68);
        }
        if (c.result != 0) {
            EXPECT_EQ(lastMessage.y, 250);
            EXPECT_EQ(lastMessage.glyphWidth, 28);
            EXPECT_EQ(lastMessage.glyphHeight, 35);
            EXPECT_EQ(lastMessage.blue, c.blue) << c.name;
        }
        humans[third].state = Free;
    }
}

TEST_F(Events, WithoutAPlayerOnlyAChainEndsTheMission) {
    // With no player index and the only enemy dead, the fixed rules give no result; only the
    // chain's Success does.
    playerIndex = -1;
    humans[enemy].state = Dead;
    Frame();
    EXPECT_EQ(missionResult, 0);
    Chain(0, {Point(SuccessEvent, 0, 0)});
    Frame();
    EXPECT_EQ(missionResult, 1);
}

TEST_F(Events, MakeTeamZeroTakesAHumanOutOfTheEnemies) {
    // param1 1 names point 1, the enemy's start; once that enemy is on team 0, no enemy is left.
    Chain(0, {Point(MakeTeamZeroEvent, 1, 0)});
    Frame();
    EXPECT_EQ(humans[enemy].team, 0);
    EXPECT_EQ(eventCursors[0], 3) << "past the event, at the end of the chain";
    EXPECT_EQ(missionResult, 0) << "the rules came before the chain in this frame";
    // In the next frame the fixed rules find no team-1 human and win.
    Frame();
    EXPECT_EQ(missionResult, 1);
}

TEST_F(Events, InOneFrameAChainPassesRisingTypesAndALowerTypeWaits) {
    // Death wait (12) and message (18) pass together; the death wait after them
    // (12, lower than 18) waits for the next frame, and so does Success.
    const int start = Chain(0, {Point(AwaitDeathEvent, 1, 0), Point(ShowMissionMessageEvent, 3, 0),
                                Point(AwaitDeathEvent, 1, 0), Point(SuccessEvent, 0, 0)});
    const int second = CreateHuman(7, 0, 7, 0, 9, 1, -1, -1, -1);  // keeps the enemies from being all dead
    Frame();
    EXPECT_EQ(eventCursors[0], start) << "the enemy is alive";
    humans[enemy].state = Dead;
    // The first death wait passes and so does the message; the cursor stops on the second death
    // wait even though its enemy is already dead.
    Frame();
    EXPECT_EQ(currentMessage, 3);
    EXPECT_EQ(currentMessageTimer, 0);
    EXPECT_EQ(eventCursors[0], start + 2) << "the second death wait, in the next frame";
    // The second death wait now passes, and the cursor moves onto Success.
    Frame();
    EXPECT_EQ(eventCursors[0], start + 3);
    EXPECT_EQ(missionResult, 0) << "Success takes effect in the frame after it is reached";
    Frame();
    EXPECT_EQ(missionResult, 1);
    EXPECT_EQ(lastMessage.blue, 10) << "a chain's success";
    EXPECT_EQ(humans[second].state, Active);
}

TEST_F(Events, DelayCountsWholeFramesOfItsSeconds) {
    struct Case {
        int seconds;
        int frames;  // frames until the chain moves on
    };
    // At 33 frames a second, 3 seconds take 99 frames and 1 takes 33; zero or negative seconds
    // still take one frame.
    for (const Case& c : {Case{3, 99}, Case{0, 1}, Case{-2, 1}, Case{1, 33}}) {
        // Drops the previous case's chain so this one starts again at point 2, then calls
        // UpdateMissionEvents(1) as SetUp does.
        points.resize(2);
        UpdateMissionEvents(1);
        const int start = Chain(1, {Point(DelayEvent, c.seconds, 0), Point(ShowMissionMessageEvent, 1, 0)});
        currentMessage = -1;
        int frames = 0;
        // The cap of 1000 frames ends the loop if the delay never passes.
        while (eventCursors[1] == start && frames < 1000) {
            Frame();
            frames++;
        }
        EXPECT_EQ(frames, c.frames) << c.seconds << " seconds";
        EXPECT_EQ(currentMessage, 1) << "the message after it, in the same frame";
        // The chain's timer is back at 0 once the delay has passed.
        EXPECT_EQ(eventTimers[1], 0);
    }
}

TEST_F(Events, AMessageReplacesTheOneShownAndRestartsItsTimer) {
    Chain(0, {Point(ShowMissionMessageEvent, 2, 0)});
    // A message is already showing, with its timer at 120.
    currentMessage = 5;
    currentMessageTimer = 120;
    Frame();
    EXPECT_EQ(currentMessage, 2);
    EXPECT_EQ(currentMessageTimer, 0);
    // A line outside the message table shows nothing new; the chain goes on.
    points.resize(2);
    // 16 and -1 lie outside the message table; after one frame currentMessage is still 2 and the
    // cursor stands on the second step.
    Chain(0, {Point(ShowMissionMessageEvent, 16, 0), Point(ShowMissionMessageEvent, -1, 0)});
    Frame();
    EXPECT_EQ(currentMessage, 2);
    EXPECT_EQ(eventCursors[0], 3);
}

TEST_F(Events, ArrivalCaseAndObjectsAsTheirChainsWait) {
    const int object = CreateMapObject(3, 0, 3, 0, 0, 0);
    ASSERT_GE(object, 0);
    // Point 2 names the object through param3.
    points.push_back({3, 0, 3, 0, ObjectPoint, 0, 0, static_cast<int16_t>(object)});  // point 2
    // Chain 0: the player at (10, 0, 10) holding the case. Chain 1: the object gone.
    // Chain 2: the enemy at (-10, 0, -10).
    const int arrival = Chain(0, {Point(AwaitCaseDeliveryEvent, 0, 0, 0, 10, 10)});
    const int gone = Chain(1, {Point(AwaitObjectGoneEvent, 2, 0)});
    const int walk = Chain(2, {Point(AwaitArrivalEvent, 1, 0, 0, -10, -10)});
    // These edits come after the last Chain call, which would otherwise copy the points over them.
    mapPoints[arrival].param2 = 99;  // each leads nowhere: the chain then idles
    mapPoints[gone].param2 = 99;
    mapPoints[walk].param2 = 99;
    Frame();
    EXPECT_EQ(eventCursors[0], arrival);
    EXPECT_EQ(eventCursors[1], gone);
    EXPECT_EQ(eventCursors[2], walk);

    humans[player].posX = 11.5f;  // 2.5 from the point: near enough
    humans[player].posZ = 12.0f;
    humans[player].posY = 0.0f;
    Frame();
    EXPECT_EQ(eventCursors[0], arrival) << "there, but without the case";
    // The case in slot 0 completes the delivery.
    humans[player].weaponId[0] = WeaponCase;
    Frame();
    EXPECT_EQ(eventCursors[0], 99);

    mapObjects[object].durability = -5;  // flying away: not gone yet
    Frame();
    EXPECT_EQ(eventCursors[1], gone);
    mapObjects[object].durability = 0;
    Frame();
    EXPECT_EQ(eventCursors[1], 99);

    humans[enemy].posX = -8;
    humans[enemy].posZ = -12;
    Frame();
    EXPECT_EQ(eventCursors[2], walk) << "2.83 away";
    // At (-9, -12) the enemy is 2.24 from the point, inside the range that 2.5 passed and 2.83
    // failed.
    humans[enemy].posX = -9;
    Frame();
    EXPECT_EQ(eventCursors[2], 99);
    Frame();  // cursors beyond the points wait where they are
    EXPECT_EQ(missionResult, 0);
}

TEST_F(Events, ReleasePointTurnsAPathPointIntoAWalkPoint) {
    // The release names point 2 and sets its param1 from 4 to 0.
    points.push_back({0, 0, 0, 0, PathPoint, 4, 0, 0});  // point 2: a hold point
    Chain(0, {Point(ReleasePointEvent, 2, 0)});
    Frame();
    EXPECT_EQ(mapPoints[2].param1, 0);
}

TEST_F(Events, TwoChainsWaitOnOneHumanEachOnItsOwn) {
    const int a = Chain(0, {Point(AwaitDeathEvent, 1, 0), Point(DelayEvent, 100, 0)});
    const int b = Chain(1, {Point(AwaitDeathEvent, 1, 0), Point(DelayEvent, 100, 0)});
    // Keeps team 1 alive so the fixed rules do not end the mission.
    CreateHuman(7, 0, 7, 0, 9, 1, -1, -1, -1);  // another enemy, alive
    Frame();
    EXPECT_EQ(eventCursors[0], a);
    EXPECT_EQ(eventCursors[1], b);
    humans[enemy].state = Dead;
    // Both chains pass the same death wait in one frame and reach their delays, whose timers
    // already count 1 in that frame.
    Frame();
    EXPECT_EQ(eventCursors[0], a + 1);
    EXPECT_EQ(eventCursors[1], b + 1);
    EXPECT_EQ(eventTimers[0], 1);
    EXPECT_EQ(eventTimers[1], 1);
}

TEST_F(Events, IndicesThatNameNoHumanObjectOrPointLeaveTheChainWaiting) {
    struct Case {
        const char* name;
        MapPoint step;
        std::vector<MapPoint> extra;  // points 2..
    };
    const Case cases[] = {
        {"death wait on a point beyond the table", Point(AwaitDeathEvent, 150, 0), {}},
        {"death wait on a negative point", Point(AwaitDeathEvent, -3, 0), {}},
        {"death wait on a path point", Point(AwaitDeathEvent, 2, 0), {Point(PathPoint, 0, 0, 1)}},
        {"death wait on a spawn point that made nobody", Point(AwaitDeathEvent, 2, 0), {Point(HumanStartPoint, 0, 0, -1)}},
        {"arrival of a human index beyond the table", Point(AwaitArrivalEvent, 2, 0), {Point(HumanStartPoint, 0, 0, 96)}},
        {"object gone on a spawn point", Point(AwaitObjectGoneEvent, 1, 0), {}},
        {"object index beyond the table", Point(AwaitObjectGoneEvent, 2, 0), {Point(ObjectPoint, 0, 0, 40)}},
        {"release of a point beyond the table", Point(ReleasePointEvent, 200, 0), {}},
        {"team change of nobody", Point(MakeTeamZeroEvent, 2, 0), {Point(HumanStartUnarmedPoint, 0, 0, 77)}},
        {"an event type beyond 19", Point(20, 0, 0), {}},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the points from 2 with its extras, so an index of 2 in the step names
        // the extra point.
        points.resize(2);
        for (const MapPoint& p : c.extra) points.push_back(p);
        const int start = Chain(0, {c.step});
        // The enemy is made alive again so the fixed rules cannot end the mission.
        humans[enemy].state = Active;
        // Three frames give each step the time to pass if it could; the cursor must stay on it,
        // with no result.
        for (int f = 0; f < 3; f++) Frame();
        EXPECT_EQ(eventCursors[0], start) << c.name;
        EXPECT_EQ(missionResult, 0) << c.name;
    }
    // A cursor beyond the table: nothing happens.
    eventCursors[0] = 180;
    Frame();
    EXPECT_EQ(missionResult, 0);
}

}  // namespace
