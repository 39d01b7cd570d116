// Sight lines, both crosshair styles, the turning weapon display and the wall
// blackout of the playing layer.
#include "render/hud_sights.h"

#include <cmath>

#include "actors/camera.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "base/config.h"
#include "base/d3dmath.h"
#include "base/program.h"
#include "render/device.h"
#include "render/draw2d.h"
#include "render/hud.h"
#include "render/scene.h"
#include "world/collision.h"

namespace {

constexpr float ProbeAngle = 0.43633223f;  // 25 degrees off the view
constexpr float ProbeDistance = 0.12f;
constexpr float DegreesToRadians = 0.017453289f;

const uint32_t Black = ArgbColour(255, 0, 0, 0);
const uint32_t Red = ArgbColour(255, 255, 0, 0);

// One probe: the yaw and pitch added to the camera's, and the rectangle filled black when its
// point lies inside a block.
struct WallProbe {
    float yawOffset, pitchOffset;
    int x1, y1, x2, y2;  // the side of the picture it hides
};

// Rows 0–250 and 230–480 overlap, as do columns 0–335 and 305–640, so two opposite blackouts leave
// no gap in the middle.
const WallProbe wallProbes[4] = {
    {0.0f, ProbeAngle, 0, 0, 640, 250},
    {0.0f, -ProbeAngle, 0, 230, 640, 480},
    {-ProbeAngle, 0.0f, 0, 0, 335, 480},
    {ProbeAngle, 0.0f, 305, 0, 640, 480},
};

// Full-width and full-height lines through (320, 240), each over a 3-pixel band of translucent
// black, in a 640 by 480 picture.
void DrawSniperLines() {
    FillRect(0, 239, 640, 242, 0, 0, 0, 60);
    FillRect(319, 0, 322, 480, 0, 0, 0, 60);
    DrawLine(0, 240, 640, 240, Black);
    DrawLine(320, 0, 320, 480, Black);
}

// The same cross cut to arms from 4 to 50 pixels off the centre, so its middle stays open.
void DrawScopeLines() {
    FillRect(270, 239, 370, 242, 0, 0, 0, 60);
    FillRect(319, 190, 322, 290, 0, 0, 0, 60);
    DrawLine(316, 240, 270, 240, Black);
    DrawLine(320, 236, 320, 190, Black);
    DrawLine(324, 240, 370, 240, Black);
    DrawLine(320, 244, 320, 290, Black);
}

// Style 0: two side marks of the glyph sheet that open with the spread, and a red cross.
void DrawMarksCrosshair(int s) {
    // The marks sit at 305 - s and 304 + s, so s = 10 puts them at 295 and 314; the red arms start
    // 3 pixels off the centre.
    DrawText2D("\xBD", GlyphSheetSlot, 305 - s, 225, 32, 32, ArgbColour(80, 255, 255, 255));
    DrawText2D("\xBE", GlyphSheetSlot, 304 + s, 225, 32, 32, ArgbColour(80, 255, 255, 255));
    DrawLine(317, 240, 306, 240, Red);
    DrawLine(320, 237, 320, 226, Red);
    DrawLine(323, 240, 334, 240, Red);
    DrawLine(320, 243, 320, 254, Red);
}

// Style 1: side bars that move out, grow and fade with the spread.
void DrawBarsCrosshair(int s) {
    DrawLine(316, 244, 325, 244, Red);
    DrawLine(320, 240, 320, 244, ArgbColour(140, 255, 0, 0));
    // Side bars sit at 316 - s and 324 + s, grow s / 2 up and down and lose 7 alpha per unit: s =
    // 10 gives x 306 and 334, y 231 to 249, alpha 185; from s = 37 they are skipped.
    if (7 * s < 255) {
        uint32_t faded = ArgbColour((255 - 7 * s) & 255, 255, 0, 0);
        int h = s / 2;
        DrawLine(316 - s, 236 - h, 316 - s, 244 + h, faded);
        DrawLine(324 + s, 236 - h, 324 + s, 244 + h, faded);
    }
    DrawLine(335, 255, 340, 260, ArgbColour(180, 255, 0, 0));
    DrawLine(305, 255, 300, 260, ArgbColour(180, 255, 0, 0));
}

// A fixed projection and an eye at the origin looking along +z, so the DrawMesh positions below
// are in this view, not the camera's.
void SetWeaponDisplayView() {
    Matrix projection, view;
    MatrixPerspectiveFovLH(&projection, 1.0471973f, 1.3333334f, 0.1f, 10.0f);
    DeviceSetProjection(&projection);
    const float eye[3] = {0.0f, 0.0f, 0.0f}, at[3] = {0.0f, 0.0f, 1.0f}, up[3] = {0.0f, 1.0f, 0.0f};
    MatrixLookAtLH(&view, eye, at, up);
    DeviceSetView(&view);
}

}  // namespace

