// The mission list over a demo mission: hot rows, arrows, list toggle, scroll bar.
#include "actors/camera.h"
#include "actors/humans.h"
#include "base/keys.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/screens.h"

namespace {

// Rows shown at once; scrolling stops with the last row at the bottom, at screenCounter =
// ListSize() - 8.
constexpr int VisibleRows = 8;
// The scroll track runs down from y 140 for 300 pixels, so the thumb's top moves within 0..300 -
// thumbLength.
constexpr int TrackTop = 140;
constexpr int TrackLength = 300;

// Sets selectedMission to the row under the cursor, -1 for none, or -2, -3, -4 for the up, down
// and list-toggle strips, which are tested last and win. Row i's box ends at y 195 + 30i, is 25
// high, and is 20 pixels wide per name character from x 280.
void HotItem(int x, int y) {
    screenVars.selectedMission = -1;
    int listTop = screenVars.screenCounter;
    for (int i = 0; i < VisibleRows; i++) {
        int row = listTop + i;
        if (row >= ListSize()) break;
        int b = 195 + 30 * i;
        if (b - 25 < y && y < b && 280 < x && x < 280 + 20 * ListRowNameLength(row)) screenVars.selectedMission = row;
    }
    if (280 < x && x < 620) {
        if (140 < y && y < 165) screenVars.selectedMission = -2;
        if (410 < y && y < 435) screenVars.selectedMission = -3;
        if (addOnCount > 0 && 440 <= y && y < 462) screenVars.selectedMission = -4;
    }
}

// Pressing on the thumb starts a drag (dragState 1) and releasing the button ends it. While
// dragging, the thumb follows the mouse, clamped to 0..span, and the top row is thumbTop / (span /
// n) rounded: span 200, n 20, thumbTop 55 gives row 6. Otherwise the thumb is placed from the top
// row.
void ScrollBar(int x, int y) {
    if (!KeyHeld(VK_LBUTTON)) screenVars.dragState = 0;
    if (620 <= x && x <= 640 && TrackTop + screenVars.thumbTop <= y && y <= TrackTop + screenVars.thumbTop + screenVars.thumbLength) {
        if (KeyPressed(VK_LBUTTON)) {
            screenVars.dragLastY = y;
            screenVars.dragState = 1;
        } else if (screenVars.dragState == 0) {
            screenVars.dragState = 2;
        }
    }
    int n = ListSize() - VisibleRows;
    int span = TrackLength - screenVars.thumbLength;
    if (n <= 0 || span <= 0) return;  // nothing to scroll: the list fits
    if (screenVars.dragState == 1) {
        screenVars.selectedMission = -1;
        screenVars.thumbTop += y - screenVars.dragLastY;
        screenVars.dragLastY = y;
        if (screenVars.thumbTop < 0) screenVars.thumbTop = 0;
        if (screenVars.thumbTop > span) screenVars.thumbTop = span;
        if (screenVars.thumbTop == 0) {
            screenVars.screenCounter = 0;
        } else if (screenVars.thumbTop == span) {
            screenVars.screenCounter = n;
        } else {
            screenVars.screenCounter = int(float(screenVars.thumbTop) / (float(span) / float(n)) + 0.5f);
        }
    } else {
        screenVars.thumbTop = int(float(span) / float(n) * float(screenVars.screenCounter) + 0.5f);
    }
}

// Acts on the selection HotItem set this frame; the down step clamps to 0 for lists of 8 rows or
// fewer, and toggling swaps the two lists' saved top rows so each keeps its own scroll position.
void Click() {
    int size = ListSize();
    if (screenVars.selectedMission >= 0 && screenVars.selectedMission < size) {
        OpenBriefing();
    } else if (screenVars.selectedMission == -2) {
        if (screenVars.screenCounter > 0) screenVars.screenCounter--;
    } else if (screenVars.selectedMission == -3) {
        screenVars.screenCounter++;
        if (screenVars.screenCounter > size - VisibleRows) screenVars.screenCounter = size - VisibleRows;
        if (screenVars.screenCounter < 0) screenVars.screenCounter = 0;
    } else if (screenVars.selectedMission == -4) {
        screenVars.addOnList = 1 - screenVars.addOnList;
        int swap = screenVars.screenCounter;
        screenVars.screenCounter = screenVars.otherListTop;
        screenVars.otherListTop = swap;
        UpdateScrollBar();
    }
}

}  // namespace

// The camera angles are reset each frame and only its position follows cameraSubject; menuFade
// climbs by 4 a frame while it is below 255.
void MissionSelectStep() {
    cameraYaw = 0.785398f;
    cameraPitch = -0.43633223f;
    cameraRoll = 0.0f;
    MenuCameraFollow(screenVars.cameraSubject);
    if (screenVars.menuFade < 255) screenVars.menuFade += 4;
    int x, y;
    GetCursorPosition(&x, &y);
    HotItem(x, y);
    if (screenVars.thumbLength > 0) ScrollBar(x, y);
    if (KeyReleased(VK_LBUTTON)) Click();
}
