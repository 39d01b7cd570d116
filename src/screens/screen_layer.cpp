// The 2D layer of each screen: the opening's letterbox and fades, the mission
// list, the briefing and the result statistics; the playing screen's HUD comes
// from the renderer. Every screen ends with the screen messages and the
// brightness overlay.
#include "screens/screen_layer.h"

#include <cstdio>

#include "actors/bullets.h"
#include "base/keys.h"
#include "base/program.h"
#include "base/screen.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "render/draw2d.h"
#include "render/hud.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "world/events.h"

namespace {

constexpr int VisibleRows = 8;
const uint32_t White = ArgbColour(255, 255, 255, 255);
const uint32_t Shadow = ArgbColour(130, 0, 0, 0);

// Draws letterbox bars 40 pixels high at top and bottom, then a fade keyed to screenCounter, the
// opening's frame count. The picture is fully black at 0 and almost clear by frame 63, clear from
// 64 to 371, darkening again from 372 and solid black from 500.
void DrawOpeningLayer() {
    FillRect(0, 0, 640, 40, 0, 0, 0, 255);
    FillRect(0, 440, 640, 480, 0, 0, 0, 255);
    int t = screenVars.screenCounter;
    if (t < 64) DrawBlackOver(255 - 4 * t);
    // At t = 372 the alpha is 768 & 255 = 0, and at t = 499 it is 1022 & 255 = 254, so the mask
    // keeps the ramp inside 0..254.
    if (t >= 372 && t < 500) DrawBlackOver((2 * (t + 12)) & 255);
    if (t >= 500) DrawBlackOver(255);
}

// No bounds check: callers pass only rows below ListSize() of the list currently shown.
const char* RowName(int row) {
    return screenVars.addOnList ? addOnNames[row] : missionTable[row].listName;
}

void DrawListPanel() {
    // The panel reaches 465 instead of 441 when the add-on switch button at y 441 is drawn, so
    // that button sits on the panel too. The second rectangle is the 300-pixel scroll track from
    // 140 to 440.
    FillRect(278, 139, 640, addOnCount > 0 ? 465 : 441, 5, 10, 0, 160);
    FillRect(620, 140, 640, 440, 160, 160, 160, 80);
}

// Yellow at rest, green-blue while the mouse is over it, red while dragged.
void DrawThumb() {
    // A non-positive length, such as the -1 set when the add-on list fits on one page, hides the
    // thumb.
    if (screenVars.thumbLength <= 0) return;
    int r = 200, g = 200, b = 40;
    if (screenVars.dragState == 2) r = 80, g = 200, b = 160;
    if (screenVars.dragState == 1) r = 200, g = 60, b = 40;
    int top = 140 + screenVars.thumbTop, length = screenVars.thumbLength;
    FillRect(620, top, 640, top + length, r, g, b, 160);
    FillRect(623, top + 3, 637, top + length - 3, r, g, b, 200);
}

// On this screen screenCounter is the first visible row: with it at 5, rows 5..12 are drawn at y
// 170..380, each over a shadow one pixel right and down. The loop stops early at the end of the
// list.
void DrawRows() {
    int listTop = screenVars.screenCounter;
    for (int i = 0; i < VisibleRows && listTop + i < ListSize(); i++) {
        int row = listTop + i;
        float y = float(170 + 30 * i);
        DrawText2D(RowName(row), GlyphSheetSlot, 281, y + 1, 20, 25, Shadow);
        uint32_t colour = row == screenVars.selectedMission ? ArgbColour(255, 255, 140, 140) : ArgbColour(255, 140, 140, 255);
        DrawText2D(RowName(row), GlyphSheetSlot, 280, y, 20, 25, colour);
    }
}

// A button that cannot act is drawn once, faint; otherwise over its shadow,
// onto which it sinks while the button is held on it.
void DrawButton(const char* text, int y, float w, float h, int item, int canAct) {
    if (!canAct) {
        DrawText2D(text, GlyphSheetSlot, 279, float(y - 2), w, h, ArgbColour(90, 255, 255, 255));
        return;
    }
    int hot = screenVars.selectedMission == item;
    // d is 0 only while the left button is held on this button, so the face lands exactly on its
    // shadow.
    float d = hot && KeyHeld(VK_LBUTTON) ? 0.0f : 2.0f;
    DrawText2D(text, GlyphSheetSlot, 281, float(y), w, h, Shadow);
    DrawText2D(text, GlyphSheetSlot, 281 - d, float(y) - d, w, h, hot ? ArgbColour(255, 100, 255, 255) : White);
}

void DrawButtons() {
    int listTop = screenVars.screenCounter;
    // Item ids are negative, so they never match a real row in selectedMission. DOWN can act while
    // another row lies below the page: with the 58 standard rows, while the first visible row is
    // below 50.
    DrawButton("<  UP  >", 141, 25, 25, -2, listTop > 0);
    DrawButton("< DOWN >", 411, 25, 25, -3, listTop < ListSize() - VisibleRows);
    if (addOnCount > 0)
        DrawButton(screenVars.addOnList ? "<< STANDARD MISSIONS" : "ADD-ON MISSIONS >>", 441, 17, 22, -4, 1);
}

// The pointer is a red cross over the whole picture.
void DrawPointer() {
    int x, y;
    GetCursorPosition(&x, &y);
    DrawLine(0, y, 640, y, ArgbColour(200, 255, 0, 0));
    DrawLine(x, 0, x, 480, ArgbColour(200, 255, 0, 0));
    FillRect(x - 1, 0, x + 2, 480, 255, 0, 0, 60);
    FillRect(0, y - 1, 640, y + 2, 255, 0, 0, 60);
}

// Drawn in order so that later parts cover earlier ones: the panel goes under the rows and
// buttons, and the fade comes last over everything, with menuFade 0 giving a fully black cover.
void DrawMissionSelectLayer() {
    DrawListPanel();
    DrawThumb();
    DrawRows();
    DrawButtons();
    DrawText2D("0.96t", GlyphSheetSlot, 522, 76, 20, 20, Shadow);
    DrawText2D("0.96t", GlyphSheetSlot, 520, 74, 20, 20, White);
    DrawPointer();
    DrawImage(20, 20, 500, 100, 255, TitleTextureSlot);
    if (screenVars.menuFade < 255) DrawBlackOver(255 - screenVars.menuFade);
}

const char* MissionDisplayName() {
    // selectedMission can hold a negative button id, so the range check returns an empty name
    // rather than reading outside the table.
    if (screenVars.addOnList) return addOnDisplayName;
    int row = screenVars.selectedMission;
    return row >= 0 && row < MissionTableRows ? missionTable[row].displayName : "";
}

// Falls by 8 each frame over a 25-frame cycle, from 255 down to 63, then jumps back to 255.
int BlinkAlpha() { return 255 - 8 * (frameCount % 25); }

void DrawBackdrop() {
    DrawImage(0, 0, 640, 480, 100, TitleTextureSlot);
    FillRect(10, 10, 630, 470, 0, 0, 0, 180);
}

// The call to begin, with an echo that grows out of it every 30 frames.
void DrawBeginPrompt() {
    const char* prompt = "LEFT CLICK TO BEGIN";
    DrawText2D(prompt, GlyphSheetSlot, 250, 430, 18, 24, ArgbColour(255, 250, 250, 250));
    int t = frameCount % 30;
    // Over t = 0..29 the echo moves up and to the left. It widens from 18 to about 23.2 and grows
    // from 24 to 53 high, while its alpha drops from 180 to 6; then it restarts on top of the
    // prompt.
    DrawText2D(prompt, GlyphSheetSlot, 250 - 1.71f * float(t), 430 - 0.5f * float(t), 18 + 0.18f * float(t),
               float(24 + t), ArgbColour(180 - 6 * t, 250, 250, 250));
}

void DrawBriefingLayer() {
    DrawBackdrop();
    DrawTextCentred("BRIEFING", GlyphSheetSlot, 0, 640, 30, 60, 40, ArgbColour(BlinkAlpha(), 240, 220, 20));
    DrawTextCentred(MissionDisplayName(), GlyphSheetSlot, 0, 640, 90, 18, 24, ArgbColour(255, 255, 100, 20));
    DrawBeginPrompt();
    DrawFontText(briefingText, 230, 180, White, 0);
    // With screenCounter at 1, two pictures are stacked; any other value shows the first picture
    // alone, placed lower.
    if (screenVars.screenCounter == 1) {
        DrawImage(40, 130, 200, 280, 240, FirstPictureSlot);
        DrawImage(40, 300, 200, 450, 240, SecondPictureSlot);
    } else {
        DrawImage(40, 180, 200, 330, 240, FirstPictureSlot);
    }
}

void DrawResultLayer() {
    DrawBackdrop();
    DrawTextCentred("RESULT", GlyphSheetSlot, 0, 640, 40, 50, 40, ArgbColour(BlinkAlpha(), 255, 20, 255));
    DrawTextCentred(MissionDisplayName(), GlyphSheetSlot, 0, 640, 100, 18, 24, ArgbColour(255, 100, 120, 255));
    if (missionResult == 1)
        DrawTextCentred("mission successful", GlyphSheetSlot, 0, 640, 150, 25, 30, ArgbColour(255, 10, 255, 20));
    if (missionResult == 2)
        DrawTextCentred("mission failure", GlyphSheetSlot, 0, 640, 150, 25, 30, ArgbColour(255, 255, 0, 0));
    char lines[ResultLineCount][ResultLineSize];
    FormatResultLines(lines);
    for (int i = 0; i < ResultLineCount; i++)
        DrawTextCentred(lines[i], GlyphSheetSlot, 0, 640, float(210 + 50 * i), 20, 30, White);
}

}  // namespace

