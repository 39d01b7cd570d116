// What the mission list needs from the human table and the catalogue.
#include <cstring>

#include "actors/camera.h"
#include "actors/humans.h"
#include "screens/missions.h"
#include "screens/screens.h"

void MenuCameraFollow(int human) {
    // A demo whose set-up found no player leaves the camera where it was.
    if (human < 0 || human >= HumanCount) return;
    cameraX = humans[human].posX - 0.4f;
    cameraY = humans[human].posY + 2.2f;
    cameraZ = humans[human].posZ - 1.2f;
}

int ListRowNameLength(int index) {
    if (index < 0 || index >= ListSize()) return 0;
    if (screenVars.addOnList) return int(std::strlen(addOnNames[index]));
    return int(std::strlen(missionTable[index].listName));
}
