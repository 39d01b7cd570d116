// The generated game folder as the game itself reads it: every fixed texture
// and mesh fills its slot through the game's loaders, the in-between meshes
// blend from key frames of one size, every skin and sky loads, each generated
// mission sets up with all its block textures, briefing pictures, skins and
// sky, its AI paths run clear of the blocks, every step its chains wait on
// can come to pass, and the sound library takes every sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

#include "actors/humans.h"
#include "app/resources.h"
#include "app/shell.h"
#include "generated_missions.h"
#include "platform/platform.h"
#include "render/graphics.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "sound/sound.h"
#include "world/blocks.h"
#include "world/collision.h"
#include "world/items.h"
#include "world/points.h"
#include "screens/setup.h"
#include "render/skins.h"

namespace {

// Texture slots filled from fixed files at start-up (char.dds is slot 30).
std::vector<int> FixedTextureSlots() {
    std::vector<int> slots;
    for (int s = 10; s <= 19; s++) slots.push_back(s);
    for (int s = 30; s <= 34; s++) slots.push_back(s);
    for (int s = 36; s <= 41; s++) slots.push_back(s);
    for (int s = 44; s <= 57; s++) slots.push_back(s);
    return slots;
}

class GameLoaders : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(getcwd(previousFolder, sizeof previousFolder), nullptr);
        ASSERT_EQ(chdir(TORVANE_GAME_DIR), 0);
        ASSERT_EQ(PlatformStart(BackendHeadless), 1);
        ASSERT_EQ(CreateGraphics(), 1);
        LoadFixedMeshes();
    }
    static void TearDownTestSuite() {
        ReleaseGraphics();
        PlatformStop();
        EXPECT_EQ(chdir(previousFolder), 0);
    }
    static char previousFolder[4096];
};

char GameLoaders::previousFolder[4096];

TEST_F(GameLoaders, FixedTexturesFillTheirSlots) {
    for (int slot : FixedTextureSlots()) EXPECT_TRUE(TextureLoaded(slot)) << "texture slot " << slot;
}

TEST_F(GameLoaders, FixedMeshesFillTheirSlotsAndBlend) {
    for (const FixedMesh& m : fixedMeshes) {
        EXPECT_TRUE(MeshLoaded(m.slot)) << m.fileName;
        EXPECT_GT(MeshVertexCount(m.slot), 0) << m.fileName;
        EXPECT_GT(MeshMaterialCount(m.slot), 0u) << m.fileName;
    }
    // Key frames as the game reads them: one vertex count, so the blends read
    // every vertex of both.
    for (const BlendedMesh& b : blendedMeshes) {
        EXPECT_TRUE(MeshLoaded(b.slot)) << "blended slot " << b.slot;
        EXPECT_EQ(MeshVertexCount(b.meshA), MeshVertexCount(b.meshB)) << "slots " << b.meshA << ", " << b.meshB;
        EXPECT_EQ(MeshVertexCount(b.slot), MeshVertexCount(b.meshA)) << "blended slot " << b.slot;
    }
    EXPECT_EQ(MeshVertexCount(1), MeshVertexCount(2)) << "legs at rest and running";
}

TEST_F(GameLoaders, EverySkinAndSkyLoads) {
    for (int skin = 0; skin < HumanSkinCount; skin++)
        EXPECT_EQ(LoadTexture(FirstSkinSlot, humanSkinFiles[skin], 2), 1) << humanSkinFiles[skin];
    for (int sky = 1; sky <= 5; sky++) {
        std::string path = "./data/sky/sky" + std::to_string(sky) + ".bmp";
        EXPECT_EQ(LoadTexture(SkyTextureSlot, path.c_str(), 0), 1) << path;
    }
    ReleaseTexture(FirstSkinSlot);
    ReleaseTexture(SkyTextureSlot);
}

// The catalogue holds ".\addon\" + file name.
int AddOnIndex(const std::string& path) {
    ScanAddOnMissions();
    const std::string file = path.substr(path.find_last_of('/') + 1);
    for (int i = 0; i < addOnCount; i++)
        if (std::string(addOnPaths[i]).ends_with("\\" + file)) return i;
    return -1;
}

void EmptyMissionSlots() {
    for (int t = 0; t < BlockTextureCount; t++) ReleaseTexture(t);
    for (int slot : {SkyTextureSlot, FirstPictureSlot, SecondPictureSlot, AddOnObjectTextureSlot}) ReleaseTexture(slot);
    LoadMesh(nullptr, AddOnObjectMeshSlot);
}

