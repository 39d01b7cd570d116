// The frame loop's own rules: pacing, the frame-rate counter, frame skip, key
// edges, Escape, and reading config.dat.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "base/config.h"
#include "base/keys.h"
#include "app/shell.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "screens/screens.h"
#include "support/run_program.h"

namespace {

class PacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseManualClock(10000);
        lastFrameTime = 0;
        frameSlack = 0;
    }
    void TearDown() override { UseRealClock(); }

    // One frame that works for workMs, then paces; returns when the next frame starts.
    uint32_t Frame(uint32_t workMs) {
        AdvanceManualClock(workMs);
        PaceFrame();
        return PlatformTime();
    }
};

TEST_F(PacingTest, SteadyFiveMillisecondFramesSkipOneWaitThenKeepThePeriod) {
    uint32_t start = Frame(5);  // the first frame only takes its time
    EXPECT_EQ(frameSlack, 0);
    uint32_t second = Frame(5);
    EXPECT_EQ(second - start, 5u) << "the second frame starts at once";
    EXPECT_EQ(frameSlack, 25);
    uint32_t previous = second;
    for (int i = 0; i < 10; i++) {
        uint32_t next = Frame(5);
        EXPECT_EQ(next - previous, 30u) << "frame " << i;
        EXPECT_EQ(frameSlack, 25);
        previous = next;
    }
}

TEST_F(PacingTest, OneLongFrameLeavesTheBalanceAtMinusThirty) {
    Frame(5);
    Frame(100);
    EXPECT_EQ(frameSlack, -30) << "not -70";
    // Early frames then run without waiting until the balance is back near +30.
    uint32_t before = PlatformTime();
    Frame(5);
    EXPECT_EQ(PlatformTime() - before, 5u);
    EXPECT_EQ(frameSlack, -5);
}

TEST_F(PacingTest, TheVeryFirstOverrunAddsNothing) {
    AdvanceManualClock(500);
    PaceFrame();
    EXPECT_EQ(frameSlack, 0);
    EXPECT_EQ(lastFrameTime, PlatformTime());
}

TEST_F(PacingTest, FrameRateCountsFramesOfTheLastWholeSecond) {
    rateWindowStart = PlatformTime();
    frameTally = 0;
    framesPerSecond = 0;
    for (int i = 0; i < 40; i++) {
        Frame(5);
        CountFrameRate();
    }
    // Two short frames (5 ms each, the second skipping its wait), then 30 ms
    // frames: the window closes at exactly +1000 ms on the 35th.
    EXPECT_EQ(framesPerSecond, 35);
}

TEST(FrameSkip, DropsExactlyTheFramesWhoseCountIsAMultipleOfThree) {
    gameConfig = GameConfig{};
    gameConfig.frameSkip = 1;
    screenVars.screenState = Briefing;
    frameCount = 0;
    std::string drawn;
    for (int i = 0; i < 7; i++) {
        CommonFrameStep();
        drawn += FrameIsDrawn() ? 'D' : '-';
    }
    EXPECT_EQ(drawn, "DD-DD-D");
    gameConfig.frameSkip = 0;
    EXPECT_TRUE(FrameIsDrawn());
}

class KeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearInjectedInput();
        SampleKeyboard();
        SampleKeyboard();
    }
};

TEST_F(KeyTest, EdgesCompareTwoConsecutiveSamples) {
    InjectKey(VK_LBUTTON, 1);
    SampleKeyboard();
    EXPECT_TRUE(KeyHeld(VK_LBUTTON));
    EXPECT_TRUE(KeyPressed(VK_LBUTTON));
    EXPECT_FALSE(KeyReleased(VK_LBUTTON));
    SampleKeyboard();
    EXPECT_TRUE(KeyHeld(VK_LBUTTON));
    EXPECT_FALSE(KeyPressed(VK_LBUTTON)) << "still down is held, not pressed";
    InjectKey(VK_LBUTTON, 0);
    SampleKeyboard();
    EXPECT_TRUE(KeyReleased(VK_LBUTTON)) << "a click is the release";
    EXPECT_FALSE(KeyHeld(VK_LBUTTON));
}

// A tap shorter than a frame (its down and up both before one sampling) is
// pressed in that frame and released in the next, for keys and buttons alike.
TEST_F(KeyTest, APressAndReleaseBetweenTwoSamplesIsPressedThenReleased) {
    for (int key : {int('W'), int(VK_ESCAPE), int(VK_LBUTTON), int(VK_RBUTTON)}) {
        InjectKey(key, 1);
        InjectKey(key, 0);
        SampleKeyboard();
        EXPECT_TRUE(KeyPressed(key) && KeyHeld(key)) << "key " << key;
        SampleKeyboard();
        EXPECT_TRUE(KeyReleased(key)) << "key " << key;
        SampleKeyboard();
        EXPECT_FALSE(KeyHeld(key) || KeyReleased(key)) << "key " << key;
    }
}

