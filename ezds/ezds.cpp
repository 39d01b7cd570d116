// The sound library the game loads at start: a table of sounds by id, each played
// on a free mixer channel at a volume of 0..100.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define EZDS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int SoundSlots = 16;
constexpr int MixChannels = 32;
constexpr int Version = 100;

constexpr long MaxSoundFileBytes = 16L << 20;

Mix_Chunk* sounds[SoundSlots];
int audioOpen;

uint8_t* ReadSoundFile(const char* path, size_t* size) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return nullptr;
    uint8_t* bytes = nullptr;
    long length = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    if (length > 0 && length <= MaxSoundFileBytes && std::fseek(f, 0, SEEK_SET) == 0) {
        bytes = static_cast<uint8_t*>(std::malloc(size_t(length)));
        if (bytes && std::fread(bytes, 1, size_t(length), f) != size_t(length)) {
            std::free(bytes);
            bytes = nullptr;
        }
    }
    std::fclose(f);
    *size = bytes ? size_t(length) : 0;
    return bytes;
}

// Only RIFF WAVE files whose every chunk lies inside the file: SDL's reader
// allocates a chunk's stated size before reading it, and SDL_mixer would try
// every other format it knows on a file that is not a WAVE.
int WaveChunksFit(const uint8_t* bytes, size_t size) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return 0;
    size_t at = 12;
    while (size - at >= 8) {
        const uint8_t* p = bytes + at + 4;
        size_t length = size_t(p[0]) | size_t(p[1]) << 8 | size_t(p[2]) << 16 | size_t(p[3]) << 24;
        if (length > size - at - 8) return 0;
        at += 8 + length + (length & 1);
        if (at > size) break;  // the pad byte of the last chunk may be missing
    }
    return 1;
}

}  // namespace

EZDS_EXPORT int DSinit(void*) {
    if (audioOpen) return 1;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    Mix_AllocateChannels(MixChannels);
    audioOpen = 1;
    return 1;
}

EZDS_EXPORT int DSrelease(int id) {
    if (id < 0 || id >= SoundSlots || !sounds[id]) return 0;
    if (audioOpen) {
        // A chunk must not be freed while a channel still plays it.
        for (int c = 0; c < MixChannels; c++)
            if (Mix_GetChunk(c) == sounds[id]) Mix_HaltChannel(c);
    }
    Mix_FreeChunk(sounds[id]);
    sounds[id] = nullptr;
    return 1;
}

EZDS_EXPORT int DSload(const char* path, int id) {
    if (!audioOpen || !path || id < 0 || id >= SoundSlots) return 0;
    DSrelease(id);
    size_t size = 0;
    uint8_t* bytes = ReadSoundFile(path, &size);
    if (bytes && WaveChunksFit(bytes, size)) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes, int(size));
        if (stream) sounds[id] = Mix_LoadWAV_RW(stream, 1);
    }
    std::free(bytes);
    return sounds[id] ? 1 : 0;
}

EZDS_EXPORT int DSplay(int id, int volume, int) {
    if (!audioOpen || id < 0 || id >= SoundSlots || !sounds[id]) return 0;
    if (volume < 0) volume = 0;
    if (volume > 100) volume = 100;
    int channel = Mix_PlayChannel(-1, sounds[id], 0);
    if (channel < 0) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(channel, volume * MIX_MAX_VOLUME / 100);
    return 1;
}

EZDS_EXPORT int DSend() {
    if (!audioOpen) return 0;
    Mix_HaltChannel(-1);
    for (int id = 0; id < SoundSlots; id++) DSrelease(id);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen = 0;
    return 1;
}

EZDS_EXPORT int DSver() { return Version; }
