// The playing screen's layer: the HUD of each hudMode, the action word, the
// slow-down warning, the hit flash and the fades, around the sights and the
// turning weapon (hud_sights.cpp).
#include "render/hud.h"

#include <cstdio>

#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "base/program.h"
#include "base/screen.h"
#include "platform/platform.h"
#include "render/draw2d.h"
#include "render/hud_sights.h"
#include "world/events.h"
#include "world/mission_settings.h"

namespace {

const uint32_t White = ArgbColour(255, 255, 255, 255);

// The glyph-sheet panels behind the numbers, 32 x 32 glyphs.
struct PanelRow {
    int x, y;
    const char* codes;
};

const PanelRow panelRows[7] = {
    {15, 375, "\xB3\xB4\xB4\xB4\xB4\xB4\xB4\xB5"},
    {15, 407, "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC5"},
    {15, 425, "\xB3\xB4\xB4\xB6\xB7\xB7\xB7\xB8\xB9"},
    {15, 457, "\xC3\xC4\xC4\xC6\xC7\xC7\xC7\xC8\xC9"},
    {385, 382, "\xB0\xB1\xB1\xB1\xB1\xB1\xB1\xB2"},
    {385, 414, "\xC0\xC1\xC1\xC1\xC1\xC1\xC1\xC2"},
    {385, 446, "\xD0\xD1\xD1\xD1\xD1\xD1\xD1\xD2"},
};

// hudMode 0: panels, ammunition, state and weapon name.
void DrawFullHud(const Human& p) {
    for (const PanelRow& row : panelRows) DrawText2D(row.codes, GlyphSheetSlot, row.x, row.y, 32, 32, ArgbColour(150, 255, 255, 255));
    int slot = p.activeSlot & 1;
    char ammunition[32];
    std::snprintf(ammunition, sizeof ammunition, "\xBB%d \xBA%d", p.magazine[slot], p.reserve[slot]);
    DrawText2D(ammunition, GlyphSheetSlot, 23, 385, 24, 24, White);
    uint32_t health = HealthColour(p.hitPoints, 255);
    DrawText2D("STATE", GlyphSheetSlot, 23, 435, 18, 24, health);
    DrawTextCentred(HealthWord(p.hitPoints), GlyphSheetSlot, 120, 270, 435, 18, 24, health);
    DrawText2D(weaponNames[WeaponInHand(p)], GlyphSheetSlot, 394, 386, 16, 20, White);
}

// hudMode 1: a frame round the picture in the health colour and the weapon name.
void DrawSlimHud(const Human& p) {
    uint32_t health = HealthColour(p.hitPoints, 160);
    DrawLine(0, 0, 639, 0, health);
    DrawLine(0, 479, 639, 479, health);
    DrawLine(0, 0, 0, 479, health);
    DrawLine(639, 0, 639, 479, health);
    FillRect(8, 448, 228, 474, 10, 10, 10, 60);
    DrawText2D(weaponNames[WeaponInHand(p)], GlyphSheetSlot, 10, 450, 18, 22, White);
}

void DrawActionWord(const Human& p) {
    const char* word = p.state == Reloading ? "RELOADING" : p.state == ChangingWeapon ? "CHANGING" : nullptr;
    if (!word) return;
    DrawTextCentred(word, GlyphSheetSlot, 0, 646, 303, 32, 32, ArgbColour(120, 0, 0, 0));
    DrawTextCentred(word, GlyphSheetSlot, 0, 640, 300, 32, 32, White);
}

// Nothing is measured before the first whole second: no warning then.
void DrawSlowDownWarning() {
    if (framesPerSecond <= 0 || framesPerSecond >= 30) return;
    char text[40];
    std::snprintf(text, sizeof text, "PROCESSING SPEED %d%%", int(framesPerSecond * 2.9411764));
    DrawTextRight(text, GlyphSheetSlot, 635, 5, 14, 18, ArgbColour(200, 255, 0, 255));
}

// One drawn frame per hit that leaves the player alive; drawing it takes the hit.
void DrawHitFlash(Human& p) {
    if (p.hitDirection == -180 || p.hitPoints <= 0) return;
    FillRect(0, 0, ScreenWidth, ScreenHeight, 255, 0, 0, 200);
    p.hitDirection = -180;
}

// The fade-out starts once the fade-in has run its course (counter 256), so a
// mission that ends while still fading in darkens once instead of flashing
// back to full light half-way.
int FadeOutAlpha(int counter) {
    if (counter < 256) return 0;
    return counter - 256 > 255 ? 255 : counter - 256;
}

void DrawFades() {
    int counter = screenVars.screenCounter;
    if (counter < 255) DrawBlackOver(255 - counter);
    if (missionResult == 1 || missionResult == 2) DrawBlackOver(FadeOutAlpha(counter));
}

}  // namespace

uint32_t HealthColour(int hitPoints, int alpha) {
    if (hitPoints >= 100) return ArgbColour(alpha, 0, 255, 0);
    if (hitPoints >= 50) return ArgbColour(alpha, int((100 - hitPoints) * 5.1), 255, 0);
    if (hitPoints >= 1) return ArgbColour(alpha, 255, int(hitPoints * 5.1), 0);
    return ArgbColour(alpha, 255, 0, 0);
}

const char* HealthWord(int hitPoints) {
    if (hitPoints >= 80) return "FINE";
    if (hitPoints >= 40) return "CAUTION";
    if (hitPoints >= 1) return "DANGER";
    return "DEAD";
}

void DrawPlayingLayer() {
    Human* p = PlayerHuman();
    if (missionSettings.darkMission) FillRect(0, 0, ScreenWidth, ScreenHeight, 0, 0, 20, 60);
    if (aimMode == 1 && firstPersonView == 1) DrawImage(0, 0, ScreenWidth, ScreenHeight, 255, ScopeTextureSlot);
    if (p && p->state != Dead) DrawWallBlackout();
    if (p && hudMode == 0) DrawFullHud(*p);
    if (p && hudMode == 1) DrawSlimHud(*p);
    if (p) DrawActionWord(*p);
    DrawSlowDownWarning();
    if (p) DrawSightsAndCrosshair(*p);
    if (p && hudMode == 0) DrawWeaponDisplay(*p);
    DrawMissionMessage();
    if (p) DrawHitFlash(*p);
    DrawFades();
}
