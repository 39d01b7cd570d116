// Vertex of the block vertex lists and of 3D drawing: 24 bytes. The world
// builds its lists as plain data; the renderer uploads and draws them.
#pragma once

#include <cstdint>

struct BlockVertex {
    float x, y, z;     // position, world units
    uint32_t diffuse;  // alpha in the top byte, then red, green, blue
    float u, v;        // texture coordinates
};
static_assert(sizeof(BlockVertex) == 24, "vertex layout");
