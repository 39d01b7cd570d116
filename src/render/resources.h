// The resource tables behind graphics.h: textures, meshes and vertex buffers.
// Owned by render/; other modules use the operations of graphics.h.
#pragma once

#include <cstdint>

#include "render/graphics.h"
#include "render/xfile.h"

struct TextureSlot {
    int loaded;
    int width, height;   // pixels, as in the file
    unsigned glTexture;  // 0 without a device
};

struct MeshSlot {
    int loaded;
    uint32_t materialCount;  // subsets drawn: 0 .. materialCount-1
    XMeshData data;
    unsigned vertexArray;    // device objects, 0 without a device
    unsigned glBuffers[2];
};

constexpr int VertexBufferCount = 16;
constexpr int VertexBufferBytes = 160 * 6 * 6 * 24;  // a whole map in one texture

struct VertexBufferSlot {
    int used;
    int byteSize;
    int opaque;  // every vertex's diffuse alpha is 255, as of the last Unlock
    unsigned vertexArray, glBuffer;  // device objects, 0 without a device
    unsigned char bytes[VertexBufferBytes];
};

extern TextureSlot textureTable[TextureSlotCount];
extern MeshSlot meshTable[MeshSlotCount];
extern VertexBufferSlot vertexBuffers[VertexBufferCount];

int ValidTextureSlot(int slot);
// Drawn opaque: every texel's alpha is 255 (an empty slot draws opaque white);
// every vertex's diffuse alpha is 255.
int TextureSlotOpaque(int slot);
int VertexBufferOpaque(int handle);
void ReleaseTextures();
void ReleaseVertexBuffers();