// The block textures, sky, skins and add-on object of the mission set up.
void ExpectMissionSlotsFilled(const GeneratedMission& m) {
    for (int t = 0; t < BlockTextureCount; t++) {
        EXPECT_NE(blockTextureNames[t][0], 0) << "texture " << t;
        EXPECT_TRUE(TextureLoaded(t)) << "block texture " << blockTextureNames[t];
    }
    EXPECT_EQ(TextureLoaded(SkyTextureSlot), missionSettings.skyIndex != 0) << "sky " << missionSettings.skyIndex;
    int skins = 0;
    for (int skin = 0; skin < HumanSkinCount; skin++) {
        if (skinTextureSlot[skin] < 0) continue;
        EXPECT_TRUE(TextureLoaded(skinTextureSlot[skin])) << humanSkinFiles[skin];
        skins++;
    }
    EXPECT_GT(skins, 0);
    if (m.row < 0) {
        EXPECT_TRUE(MeshLoaded(AddOnObjectMeshSlot)) << "add-on object mesh";
        EXPECT_TRUE(TextureLoaded(AddOnObjectTextureSlot)) << "add-on object texture";
    }
}

std::string Name(const GeneratedMission& m) {
    return m.row < 0 ? std::string(m.folder) : std::string(m.folder) + "/" + m.base;
}

// Opens the mission's briefing and sets it up as a click on the briefing does.
// Returns whether the briefing named a second picture.
bool OpenAndStart(const GeneratedMission& m) {
    running = 1;
    screenVars.addOnList = m.row < 0;
    screenVars.selectedMission = m.row < 0 ? AddOnIndex(m.folder) : m.row;
    EXPECT_GE(screenVars.selectedMission, 0);
    screenVars.screenCounter = 0;
    OpenBriefing();
    EXPECT_EQ(briefingOpenFailed, 0);
    const bool secondPicture = screenVars.screenCounter == 1;
    StartMission(0);
    EXPECT_EQ(missionLoadFailed, 0);
    return secondPicture;
}

TEST_F(GameLoaders, EveryGeneratedMissionFillsItsSlots) {
    for (const GeneratedMission& m : generatedMissions) {
        SCOPED_TRACE(Name(m));
        EmptyMissionSlots();
        const bool secondPicture = OpenAndStart(m);
        EXPECT_TRUE(TextureLoaded(FirstPictureSlot));
        EXPECT_EQ(TextureLoaded(SecondPictureSlot), secondPicture);
        ExpectMissionSlotsFilled(m);
    }
    running = 1;
    screenVars.addOnList = 0;
}

// A walker on the leg from a to b, at knee and chest height, meets no block:
// an AI human would otherwise stand at the wall for good.
void ExpectLegClear(const MapPoint& a, const MapPoint& b, const char* what) {
    for (float height : {0.7f, 1.6f}) {
        Vector3 from{a.x, a.y + height, a.z}, to{b.x, b.y + height, b.z};
        EXPECT_FALSE(SegmentBlocked(from, to)) << what << " (" << a.x << ", " << a.z << ") -> (" << b.x << ", "
                                               << b.z << ") at " << height;
    }
}

int IsPathPoint(int index) {
    return index >= 0 && index < mapPointCount &&
           (mapPoints[index].pointType == PathPoint || mapPoints[index].pointType == BranchPoint);
}

TEST_F(GameLoaders, EveryPathLegIsClearOfBlocks) {
    for (const GeneratedMission& m : generatedMissions) {
        SCOPED_TRACE(Name(m));
        OpenAndStart(m);
        for (int i = 0; i < mapPointCount; i++) {
            const MapPoint& p = mapPoints[i];
            const int type = p.pointType;
            if ((type == HumanStartPoint || type == HumanStartUnarmedPoint || type == PathPoint) && IsPathPoint(p.param2))
                ExpectLegClear(p, mapPoints[p.param2], type == PathPoint ? "path leg" : "way to the path");
            if (type == BranchPoint) {
                if (IsPathPoint(p.param1)) ExpectLegClear(p, mapPoints[p.param1], "branch");
                if (IsPathPoint(p.param2)) ExpectLegClear(p, mapPoints[p.param2], "branch");
            }
        }
    }
    running = 1;
    screenVars.addOnList = 0;
}

// A point stands on a floor: a short drop from just above it meets a block.
bool OnFloor(const MapPoint& p) {
    return SegmentBlocked(Vector3{p.x, p.y + 0.5f, p.z}, Vector3{p.x, p.y - 0.5f, p.z});
}

