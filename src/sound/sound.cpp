#include "sound/sound.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

namespace {

uint32_t Little32(const uint8_t* b) { return b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24; }

// The library's WAV reader allocates what a chunk claims before reading it, so
// a few bytes claiming gigabytes would cost gigabytes. A chunk that claims more
// than the file holds makes the file broken. Anything not RIFF is left to the
// library to refuse.
int ChunksFitFile(const char* path) {
    FILE* f = OpenGameFile(path, "rb");
    if (!f) return 1;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    uint8_t head[12];
    int fits = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (fits && std::fread(head, 1, sizeof head, f) == sizeof head && std::memcmp(head, "RIFF", 4) == 0) {
        long at = sizeof head;
        uint8_t chunk[8];
        while (fits && at + 8 <= size && std::fseek(f, at, SEEK_SET) == 0 && std::fread(chunk, 1, 8, f) == 8) {
            const uint32_t length = Little32(chunk + 4);
            fits = length <= uint64_t(size - at - 8);
            at += 8 + long(length) + long(length & 1);  // chunks are padded to even lengths
        }
    }
    std::fclose(f);
    return fits;
}

}  // namespace

int SoundLoad(const char* path, int id) {
    if (!dsLoad) return 0;
    if (!ChunksFitFile(path)) {
        SoundRelease(id);  // as a load that fails: the sound's slot is left empty
        return 0;
    }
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
    float k = 3.0f * std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(k < 100.0f)) return;  // also refuses a position that is not a number
    dsPlay(id, int((100.0f - k) * float(volume) * 0.01f), 0);
}
