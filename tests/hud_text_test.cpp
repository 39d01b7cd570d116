// The on-screen message queue, the mission message's timer, the opening's
// credits through the queue, the result screen's statistics and the HUD's
// health words: the parts of the screen text that are data before pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actors/bullets.h"
#include "base/keys.h"
#include "base/screen.h"
#include "platform/platform.h"
#include "render/hud.h"
#include "screens/screen_layer.h"
#include "screens/screens.h"
#include "world/events.h"
#include "world/points.h"

namespace {

// Tests the screen text that exists as data before it is drawn: the message queue's slots, timers
// and fade, the mission message's timer, the opening's credits as they pass through the queue, the
// result screen's statistic lines and the HUD's health word and colour. The tests drive shared
// globals directly (screenMessages, currentMessage and its timer, screenVars, the mission
// statistics) and read them back, so each test sets or clears the state it relies on first. A slot
// counts as free when its timer is -1, and both helpers here go by that.
const ScreenMessage* ShownMessage(const char* text) {
    for (const ScreenMessage& m : screenMessages)
        if (m.timer != -1 && std::strcmp(m.text, text) == 0) return &m;
    return nullptr;
}

int UsedMessages() {
    int used = 0;
    for (const ScreenMessage& m : screenMessages) used += m.timer != -1;
    return used;
}

TEST(ScreenMessages, FirstFreeSlotSixthDroppedLongTextCut) {
    ClearScreenMessages();
    EXPECT_EQ(UsedMessages(), 0);
    QueueScreenMessage(130, 340, 20, 20, "team OSKAN presents", 255, 255, 255);
    // Each tick adds one to a used slot's timer, so the first message stands at 30 when the second
    // is queued.
    for (int i = 0; i < 30; i++) TickScreenMessages();
    // Queued while the first still shows: the next slot, each with its own timer.
    QueueScreenMessage(68, 250, 28, 35, "objective complete", 255, 120, 0);
    EXPECT_EQ(screenMessages[0].timer, 30);
    EXPECT_EQ(screenMessages[1].timer, 0);
    EXPECT_STREQ(screenMessages[1].text, "objective complete");
    EXPECT_EQ(screenMessages[1].x, 68.0f);
    EXPECT_EQ(screenMessages[1].cellHeight, 35.0f);
    EXPECT_EQ(screenMessages[1].green, 120);

    // A 70-character text is cut to its first 63 characters.
    const std::string longText(70, 'x');
    QueueScreenMessage(0, 0, 10, 10, longText.c_str(), 1, 2, 3);
    EXPECT_EQ(std::strlen(screenMessages[2].text), 63u) << "64 characters or more keep their first 63";
    QueueScreenMessage(0, 0, 10, 10, "four", 1, 2, 3);
    QueueScreenMessage(0, 0, 10, 10, "five", 1, 2, 3);
    // With five slots in use the sixth message finds no free slot and is dropped rather than
    // replacing one.
    QueueScreenMessage(0, 0, 10, 10, "six", 1, 2, 3);
    EXPECT_EQ(UsedMessages(), 5);
    for (const ScreenMessage& m : screenMessages) EXPECT_STRNE(m.text, "six");

    // The queue is global, so it is emptied again for the tests that follow.
    ClearScreenMessages();
    EXPECT_EQ(UsedMessages(), 0);
}

// Drawn with timers 1 .. 126 (queued in a frame's work, ticked before drawing).
TEST(ScreenMessages, ShownFor126FramesThenFree) {
    ClearScreenMessages();
    QueueScreenMessage(0, 0, 20, 20, "A", 255, 255, 255);
    // A fresh message sits at timer 0, and its timer equals the number of ticks so far; the 127th
    // tick frees the slot.
    for (int frame = 1; frame <= 126; frame++) {
        TickScreenMessages();
        ASSERT_EQ(screenMessages[0].timer, frame);
    }
    TickScreenMessages();
    EXPECT_EQ(screenMessages[0].timer, -1);
    struct Case {
        int timer, alpha;
    };
    // Alpha is 8 per frame on the way in (timer 1 gives 8, 31 gives 248, 32 clamps to 255) and
    // drops 8 per frame from 97 (247) down to 126 (15).
    const Case cases[] = {{1, 8}, {31, 248}, {32, 255}, {95, 255}, {96, 255}, {97, 247}, {126, 15}};
    for (const Case& c : cases) EXPECT_EQ(ScreenMessageAlpha(c.timer), c.alpha) << "timer " << c.timer;
}

TEST(MissionMessage, ShownFor166FramesThenGone) {
    // After 166 ticks the message still shows, the 167th clears it to -1, and later ticks leave
    // the timer alone.
    currentMessage = 3;
    currentMessageTimer = 0;
    for (int i = 0; i < 166; i++) TickMissionMessage();
    EXPECT_EQ(currentMessage, 3);
    EXPECT_EQ(currentMessageTimer, 166);
    TickMissionMessage();
    EXPECT_EQ(currentMessage, -1);
    TickMissionMessage();
    EXPECT_EQ(currentMessageTimer, 167) << "no message: the timer stands";
}

// The credits go through the queue: by frame 181 the first has gone, "GRAPHIC"
// has shown 21 frames and "Hadrel" 1; "Torvane" comes in red at frame 410.
TEST(OpeningCredits, QueuedAtTheirFramesAndPlaces) {
    // Clearing injected input and sampling twice starts the opening with no key left over from an
    // earlier test.
    ClearInjectedInput();
    SampleKeyboard();
    SampleKeyboard();
    ClearScreenMessages();
    screenVars = ScreenVariables{};
    screenVars.screenState = Opening;
    // Each pass is one frame: the opening's work, then the tick. The loop ends only because
    // OpeningStep advances screenCounter.
    auto runTo = [](int counter) {
        while (screenVars.screenCounter < counter) {
            OpeningStep();
            TickScreenMessages();
        }
    };
    runTo(181);
    EXPECT_EQ(UsedMessages(), 2);
    const ScreenMessage* graphic = ShownMessage("GRAPHIC");
    const ScreenMessage* hadrel = ShownMessage("Hadrel");
    ASSERT_NE(graphic, nullptr);
    ASSERT_NE(hadrel, nullptr);
    EXPECT_EQ(graphic->timer, 21);
    EXPECT_EQ(hadrel->timer, 1);
    EXPECT_EQ(hadrel->x, 100.0f);
    EXPECT_EQ(hadrel->y, 180.0f);
    EXPECT_EQ(hadrel->cellWidth, 20.0f);
    EXPECT_EQ(hadrel->cellHeight, 20.0f);
    runTo(411);
    const ScreenMessage* torvane = ShownMessage("Torvane");
    ASSERT_NE(torvane, nullptr);
    EXPECT_EQ(torvane->timer, 1);
    EXPECT_EQ(torvane->x, 200.0f);
    EXPECT_EQ(torvane->y, 230.0f);
    // The three channels are packed as 0xRRGGBB so a single comparison checks pure red.
    EXPECT_EQ(int(torvane->red) << 16 | int(torvane->green) << 8 | torvane->blue, 0xFF0000);
}

TEST(ResultScreen, StatisticsLines) {
    struct Case {
        int frames;
        int16_t rounds, hits;
        int32_t pellets;
        int16_t kills, heads;
        int32_t pelletHeads;
        const char* lines[ResultLineCount];
    };
    // Time is frames times 3 / 100 seconds, truncated (123456 frames give 3703 s, 61 min 43 s).
    // Each three pellet hits count as one, also for head shots (6 pellets give 2 hits, 5 pellet
    // heads give 1), so 5 + 3/3 = 6 hits in 7 rounds is 85.7%.
    const Case cases[] = {
        {4000, 0, 0, 0, 0, 0, 0, {"Time  2min  0sec", "Rounds fired  0", "Rounds on target  0", "Accuracy rate  0.0%", "Kill  0 / HeadShot  0"}},
        {4000, 12, 0, 0, 0, 0, 0, {"Time  2min  0sec", "Rounds fired  12", "Rounds on target  0", "Accuracy rate  0.0%", "Kill  0 / HeadShot  0"}},
        {0, 3, 1, 0, 1, 1, 0, {"Time  0min  0sec", "Rounds fired  3", "Rounds on target  1", "Accuracy rate  33.3%", "Kill  1 / HeadShot  1"}},
        // Three pellet hits are one hit: a shotgun shot with all three on target is 100 per cent.
        {1999, 2, 0, 6, 2, 0, 5, {"Time  0min 59sec", "Rounds fired  2", "Rounds on target  2", "Accuracy rate  100.0%", "Kill  2 / HeadShot  1"}},
        {2000, 1, 0, 2, 0, 0, 2, {"Time  1min  0sec", "Rounds fired  1", "Rounds on target  0", "Accuracy rate  0.0%", "Kill  0 / HeadShot  0"}},
        {123456, 7, 5, 3, 4, 2, 3, {"Time  61min 43sec", "Rounds fired  7", "Rounds on target  6", "Accuracy rate  85.7%", "Kill  4 / HeadShot  3"}},
    };
    for (const Case& c : cases) {
        missionFrames = c.frames;
        roundsFired = c.rounds;
        hitsOnTarget = c.hits;
        pelletHits = c.pellets;
        kills = c.kills;
        headShots = c.heads;
        pelletHeadShots = c.pelletHeads;
        // FormatResultLines reads the globals set above, so every case overwrites all seven before
        // the call.
        char lines[ResultLineCount][ResultLineSize];
        FormatResultLines(lines);
        for (int i = 0; i < ResultLineCount; i++) EXPECT_STREQ(lines[i], c.lines[i]) << c.frames << " frames";
    }
}

TEST(HudHealth, WordsAndColoursAtTheirBounds) {
    struct Case {
        int hitPoints;
        const char* word;
        uint32_t colour;  // ARGB at alpha 255
    };
    // Green holds at 100 and above, red climbs to 0xFF by 40 (0x05 at 99, 0x66 at 80), then green
    // falls toward 0 (0xCC at 40, 0x05 at 1). Words change between 80 and 79, 40 and 39, and 1 and
    // 0.
    const Case cases[] = {{150, "FINE", 0xFF00FF00}, {100, "FINE", 0xFF00FF00}, {99, "FINE", 0xFF05FF00},
                          {80, "FINE", 0xFF66FF00},  {79, "CAUTION", 0xFF6BFF00}, {40, "CAUTION", 0xFFFFCC00},
                          {39, "DANGER", 0xFFFFC600}, {1, "DANGER", 0xFFFF0500}, {0, "DEAD", 0xFFFF0000},
                          {-20, "DEAD", 0xFFFF0000}};
    for (const Case& c : cases) {
        EXPECT_STREQ(HealthWord(c.hitPoints), c.word) << c.hitPoints;
        EXPECT_EQ(HealthColour(c.hitPoints, 255), c.colour) << c.hitPoints;
        // The alpha argument only replaces the top byte; 160 is 0xA0, and the colour bits stay as
        // they are.
        EXPECT_EQ(HealthColour(c.hitPoints, 160), (c.colour & 0xFFFFFF) | 0xA0000000u) << c.hitPoints;
    }
}

}  // namespace
