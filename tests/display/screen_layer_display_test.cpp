// The menu screens' layers on a real OpenGL context: the opening's letterbox
// and fades, the mission list, the briefing, the result statistics, the
// screen messages and the brightness overlay, at the places and in the
// colours the screens use; and the batching that keeps them cheap.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actors/bullets.h"
#include "layer_display_support.h"
#include "render/draw2d.h"
#include "render/font.h"
#include "render/glyph_ink.h"
#include "screens/briefing.h"
#include "screens/missions.h"

namespace {

using namespace layertest;

constexpr uint32_t White = 0xFFFFFFu;

// The list panel over the grey picture, and the rows' own colours.
const uint32_t panel = Blend(Background, Rgb(5, 10, 0), 160);

// Fixture for the menu screens. Each test starts with a full menu fade, no add-on missions, no
// mission selected and the cursor at (5, 475), so only what the test itself sets changes the
// picture.
class ScreenLayer : public LayerDisplay {
protected:
    void SetUp() override {
        LayerDisplay::SetUp();
        // With no add-ons the built-in list is drawn without the toggle line or the longer panel;
        // tests that need add-ons raise the count themselves.
        addOnCount = 0;
        // 255 leaves the menu undimmed: the pointer test's 155 gives a black fade of alpha 255 -
        // 155 = 100.
        screenVars.menuFade = 255;
        // A positive thumb length draws the scroll thumb; the thumb test sets -1 for a list that
        // fits.
        screenVars.thumbLength = 41;
        // -1 makes no row or arrow hot. The cases below use 0 and up for a row, -2 for the up
        // arrow and -3 for the down arrow.
        screenVars.selectedMission = -1;
        // The pointer draws a horizontal and a vertical line through the cursor, as the pointer
        // test shows; at (5, 475) they run along the screen's left and bottom edges.
        InjectCursor(5, 475);
    }
};

}  // namespace

// The letterbox bars stay black above y 40 and from y 440 at every time. Between them the
// background is darkened by a fade that first falls, holds at zero, then rises.
TEST_F(ScreenLayer, OpeningLetterboxAndFades) {
    struct Case {
        int t, fadeAlpha;
    };
    // The fade falls 4 a frame (t 1: 255 - 4 = 251, t 63: 3) and is zero from 64 to 372. It then
    // rises 2 a frame (t 400: 2 x 28 = 56, t 499: 254) and is held at 255 from t 500.
    const Case cases[] = {{1, 251}, {63, 3}, {64, 0}, {371, 0}, {372, 0}, {400, 56}, {499, 254}, {500, 255}, {549, 255}};
    for (const Case& c : cases) {
        screenVars.screenCounter = c.t;
        Draw(Opening);
        EXPECT_EQ(Pixel(320, 39), 0u) << "top bar, t " << c.t;
        EXPECT_EQ(Pixel(320, 440), 0u) << "bottom bar, t " << c.t;
        EXPECT_TRUE(Near(Pixel(320, 40), Blend(Background, 0, c.fadeAlpha), 1)) << "t " << c.t;
        EXPECT_TRUE(Near(Pixel(320, 439), Blend(Background, 0, c.fadeAlpha), 1)) << "t " << c.t;
    }
}

TEST_F(ScreenLayer, MissionRowsHotRowAndRowsBeyondTheList) {
    struct Case {
        int addOns, addOnList, listTop, hot;
        int rowsShown;
    };
    // Fields are add-on count, which list is shown, list top and hot row. A list top of 50 with
    // hot 57 lights row 7. The add-on list of 3 shows only 3 rows. With add-ons present but the
    // built-in list shown, all 8 rows appear and none is hot.
    const Case cases[] = {{0, 0, 0, 2, 8}, {0, 0, 50, 57, 8}, {3, 1, 0, 0, 3}, {3, 0, 10, -1, 8}};
    for (const Case& c : cases) {
        addOnCount = c.addOns;
        for (int i = 0; i < c.addOns; i++) std::snprintf(addOnNames[i], AddOnNameSize, "ADD ON %d", i);
        screenVars.addOnList = c.addOnList;
        // On this screen the counter is the index of the list's first visible row.
        screenVars.screenCounter = c.listTop;
        screenVars.selectedMission = c.hot;
        Draw(MissionSelect);
        for (int i = 0; i < 8; i++) {
            // Rows past the list's end show the bare panel. The hot row is pink and every other
            // row is blue, probed 12 pixels into its 30-pixel line.
            uint32_t wanted = i >= c.rowsShown ? panel : c.listTop + i == c.hot ? Rgb(255, 140, 140) : Rgb(140, 140, 255);
            EXPECT_TRUE(Near(Pixel(290, 170 + 30 * i + 12), wanted, 1)) << "row " << i << ", list top " << c.listTop;
            if (i < c.rowsShown) {
                // Each drawn row has a shadow 25 pixels down: the panel darkened at alpha 130.
                EXPECT_TRUE(Near(Pixel(290, 170 + 30 * i + 25), Blend(panel, 0, 130))) << "shadow " << i;
            }
        }
    }
}