// Only a key going down latches: the auto-repeat of a held key released before
// the next sampling must not hold it one frame longer, and a held key let go
// and pressed again between two samplings stays held.
TEST_F(KeyTest, RepeatsAndReleaseRepressOfAHeldKeyChangeNothing) {
    InjectKey('W', 1);
    SampleKeyboard();
    InjectKey('W', 1);
    InjectKey('W', 0);
    SampleKeyboard();
    EXPECT_TRUE(KeyReleased('W'));
    InjectKey('A', 1);
    SampleKeyboard();
    InjectKey('A', 0);
    InjectKey('A', 1);
    SampleKeyboard();
    EXPECT_TRUE(KeyHeld('A') && !KeyPressed('A'));
}

TEST_F(KeyTest, EscapeOnTheMissionSelectEndsTheProgram) {
    screenVars.screenState = MissionSelect;
    running = 1;
    InjectKey(VK_ESCAPE, 1);
    SampleKeyboard();
    CommonFrameStep();
    EXPECT_EQ(running, 0);
    EXPECT_EQ(screenVars.screenState, MissionSelect);
}

TEST_F(KeyTest, EscapeOnAnyOtherScreenGoesToTheMissionSelect) {
    InMenuMissionsFolder menuMissions;  // the list sets up a demo mission
    for (int screen : {Opening, Briefing, Playing, Result}) {
        ClearInjectedInput();
        SampleKeyboard();
        screenVars.screenState = screen;
        running = 1;
        InjectKey(VK_ESCAPE, 1);
        SampleKeyboard();
        CommonFrameStep();
        EXPECT_EQ(running, 1) << "screen " << screen;
        EXPECT_EQ(screenVars.screenState, MissionSelect) << "screen " << screen;
    }
}

class ConfigTest : public ::testing::Test {
protected:
    std::string folder = MakeTempFolder("config");
    std::string Write(const std::string& bytes) {
        std::string path = folder + "/config.dat";
        WriteWholeFile(path, bytes);
        return path;
    }
};

TEST_F(ConfigTest, FortySevenZeroBytesBindEverythingToTheUpArrow) {
    std::memset(&gameConfig, 0xAA, sizeof gameConfig);
    ASSERT_EQ(LoadConfig(Write(std::string(47, '\0')).c_str()), 1);
    for (int action = 0; action < KeyBindingCount; action++) EXPECT_EQ(BoundKeyCode(KeyBinding(action)), VK_UP);
    EXPECT_EQ(gameConfig.mouseSpeed, 0);
    EXPECT_EQ(gameConfig.fullScreen, 0);
    EXPECT_EQ(gameConfig.soundOn, 0);
    EXPECT_EQ(gameConfig.crosshairStyle, 0);
}

TEST_F(ConfigTest, AShortFileLeavesTheRestOfTheRecord) {
    std::memset(&gameConfig, 0, sizeof gameConfig);
    gameConfig.mouseSpeed = 77;
    ASSERT_EQ(LoadConfig(Write(std::string(10, '\x05')).c_str()), 1);
    EXPECT_EQ(gameConfig.keyLookUp, 5);
    EXPECT_EQ(gameConfig.keyReload, 0) << "byte 10 is past a 10-byte file";
    EXPECT_EQ(gameConfig.mouseSpeed, 77);
}

TEST_F(ConfigTest, BindingCodesFromTheKeyTable) {
    struct Case {
        uint8_t binding;
        int code;
    } cases[] = {{0, VK_UP}, {17, VK_SPACE}, {18, VK_LBUTTON}, {19, VK_RBUTTON}, {32, 'A'}, {57, 'Z'},
                 {65, VK_OEM_102}, {74, VK_DECIMAL}, {75, 0}, {200, 0}, {255, 0}};
    for (const Case& c : cases) EXPECT_EQ(BoundKeyCode(c.binding), c.code) << "binding " << int(c.binding);
    // An unbound key is never down, whatever the key arrays hold.
    std::memset(keyNow, 0x80, sizeof keyNow);
    std::memset(keyPrev, 0, sizeof keyPrev);
    EXPECT_FALSE(KeyHeld(BoundKeyCode(200)));
    std::memset(keyNow, 0, sizeof keyNow);
}

TEST_F(ConfigTest, MouseSpeedGivesTheSensitivity) {
    gameConfig = GameConfig{};
    gameConfig.mouseSpeed = 100;
    screenVars.screenState = Briefing;
    ClearInjectedInput();
    SampleKeyboard();
    aimMode = 0;
    CommonFrameStep();
    EXPECT_FLOAT_EQ(mouseSensitivity, 1.0f);
}

TEST_F(ConfigTest, MissingFileIsReported) { EXPECT_EQ(LoadConfig((folder + "/none.dat").c_str()), 0); }

}  // namespace
