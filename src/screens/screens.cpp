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
#include "world/setup.h"

int screenState;
int screenCounter;
int menuFade;
int selectedMission;
int addOnList;
int otherListTop;
int cameraSubject;
int thumbLength;
int thumbTop;
int dragState;
int dragLastY;
int skyIndex;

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
int openingTargetsTaken;
float targetYaw, targetPitch, targetY, targetZ;

int Clicked() { return KeyReleased(VK_LBUTTON); }

void OpeningCamera() {
    if (!openingTargetsTaken) {
        openingTargetsTaken = 1;
        targetYaw = cameraYaw;
        targetPitch = cameraPitch;
        targetY = cameraY;
        targetZ = cameraZ;
    }
    int t = screenCounter;
    if (t > 100 && t < 180) {
        targetYaw -= 0.01570796f;
        targetPitch -= 0.010471974f;
    }
    if (t > 140) {
        targetY -= 0.005f;
        targetZ += 0.008f;
    }
    cameraYaw = 0.8f * cameraYaw + 0.2f * targetYaw;
    cameraPitch = 0.8f * cameraPitch + 0.2f * targetPitch;
    cameraY = 0.8f * cameraY + 0.2f * targetY;
    cameraZ = 0.8f * cameraZ + 0.2f * targetZ;
}

}  // namespace

int ListSize() { return addOnList ? addOnCount : StandardListSize; }

void UpdateScrollBar() {
    if (!addOnList) {
        thumbLength = 41;
    } else if (addOnCount > VisibleRows) {
        thumbLength = int(float(VisibleRows) / float(addOnCount) * 300.0f);
    } else {
        thumbLength = -1;
    }
    dragState = 0;
}

void EnterMissionSelect() {
    int r = RandomNumber();
    skyIndex = 0;
    selectedMission = 63 - r % 6;
    StartMission(-1);
    UpdateWeaponItems();
    cameraSubject = playerIndex;
    playerIndex = -1;
    screenState = MissionSelect;
    screenCounter = menuFade;
    menuFade = 0;
    UpdateScrollBar();
    ClearScreenMessages();
}

void OpeningStep() {
    OpeningCamera();
    for (const Credit& c : credits)
        if (screenCounter == c.frame) QueueScreenMessage(c.text, c.x, c.y, 20, 20, c.red, c.green, c.blue);
    screenCounter++;
    // Both may happen in one frame; each entry draws its own random demo.
    if (screenCounter == OpeningFrames) EnterMissionSelect();
    if (Clicked() || KeyPressed(VK_RETURN)) EnterMissionSelect();
}

void BriefingStep() {
    if (Clicked()) StartMission(0);
}

void PlayingStep() {
    if (screenCounter < 255) screenCounter += 4;
    if (missionResult == 1 || missionResult == 2) {
        screenCounter += 2;
        if (screenCounter > 510) screenState = Result;
    }
}

void ResultStep() {
    if (Clicked()) EnterMissionSelect();
}