// At the top the up arrow cannot move the list: drawn once, faint. Otherwise
// it stands 2 pixels off its shadow, and sinks onto it while held.
TEST_F(ScreenLayer, ArrowsFaintHotAndSinking) {
    // Faint is the arrow that cannot move the list, white at alpha 90. Shadow is the panel
    // darkened at alpha 130, as under the rows.
    const uint32_t faint = Blend(panel, White, 90), shadow = Blend(panel, 0, 130);
    struct Case {
        const char* what;
        int listTop, hot, held, y;  // y: the arrow's line
        uint32_t middle, lowerRight, upperLeft;
    };
    // Holding only sinks an arrow that can move. Down with a list top of 50 is held yet still
    // faint and unshadowed, while a top of 49 sinks it.
    const Case cases[] = {
        {"up at the top", 0, -2, 0, 141, faint, panel, faint},
        {"up", 5, -1, 0, 141, White, shadow, White},
        {"up hot", 5, -2, 0, 141, Rgb(100, 255, 255), shadow, Rgb(100, 255, 255)},
        {"up held", 5, -2, 1, 141, Rgb(100, 255, 255), Rgb(100, 255, 255), panel},
        {"down at the end", 50, -3, 1, 411, faint, panel, faint},
        {"down", 49, -3, 1, 411, Rgb(100, 255, 255), Rgb(100, 255, 255), panel},
    };
    for (const Case& c : cases) {
        screenVars.screenCounter = c.listTop;
        screenVars.selectedMission = c.hot;
        // Only the high bit is set for a held key; 0 releases it.
        keyNow[1] = uint8_t(c.held ? 0x80 : 0);
        Draw(MissionSelect);
        // The glyphs of the arrow at rest span 279..303 by y - 2 .. y + 22.
        EXPECT_TRUE(Near(Pixel(291, c.y + 10), c.middle)) << c.what;
        // Just outside the glyphs at rest, down and right, the shadow shows. A sunk arrow covers
        // that spot in its own colour.
        EXPECT_TRUE(Near(Pixel(304, c.y + 23), c.lowerRight)) << c.what;
        // Inside the glyphs at rest, an arrow that sinks leaves this corner showing the panel.
        EXPECT_TRUE(Near(Pixel(280, c.y - 1), c.upperLeft)) << c.what;
    }
}

TEST_F(ScreenLayer, ThumbInItsThreeColoursOverTheTrack) {
    // The track is the panel with grey laid over at alpha 80; the thumb is drawn over it.
    const uint32_t track = Blend(panel, Rgb(160, 160, 160), 80);
    struct Case {
        int dragState;
        uint32_t colour;
    };
    // Each drag state has its own thumb colour: 0 yellow, 2 green, 1 red.
    const Case cases[] = {{0, Rgb(200, 200, 40)}, {2, Rgb(80, 200, 160)}, {1, Rgb(200, 60, 40)}};
    for (const Case& c : cases) {
        screenVars.dragState = c.dragState;
        screenVars.thumbTop = 100;
        Draw(MissionSelect);
        // The thumb's outer part lays its colour at alpha 160 over the track. The centre adds a
        // second layer at 200.
        uint32_t outer = Blend(track, c.colour, 160);
        EXPECT_TRUE(Near(Pixel(621, 260), outer)) << "drag state " << c.dragState;
        EXPECT_TRUE(Near(Pixel(630, 260), Blend(outer, c.colour, 200))) << "drag state " << c.dragState;
        EXPECT_TRUE(Near(Pixel(630, 238), track)) << "above the thumb";
        EXPECT_TRUE(Near(Pixel(630, 282), track)) << "below the thumb";
    }
    screenVars.thumbLength = -1;  // a list that fits has no thumb
    Draw(MissionSelect);
    EXPECT_TRUE(Near(Pixel(630, 260), track));
}

