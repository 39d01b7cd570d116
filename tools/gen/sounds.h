// The 14 sound effects, synthesised: shots, hits, ricochet, explosion, the
// bullet passing, can, grenade bounce and cardboard.
#pragma once

#include <vector>

#include "output.h"

namespace gen {

constexpr int SoundRate = 22050;

// Sound id 0..13 in the game's order (bang1 ... bang5).
std::vector<float> SynthesiseSound(int id);
const char* SoundFileName(int id);
void WriteSounds(OutputFolder& out);

}  // namespace gen
