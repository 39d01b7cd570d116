// The mission list's arrows, scroll bar and list toggle, the opening's end and
// the playing screen's fade to the result, driven by the cursor and the keys.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/keys.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "screens/direct_start.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "support/run_program.h"
#include "world/events.h"

namespace {

class MissionListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearInjectedInput();
        SampleKeyboard();
        SampleKeyboard();
        screenVars.screenState = MissionSelect;
        screenVars.addOnList = 0;
        addOnCount = 0;
        screenVars.screenCounter = 0;
        screenVars.otherListTop = 0;
        screenVars.thumbTop = 0;
        screenVars.menuFade = 0;
        screenVars.cameraSubject = -1;
        UpdateScrollBar();
    }
    // One frame of the list with the cursor at (x, y) and the left button as given.
    void Frame(int x, int y, int buttonDown) {
        InjectCursor(x, y);
        InjectKey(VK_LBUTTON, buttonDown);
        SampleKeyboard();
        MissionSelectStep();
    }
    void Click(int x, int y) {
        Frame(x, y, 1);
        Frame(x, y, 0);
    }
    void UseNineAddOns() {
        addOnCount = 9;
        for (int i = 0; i < 9; i++) std::snprintf(addOnNames[i], AddOnNameSize, "ADDON %d", i);
    }
};

TEST_F(MissionListTest, UpArrowAtTheTopStaysAtTheTop) {
    Click(400, 150);
    EXPECT_EQ(screenVars.screenCounter, 0);
    Click(400, 420);  // down arrow
    EXPECT_EQ(screenVars.screenCounter, 1);
    Click(400, 150);
    EXPECT_EQ(screenVars.screenCounter, 0);
}

TEST_F(MissionListTest, DownArrowStopsAtTheLastPage) {
    screenVars.screenCounter = 49;
    Click(400, 420);
    Click(400, 420);
    EXPECT_EQ(screenVars.screenCounter, 50) << "58 missions, 8 rows shown";
}

TEST_F(MissionListTest, NineAddOnsGiveA266PixelThumbAndDraggingToTheBottomShowsRowsOneToEight) {
    UseNineAddOns();
    screenVars.addOnList = 1;
    UpdateScrollBar();
    EXPECT_EQ(screenVars.thumbLength, 266);
    Frame(630, 150, 1);  // press on the thumb
    EXPECT_EQ(screenVars.dragState, 1);
    Frame(630, 400, 1);  // far past the end of the track
    EXPECT_EQ(screenVars.thumbTop, 34) << "clamped to the span";
    EXPECT_EQ(screenVars.screenCounter, 1);
    EXPECT_EQ(screenVars.selectedMission, -1);
    Frame(630, 0, 1);  // back past the top
    EXPECT_EQ(screenVars.thumbTop, 0);
    EXPECT_EQ(screenVars.screenCounter, 0);
    Frame(630, 0, 0);
    EXPECT_EQ(screenVars.dragState, 0);
}

TEST_F(MissionListTest, TheThumbFollowsTheList) {
    screenVars.screenCounter = 25;
    Frame(100, 100, 0);
    EXPECT_EQ(screenVars.thumbTop, int(259.0f / 50.0f * 25.0f + 0.5f));
}

TEST_F(MissionListTest, TogglingTheListsRestoresWhereEachWasScrolled) {
    UseNineAddOns();
    screenVars.screenCounter = 30;
    Click(400, 450);  // the toggle
    EXPECT_EQ(screenVars.addOnList, 1);
    EXPECT_EQ(screenVars.screenCounter, 0);
    Click(400, 420);
    EXPECT_EQ(screenVars.screenCounter, 1);
    Click(400, 450);
    EXPECT_EQ(screenVars.addOnList, 0);
    EXPECT_EQ(screenVars.screenCounter, 30);
    EXPECT_EQ(screenVars.otherListTop, 1);
}

TEST_F(MissionListTest, RowsAreHotOnlyOverTheirNames) {
    screenVars.screenCounter = 0;
    Frame(285, 190, 0);  // row 0: "TRAINING YARD", 13 characters
    EXPECT_EQ(screenVars.selectedMission, 0);
    Frame(280 + 20 * 13 + 1, 190, 0);
    EXPECT_EQ(screenVars.selectedMission, -1);
    Frame(285, 220, 0);
    EXPECT_EQ(screenVars.selectedMission, 1);
}

TEST(PlayingScreen, AResultShowsAfterTheFadeOut) {
    screenVars.screenState = Playing;
    screenVars.screenCounter = 0;
    missionResult = 0;
    for (int i = 0; i < 100; i++) PlayingStep();
    EXPECT_EQ(screenVars.screenCounter, 256) << "fade-in stops at 255 or just past it";
    missionResult = 1;
    int frames = 0;
    while (screenVars.screenState == Playing && frames < 1000) {
        PlayingStep();
        frames++;
    }
    EXPECT_EQ(screenVars.screenState, Result);
    EXPECT_EQ(frames, 128);
}

TEST(OpeningScreen, EndsAfter550Frames) {
    InMenuMissionsFolder menuMissions;  // the list sets up a demo mission
    ClearInjectedInput();
    SampleKeyboard();
    SampleKeyboard();
    screenVars.screenState = Opening;
    screenVars.screenCounter = 0;
    screenVars.menuFade = 7;  // the remembered list row
    int frames = 0;
    while (screenVars.screenState == Opening && frames < 1000) {
        OpeningStep();
        frames++;
    }
    EXPECT_EQ(frames, 550);
    EXPECT_EQ(screenVars.screenState, MissionSelect);
    EXPECT_EQ(screenVars.screenCounter, 7);
    EXPECT_EQ(screenVars.menuFade, 0);
    EXPECT_GE(screenVars.selectedMission, 58);
    EXPECT_LE(screenVars.selectedMission, 63);
}

// --addon FILE finds the scanned entry by the file it opens, not by its spelling:
// the list never shows one add-on twice. Another file gets its own entry.
TEST(AddOnCatalogue, EverySpellingOfAScannedFileFindsItsEntry) {
    InMenuMissionsFolder game;
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    mkdir("addon", 0755);
    mkdir("other", 0755);
    WriteWholeFile("addon/t.mif", "Test\nTEST MISSION\n");
    WriteWholeFile("other/t.mif", "Elsewhere\nOTHER MISSION\n");
    ScanAddOnMissions();
    ASSERT_EQ(addOnCount, 1);
    ASSERT_STREQ(addOnPaths[0], ".\\addon\\t.mif");
    const std::string absolute = std::string(here) + "/addon/t.mif";
    for (const char* spelling : {".\\addon\\t.mif", "addon/t.mif", "./addon/T.MIF", "ADDON\\t.mif",
                                 "other/../addon/t.mif", absolute.c_str()}) {
        EXPECT_EQ(AddOnIndex(spelling), 0) << spelling;
        EXPECT_EQ(addOnCount, 1) << spelling;
    }
    // Outside the add-on folder, or not there at all: an entry of its own, once.
    struct Case {
        const char* path;
        int index;
        const char* name;
    } cases[] = {{"other/t.mif", 1, "Elsewhere"}, {"./Other/T.mif", 1, "Elsewhere"}, {"addon/none.mif", 2, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(AddOnIndex(c.path), c.index) << c.path;
        EXPECT_STREQ(addOnNames[c.index], c.name) << c.path;
    }
    EXPECT_EQ(addOnCount, 3);
    addOnCount = 0;
}

}  // namespace