TEST_F(ScreenLayer, ListToggleAndTheLongerPanelOnlyWithAddOns) {
    Draw(MissionSelect);
    EXPECT_EQ(Pixel(290, 452), Background) << "no toggle";
    EXPECT_EQ(Pixel(600, 455), Background) << "the panel ends at 441";
    addOnCount = 1;
    Draw(MissionSelect);
    EXPECT_EQ(Pixel(290, 450), White) << "\"ADD-ON MISSIONS >>\" at (279, 439)";
    EXPECT_TRUE(Near(Pixel(600, 455), panel)) << "the panel reaches 465";
}

TEST_F(ScreenLayer, PointerCrossTitleAndMenuFade) {
    LoadPlainTexture(TitleTextureSlot, 0, 0, 255, 255);
    InjectCursor(100, 300);
    // 255 - 155 gives the black fade of alpha 100 that every probe below expects.
    screenVars.menuFade = 155;
    Draw(MissionSelect);
    const uint32_t fade = 100;
    // On the line's row the band at alpha 60 lies over the line at 200, which lies over the
    // background.
    uint32_t lineAndBand = Blend(Blend(Background, Rgb(255, 0, 0), 200), Rgb(255, 0, 0), 60);
    EXPECT_TRUE(Near(Pixel(50, 300), Blend(lineAndBand, 0, fade))) << "horizontal line";
    EXPECT_TRUE(Near(Pixel(100, 450), Blend(lineAndBand, 0, fade))) << "vertical line";
    EXPECT_TRUE(Near(Pixel(50, 301), Blend(Blend(Background, Rgb(255, 0, 0), 60), 0, fade))) << "band";
    EXPECT_TRUE(Near(Pixel(260, 60), Blend(Rgb(0, 0, 255), 0, fade))) << "title";
    EXPECT_TRUE(Near(Pixel(10, 200), Blend(Background, 0, fade))) << "fade";
}

TEST_F(ScreenLayer, BriefingTextNameAndOneOrTwoPictures) {
    if (!GameFontLoaded()) GTEST_SKIP() << "no font face";
    // Plain red and blue textures make the pictures' areas show in known colours.
    LoadPlainTexture(FirstPictureSlot, 255, 0, 0, 255);
    LoadPlainTexture(SecondPictureSlot, 0, 0, 255, 255);
    std::snprintf(briefingText, BriefingTextSize, "MMMM\nMMMM");
    screenVars.selectedMission = 0;  // "TRAINING YARD training"
    // The briefing's backdrop is the background darkened at alpha 180. Text and pictures are
    // judged against it.
    const uint32_t backdrop = Blend(Background, 0, 180);
    struct Case {
        int pictures;
        uint32_t at150, at200, at400;
    };
    // Counter 0 gives the single-picture layout, which covers only y 200. Counter 1 gives two
    // pictures: the first also covers y 150 and the second covers y 400. Both are laid at alpha
    // 240.
    const Case cases[] = {
        {0, backdrop, Blend(backdrop, Rgb(255, 0, 0), 240), backdrop},
        {1, Blend(backdrop, Rgb(255, 0, 0), 240), Blend(backdrop, Rgb(255, 0, 0), 240), Blend(backdrop, Rgb(0, 0, 255), 240)},
    };
    for (const Case& c : cases) {
        screenVars.screenCounter = c.pictures;
        Draw(Briefing);
        EXPECT_TRUE(Near(Pixel(120, 150), c.at150)) << c.pictures;
        EXPECT_TRUE(Near(Pixel(120, 200), c.at200)) << c.pictures;
        EXPECT_TRUE(Near(Pixel(120, 400), c.at400)) << c.pictures;
    }
    EXPECT_EQ(Pixel(110, 50), Rgb(240, 220, 20)) << "\"BRIEFING\" from x 80, at full alpha on frame 0";
    EXPECT_EQ(Pixel(131, 102), Rgb(255, 100, 20)) << "the display name, 22 glyphs from x 122";
    EXPECT_TRUE(Near(Pixel(259, 442), Rgb(250, 250, 250), 1)) << "\"LEFT CLICK TO BEGIN\"";
    int ink = 0;
    for (int y = 180; y < 216; y++)
        for (int x = 230; x < 300; x++) ink += !Near(Pixel(x, y), backdrop, 8);
    EXPECT_GT(ink, 100) << "two lines of text from (230, 180)";
    frameCount = 24;  // blinking: alpha 255 - 8 x 24
    Draw(Briefing);
    EXPECT_TRUE(Near(Pixel(110, 50), Blend(backdrop, Rgb(240, 220, 20), 63)));
}