bool IsHumanStart(int index) {
    return index >= 0 && index < mapPointCount &&
           (mapPoints[index].pointType == HumanStartPoint || mapPoints[index].pointType == HumanStartUnarmedPoint);
}

// Every step a chain waits on can come to pass once the mission is set up:
// the humans it names exist, arrivals and case drops lie on a floor, awaited
// objects stand, a case lies on the map, a released point holds its human and
// then has it follow, and a human made team 0 starts on another team.
TEST_F(GameLoaders, EveryChainStepOfAGeneratedMissionCanComeToPass) {
    for (const GeneratedMission& m : generatedMissions) {
        SCOPED_TRACE(Name(m));
        OpenAndStart(m);
        bool caseLies = false;
        for (const WeaponItem& item : weaponItems) caseLies = caseLies || item.weapon == 15;
        for (int i = 0; i < mapPointCount; i++) {
            const MapPoint& p = mapPoints[i];
            SCOPED_TRACE("event point " + std::to_string(i) + " of type " + std::to_string(p.pointType));
            switch (p.pointType) {
            case 12: case 13: case 19:
                ASSERT_TRUE(IsHumanStart(p.param1));
                if (p.pointType == 13) {
                    EXPECT_TRUE(OnFloor(p));
                }
                if (p.pointType == 19) {
                    EXPECT_NE(humans[mapPoints[p.param1].param3].team, 0);
                }
                break;
            case 14: {
                ASSERT_TRUE(p.param1 >= 0 && p.param1 < mapPointCount);
                const MapPoint& held = mapPoints[p.param1];
                ASSERT_EQ(held.pointType, PathPoint);
                EXPECT_TRUE(held.param1 == 2 || held.param1 == 4 || held.param1 == 5) << "kind " << held.param1;
                ASSERT_TRUE(held.param2 >= 0 && held.param2 < mapPointCount);
                EXPECT_EQ(mapPoints[held.param2].pointType, PathPoint);
                EXPECT_EQ(mapPoints[held.param2].param1, 3) << "a freed human follows";
                break;
            }
            case 15:
                ASSERT_TRUE(p.param1 >= 0 && p.param1 < mapPointCount);
                ASSERT_EQ(mapPoints[p.param1].pointType, ObjectPoint);
                EXPECT_GT(mapObjects[mapPoints[p.param1].param3].durability, 0);
                break;
            case 16:
                ASSERT_TRUE(IsHumanStart(p.param1));
                EXPECT_TRUE(OnFloor(p));
                EXPECT_TRUE(caseLies);
                break;
            default: break;
            }
        }
    }
    running = 1;
    screenVars.addOnList = 0;
}

// The sound library as the game loads it, on a dummy audio device.
class SoundLibrary {
public:
    SoundLibrary() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        library = dlopen((std::string(TORVANE_GAME_DIR) + "/libezds.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        init = reinterpret_cast<int (*)(void*)>(dlsym(library, "DSinit"));
        load = reinterpret_cast<int (*)(const char*, int)>(dlsym(library, "DSload"));
        end = reinterpret_cast<int (*)()>(dlsym(library, "DSend"));
    }
    // The library stays loaded: the leak check runs at exit and can only name
    // (and so suppress) allocations of the audio libraries while they are mapped.
    ~SoundLibrary() {
        if (end) end();
    }
    void* library = nullptr;
    int (*init)(void*) = nullptr;
    int (*load)(const char*, int) = nullptr;
    int (*end)() = nullptr;
};

// Line `index` (from 0) of a text file, without its line end.
std::string FileLine(const std::string& path, int index) {
    std::ifstream in(path);
    std::string line;
    for (int i = 0; i <= index && std::getline(in, line); i++) {}
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

TEST_F(GameLoaders, SoundLibraryLoadsEverySound) {
    SoundLibrary sound;
    ASSERT_NE(sound.library, nullptr) << dlerror();
    ASSERT_TRUE(sound.init && sound.load && sound.end);
    ASSERT_NE(sound.init(nullptr), 0);
    for (int id = 0; id < SoundFileCount; id++) {
        std::string path = std::string("./data/sound/") + soundNames[id] + ".wav";
        EXPECT_EQ(sound.load(path.c_str(), id), 1) << path;
    }
    // The add-on object's sound, named on the fifth line of its description.
    std::string named = FileLine("addon/depot/drum.txt", 4);
    char resolved[512];
    ASSERT_EQ(ResolveGamePath(named.c_str(), resolved, sizeof resolved), 1) << named;
    EXPECT_EQ(sound.load(resolved, AddOnSoundId), 1) << named;
}

}  // namespace
