// Map-object models (can, computers, chair, cardboard box, cone) and the sky
// dome, with the texture layout of the computer picture.
#pragma once

#include "mesh.h"
#include "output.h"

namespace gen {

// Regions of the 128 by 128 computer picture, in pixels.
enum PcRegion { PcCasing, PcScreen, PcKeyboard, PcFrontPanel, PcDark, PcRegionCount };
UvRect PcUv(PcRegion region);

void WriteObjectModels(OutputFolder& out);

}  // namespace gen