// The sample add-on's second briefing line is Japanese, in code page 932:
// full-width glyphs of the font, about twice as wide as the ASCII ones.
TEST_F(ScreenLayer, SampleAddOnBriefingShowsItsJapaneseLine) {
    if (!GameFontLoaded()) GTEST_SKIP() << "no font face";
    std::filesystem::path game = TORVANE_GAME_DIR;
    if (!std::filesystem::exists(game / "addon/depot.mif")) GTEST_SKIP() << "no generated data";
    // The scan and the briefing read paths relative to the current folder, so the test works from
    // the game's folder.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(game);
    ScanAddOnMissions();
    SortAddOnMissions();
    int depot = -1;
    for (int i = 0; i < addOnCount; i++)
        if (std::string(addOnNames[i]) == "DEPOT (SAMPLE)") depot = i;
    ASSERT_GE(depot, 0);
    screenVars.addOnList = 1;
    screenVars.selectedMission = depot;
    OpenBriefing();
    // The folder is restored before the briefing text is checked or drawn.
    std::filesystem::current_path(previous);
    ASSERT_FALSE(briefingOpenFailed);
    const char* second = std::strchr(briefingText, '\n');
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(second + 1, 4), "\x94\x43\x96\xb1") << "\"任務\" in code page 932";
    Draw(Briefing);
    const uint32_t backdrop = Blend(Background, 0, 180);
    // Gives the rightmost x with ink between rows y1 and y2, or -1 if none.
    auto inkRight = [&](int y1, int y2) {
        int right = -1;
        for (int y = y1; y < y2; y++)
            for (int x = 230; x < 630; x++)
                if (!Near(Pixel(x, y), backdrop, 8)) right = std::max(right, x);
        return right;
    };
    int ascii = inkRight(180, 198);     // "FUEL DEPOT, evening.": 20 half-width glyphs
    int japanese = inkRight(198, 216);  // 18 full-width glyphs
    // 20 glyphs of about 9 pixels end near 230 + 180.
    EXPECT_NEAR(ascii - 230, 20 * 9, 20) << "half-width glyphs of about 9 pixels";
    // The 18 full-width glyphs reach more than half as far again as the 20 ASCII ones. At about 18
    // pixels each that is about 324 pixels against 180.
    EXPECT_GT(japanese - 230, (ascii - 230) * 3 / 2) << "ascii to " << ascii << ", japanese to " << japanese;
    ReleaseMeshes();
}

TEST_F(ScreenLayer, ResultWordsAndStatisticsAsFormatted) {
    const uint32_t backdrop = Blend(Background, 0, 180);
    screenVars.selectedMission = 0;  // "TRAINING YARD training"
    // Result 1 draws the success line in green; result 2 below draws the failure line in red,
    // starting further right.
    missionResult = 1;
    Draw(Result);
    EXPECT_EQ(Pixel(107, 165), Rgb(10, 255, 20)) << "\"mission successful\" from x 95";
    EXPECT_EQ(Pixel(131, 112), Rgb(100, 120, 255)) << "the display name, from x 122";
    missionResult = 2;
    Draw(Result);
    EXPECT_EQ(Pixel(145, 165), Rgb(255, 0, 0)) << "\"mission failure\" from x 132.5";
    EXPECT_TRUE(Near(Pixel(101, 165), backdrop)) << "no longer the successful line";

    LoadCodeSheet();
    missionFrames = 4000;
    // Counters are cleared so that 12 rounds with no hits give an accuracy of 0.0%.
    ResetResultCounters();
    roundsFired = 12;
    Draw(Result);
    char lines[ResultLineCount][ResultLineSize];
    FormatResultLines(lines);
    EXPECT_STREQ(lines[0], "Time  2min  0sec");
    EXPECT_STREQ(lines[3], "Accuracy rate  0.0%");
    for (int i = 0; i < ResultLineCount; i++) {
        int length = int(std::strlen(lines[i]));
        // Lines are centred on x 320 with glyphs 20 wide, so a line starts at 320 - 10 x length.
        // Lines are 50 apart from y 210, and reading the glyphs back must give the formatted text.
        EXPECT_EQ(ReadGlyphs(float(320 - 10 * length), float(210 + 50 * i), 20, 30, length), lines[i]) << "line " << i;
    }
}

