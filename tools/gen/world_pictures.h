// Pictures of the world: the five skies, the block textures of every map
// folder, and the briefing pictures.
#pragma once

#include "image.h"
#include "output.h"

namespace gen {

Image PaintSky(int index);  // 1 .. 5
// A block texture by its file name ("brick.bmp"); an unknown name gives grey.
Image PaintBlockTexture(const char* name);
void WriteSkies(OutputFolder& out);
void WriteBlockTextures(OutputFolder& out);
void WriteBriefingPictures(OutputFolder& out);

}  // namespace gen
