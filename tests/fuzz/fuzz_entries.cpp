// The entries run inside a folder of their own, since the game's paths are
// relative to the current folder: the input is always written to the same few
// names there, so a run leaves nothing behind but those files.
#include "fuzz_entries.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/config.h"
#include "base/program.h"
#include "base/screen.h"
#include "platform/platform.h"
#include "render/graphics.h"
#include "render/resources.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/setup.h"
#include "world/blocks.h"
#include "world/points.h"

namespace {

char folder[256];

void WriteInput(const char* name, const uint8_t* bytes, size_t size) {
    FILE* f = std::fopen(name, "wb");
    if (!f) std::abort();  // the folder is ours: not being able to write is the harness's fault
    if (size) std::fwrite(bytes, 1, size, f);
    std::fclose(f);
}

// Every entry starts from a running program with nothing loaded: a loader that
// refuses a file keeps the tables as they were, and what one input left there
// must not change how the next one runs.
void Begin() {
    running = 1;
    fatalErrorShown = 0;
    blockCount = 0;
    mapPointCount = 0;
    std::memset(missionMessages, 0, sizeof missionMessages);
}

void End() {
    ReleaseTextures();
    ReleaseMeshes();
}

void RunConfig(const uint8_t* bytes, size_t size) {
    WriteInput("config.dat", bytes, size);
    std::memset(&gameConfig, 0, sizeof gameConfig);
    LoadConfig("config.dat");
    // What the game takes from the record: every binding through the key table.
    int keys = 0;
    for (int action = 0; action < KeyBindingCount; action++) keys += BoundKeyCode(KeyBinding(action));
    if (keys < 0) std::abort();
}

void RunBlocks(const uint8_t* bytes, size_t size) {
    Begin();
    WriteInput("in.bd1", bytes, size);
    LoadMissionBlockMap("./", "in.bd1");
    End();
}

// The whole set-up of an add-on mission on an empty map: points, then the
// humans, weapons and objects they make, the first AI and event step, skins.
void RunPoints(const uint8_t* bytes, size_t size) {
    Begin();
    WriteInput("in.pd1", bytes, size);
    screenVars.addOnList = 1;
    std::snprintf(addOnBlockPath, sizeof addOnBlockPath, "empty.bd1");
    std::snprintf(addOnPointPath, sizeof addOnPointPath, "in.pd1");
    StartMission(0);
    End();
}

void RunMessages(const uint8_t* bytes, size_t size) {
    Begin();
    WriteInput("in.msg", bytes, size);
    LoadMessageFile("in.msg");
}

// The catalogue scan and sort, the briefing of the add-on, then its set-up
// with whatever block and point files it names.
void RunAddOnMission(const uint8_t* bytes, size_t size) {
    Begin();
    WriteInput("addon/in.mif", bytes, size);
    ScanAddOnMissions();
    SortAddOnMissions();
    screenVars.addOnList = 1;
    screenVars.selectedMission = 0;
    OpenBriefing();
    if (running) StartMission(0);
    End();
}

void RunBriefing(const uint8_t* bytes, size_t size) {
    Begin();
    WriteInput("data/map0/tr.txt", bytes, size);
    screenVars.addOnList = 0;
    screenVars.selectedMission = 0;
    OpenBriefing();
    End();
}

void RunAddOnObject(const uint8_t* bytes, size_t size) {
    Begin();
    WriteInput("in.txt", bytes, size);
    LoadAddOnObject("in.txt");
    End();
}

void RunMesh(const uint8_t* bytes, size_t size) {
    WriteInput("in.x", bytes, size);
    LoadMesh("in.x", 0);
    LoadMesh(nullptr, 0);
}

void RunPicture(const uint8_t* bytes, size_t size) {
    WriteInput("in.bmp", bytes, size);
    LoadTexture(0, "in.bmp", 0);
    ReleaseTexture(0);
}

void RunDds(const uint8_t* bytes, size_t size) {
    WriteInput("in.dds", bytes, size);
    LoadTexture(0, "in.dds", 0);
    ReleaseTexture(0);
}

// Through the sound library's own entries (the game does not start its audio
// headless, so the entry starts it on SDL's dummy driver). A fuzz target finds
// the library beside it, as the game does; a test program in the game folder.
using SoundInitEntry = int (*)(void*);
using SoundLoadEntry = int (*)(const char*, int);
using SoundReleaseEntry = int (*)(int);
SoundLoadEntry soundLoad;
SoundReleaseEntry soundRelease;

int OpenSoundLibrary() {
#ifdef TORVANE_GAME_DIR
    const std::string path = TORVANE_GAME_DIR "/libezds.so";
#else
    const std::string path = std::string(ProgramFolder()) + "libezds.so";
#endif
    // Never closed: the leak check at exit can only name the audio libraries'
    // allocations while they are mapped.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return 0;
    auto init = reinterpret_cast<SoundInitEntry>(dlsym(library, "DSinit"));
    soundLoad = reinterpret_cast<SoundLoadEntry>(dlsym(library, "DSload"));
    soundRelease = reinterpret_cast<SoundReleaseEntry>(dlsym(library, "DSrelease"));
    return init && soundLoad && soundRelease && init(nullptr);
}

void RunSound(const uint8_t* bytes, size_t size) {
    static const int ready = OpenSoundLibrary();
    WriteInput("in.wav", bytes, size);
    if (!ready) return;
    soundLoad("in.wav", 0);
    soundRelease(0);
}

}  // namespace

const FuzzEntry fuzzEntries[] = {
    {"config", RunConfig},   {"blocks", RunBlocks},   {"points", RunPoints},   {"messages", RunMessages},
    {"mif", RunAddOnMission}, {"briefing", RunBriefing}, {"object", RunAddOnObject}, {"mesh", RunMesh},
    {"picture", RunPicture}, {"dds", RunDds},         {"sound", RunSound},
};
const int fuzzEntryCount = int(sizeof fuzzEntries / sizeof fuzzEntries[0]);

const FuzzEntry* FindFuzzEntry(const char* name) {
    for (const FuzzEntry& e : fuzzEntries)
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

const char* EnterFuzzFolder() {
    if (!folder[0]) {
        // In memory when possible: on ext4 a file rewritten from empty is written
        // out at each close, which would make the disk set the pace.
        const std::string base = std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm")
                                                                            : std::filesystem::temp_directory_path().string();
        std::snprintf(folder, sizeof folder, "%s/torvane-fuzz-%d", base.c_str(), int(getpid()));
        std::filesystem::create_directories(std::string(folder) + "/addon");
        std::filesystem::create_directories(std::string(folder) + "/data/map0");
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (chdir(folder) != 0) std::abort();
    // A map with no blocks, for the point files to stand on.
    const uint8_t empty[BlockFileHeaderBytes] = {};
    WriteInput("empty.bd1", empty, sizeof empty);
    return folder;
}

void RemoveFuzzFolder() {
    if (folder[0]) std::filesystem::remove_all(folder);
    folder[0] = 0;
}
