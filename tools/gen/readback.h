// Reading back what the generator writes (its own .x text, 24-bit BMP and
// A8R8G8B8 DDS), for the previews and the tests. Not a general loader.
#pragma once

#include <string>

#include "image.h"
#include "mesh.h"

namespace gen {

bool ReadFileText(const std::string& path, std::string& text);
bool ParseXMesh(const std::string& text, Mesh& mesh);
bool ReadBmpFile(const std::string& path, Image& image);
bool ReadDdsFile(const std::string& path, Image& image);

}  // namespace gen
