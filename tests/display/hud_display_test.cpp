// The playing screen's HUD on a real OpenGL context: health colours and
// words, ammunition and weapon name, both crosshair styles and the sight
// lines, the action word, the slow-down warning, the turning weapon, the wall
// blackout, the mission message, the hit flash and the fades.
#include <algorithm>
#include <fstream>
#include <string>

#include "actors/camera.h"
#include "layer_display_support.h"
#include "render/draw2d.h"
#include "render/font.h"
#include "world_fixture.h"

namespace {

using namespace layertest;

// Weapon ids used as indices into weaponNames and weaponSpecs and passed to Player.
constexpr int Mp5 = 1, Psg1 = 2, Aug = 11;
const uint32_t Red = Rgb(255, 0, 0);

class Hud : public LayerDisplay {
protected:
    // Puts the camera at (0, 1, 0) with no turn, the position the wall-blackout probes and the
    // turning-weapon projection rely on.
    void SetUp() override {
        LayerDisplay::SetUp();
        cameraX = cameraZ = cameraYaw = cameraPitch = cameraRoll = 0.0f;
        cameraY = 1.0f;
    }
};

// A cube of the side given centred on the model's origin, every face drawn
// from both sides.
void LoadCube(int meshSlot, float side) {
    // h is half the side. Bit 0 of i picks the x sign, bit 1 the y sign and bit 2 the z sign, so
    // vertex 5 is (h, -h, h).
    float h = side / 2;
    std::string path = rendertest::TempPath("hud_cube.x");
    std::ofstream x(path);
    x << "xof 0303txt 0032\nMesh {\n 8;\n";
    for (int i = 0; i < 8; i++)
        x << " " << (i & 1 ? h : -h) << ";" << (i & 2 ? h : -h) << ";" << (i & 4 ? h : -h) << ";" << (i < 7 ? "," : ";") << "\n";
    // Six quads by vertex index. Each one is written twice, the second time in reverse winding,
    // giving 12 faces, so the cube shows whichever way it faces.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    x << " 12;\n";
    for (int f = 0; f < 6; f++) {
        const int* q = faces[f];
        x << " 4;" << q[0] << "," << q[1] << "," << q[2] << "," << q[3] << ";,\n";
        x << " 4;" << q[3] << "," << q[2] << "," << q[1] << "," << q[0] << (f < 5 ? ";,\n" : ";;\n");
    }
    x << " MeshTextureCoords { 8;";
    // Every vertex gets texture coordinate (0, 0), so a 1 x 1 plain texture colours the whole
    // cube.
    for (int i = 0; i < 8; i++) x << " 0;0;" << (i < 7 ? "," : ";");
    x << " }\n}\n";
    x.close();
    LoadMesh(path.c_str(), meshSlot);
}

}  // namespace

TEST_F(Hud, HealthColoursStateWordsAndTheThreeLayouts) {
    struct Case {
        int hudMode, hitPoints;
        uint32_t colour;
        const char* word;
    };
    // The colour ramps from green to red with hit points, e.g. 80 gives (102, 255, 0) and 79 gives
    // (107, 255, 0). The word is FINE down to 80, CAUTION from 79 to 40, DANGER at 1 and DEAD at
    // 0.
    const Case cases[] = {
        {0, 100, Rgb(0, 255, 0), "FINE"},   {0, 80, Rgb(102, 255, 0), "FINE"},  {0, 79, Rgb(107, 255, 0), "CAUTION"},
        {0, 40, Rgb(255, 204, 0), "CAUTION"}, {0, 1, Rgb(255, 5, 0), "DANGER"}, {0, 0, Rgb(255, 0, 0), "DEAD"},
        {1, 80, Rgb(102, 255, 0), nullptr}, {1, 0, Rgb(255, 0, 0), nullptr},   {2, 40, 0, nullptr},
    };
    for (const Case& c : cases) {
        hudMode = c.hudMode;
        Player(Mp5, c.hitPoints);
        Draw(Playing);
        // "STATE" is probed at (32, 447) and the slim HUD's frame at the left edge (0, 240).
        uint32_t state = Pixel(32, 447), frame = Pixel(0, 240);
        if (c.hudMode == 0) {
            EXPECT_EQ(state, c.colour) << "\"STATE\" at " << c.hitPoints;
            int length = int(std::strlen(c.word));
            EXPECT_EQ(HealthWord(c.hitPoints), std::string(c.word));
            // Glyphs are 18 pixels wide, so 9 x length is half the word. For "FINE" the first
            // glyph's middle is at 195 - 36 + 9 = 168, and 195 - 36 - 2 = 157 falls on the white
            // panel just left of the word.
            EXPECT_EQ(Pixel(195 - 9 * length + 9, 447), c.colour) << c.word << " centred on 195";
            EXPECT_TRUE(Near(Pixel(195 - 9 * length - 2, 447), Blend(Background, 0xFFFFFF, 150))) << c.word << ": the panel beside it";
        } else {
            EXPECT_EQ(state, Background) << "mode " << c.hudMode;
        }
        // Only mode 1 draws the frame, in the health colour at alpha 160; modes 0 and 2 leave that
        // pixel grey.
        EXPECT_TRUE(Near(frame, c.hudMode == 1 ? Blend(Background, c.colour, 160) : Background)) << "mode " << c.hudMode;
        EXPECT_EQ(Pixel(310, 240), Red) << "the crosshair in every mode";
    }
}

