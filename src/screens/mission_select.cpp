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

constexpr int VisibleRows = 8;
constexpr int TrackTop = 140;
constexpr int TrackLength = 300;

void HotItem(int x, int y) {
    selectedMission = -1;
    int listTop = screenCounter;
    for (int i = 0; i < VisibleRows; i++) {
        int row = listTop + i;
        if (row >= ListSize()) break;
        int b = 195 + 30 * i;
        if (b - 25 < y && y < b && 280 < x && x < 280 + 20 * ListRowNameLength(row)) selectedMission = row;
    }
    if (280 < x && x < 620) {
        if (140 < y && y < 165) selectedMission = -2;
        if (410 < y && y < 435) selectedMission = -3;
        if (addOnCount > 0 && 440 <= y && y < 462) selectedMission = -4;
    }
}

void ScrollBar(int x, int y) {
    if (!KeyHeld(VK_LBUTTON)) dragState = 0;
    if (620 <= x && x <= 640 && TrackTop + thumbTop <= y && y <= TrackTop + thumbTop + thumbLength) {
        if (KeyPressed(VK_LBUTTON)) {
            dragLastY = y;
            dragState = 1;
        } else if (dragState == 0) {
            dragState = 2;
        }
    }
    int n = ListSize() - VisibleRows;
    int span = TrackLength - thumbLength;
    if (n <= 0 || span <= 0) return;  // nothing to scroll: the list fits
    if (dragState == 1) {
        selectedMission = -1;
        thumbTop += y - dragLastY;
        dragLastY = y;
        if (thumbTop < 0) thumbTop = 0;
        if (thumbTop > span) thumbTop = span;
        if (thumbTop == 0) {
            screenCounter = 0;
        } else if (thumbTop == span) {
            screenCounter = n;
        } else {
            screenCounter = int(float(thumbTop) / (float(span) / float(n)) + 0.5f);
        }
    } else {
        thumbTop = int(float(span) / float(n) * float(screenCounter) + 0.5f);
    }
}

void Click() {
    int size = ListSize();
    if (selectedMission >= 0 && selectedMission < size) {
        OpenBriefing();
    } else if (selectedMission == -2) {
        if (screenCounter > 0) screenCounter--;
    } else if (selectedMission == -3) {
        screenCounter++;
        if (screenCounter > size - VisibleRows) screenCounter = size - VisibleRows;
        if (screenCounter < 0) screenCounter = 0;
    } else if (selectedMission == -4) {
        addOnList = 1 - addOnList;
        int swap = screenCounter;
        screenCounter = otherListTop;
        otherListTop = swap;
        UpdateScrollBar();
    }
}

}  // namespace

void MissionSelectStep() {
    cameraYaw = 0.785398f;
    cameraPitch = -0.43633223f;
    cameraRoll = 0.0f;
    MenuCameraFollow(cameraSubject);
    if (menuFade < 255) menuFade += 4;
    int x, y;
    GetCursorPosition(&x, &y);
    HotItem(x, y);
    if (thumbLength > 0) ScrollBar(x, y);
    if (KeyReleased(VK_LBUTTON)) Click();
}
