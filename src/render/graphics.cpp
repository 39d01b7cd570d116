// Start-up and shut-down of the graphics: the device, the fixed textures, the
// initial states, and the screenshot of the presented picture.
#include <SDL.h>
#include <SDL_image.h>

#include "base/program.h"
#include "platform/platform.h"
#include "render/device.h"
#include "render/font.h"
#include "render/resources.h"

namespace {

// A texture slot and the file loaded into it at start-up.
struct FixedTexture {
    int slot;
    const char* fileName;
};

// Must equal the number of rows in the table below, 34.
constexpr int FixedTextureCount = 34;

const FixedTexture fixedTextures[FixedTextureCount] = {
    {10, "./data/scope.dds"},                 {11, "./data/model/weapon/psg1.bmp"},
    {12, "./data/smoke.dds"},                 {13, "./data/mflash.dds"},
    {14, "./data/blood.dds"},                 {15, "./mods/yakkyou.dds"},
    {16, "./data/model/weapon/mp5.bmp"},      {17, "./data/model/weapon/glock18.bmp"},
    {18, "./mods/vesk/bullet.bmp"},           {19, "./data/model/weapon/m92f.bmp"},
    {31, "./data/title.dds"},                 {32, "./data/model/weapon/grenade.bmp"},
    {33, "./data/model/weapon/ak47.bmp"},     {34, "./data/model/weapon/mp5sd.bmp"},
    {36, "./data/model/weapon/p90.bmp"},      {37, "./data/model/weapon/m249.bmp"},
    {38, "./data/model/weapon/m4.bmp"},       {39, "./data/model/weapon/ump.bmp"},
    {40, "./data/model/weapon/mac10.bmp"},    {41, "./data/article/can.bmp"},
    {44, "./data/model/weapon/case.bmp"},     {45, "./data/model/weapon/cg.bmp"},
    {46, "./data/article/pc.bmp"},            {47, "./data/article/isu.bmp"},
    {48, "./data/model/weapon/glock17.bmp"},  {49, "./data/article/dan.bmp"},
    {50, "./data/model/weapon/de.bmp"},       {51, "./data/model/weapon/aug.bmp"},
    {52, "./data/article/pc_sw.bmp"},         {53, "./data/article/pc_d.bmp"},
    {54, "./data/model/weapon/m1.bmp"},       {55, "./data/model/weapon/famas.bmp"},
    {56, "./data/model/weapon/mk23.bmp"},     {57, "./data/article/cone.bmp"},
};

// Weapon and object textures get the full mip chain (mipLevels 0). The glyph sheet gets one level,
// because further levels would sample wider than the cell margins that glyph_ink measures. A file
// that cannot be read leaves its slot empty, and start-up goes on regardless.
void LoadFixedTextures() {
    for (const FixedTexture& t : fixedTextures) LoadTexture(t.slot, t.fileName, 0);
    LoadTexture(GlyphSheetSlot, "./data/char.dds", 1);
}

}  // namespace

// The headless backend has no device: the tables still work as data.
int CreateGraphics() {
    // The headless backend skips the device but still runs LoadFixedTextures, so the slot tables
    // are filled as data.
    if (PlatformBackendInUse() != BackendHeadless) {
        int made = CreateDevice();
        // CreateDevice returns 0 when the device cannot be made (the platform's error text
        // explains why) and a negative value when it is made but cannot be set up (DeviceProblem
        // explains why).
        if (made == 0) {
            ShowMessage("ERROR", "Direct3Dの作成に失敗しました");
            ExplainFailure("the graphics device could not be created: %s", PlatformErrorText());
            return 0;
        }
        if (made < 0) {
            ShowMessage("ERROR", "Direct3Dの初期化に失敗しました");
            ExplainFailure("the graphics device could not be set up: %s", DeviceProblem());
            return 0;
        }
    }
    // Runs only once a device exists (or none is wanted), since the textures are device resources.
    LoadFixedTextures();
    return 1;
}

// The font goes first and the device last: the font's atlas, the meshes, the textures and the
// buffers are all device resources, released while the device is still there.
void ReleaseGraphics() {
    ReleaseGameFont();
    ReleaseMeshes();
    ReleaseTextures();
    ReleaseVertexBuffers();
    ReleaseDevice();
}

int SaveScreenshot(const char* pngPath) {
    // Static, not on the stack: 640 x 480 x 3 is 921600 bytes.
    static uint8_t rgb[ScreenWidth * ScreenHeight * 3];
    if (!pngPath || !DeviceReadPicture(rgb)) return 0;
    // The surface points at rgb without copying it; each row is 640 x 3 = 1920 bytes.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(rgb, ScreenWidth, ScreenHeight, 24, ScreenWidth * 3,
                                                              SDL_PIXELFORMAT_RGB24);
    if (!picture) return 0;
    // IMG_SavePNG returns 0 on success.
    int ok = IMG_SavePNG(picture, pngPath) == 0;
    SDL_FreeSurface(picture);
    return ok;
}
