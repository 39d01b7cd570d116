/*
 * Binds a sound library at run time by looking up six entry points by name, and wraps each so that
 * a missing entry makes the call do nothing or return 0. LoadSounds loads each file in soundNames
 * with its table index as the id. PlaySoundAt plays an id with its volume lowered by the distance
 * from the camera. LoadSoundLibrary must succeed before any wrapper has an effect.
 */
#include "sound/sound.h"

#include <cmath>
#include <cstdio>

#include "actors/camera.h"
#include "base/config.h"
#include "platform/platform.h"

const char* const soundNames[SoundFileCount] = {"bang1", "bang2", "bang3", "bang4", "hit1", "hit2", "hit3",
                                                "bang",  "hyu",   "ka",    "can",   "cco",  "dan",  "bang5"};

namespace {

// The library's entries, looked up by name.
using InitEntry = int (*)(void*);
using EndEntry = int (*)();
using LoadEntry = int (*)(const char*, int);
using ReleaseEntry = int (*)(int);
using PlayEntry = int (*)(int, int, int);
using VersionEntry = int (*)();

void* library;
InitEntry dsInit;
EndEntry dsEnd;
LoadEntry dsLoad;
ReleaseEntry dsRelease;
PlayEntry dsPlay;
VersionEntry dsVersion;

}  // namespace

int LoadSoundLibrary() {
    library = OpenProgramLibrary("libezds.so");
    if (!library) return 0;
    dsInit = reinterpret_cast<InitEntry>(FindLibrarySymbol(library, "DSinit"));
    dsEnd = reinterpret_cast<EndEntry>(FindLibrarySymbol(library, "DSend"));
    dsLoad = reinterpret_cast<LoadEntry>(FindLibrarySymbol(library, "DSload"));
    dsRelease = reinterpret_cast<ReleaseEntry>(FindLibrarySymbol(library, "DSrelease"));
    dsPlay = reinterpret_cast<PlayEntry>(FindLibrarySymbol(library, "DSplay"));
    dsVersion = reinterpret_cast<VersionEntry>(FindLibrarySymbol(library, "DSver"));
    // All six entries or none: one missing symbol unloads the library and clears every pointer.
    if (!dsInit || !dsEnd || !dsLoad || !dsRelease || !dsPlay || !dsVersion) {
        UnloadSoundLibrary();
        return 0;
    }
    return 1;
}

void UnloadSoundLibrary() {
    CloseProgramLibrary(library);
    library = nullptr;
    dsInit = nullptr;
    dsEnd = nullptr;
    dsLoad = nullptr;
    dsRelease = nullptr;
    dsPlay = nullptr;
    dsVersion = nullptr;
}

int SoundInit() {
    // The headless backend has no audio device: the game runs silent.
    if (!dsInit || PlatformBackendInUse() == BackendHeadless) return 0;
    return dsInit(nullptr);
}

void SoundEnd() {
    if (dsEnd) dsEnd();
}

int SoundLoad(const char* path, int id) {
    if (!dsLoad) return 0;
    char resolved[512];
    // The library gets a path that exists as written on this system.
    if (!ResolveGamePath(path, resolved, sizeof resolved)) return dsLoad(path, id);
    return dsLoad(resolved, id);
}

void SoundRelease(int id) {
    if (dsRelease) dsRelease(id);
}

void LoadSounds() {
    for (int id = 0; id < SoundFileCount; id++) {
        char path[64];
        std::snprintf(path, sizeof path, "./data/sound/%s.wav", soundNames[id]);
        SoundLoad(path, id);
    }
}

void PlaySoundAt(float x, float y, float z, int id, int volume) {
    if (!gameConfig.soundOn || !dsPlay) return;
    float dx = x - cameraX, dy = y - cameraY, dz = z - cameraZ;
    // Volume falls linearly to zero at a distance of about 33.3: at distance 10, k = 30, and
    // volume 100 plays at 70.
    float k = 3.0f * std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(k < 100.0f)) return;  // also refuses a position that is not a number
    dsPlay(id, int((100.0f - k) * float(volume) * 0.01f), 0);
}
