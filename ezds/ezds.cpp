// The sound library the game loads at start: a table of sounds by id, each played
// on a free mixer channel at a volume of 0..100.
#include <SDL.h>
#include <SDL_mixer.h>

#define EZDS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int SoundSlots = 16;
constexpr int MixChannels = 32;
constexpr int Version = 100;

Mix_Chunk* sounds[SoundSlots];
int audioOpen;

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
    sounds[id] = Mix_LoadWAV(path);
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
