// The sound library interface: the library is loaded from the program's folder
// at start-up; every sound is played through PlaySoundAt.
#pragma once

#include "world/play_sound.h"

constexpr int SoundFileCount = 14;  // ids 0..13 from ./data/sound/
constexpr int AddOnSoundId = 14;    // the add-on object's sound

extern const char* const soundNames[SoundFileCount];

int LoadSoundLibrary();    // 1 when the library and its entries were found
void UnloadSoundLibrary();
int SoundInit();           // nonzero on success
void SoundEnd();
void LoadSounds();         // ids 0..13
int SoundLoad(const char* path, int id);
void SoundRelease(int id);
