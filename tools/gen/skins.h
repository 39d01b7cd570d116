// The 30 human skins, painted on the layout of skin_layout.h.
#pragma once

#include "image.h"
#include "output.h"

namespace gen {

constexpr int SkinCount = 30;

// Skin number 0..29 by the game's skin list.
Image PaintSkin(int skin);
const char* SkinFileName(int skin);  // "soldier_black" ...
void WriteSkins(OutputFolder& out);

}  // namespace gen
