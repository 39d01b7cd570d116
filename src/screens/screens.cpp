/*
 * Runs each screen's per-frame logic and the moves between screens. The opening queues its credits
 * on fixed frames and glides the camera, then enters mission select, which starts a random demo
 * behind the list. A click on the briefing starts the chosen mission, and the playing screen turns
 * to the result screen once the mission ends. All shared state is in screenVars, whose
 * screenCounter is the opening's frame count, the select screen's first visible row and the
 * playing screen's fade counter.
 */
#include "screens/screens.h"

#include "actors/camera.h"
#include "actors/humans.h"
#include "base/keys.h"
#include "base/random.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "render/hud.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "world/events.h"
#include "world/items.h"
#include "screens/setup.h"

namespace {

constexpr int StandardListSize = 58;
constexpr int VisibleRows = 8;
constexpr int OpeningFrames = 550;

struct Credit {
    int frame;
    const char* text;
    int x, y;
    int red, green, blue;
};

const Credit credits[] = {
    {20, "team OSKAN presents", 130, 340, 255, 255, 255},
    {160, "GRAPHIC", 60, 150, 255, 255, 255},
    {180, "Hadrel", 100, 180, 255, 255, 255},
    {240, "PROGRAM", 380, 300, 255, 255, 255},
    {260, "Pellin", 420, 330, 255, 255, 255},
    {410, "Torvane", 200, 230, 255, 0, 0},
};

// Targets of the opening camera, taken once in the program's life.

int Clicked() { return KeyReleased(VK_LBUTTON); }

// After the first call the camera eases 20% of the way to its targets each frame. The targets turn
// over frames 101..179 in 79 steps of about 0.9 and 0.6 degrees, and from frame 141 they drift
// down and forward.
void OpeningCamera() {
    if (!screenVars.openingTargetsTaken) {
        screenVars.openingTargetsTaken = 1;
        screenVars.targetYaw = cameraYaw;
        screenVars.targetPitch = cameraPitch;
        screenVars.targetY = cameraY;
        screenVars.targetZ = cameraZ;
    }
    int t = screenVars.screenCounter;
    if (t > 100 && t < 180) {
        screenVars.targetYaw -= 0.01570796f;
        screenVars.targetPitch -= 0.010471974f;
    }
    if (t > 140) {
        screenVars.targetY -= 0.005f;
        screenVars.targetZ += 0.008f;
    }
    cameraYaw = 0.8f * cameraYaw + 0.2f * screenVars.targetYaw;
    cameraPitch = 0.8f * cameraPitch + 0.2f * screenVars.targetPitch;
    cameraY = 0.8f * cameraY + 0.2f * screenVars.targetY;
    cameraZ = 0.8f * cameraZ + 0.2f * screenVars.targetZ;
}

}  // namespace

int ListSize() { return screenVars.addOnList ? addOnCount : StandardListSize; }

void UpdateScrollBar() {
    if (!screenVars.addOnList) {
        screenVars.thumbLength = 41;
    } else if (addOnCount > VisibleRows) {
        // The thumb's length is the visible share of the 300-pixel track, so 20 add-ons give 8/20
        // × 300 = 120. The standard list's fixed 41 matches 8/58 × 300 truncated.
        screenVars.thumbLength = int(float(VisibleRows) / float(addOnCount) * 300.0f);
    } else {
        screenVars.thumbLength = -1;
    }
    screenVars.dragState = 0;
}

void EnterMissionSelect() {
    int r = RandomNumber();
    missionSettings.skyIndex = 0;
    // Picks one of rows 58..63, the demo rows; it must be set before StartMission(-1), which loads
    // the row in selectedMission.
    screenVars.selectedMission = 63 - r % 6;
    StartMission(-1);
    UpdateWeaponItems();
    screenVars.cameraSubject = playerIndex;
    playerIndex = -1;
    screenVars.screenState = MissionSelect;
    screenVars.screenCounter = screenVars.menuFade;
    screenVars.menuFade = 0;
    UpdateScrollBar();
    ClearScreenMessages();
}

void OpeningStep() {
    OpeningCamera();
    for (const Credit& c : credits) {
        if (screenVars.screenCounter != c.frame) continue;
        QueueScreenMessage(float(c.x), float(c.y), 20.0f, 20.0f, c.text, uint8_t(c.red), uint8_t(c.green), uint8_t(c.blue));
    }
    screenVars.screenCounter++;
    // Both may happen in one frame; each entry draws its own random demo.
    if (screenVars.screenCounter == OpeningFrames) EnterMissionSelect();
    if (Clicked() || KeyPressed(VK_RETURN)) EnterMissionSelect();
}

void BriefingStep() {
    if (Clicked()) StartMission(0);
}

void PlayingStep() {
    // From 0 the counter passes 255 after 64 frames; once the mission ends it gains 2 more per
    // frame, and the result screen follows when it exceeds 510.
    if (screenVars.screenCounter < 255) screenVars.screenCounter += 4;
    if (missionResult == 1 || missionResult == 2) {
        screenVars.screenCounter += 2;
        if (screenVars.screenCounter > 510) screenVars.screenState = Result;
    }
}

void ResultStep() {
    if (Clicked()) EnterMissionSelect();
}