TEST_F(Hud, AmmunitionAndWeaponNameGlyphs) {
    // The code sheet lets ReadGlyphs tell which glyph code was drawn.
    LoadCodeSheet();
    Player(Mp5);
    Draw(Playing);
    // Seven 24-pixel cells from x 23: the 30 in the magazine and the 90 in reserve that Player
    // sets, each preceded by its own glyph code.
    EXPECT_EQ(ReadGlyphs(23, 385, 24, 24, 7), "\xBB" "30 \xBA" "90");
    EXPECT_EQ(ReadGlyphs(394, 386, 16, 20, 12), weaponNames[Mp5]);
    // The slim HUD moves the weapon name to the bottom left, in 18 x 22 cells.
    hudMode = 1;
    Draw(Playing);
    EXPECT_EQ(ReadGlyphs(10, 450, 18, 22, 12), weaponNames[Mp5]);
}

// S is the spread above the weapon's floor (spreadMin): the move spread when
// no shot was fired lately.
TEST_F(Hud, CrosshairStylesBySpreadWeaponViewAndAim) {
    struct Case {
        const char* what;
        int style, weapon, firstPerson, aiming, recoilAboveFloor, moveSpread;
        int shown;
    };
    const Case cases[] = {
        {"style 0 at rest", 0, Mp5, 1, 0, 0, 0, 1},
        {"style 0 running", 0, Mp5, 1, 0, 0, 8, 1},
        {"style 1 at rest", 1, Mp5, 1, 0, 0, 0, 1},
        {"style 1, S 36", 1, Mp5, 1, 0, 6, 30, 1},
        {"style 1, S 37", 1, Mp5, 1, 0, 7, 30, 1},
        {"style 1, spread below the floor", 1, Mp5, 1, 0, -3, 0, 1},
        {"scope unaimed", 1, Aug, 1, 0, 0, 4, 1},
        {"scope aimed", 1, Aug, 1, 1, 0, 4, 0},
        {"sniper rifle unaimed", 1, Psg1, 1, 0, 0, 0, 0},
        {"NONE", 1, 0, 1, 0, 0, 0, 0},
        {"third person", 1, Mp5, 0, 0, 0, 0, 0},
        {"style 2: none", 2, Mp5, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        gameConfig.crosshairStyle = uint8_t(c.style);
        Human& p = Player(c.weapon);
        // Player set recoilSpread to the weapon's spreadMin, so adding recoilAboveFloor makes it
        // the excess over that floor.
        p.recoilSpread = int8_t(p.recoilSpread + c.recoilAboveFloor);
        p.moveSpread = int8_t(c.moveSpread);
        firstPersonView = c.firstPerson;
        aimMode = c.aiming;
        Draw(Playing);
        // s clamps the spread at 0. For "spread below the floor", -3 + 0 gives 0.
        int s = std::max(0, c.recoilAboveFloor + c.moveSpread);
        if (!c.shown) {
            // Hidden crosshairs leave grey at the centre, except the aimed AUG, whose black scope
            // lines cross it.
            EXPECT_EQ(Pixel(310, 240), c.weapon == Aug ? 0u : Background) << c.what;
            EXPECT_EQ(Pixel(318, 244), Background) << c.what;
            EXPECT_EQ(Pixel(337, 257), Background) << c.what;
        } else if (c.style == 0) {
            EXPECT_EQ(Pixel(310, 240), Red) << c.what;
            EXPECT_EQ(Pixel(320, 230), Red) << c.what;
            // The marks: 32 pixels wide from 305 - S and 304 + S, white with alpha 80.
            auto marks = [&](int x) {
                // Counts how many of the two marks cover x, since each one blends white at alpha
                // 80 again. At s = 0 the marks cover 305..336 and 304..335, so x 305..335 is
                // blended twice.
                int layers = (x >= 305 - s && x < 337 - s) + (x >= 304 + s && x < 336 + s);
                uint32_t p = Background;
                for (int i = 0; i < layers; i++) p = Blend(p, 0xFFFFFF, 80);
                return p;
            };
            // One probe just outside and one just inside each mark's outer edge.
            for (int x : {305 - s - 1, 305 - s + 1, 335 + s, 336 + s})
                EXPECT_TRUE(Near(Pixel(x, 226), marks(x))) << c.what << ": marks at x " << x;
        } else {
            EXPECT_EQ(Pixel(318, 244), Red) << c.what;
            EXPECT_TRUE(Near(Pixel(320, 242), Blend(Background, Red, 140))) << c.what;
            EXPECT_TRUE(Near(Pixel(337, 257), Blend(Background, Red, 180))) << c.what;
            // The bars fade by 7 alpha per unit of s. "S 36" (6 + 30) leaves 255 - 252 = 3, while
            // "S 37" reaches 259, which is at least 255, so the bars vanish to grey.
            uint32_t bar = 7 * s < 255 ? Blend(Background, Red, 255 - 7 * s) : Background;
            EXPECT_TRUE(Near(Pixel(316 - s, 240), bar, 1)) << c.what << ": left bar, S " << s;
            EXPECT_TRUE(Near(Pixel(324 + s, 240), bar, 1)) << c.what << ": right bar, S " << s;
            // Each bar reaches s / 2 further up and down as the spread grows.
            EXPECT_TRUE(Near(Pixel(316 - s, 243 + s / 2), bar, 1)) << c.what << ": the bar's lower end";
            EXPECT_TRUE(Near(Pixel(316 - s, 236 - s / 2), bar, 1)) << c.what << ": the bar's upper end";
        }
    }
}

// Aiming in first-person view: the scope picture over everything, then the
// sniper's lines across the screen or the scope's four pieces, no crosshair.
TEST_F(Hud, SightOverlayAndLinesWhileAiming) {
    // A half-transparent green scope picture, so the overlay shows at (5, 5) as a blend.
    LoadPlainTexture(ScopeTextureSlot, 0, 255, 0, 128);
    // Style 2 draws no crosshair, so red never mixes into the probed lines.
    gameConfig.crosshairStyle = 2;
    struct Case {
        const char* what;
        int weapon, aiming, firstPerson;
        int overlay, sniperLines, scopeLines;
    };
    const Case cases[] = {
        {"sniper aimed", Psg1, 1, 1, 1, 1, 0}, {"scope aimed", Aug, 1, 1, 1, 0, 1},
        {"plain sights aimed", Mp5, 1, 1, 1, 0, 0}, {"sniper unaimed", Psg1, 0, 1, 0, 0, 0},
        {"scope aimed, third person", Aug, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Player(c.weapon);
        aimMode = c.aiming;
        firstPersonView = c.firstPerson;
        Draw(Playing);
        uint32_t base = c.overlay ? Blend(Background, Rgb(0, 255, 0), 128) : Background;
        EXPECT_TRUE(Near(Pixel(5, 5), base)) << c.what;
        // The sniper lines run black across the whole width and height through the centre, with a
        // 60-alpha shadow one row below, checked next.
        EXPECT_TRUE(Near(Pixel(100, 240), c.sniperLines ? 0 : base)) << c.what;
        EXPECT_TRUE(Near(Pixel(320, 100), c.sniperLines ? 0 : base)) << c.what;
        EXPECT_TRUE(Near(Pixel(100, 241), c.sniperLines ? Blend(base, 0, 60) : base)) << c.what;
        // The sniper lines and the scope's pieces both cross these points near the centre.
        EXPECT_TRUE(Near(Pixel(300, 240), c.sniperLines || c.scopeLines ? 0 : base)) << c.what;
        EXPECT_TRUE(Near(Pixel(320, 280), c.sniperLines || c.scopeLines ? 0 : base)) << c.what;
        EXPECT_TRUE(Near(Pixel(290, 241), c.sniperLines || c.scopeLines ? Blend(base, 0, 60) : base)) << c.what;
        EXPECT_TRUE(Near(Pixel(320, 300), c.sniperLines ? 0 : base)) << c.what << ": the scope's pieces end at 290";
    }
}

TEST_F(Hud, ReloadingAndChangingWordsWithTheirShadow) {
    LoadCodeSheet();
    struct Case {
        uint8_t state;
        const char* word;
    };
    // Active has no word, so the word's area must stay grey.
    const Case cases[] = {{Reloading, "RELOADING"}, {ChangingWeapon, "CHANGING"}, {Active, nullptr}};
    for (const Case& c : cases) {
        Player(Mp5).state = c.state;
        Draw(Playing);
        if (!c.word) {
            EXPECT_EQ(Pixel(300, 316), Background);
            continue;
        }
        // 32-pixel glyphs centred on x 320; "RELOADING" is 9 glyphs, so it starts at x 320 - 144 =
        // 176.
        int length = int(std::strlen(c.word)), x = 320 - 16 * length;
        EXPECT_EQ(ReadGlyphs(float(x), 300, 32, 32, length), c.word);
        // The shadow is black at alpha 120, 3 pixels to the right. The pixel 1 past the word is
        // shadow and the pixel 3 past it is grey.
        EXPECT_TRUE(Near(Pixel(x + 32 * length + 1, 320), Blend(Background, 0, 120))) << "shadow 3 pixels right";
        EXPECT_EQ(Pixel(x + 32 * length + 3, 320), Background);
    }
}

TEST_F(Hud, SlowDownWarningBelowThirtyFramesASecond) {
    // The warning is magenta drawn at alpha 200.
    const uint32_t magenta = Blend(Background, Rgb(255, 0, 255), 200);
    struct Case {
        int framesPerSecond, left;  // left: first pixel of the right-aligned text, -1 none
    };
    // 20 glyphs of 14 pixels ("PROCESSING SPEED 49%") from 355; 19 ("... 8%") from 369.
    const Case cases[] = {{17, 355}, {29, 355}, {3, 369}, {30, -1}, {45, -1}, {0, -1}};
    Player(Mp5);
    for (const Case& c : cases) {
        framesPerSecond = c.framesPerSecond;
        Draw(Playing);
        if (c.left < 0) {
            // The right-aligned text ends near x 628, so that pixel shows whether any warning was
            // drawn.
            EXPECT_EQ(Pixel(628, 14), Background) << c.framesPerSecond;
            continue;
        }
        EXPECT_TRUE(Near(Pixel(628, 14), magenta)) << c.framesPerSecond;
        EXPECT_TRUE(Near(Pixel(c.left + 1, 14), magenta)) << c.framesPerSecond;
        // Two pixels left of the text's first glyph must be grey, which pins where the text
        // starts.
        EXPECT_EQ(Pixel(c.left - 2, 14), Background) << c.framesPerSecond;
    }
}

// hudMode 0 only: the weapon in hand turns at (1.1, -1.2, 2.5) of a view of
// its own, the spare one lies half as large at (1.5, -1.3, 2.5).
TEST_F(Hud, TurningWeaponAndTheSpareOneInTheFullHud) {
    const WeaponSpec& mp5 = weaponSpecs[Mp5];
    // The cube stands in for the MP5's model, with a solid red texture, so the weapon shows as
    // plain red.
    LoadCube(mp5.modelMesh, 1.0f);
    LoadPlainTexture(mp5.modelTexture, 255, 0, 0, 255);
    struct Case {
        const char* what;
        int mode, inHand, spare;
        uint32_t inHandPixel, sparePixel;
    };
    const Case cases[] = {
        {"in hand", 0, Mp5, 0, Red, Background},
        {"spare only", 0, 0, Mp5, Background, Red},
        {"slim HUD", 1, Mp5, Mp5, Background, Background},
        {"no HUD", 2, Mp5, Mp5, Background, Background},
    };
    for (const Case& c : cases) {
        hudMode = c.mode;
        Human& p = Player(c.inHand);
        // weaponId[1] is the spare weapon; 0 means there is none.
        p.weaponId[1] = int8_t(c.spare);
        Draw(Playing);
        // Without a weapon the full HUD's panel is seen there (white, alpha 150).
        uint32_t empty = c.mode == 0 ? Blend(Background, 0xFFFFFF, 150) : Background;
        // In hand: 320 + 1.1 / (2.5 tan 30 x 4/3) x 320 = 503, 240 + 1.2 / (2.5 tan 30) x 240 = 440;
        // the spare's near face spans x 556 .. 623, y 440 .. 507, right of the other's.
        EXPECT_TRUE(Near(Pixel(503, 440), c.inHandPixel == Red ? Red : empty)) << c.what;
        EXPECT_TRUE(Near(Pixel(615, 470), c.sparePixel == Red ? Red : empty)) << c.what;
    }
    // Frees the cube mesh loaded for this test.
    ReleaseMeshes();
}

// The camera at (0, 1, 0) looking along +z; probes 0.12 away, 25 degrees up,
// down, left and right, each hiding its side of the picture when in a block.
TEST_F(Hud, WallBlackoutBySide) {
    struct Case {
        const char* what;
        Block box;
        int dead;
        int up, down, left, right;  // probes inside the block
    };
    // Each box comes within 0.03 of the camera at (0, 1, 0), well inside the 0.12 probe reach. For
    // "block above" the bottom of the box is at y 1.03.
    const Case cases[] = {
        {"block above", worldtest::MakeBox(-1, 1.03f, -1, 1, 2, 1), 0, 1, 0, 0, 0},
        {"block below", worldtest::MakeBox(-1, 0, -1, 1, 0.97f, 1), 0, 0, 1, 0, 0},
        {"block left", worldtest::MakeBox(-1, 0, -1, -0.03f, 2, 1), 0, 0, 0, 1, 0},
        {"block right", worldtest::MakeBox(0.03f, 0, -1, 1, 2, 1), 0, 0, 0, 0, 1},
        {"wall ahead", worldtest::MakeBox(-1, 0, 0.05f, 1, 2, 1), 0, 1, 1, 1, 1},
        {"wall ahead, player dead", worldtest::MakeBox(-1, 0, 0.05f, 1, 2, 1), 1, 0, 0, 0, 0},
    };
    struct Point {
        int x, y;
    };
    // No crosshair and no HUD, so only the blackout can change the probed pixels.
    gameConfig.crosshairStyle = 2;
    hudMode = 2;
    for (const Case& c : cases) {
        worldtest::UseBlocks({c.box});
        Player(Mp5).state = c.dead ? Dead : Active;
        Draw(Playing);
        for (Point p : {Point{320, 100}, Point{100, 240}, Point{540, 240}, Point{100, 400}, Point{540, 400}, Point{320, 240}}) {
            // The blacked halves overlap a band around the centre: up covers y below 250 and down
            // covers y from 230. So (320, 240) is black whenever any side is blocked.
            int black = (c.up && p.y < 250) || (c.down && p.y >= 230) || (c.left && p.x < 335) || (c.right && p.x >= 305);
            EXPECT_EQ(Pixel(p.x, p.y), black ? 0u : Background) << c.what << " at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(Hud, MissionMessageCentredFaintAtItsEnds) {
    if (!GameFontLoaded()) GTEST_SKIP() << "no font face";
    // Six wide letters give text that is easy to find in the probed band.
    std::snprintf(missionMessages[2], MissionMessageSize, "MMMMMM");
    Player(Mp5);
    currentMessage = 2;
    struct Case {
        int timer, full;
    };
    // The message is faint at timers 1 and 3 and from 163 on, and full from 4 to 162.
    const Case cases[] = {{1, 0}, {3, 0}, {4, 1}, {162, 1}, {163, 0}};
    for (const Case& c : cases) {
        currentMessageTimer = c.timer;
        Draw(Playing);
        int brightest = 0, left = 640, right = -1;
        for (int y = 338; y < 362; y++)
            for (int x = 200; x < 440; x++) {
                // Only the blue channel is read; the text is lighter than the grey, so blue above
                // Grey + 10 marks a text pixel.
                int v = int(Pixel(x, y) & 255);
                brightest = std::max(brightest, v);
                if (v > Grey + 10) left = std::min(left, x), right = std::max(right, x);
            }
        EXPECT_EQ(brightest >= 250, c.full == 1) << "timer " << c.timer << ": brightest " << brightest;
        EXPECT_GT(brightest, 140) << "timer " << c.timer;
        // The midpoint of the leftmost and rightmost text pixels must sit within 3 pixels of the
        // screen centre.
        EXPECT_NEAR((left + right) / 2.0, 320.0, 3.0) << "timer " << c.timer;
    }
    // -1 means no message, which must leave the screen grey.
    currentMessage = -1;
    Draw(Playing);
    EXPECT_EQ(Pixel(320, 349), Background);
}

// A hit that leaves the player alive flashes one drawn frame and is taken by
// it; a killing hit does not flash.
TEST_F(Hud, HitFlashOneFramePerHit) {
    Human& p = Player(Mp5, 50);
    // -180 (as Player sets it) means no hit; any other direction marks a fresh hit.
    p.hitDirection = 30;
    Draw(Playing);
    EXPECT_TRUE(Near(Pixel(5, 5), Blend(Background, Red, 200)));
    // Drawing the flash resets hitDirection to -180, so each hit flashes for exactly one frame.
    EXPECT_EQ(p.hitDirection, -180);
    Draw(Playing);
    EXPECT_EQ(Pixel(5, 5), Background);
    // With 0 hit points there is no flash, and the hit is left unconsumed.
    p.hitPoints = 0;
    p.hitDirection = 30;
    Draw(Playing);
    EXPECT_EQ(Pixel(5, 5), Background);
    EXPECT_EQ(p.hitDirection, 30);
}

// The fade-in at a mission's start; the fade-out once a result is set, which
// waits for the fade-in to finish (the counter passing 256) so that a mission
// ended early never flashes back to full light.
TEST_F(Hud, FadesInAndOut) {
    struct Case {
        int counter, result, fadeIn, fadeOut;
    };
    // The fade-in alpha is 255 - counter until 256: 100 gives 155, 252 gives 3. The fade-out is
    // counter - 256: 258 gives 2, 300 gives 44, 510 gives 254. With a result set at counter 100
    // there is still no fade-out yet.
    const Case cases[] = {{0, 0, 255, 0},   {100, 0, 155, 0}, {256, 0, 0, 0},     {258, 1, 0, 2},
                          {300, 1, 0, 44},  {510, 2, 0, 254}, {100, 2, 155, 0},   {252, 1, 3, 0}};
    for (const Case& c : cases) {
        Player(Mp5);
        screenVars.screenCounter = c.counter;
        missionResult = c.result;
        Draw(Playing);
        EXPECT_TRUE(Near(Pixel(5, 5), Blend(Blend(Background, 0, c.fadeIn), 0, c.fadeOut))) << "counter " << c.counter;
    }
    missionResult = 0;
    // A dark mission lays a 60-alpha dark blue tint over the picture once the fade-in is over.
    missionSettings.darkMission = 1;
    screenVars.screenCounter = 256;
    Draw(Playing);
    EXPECT_TRUE(Near(Pixel(5, 5), Blend(Background, Rgb(0, 0, 20), 60))) << "dark mission";
}
