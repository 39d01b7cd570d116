// Pictures of the 2D layer and the effects: the glyph sheet, the title, the
// scope overlay, and the particle pictures with their alpha.
#pragma once

#include "image.h"
#include "output.h"

namespace gen {

constexpr int GlyphSheetSize = 512;  // 16 by 16 cells of 32 pixels

Image BuildGlyphSheet();
void WriteHudPictures(OutputFolder& out);

}  // namespace gen
