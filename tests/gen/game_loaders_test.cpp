// The generated game folder as the game itself reads it: every fixed texture
// and mesh fills its slot through the game's loaders, the in-between meshes
// blend from key frames of one size, every skin and sky loads, each generated
// mission sets up with all its block textures, briefing pictures, skins and
// sky, its AI paths run clear of the blocks, its humans start on floors, its
// death chains name targets and friends of the right team, its goal chain
// follows its kind, every step its chains wait on can come to pass, and the
// sound library takes every sound.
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

// Nobody starts in the air: a human placed over a stairwell, off a roof or
// under a floor would fall, and a fall of a storey kills.
TEST_F(GameLoaders, EveryHumanStartsOnAFloor) {
    for (const GeneratedMission& m : generatedMissions) {
        SCOPED_TRACE(Name(m));
        OpenAndStart(m);
        for (int i = 0; i < HumanCount; i++) {
            const Human& h = humans[i];
            if (h.state == Free) continue;
            EXPECT_TRUE(PointInBlocks(h.posX, h.posY - 0.05f, h.posZ))
                << "human " << i << " at (" << h.posX << ", " << h.posY << ", " << h.posZ << ")";
        }
    }
    running = 1;
    screenVars.addOnList = 0;
}

// The human an event chain waits to see dead decides the chain's end: a
// target to kill is on another team than the player's and is followed by a
// success, a friend to defend is on the player's team and followed by a failure.
// Hostages of a release mission start on their captors' team and join the
// player's only when reached, so their chains are left to the release test.
TEST_F(GameLoaders, DeathChainsWinOnTargetsAndLoseOnFriends) {
    constexpr int SuccessEvent = 10, FailureEvent = 11, AwaitDeathEvent = 12;
    for (const GeneratedMission& m : generatedMissions) {
        if (std::string(m.base) == "re") continue;
        SCOPED_TRACE(Name(m));
        OpenAndStart(m);
        if (playerIndex < 0) continue;
        for (int chain = 0; chain < EventChainCount; chain++) {
            int awaited = -1;
            int p = eventCursors[chain];
            for (int steps = 0; p >= 0 && p < mapPointCount && steps < MaxMapPoints; steps++) {
                const MapPoint& e = mapPoints[p];
                if (e.pointType == AwaitDeathEvent) awaited = mapPoints[e.param1].param3;
                if (e.pointType == SuccessEvent || e.pointType == FailureEvent) {
                    if (awaited >= 0) {
                        const bool enemy = humans[awaited].team != humans[playerIndex].team;
                        EXPECT_EQ(enemy, e.pointType == SuccessEvent) << "chain " << chain << " awaits human " << awaited;
                    }
                    break;
                }
                if (e.param2 == p) break;  // a chain that idles
                p = e.param2;
            }
        }
    }
    running = 1;
    screenVars.addOnList = 0;
}

// Chain 0 of each mission with a goal makes its kind work, as set up by the
// game: a kill-the-target mission awaits the death of a living enemy and then
// succeeds, a defend mission awaits the death of a living friend (not the
// player) and then fails, a capture awaits the player with the case, which
// lies somewhere on the map, and then succeeds.
TEST_F(GameLoaders, GoalChainsFollowTheirKindsRecipe) {
    for (const GeneratedMission& m : generatedMissions) {
        const std::string base = m.base;
        const char kind = base.rfind("kt", 0) == 0 ? 'k' : base.rfind("def", 0) == 0 ? 'd' : base == "cap" ? 'c' : 0;
        if (m.row < 0 || kind == 0) continue;
        SCOPED_TRACE(Name(m));
        OpenAndStart(m);
        ASSERT_GE(playerIndex, 0);
        int awaited = -1, awaitType = 0, end = 0;
        for (int i = eventCursors[0], steps = 0; i >= 0 && i < mapPointCount && steps < 32; steps++) {
            const MapPoint& p = mapPoints[i];
            if (p.pointType == 10 || p.pointType == 11) {
                end = p.pointType;
                break;
            }
            if ((p.pointType == 12 || p.pointType == 16) && awaited < 0) awaited = mapPoints[p.param1].param3, awaitType = p.pointType;
            if (p.param2 == i) break;
            i = p.param2;
        }
        ASSERT_GE(awaited, 0) << "no human awaited";
        const Human& who = humans[awaited];
        const int playerTeam = humans[playerIndex].team;
        EXPECT_GT(who.hitPoints, 0);
        if (kind == 'k') {
            EXPECT_EQ(awaitType, 12);
            EXPECT_NE(who.team, playerTeam);
            EXPECT_EQ(end, 10);
        }
        if (kind == 'd') {
            EXPECT_EQ(awaitType, 12);
            EXPECT_EQ(who.team, playerTeam);
            EXPECT_NE(awaited, playerIndex);
            EXPECT_EQ(end, 11);
        }
        if (kind == 'c') {
            EXPECT_EQ(awaitType, 16);
            EXPECT_EQ(awaited, playerIndex);
            EXPECT_EQ(end, 10);
            bool caseLies = false;
            for (int i = 0; i < mapPointCount; i++) caseLies |= mapPoints[i].pointType == WeaponPoint && mapPoints[i].param1 == 15;
            EXPECT_TRUE(caseLies);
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
