// The renderer on a real OpenGL context (Xvfb with Mesa): exact pixels of the
// 2D routines, 3D block faces with and without fog, culling, screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actors/camera.h"
#include "platform/platform.h"
#include "render/device.h"
#include "render/draw2d.h"
#include "render/font.h"
#include "render/graphics.h"
#include "render/images.h"
#include "render/scene.h"
#include "screens/screens.h"
#include "world/blocks.h"
#include "world/mission_settings.h"
#include "render_display_support.h"
#include "render/block_lists.h"

namespace {

using rendertest::Pixel;
using rendertest::picture;
using rendertest::TempPath;
using rendertest::WriteBmp;

// An opaque ARGB grey of 15 on every channel, so pixels left untouched read 0x0F0F0F.
constexpr uint32_t Background = 0xFF0F0F0F;

class RenderDisplay : public ::testing::Test {
protected:
    // The display and the font are created once for the whole suite. ready records whether that
    // worked, and every test skips when it did not.
    static void SetUpTestSuite() {
        ready = rendertest::StartDisplay(true);
    }
    static void TearDownTestSuite() { rendertest::StopDisplay(); }
    // Each test starts from a cleared picture with fog off. Tests that switch fog on also switch
    // it off before they end.
    void SetUp() override {
        if (!ready) GTEST_SKIP() << "no display or no OpenGL 3.3";
        DeviceClear(1, Background);
        DeviceSetFog(0);
    }
    // Fills rendertest::picture, which Pixel reads with the top row first.
    static void Read() { ASSERT_TRUE(DeviceReadPicture(picture)); }
    static inline int ready = 0;
};

// Glyph sheet: 16 x 16 cells of 4 x 4 texels, cell c coloured (c, 255 - c, 40).
// Linear filtering blends a cell's edge with its neighbour, so the checks
// inside a glyph look at its middle and the exact edges at the background.
void LoadGlyphSheet() {
    // A 64-texel side holds 16 cells of 4 texels in each row. Texel (9, 5) falls in cell 5 / 4 *
    // 16 + 9 / 4 = 18.
    std::string path = WriteBmp("glyphs.bmp", 64, [](int x, int y) {
        uint32_t c = uint32_t(y / 4 * 16 + x / 4);
        return c << 16 | (255 - c) << 8 | 40;
    });
    ASSERT_TRUE(LoadTexture(GlyphSheetSlot, path.c_str(), 1));
}

// Uses the same colour rule as the glyph sheet, so expected colours can be given by cell number.
uint32_t CellColour(int c) { return uint32_t(c) << 16 | uint32_t(255 - c) << 8 | 40; }

}  // namespace

// The right and bottom edges are exclusive, so (10, 20)-(30, 40) covers x 10 to 29 and y 10 to 39.
TEST_F(RenderDisplay, FillRectCoversExactlyItsPixels) {
    FillRect(10, 20, 30, 40, 255, 0, 0, 255);
    FillRect(100, 100, 104, 103, 0, 0, 255, 128);  // half transparent over the background
    Read();
    EXPECT_EQ(Pixel(10, 20), 0xFF0000u);
    EXPECT_EQ(Pixel(29, 39), 0xFF0000u);
    for (auto [x, y] : {std::pair{9, 20}, {10, 19}, {30, 39}, {29, 40}}) EXPECT_EQ(Pixel(x, y), 0x0F0F0Fu) << x << "," << y;
    uint32_t blended = Pixel(101, 101);
    // Alpha 128 of blue over grey 15 gives (255 * 128 + 15 * 127) / 255, about 135, on the blue
    // channel.
    EXPECT_NEAR(int(blended & 255), (255 * 128 + 15 * 127) / 255, 1);
    EXPECT_EQ(Pixel(104, 101), 0x0F0F0Fu);
}

