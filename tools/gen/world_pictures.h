// Pictures of the world: the five skies, the block textures of every map
// folder, and the briefing pictures.
#pragma once

#include <array>
#include <string>

#include "image.h"
#include "output.h"

namespace gen {

Image PaintSky(int index);  // 1 .. 5
// A block texture by its file name ("brick.bmp"); an unknown name gives grey.
Image PaintBlockTexture(const char* name);
// The ten block texture file names of map folder N, in the slots its map uses.
bool MapThemeTextures(int folder, std::array<std::string, 10>* names);
void WriteSkies(OutputFolder& out);
void WriteBlockTextures(OutputFolder& out);
void WriteBriefingPictures(OutputFolder& out);

}  // namespace gen