TEST_F(ScreenLayer, ScreenMessagesFadeInAndOut) {
    struct Case {
        int timer, alpha;
    };
    // Alpha climbs 8 a tick: tick 1 gives 8 and tick 16 gives 128. It holds at 255, then falls 8 a
    // tick: tick 97 gives 247, and 29 ticks later it is 247 - 232 = 15.
    const Case cases[] = {{1, 8}, {16, 128}, {50, 255}, {97, 247}, {126, 15}};
    for (const Case& c : cases) {
        ClearScreenMessages();
        // "AB" at (100, 300) with 20-pixel glyphs. The probes at x 110 and 130 sit inside the two
        // glyphs, and x 141 is past the second.
        QueueScreenMessage(100, 300, 20, 20, "AB", 255, 0, 0);
        for (int t = 0; t < c.timer; t++) TickScreenMessages();
        Draw(Briefing);
        uint32_t backdrop = Blend(Background, 0, 180);
        EXPECT_TRUE(Near(Pixel(110, 310), Blend(backdrop, Rgb(255, 0, 0), c.alpha))) << "timer " << c.timer;
        EXPECT_TRUE(Near(Pixel(130, 310), Blend(backdrop, Rgb(255, 0, 0), c.alpha))) << "timer " << c.timer;
        EXPECT_TRUE(Near(Pixel(141, 310), backdrop)) << "two glyphs only";
    }
}

TEST_F(ScreenLayer, BrightnessOverlayIsTheLastLayerOfEveryScreen) {
    for (int screen : {Opening, MissionSelect, Briefing, Playing, Result}) {
        gameConfig.brightness = 0;
        Draw(screen);
        // The same pixel with no overlay, so the overlay's blend can be checked whatever the
        // screen drew.
        uint32_t plain = Pixel(150, 240);
        // Each brightness step is alpha 5.
        gameConfig.brightness = 20;  // alpha 100
        Draw(screen);
        EXPECT_TRUE(Near(Pixel(150, 240), Blend(plain, White, 100))) << "screen " << screen;
        // 53 x 5 = 265, and only the low 8 bits count: 265 - 256 = 9.
        gameConfig.brightness = 53;  // alpha: the low 8 bits of 265
        Draw(screen);
        EXPECT_TRUE(Near(Pixel(150, 240), Blend(plain, White, 9))) << "screen " << screen;
    }
}

// Strings and rectangles reach OpenGL in a few draws, not one per glyph.
TEST_F(ScreenLayer, GlyphsAndRectanglesAreDrawnInBatches) {
    // Flushing first keeps draws queued by earlier work out of the count.
    DeviceFlush();
    int before = DeviceDrawCalls();
    DrawText2D("SIXTY GLYPHS IN ONE STRING ARE ONE DRAW OF THE GLYPH SHEET..", GlyphSheetSlot, 0, 0, 10, 10, 0xFFFFFFFF);
    DeviceFlush();
    EXPECT_EQ(DeviceDrawCalls() - before, 1);
    before = DeviceDrawCalls();
    // Ten rectangles of differing alpha still go out as one draw.
    for (int i = 0; i < 10; i++) FillRect(i * 10, 0, i * 10 + 5, 5, 255, 0, 0, 100 + i);
    DeviceFlush();
    EXPECT_EQ(DeviceDrawCalls() - before, 1);

    addOnCount = 1;
    QueueScreenMessage(100, 300, 20, 20, "A MESSAGE", 255, 0, 0);
    screenVars.menuFade = 100;
    gameConfig.brightness = 10;
    // A full frame of the mission list with add-ons, a message, a fade and an overlay, so every
    // layer is counted.
    DeviceClear(1, 0xFF000000u);
    before = DeviceDrawCalls();
    screenVars.screenState = MissionSelect;
    DrawScreenLayer();
    DeviceFlush();
    // Rectangles, glyphs, the pointer's lines, its bands, the title, the fade
    // with the messages' glyphs and the overlay: a draw at each change.
    EXPECT_LE(DeviceDrawCalls() - before, 8);
}

