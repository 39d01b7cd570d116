// The map as the device draws it: its ten textures and one vertex list per
// texture, made from the world's plain vertex runs.
#pragma once

#include "world/blocks.h"

extern int blockVertexLists[BlockTextureCount];  // vertex buffer handle, -1 when empty

// Loads the block textures named in the map from folder.
void LoadBlockTextures(const char* folder);
// One vertex list per texture that has faces; a list the device cannot make
// stays empty and its faces are not drawn.
void UploadBlockVertexLists();
// Releases texture slots 0..9 and the ten vertex lists; the world's tables stay.
void ReleaseBlockMap();
