// Mission set-up: every per-mission table is cleared and refilled from the files.
#include "screens/setup.h"

#include <cstdio>
#include <cstring>

#include "actors/bullets.h"
#include "actors/camera.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "ai/ai.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/random.h"
#include "base/program.h"
#include "platform/platform.h"
#include "render/block_lists.h"
#include "render/graphics.h"
#include "render/skins.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "world/blocks.h"
#include "world/events.h"
#include "world/items.h"
#include "world/points.h"

int missionLoadFailed = 0;

namespace {

constexpr int PathSize = 256;

// Sets the state to Playing even for a demo; EnterMissionSelect changes it after StartMission
// returns. The configured mouse speed is scaled by 0.01, so 50 gives a sensitivity of 0.5.
void ResetMissionState() {
    mouseSensitivity = gameConfig.mouseSpeed * 0.01f;
    screenVars.screenState = Playing;
    screenVars.screenCounter = 0;
    missionResult = 0;
    missionFrames = 0;
    ResetResultCounters();
    cameraX = cameraY = cameraZ = 0.0f;
    cameraYaw = cameraPitch = cameraRoll = 0.0f;
    firstPersonView = 1;
    aimMode = 0;
    SetCursorPosition(ScreenWidth / 2, ScreenHeight / 2);
    UpdateAi(0);
    UpdateMissionEvents(1);
}

void ClearMissionTables() {
    ClearParticles();
    ClearWallMarks();
    ClearHumans();
    ClearBullets();
    ClearWeaponItems();
    ClearNoiseEvents();
    ClearGrenades();
    ClearMapObjects();
}

// A backslash path of an add-on file, loaded through loader(folder, file).
void LoadAddOnFile(const char* path, void (*loader)(const char*, const char*)) {
    char directory[PathSize];
    char file[PathSize];
    // PathSize - 1 leaves one byte for the backslash appended below: at most 254 characters, plus
    // the backslash and the terminator, fill 256.
    SplitPath(path, directory, file, PathSize - 1);
    // A bare file name (no backslash at all) stays in the current folder rather
    // than the root; a leading backslash still names the root.
    if (std::strchr(path, '\\') != nullptr) std::strcat(directory, "\\");
    loader(directory, file);
}

void LoadMissionFiles(int mode) {
    // Demo mode (-1) always uses the standard table, even while the add-on list is shown.
    if (screenVars.addOnList != 0 && mode != -1) {
        LoadAddOnFile(addOnBlockPath, LoadMissionBlockMap);
        LoadAddOnFile(addOnPointPath, LoadMissionPointFile);
        return;
    }
    if (screenVars.selectedMission < 0 || screenVars.selectedMission >= MissionTableRows) return;
    const MissionRow& row = missionTable[screenVars.selectedMission];
    char pointFile[PathSize];
    // Only the point file varies per row: row 0 reads tr.pd1 from ./data/map0/, and every row's
    // block map is temp.bd1 in its folder.
    std::snprintf(pointFile, sizeof pointFile, "%s.pd1", row.pointFileBase);
    LoadMissionBlockMap(row.folder, "temp.bd1");
    LoadMissionPointFile(row.folder, pointFile);
}

void LoadSky() {
    // Released first so that skyIndex 0 leaves no sky; index 3 loads ./data/sky/sky3.bmp.
    ReleaseTexture(SkyTextureSlot);
    if (missionSettings.skyIndex == 0) return;
    char path[64];
    std::snprintf(path, sizeof path, "./data/sky/sky%d.bmp", missionSettings.skyIndex);
    LoadTexture(SkyTextureSlot, path, 0);
}

int ValidPointIndex(int index) { return index >= 0 && index < mapPointCount; }

// Within 0.8 degrees and 0.01 units; drawn in the order yaw, z, x.
void CreateHumanFromPoint(MapPoint& p, int unarmed) {
    // param1 names the point holding this human's type and team. On return param3 holds the
    // created human's index or -1; before that, a param3 of 0 marks the player's start.
    if (!ValidPointIndex(p.param1)) {
        p.param3 = -1;
        return;
    }
    const MapPoint& description = mapPoints[p.param1];
    const float jitterYaw = (RandomNumber() % 161 - 80) * 0.00017453289f;
    const float jitterZ = (RandomNumber() % 201 - 100) * 0.0001f;
    const float jitterX = (RandomNumber() % 201 - 100) * 0.0001f;
    // Read as signed bytes, so a stored 255 becomes -1.
    const int type = static_cast<int8_t>(description.param1);
    const int team = static_cast<int8_t>(description.param2);
    const int index = CreateHuman(p.x + jitterX, p.y + 0.01f, p.z + jitterZ, p.angle + jitterYaw,
                                  type, team, -1, -1, p.param2);
    if (index < 0) {  // no slot or no such type: the point stands for nobody
        p.param3 = -1;
        return;
    }
    if (unarmed) {
        humans[index].weaponId[1] = 0;
        humans[index].magazine[1] = 0;
        humans[index].reserve[1] = 0;
    }
    // Checked before param3 is overwritten with the index below.
    if (p.param3 == 0) playerIndex = index;
    p.param3 = static_cast<int16_t>(index);
}

void CreateWeaponFromPoint(const MapPoint& p) {
    // shots is 0..255 as an unsigned byte and splits into a magazine of up to capacity plus a
    // reserve. Capacity 30 with 75 shots gives magazine 30 and reserve 45; with 20 shots it gives
    // magazine 20 and reserve 0.
    const int shots = static_cast<uint8_t>(p.param2);
    const int item = CreateWeaponItem(p.x, p.y, p.z, p.angle, p.param1, 0, shots, 0, 0, 0);
    if (item < 0) return;
    const int capacity = WeaponSpecOf(p.param1).capacity;
    weaponItems[item].magazine = static_cast<uint8_t>(shots < capacity ? shots : capacity);
    weaponItems[item].reserve = static_cast<uint8_t>(shots < capacity ? 0 : shots - capacity);
}

void CreateRandomWeaponFromPoint(const MapPoint& p) {
    const int weapon = RandomNumber() % 2 == 0 ? p.param1 : p.param2;
    const int capacity = WeaponSpecOf(weapon).capacity;
    // A full magazine plus twice the capacity in reserve, wrapped to a byte: capacity 150 gives
    // 300 % 256 = 44.
    CreateWeaponItem(p.x, p.y, p.z, p.angle, weapon, capacity, (2 * capacity) % 256, 0, 0, 0);
}

void CreateFromPoints() {
    for (int i = 0; i < mapPointCount; i++) {
        MapPoint& p = mapPoints[i];
        switch (p.pointType) {
        case HumanStartPoint: CreateHumanFromPoint(p, 0); break;
        case HumanStartUnarmedPoint: CreateHumanFromPoint(p, 1); break;
        case WeaponPoint: CreateWeaponFromPoint(p); break;
        case RandomWeaponPoint: CreateRandomWeaponFromPoint(p); break;
        case ObjectPoint:
            // param3 keeps the created object's index.
            p.param3 = static_cast<int16_t>(CreateMapObject(p.x, p.y, p.z, p.angle, p.param1, p.param2));
            break;
        default: break;
        }
    }
}

}  // namespace

void LoadMissionBlockMap(const char* folder, const char* fileName) {
    // On failure the texture and vertex-list uploads below are skipped.
    if (!LoadBlockMap(folder, fileName)) {
        ShowMessage("error", "block data open failed");
        ExplainFailure("cannot read the block map %s%s", folder, fileName);
        running = 0;
        return;
    }
    LoadBlockTextures(folder);
    UploadBlockVertexLists();
}

void LoadMissionPointFile(const char* folder, const char* fileName) {
    if (LoadPointFile(folder, fileName)) return;
    ShowMessage("error", "point data open failed");
    ExplainFailure("cannot read the point file %s%s", folder, fileName);
    running = 0;
}

void RestartMission() { StartMission(0); }

void StartMission(int mode) {
    ResetMissionState();
    ClearMissionTables();
    ReleaseBlockMap();
    // Snapshots are taken right before loading, so only a failure during this load sets
    // missionLoadFailed; running already 0 beforehand does not count.
    const int shownBefore = fatalErrorShown;
    const int runningBefore = running;
    LoadMissionFiles(mode);
    missionLoadFailed = fatalErrorShown != shownBefore || (runningBefore && !running);
    LoadSky();
    CreateFromPoints();
    LoadMissionSkins();
}