int CrosshairSpread(int recoilSpread, int moveSpread, int weapon) {
    // Example: recoil 6 and move 4 over a spreadMin of 3 give 7; a spreadMin of 12 gives 0.
    int s = recoilSpread + moveSpread - WeaponSpecOf(weapon).spreadMin;
    return s < 0 ? 0 : s;
}

// A scope shows it only unaimed, a sniper scope never; nothing to aim with "NONE".
int CrosshairShown(int weapon, int firstPerson, int aiming) {
    const WeaponSpec& w = WeaponSpecOf(weapon);
    if (firstPerson != 1 || w.capacity == 0 || w.sightKind == 2) return 0;
    // Any sightKind other than 1 and 2 shows it whenever the first check passes.
    return w.sightKind != 1 || aiming == 0;
}

void DrawWallBlackout() {
    for (const WallProbe& probe : wallProbes) {
        float a = cameraYaw + probe.yawOffset, e = cameraPitch + probe.pitchOffset;
        // The point lies ProbeDistance out along the offset yaw and pitch; probes are tested one
        // by one, so all four in blocks black out everything.
        float x = cameraX + std::sin(a) * std::cos(e) * ProbeDistance;
        float y = cameraY + std::sin(e) * ProbeDistance;
        float z = cameraZ + std::cos(a) * std::cos(e) * ProbeDistance;
        if (PointInBlocks(x, y, z)) FillRect(probe.x1, probe.y1, probe.x2, probe.y2, 0, 0, 0, 255);
    }
}

void DrawSightsAndCrosshair(const Human& player) {
    int weapon = WeaponInHand(player);
    int sightKind = WeaponSpecOf(weapon).sightKind;
    // Sight lines come before the CrosshairShown check, since a sniper scope draws lines but never
    // a crosshair; a crosshairStyle other than 0 or 1 draws none.
    if (firstPersonView == 1 && aimMode == 1) {
        if (sightKind == 2) DrawSniperLines();
        if (sightKind == 1) DrawScopeLines();
    }
    if (!CrosshairShown(weapon, firstPersonView, aimMode)) return;
    int s = CrosshairSpread(player.recoilSpread, player.moveSpread, weapon);
    if (gameConfig.crosshairStyle == 0) DrawMarksCrosshair(s);
    if (gameConfig.crosshairStyle == 1) DrawBarsCrosshair(s);
}

void DrawWeaponDisplay(const Human& player) {
    SetWeaponDisplayView();
    DeviceClear(0, 0);
    // 1 - (activeSlot & 1) picks the other of slots 0 and 1.
    int spare = ValidWeaponId(player.weaponId[1 - (player.activeSlot & 1)]);
    if (spare != WeaponNone) {
        const WeaponSpec& w = weaponSpecs[spare];
        DrawMesh(1.5f, -1.3f, 2.5f, 0.0f, 1.570796f, 0.0f, w.modelScale * 0.005f, w.modelTexture, w.modelMesh);
    }
    // Cleared again so the spare mesh's depth cannot hide the weapon in hand.
    DeviceClear(0, 0);
    int inHand = WeaponInHand(player);
    if (inHand != WeaponNone) {
        const WeaponSpec& w = weaponSpecs[inHand];
        // 2 degrees a frame, one full turn every 180 frames: frame 45 gives 90 degrees.
        float yaw = float(2 * (frameCount % 180)) * DegreesToRadians;
        DrawMesh(1.1f, -1.2f, 2.5f, 0.0f, yaw, 0.0f, w.modelScale * 0.01f, w.modelTexture, w.modelMesh);
    }
}