// Lines stop short of their end point: x 50 to 89 and y 10 to 49, each one pixel thick.
TEST_F(RenderDisplay, DrawLineIsOnePixelWide) {
    DrawLine(50, 60, 90, 60, 0xFF00FF00);
    DrawLine(200, 10, 200, 50, 0xFFFFFFFF);
    Read();
    for (int x = 50; x < 90; x++) EXPECT_EQ(Pixel(x, 60), 0x00FF00u) << x;
    EXPECT_EQ(Pixel(49, 60), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(70, 59), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(70, 61), 0x0F0F0Fu);
    for (int y = 10; y < 50; y++) EXPECT_EQ(Pixel(200, y), 0xFFFFFFu) << y;
    EXPECT_EQ(Pixel(199, 30), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(201, 30), 0x0F0F0Fu);
}

// WriteBmp writes rows bottom-up, so y = 0 is the top row and quadrant[0] lands top-left. The
// texture is stretched over 100 to 299 on both axes.
TEST_F(RenderDisplay, DrawImageStretchesTheWholeTexture) {
    const uint32_t quadrant[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    std::string path = WriteBmp("quad.bmp", 2, [&](int x, int y) { return quadrant[y * 2 + x]; });
    ASSERT_TRUE(LoadTexture(42, path.c_str(), 1));
    DrawImage(100, 100, 300, 300, 255, 42);
    Read();
    EXPECT_EQ(Pixel(150, 150), quadrant[0]);
    EXPECT_EQ(Pixel(250, 150), quadrant[1]);
    EXPECT_EQ(Pixel(150, 250), quadrant[2]);
    EXPECT_EQ(Pixel(250, 250), quadrant[3]);
    EXPECT_EQ(Pixel(99, 150), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(300, 150), 0x0F0F0Fu);
    ReleaseTexture(42);
}

TEST_F(RenderDisplay, GlyphCellsAndCentredText) {
    LoadGlyphSheet();
    SetTexture(GlyphSheetSlot);
    // Glyph 0x41 covers x 200 to 219 and y 300 to 319 and samples cell 0x41. The checks stay
    // inside that area or just outside it.
    DrawGlyph(0x41, 200, 300, 20, 20, 0xFFFFFFFF);
    DrawGlyph(-1, 240, 300, 20, 20, 0xFFFFFFFF);  // taken as the byte 0xFF
    DrawTextCentred("AB", GlyphSheetSlot, 100, 300, 400, 10, 12, 0xFFFFFFFF);
    DrawTextRight("C", GlyphSheetSlot, 500, 400, 10, 12, 0xFFFFFFFF);
    Read();
    EXPECT_EQ(Pixel(204, 304), CellColour(0x41));
    EXPECT_EQ(Pixel(215, 315), CellColour(0x41));
    EXPECT_EQ(Pixel(199, 310), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(220, 310), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(210, 299), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(210, 320), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(250, 310), CellColour(0xFF));
    // "AB" centred on 200: from 200 - 2 x 10 / 2 = 190.
    EXPECT_EQ(Pixel(193, 405), CellColour('A'));
    EXPECT_EQ(Pixel(197, 405), CellColour('A'));
    EXPECT_EQ(Pixel(203, 405), CellColour('B'));
    EXPECT_EQ(Pixel(207, 405), CellColour('B'));
    EXPECT_EQ(Pixel(189, 405), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(210, 405), 0x0F0F0Fu);
    // DrawTextRight ends at x 500, so "C" covers 490 to 499 and column 500 stays the background.
    EXPECT_EQ(Pixel(495, 405), CellColour('C'));
    EXPECT_EQ(Pixel(500, 405), 0x0F0F0Fu);
}

TEST_F(RenderDisplay, FontTextLeftAlignedAndCentred) {
    if (!GameFontLoaded()) GTEST_SKIP() << "no font face";
    DrawFontText("MM\nMM", 100, 50, 0xFFFFFFFF, 0);
    DrawFontTextCentred("MMMM", 0, 300, 640, 0xFFFFFFFF, 0);
    DrawFontText("\x93\xfa\x96\x7b", 100, 400, 0xFFFFFFFF, 0);  // two kanji in code page 932
    Read();
    // Finds the leftmost and rightmost columns that are not background within rows y1 up to, but
    // not including, y2.
    auto inkColumns = [](int y1, int y2, int* left, int* right) {
        *left = ScreenWidth, *right = -1;
        for (int y = y1; y < y2; y++)
            for (int x = 0; x < ScreenWidth; x++)
                if (Pixel(x, y) != 0x0F0F0Fu) *left = std::min(*left, x), *right = std::max(*right, x);
    };
    int left, right;
    // With the font made at size 18, each line band is 18 rows, so the second line is checked over
    // 68 to 86.
    inkColumns(50, 68, &left, &right);
    EXPECT_GE(left, 100);
    EXPECT_LT(left, 104);
    inkColumns(68, 86, &left, &right);  // the second line, one line height lower
    EXPECT_GE(left, 100);
    EXPECT_LT(left, 104);
    inkColumns(300, 318, &left, &right);
    // "MMMM" is centred across 0 to 640, so the middle of its ink must lie within 3 pixels of 320.
    EXPECT_NEAR((left + right) / 2.0, 320.0, 3.0);
    inkColumns(400, 418, &left, &right);
    EXPECT_GE(left, 100);
    EXPECT_GT(right, left + 20) << "two full-width glyphs";
}

namespace {

// One square face of a block at depth z (tenths), clockwise seen from the
// camera unless reversed, with the grey given.
void DrawFaceAt(float z, int grey, int reversed) {
    // Space for six vertices of 24 bytes each, enough for the two triangles of one face.
    int handle = CreateVertexBuffer(6 * 24);
    ASSERT_GE(handle, 0);
    auto* v = static_cast<BlockVertex*>(LockVertexBuffer(handle));
    uint32_t colour = ArgbColour(255, grey, grey, grey);
    // The half-size equals the depth's magnitude, so the face spans the same angle at every depth
    // and covers the screen's centre.
    float s = z > 0 ? z : -z;
    BlockVertex corners[4] = {{-s, s, z, colour, 0, 0}, {s, s, z, colour, 1, 0}, {s, -s, z, colour, 1, 1}, {-s, -s, z, colour, 0, 1}};
    // The two triangles are 0-1-2 and 0-2-3. Reading the order backwards flips the winding.
    int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; i++) v[i] = corners[reversed ? order[5 - i] : order[i]];
    UnlockVertexBuffer(handle);
    // Only list 0 holds a buffer, and its count is 1. The -1 entries and zero counts leave the
    // other nine empty.
    int lists[10] = {handle, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t counts[10] = {1};
    DrawBlockLists(lists, counts, 10);
    ReleaseVertexBuffer(handle);
}

void LookAlongZ() {
    Matrix projection, view;
    // Near plane 0.1 and far plane 80, with aspect 640 / 480. The eye sits at the origin, looking
    // along +z with +y up.
    MatrixPerspectiveFovLH(&projection, 65.0f * 0.017453289f, 1.3333334f, 0.1f, 80.0f);
    DeviceSetProjection(&projection);
    const float eye[3] = {0, 0, 0}, at[3] = {0, 0, 1}, up[3] = {0, 1, 0};
    MatrixLookAtLH(&view, eye, at, up);
    DeviceSetView(&view);
}

}  // namespace

// With the texture released and fog off, the face shows its vertex grey exactly: 233 is 0xE9 and
// 152 is 0x98.
TEST_F(RenderDisplay, BlockFacesKeepTheirGreyWithFogOff) {
    LookAlongZ();
    ReleaseTexture(0);
    DrawFaceAt(50.0f, 233, 0);
    Read();
    EXPECT_EQ(Pixel(320, 240), 0xE9E9E9u);
    DeviceClear(1, Background);
    DrawFaceAt(50.0f, 152, 0);
    Read();
    EXPECT_EQ(Pixel(320, 240), 0x989898u);
}

// A reversed face is culled, and both windings at negative depth lie behind the eye, so nothing
// reaches the centre or the corner.
TEST_F(RenderDisplay, CulledAndBehindTheCameraDrawNothing) {
    LookAlongZ();
    DrawFaceAt(50.0f, 233, 1);   // counter-clockwise on the screen
    DrawFaceAt(-50.0f, 233, 0);  // behind the camera
    DrawFaceAt(-50.0f, 233, 1);
    Read();
    EXPECT_EQ(Pixel(320, 240), 0x0F0F0Fu);
    EXPECT_EQ(Pixel(100, 100), 0x0F0F0Fu);
}

TEST_F(RenderDisplay, LinearFogOnViewDepth) {
    LookAlongZ();
    DeviceSetFog(1);
    DeviceSetFogColour(60, 90, 80);
    DrawFaceAt(375.0f, 233, 0);  // 37.5 units: half way from 5 to 70
    DrawFaceAt(750.0f, 233, 0);  // beyond 70: all fog (hidden by the nearer face in the middle)
    Read();
    uint32_t c = Pixel(320, 240);
    // Half fog mixes evenly: red (233 + 60) / 2 = 146, within 2.
    EXPECT_NEAR(int(c >> 16), (233 + 60) / 2, 2);
    EXPECT_NEAR(int((c >> 8) & 255), (233 + 90) / 2, 2);
    EXPECT_NEAR(int(c & 255), (233 + 80) / 2, 2);
    DeviceSetFog(0);
}

TEST_F(RenderDisplay, ScreenshotSavesThePresentedPicture) {
    // Covers the left half, x 0 to 319. Column 630 stays the background, 15.
    FillRect(0, 0, 320, 480, 200, 100, 50, 255);
    DevicePresent();
    std::string path = TempPath("shot.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(SaveScreenshot(path.c_str()));
    DecodedImage shot;
    ASSERT_TRUE(LoadImageFile(path.c_str(), &shot));
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    // The loaded image has four bytes per pixel in rows of 640, so (10, 10) starts at (10 * 640 +
    // 10) * 4.
    const uint8_t* left = shot.pixels + (10 * 640 + 10) * 4;
    const uint8_t* right = shot.pixels + (10 * 640 + 630) * 4;
    EXPECT_EQ(left[0], 200);
    EXPECT_EQ(left[1], 100);
    EXPECT_EQ(left[2], 50);
    EXPECT_EQ(right[0], 15);
    FreeImage(&shot);
}

namespace {

// A playing frame's world: the sky dome (a square 20 units ahead, texture
// 0x3050A0) and one block face 5 units ahead in the colour given.
int SetUpSkyAndOneFace(uint32_t faceColour) {
    // A single square of one winding, loaded into the sky mesh slot and textured from slot 35 in
    // one flat colour.
    const char* dome = "xof 0303txt 0032\nMesh {\n 4;\n -2.0;2.0;1.0;, 2.0;2.0;1.0;, 2.0;-2.0;1.0;, -2.0;-2.0;1.0;;\n"
                       " 1;\n 4;0,1,2,3;;\n MeshTextureCoords { 4; 0;0;, 1;0;, 1;1;, 0;1;; }\n}\n";
    std::string meshPath = TempPath("dome.x");
    std::ofstream(meshPath) << dome;
    LoadMesh(meshPath.c_str(), SkyMeshSlot);
    std::string skyPath = WriteBmp("sky.bmp", 4, [](int, int) { return 0x3050A0u; });
    LoadTexture(35, skyPath.c_str(), 1);
    int handle = CreateVertexBuffer(6 * 24);
    auto* v = static_cast<BlockVertex*>(LockVertexBuffer(handle));
    // The face covers only a patch around the centre, so the corner at (5, 5) shows whatever is
    // drawn behind it.
    BlockVertex c[4] = {{-10, 10, 50, faceColour, 0, 0}, {10, 10, 50, faceColour, 1, 0},
                        {10, -10, 50, faceColour, 1, 1}, {-10, -10, 50, faceColour, 0, 1}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; i++) v[i] = c[order[i]];
    UnlockVertexBuffer(handle);
    // Every block list is emptied, and then list 0 is given the single face.
    for (int t = 0; t < BlockTextureCount; t++) blockVertexLists[t] = -1, faceCountByTexture[t] = 0;
    blockVertexLists[0] = handle;
    faceCountByTexture[0] = 1;
    ReleaseTexture(0);
    cameraX = cameraY = cameraZ = cameraYaw = cameraPitch = cameraRoll = 0.0f;
    screenVars.screenState = Playing;
    return handle;
}

// List 0 is unhooked before its buffer is released.
void TearDownSkyAndFace(int handle) {
    blockVertexLists[0] = -1;
    ReleaseVertexBuffer(handle);
    ReleaseMeshes();
    ReleaseTexture(35);
}

}  // namespace

// Sky index 1 draws the dome, and 0 skips it, so the corner falls back to the clear colour while
// the face stays.
TEST_F(RenderDisplay, PlayingFrameDrawsTheSkyFirstAndSkipsItForSkyZero) {
    int handle = SetUpSkyAndOneFace(0xFFE9E9E9);
    missionSettings.skyIndex = 1;
    RenderFrame();
    Read();
    EXPECT_EQ(Pixel(320, 240), 0xE9E9E9u) << "the block over the sky (within 5 units: no fog)";
    EXPECT_EQ(Pixel(5, 5), 0x3050A0u) << "the sky, without fog";
    missionSettings.skyIndex = 0;
    RenderFrame();
    Read();
    EXPECT_EQ(Pixel(5, 5), 0x0F0F0Fu) << "no sky: the clear colour";
    EXPECT_EQ(Pixel(320, 240), 0xE9E9E9u);
    TearDownSkyAndFace(handle);
}

// Opaque blocks let the sky skip the pixels they cover; a see-through block
// must still show the sky beneath it.
TEST_F(RenderDisplay, SkyStaysBehindSeeThroughBlocks) {
    int handle = SetUpSkyAndOneFace(0x80E9E9E9);
    missionSettings.skyIndex = 1;
    RenderFrame();
    Read();
    uint32_t c = Pixel(320, 240);
    // Alpha 0x80 over the sky gives red (233 * 128 + 48 * 127) / 255, about 141. Green and blue
    // follow the same rule with 0x50 and 0xA0.
    EXPECT_NEAR(int(c >> 16), (233 * 128 + 0x30 * 127) / 255, 1);
    EXPECT_NEAR(int((c >> 8) & 255), (233 * 128 + 0x50 * 127) / 255, 1);
    EXPECT_NEAR(int(c & 255), (233 * 128 + 0xA0 * 127) / 255, 1);
    TearDownSkyAndFace(handle);
}

// With the test on, alpha 1 is rejected and alpha 2 passes. With it off, alpha 1 blends to (255 +
// 15 * 254) / 255, about 16, which differs from 15.
TEST_F(RenderDisplay, AlphaTestPassesOnlyAlphaAboveOne) {
    DeviceSetFog(1);  // states carried over to the alpha-tested program
    DeviceSetFog(0);
    DeviceSetAlphaTest(1);
    FillRect(10, 10, 20, 20, 255, 255, 255, 1);
    FillRect(30, 10, 40, 20, 255, 255, 255, 2);
    DeviceSetAlphaTest(0);
    FillRect(50, 10, 60, 20, 255, 255, 255, 1);
    Read();
    EXPECT_EQ(Pixel(15, 15), 0x0F0F0Fu) << "alpha 1 fails \"greater than 1\"";
    EXPECT_NE(Pixel(35, 15), 0x0F0F0Fu);
    EXPECT_NE(Pixel(55, 15), 0x0F0F0Fu) << "alpha test off: blended, if faintly";
}