// Three pellet hits count as one hit; the time assumes 30 ms frames.
void FormatResultLines(char lines[ResultLineCount][ResultLineSize]) {
    // Example: 4000 frames gives int(120.0) = 120 seconds, shown as "Time  2min  0sec".
    int seconds = int(missionFrames * 0.03);
    // Integer division drops leftover pellet hits: 7 pellet hits and 2 direct hits give 2 + 2 = 4.
    int hits = pelletHits / 3 + hitsOnTarget;
    // Zero when nothing hit or nothing was fired, which keeps roundsFired out of a division by
    // zero; 4 hits from 10 rounds print 40.0%.
    double accuracy = hits > 0 && roundsFired > 0 ? double(hits) / roundsFired * 100.0 : 0.0;
    std::snprintf(lines[0], ResultLineSize, "Time  %dmin %2dsec", seconds / 60, seconds % 60);
    std::snprintf(lines[1], ResultLineSize, "Rounds fired  %d", roundsFired);
    std::snprintf(lines[2], ResultLineSize, "Rounds on target  %d", hits);
    std::snprintf(lines[3], ResultLineSize, "Accuracy rate  %3.1f%%", accuracy);
    std::snprintf(lines[4], ResultLineSize, "Kill  %d / HeadShot  %d", kills, int(pelletHeadShots / 3 + headShots));
}

void DrawScreenLayer() {
    switch (screenVars.screenState) {
        case Opening: DrawOpeningLayer(); break;
        case MissionSelect: DrawMissionSelectLayer(); break;
        case Briefing: DrawBriefingLayer(); break;
        case Playing: DrawPlayingLayer(); break;
        case Result: DrawResultLayer(); break;
        default: break;
    }
    // These two run for every state, including one with no layer, and the overlay comes last so it
    // also covers the messages.
    DrawScreenMessages();
    DrawBrightnessOverlay();
}