namespace {

// A 32-bit TGA (top row first) of side x side pixels, RGBA by pixel.
template <typename RgbaOf>
std::string WriteTga(const std::string& name, int side, RgbaOf rgbaOf) {
    // An 18-byte header, all zero except the fields set below.
    std::string bytes(18, '\0');
    // Image type 2: uncompressed true colour.
    bytes[2] = 2;
    // Width and height, both side, low byte first.
    bytes[12] = char(side & 255), bytes[13] = char(side >> 8), bytes[14] = char(side & 255), bytes[15] = char(side >> 8);
    // 32 bits per pixel.
    bytes[16] = 32;
    bytes[17] = 0x28;  // eight alpha bits, top row first
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++) {
            uint32_t c = rgbaOf(x, y);  // 0xRRGGBBAA
            // A colour given as 0xRRGGBBAA is stored in blue, green, red, alpha order.
            bytes += char(c >> 8 & 255), bytes += char(c >> 16 & 255), bytes += char(c >> 24), bytes += char(c & 255);
        }
    std::string path = rendertest::TempPath(name);
    // Written as binary, so no byte is altered on the way out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

// Glyphs are drawn only where their cell (or, through linear filtering, the
// bordering texels of its neighbours, across the sheet's wrapping edges too)
// has ink; the picture must be the one the whole cells give.
TEST_F(ScreenLayer, GlyphsCutToTheirInkLookAsWholeCells) {
    // 8 x 8 texel cells: 'A' a blob in the middle, 'B' ink in its last column
    // (seen at the edge of the empty 'C'), code 16 ink in the sheet's first
    // column (seen across the wrap by code 31 at the end of the row).
    std::string path = WriteTga("ink_glyphs.tga", 128, [](int x, int y) -> uint32_t {
        // 128 / 8 = 16 cells a row, so code = row x 16 + column. For example, 'A' (65) is row 4,
        // column 1.
        int code = y / 8 * 16 + x / 8, cx = x % 8, cy = y % 8;
        if (code == 'A' && cx >= 3 && cx <= 4 && cy >= 2 && cy <= 5) return 0xFF4020FFu;
        if (code == 'B' && cx == 7) return 0x20FF40FFu;
        if (code == 16 && cx == 0) return 0x4040FFFFu;
        // Every other texel is white at zero alpha: no ink.
        return 0xFFFFFF00u;
    });
    ASSERT_TRUE(LoadTexture(GlyphSheetSlot, path.c_str(), 1));
    EXPECT_LE(GlyphInkOf('`').x2, GlyphInkOf('`').x1) << "an empty cell away from ink draws nothing";
    // Code 16 is row 1, column 0, and code 32 sits straight below it. Filtering carries code 16's
    // ink across the border into the space's cell.
    EXPECT_GT(GlyphInkOf(' ').y2, GlyphInkOf(' ').y1) << "code 16's ink borders code 32 (below it)";
    EXPECT_GT(GlyphInkOf('A').x1, 0.2f);
    EXPECT_LT(GlyphInkOf('A').x2, 0.8f);
    EXPECT_GT(GlyphInkOf('C').x2, GlyphInkOf('C').x1) << "the edge of 'B' shows in 'C'";
    // Code 31 ends row 1 at x 127. Wrapping places it beside x 0, which is code 16's inked column.
    EXPECT_GT(GlyphInkOf(31).x2, GlyphInkOf(31).x1) << "code 16's ink shows across the wrap";
    const char text[] = {' ', 'A', 'B', 'C', '`', char(16), char(31), 0};
    auto draw = [&](std::vector<uint32_t>& out) {
        DeviceClear(1, 0xFF000000u | Background);
        // Fractional positions and an enlarged size make filtering blend across cell edges.
        DrawText2D(text, GlyphSheetSlot, 13.3f, 40.6f, 45, 52, 0xFFFFFFFF);  // enlarged
        // A reduced size at partial alpha tests the other direction of filtering.
        DrawText2D(text, GlyphSheetSlot, 20, 200, 6, 7, 0xC0FFFFFF);        // reduced
        ASSERT_TRUE(DeviceReadPicture(picture));
        out.assign(ScreenWidth * ScreenHeight, 0);
        for (int i = 0; i < ScreenWidth * ScreenHeight; i++) out[size_t(i)] = Pixel(i % ScreenWidth, i / ScreenWidth);
    };
    std::vector<uint32_t> cut, whole;
    draw(cut);
    // Dropping the ink bounds makes the second draw use whole cells, giving the picture the cut
    // glyphs must match.
    ForgetGlyphInk();
    draw(whole);
    int differing = 0, inked = 0;
    for (size_t i = 0; i < cut.size(); i++) {
        // A pixel differs only if some channel is more than 1 apart.
        differing += !Near(cut[i], whole[i], 1);
        inked += whole[i] != Background;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, 500) << "the glyphs drew something";
}
