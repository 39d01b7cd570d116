// Graphics operations and the resource tables: textures, meshes and the font,
// drawn by slot number. Implemented on OpenGL; everything else sees only these.
#pragma once

#include <cstdint>

constexpr int TextureSlotCount = 59;
constexpr int MeshSlotCount = 63;

// Vertex of the block vertex lists and of 3D drawing: 24 bytes.
struct BlockVertex {
    float x, y, z;     // position
    uint32_t diffuse;  // alpha in the top byte, then red, green, blue
    float u, v;        // texture coordinates
};
static_assert(sizeof(BlockVertex) == 24, "vertex layout");

// Start-up and shut-down.
int CreateGraphics();  // 1 on success
void ReleaseGraphics();
void CreateGameFont(int slot, int height);
void LoadMesh(const char* fileName, int slot);
void BlendMeshes(int meshA, int meshB, int destination, float factor);
void ReleaseMeshes();

// Textures by slot: the previous occupant is released first; a file that cannot
// be read leaves the slot empty. Returns 1 when loaded. mipLevels 0 = full chain.
int LoadTexture(int slot, const char* fileName, int mipLevels);
void ReleaseTexture(int slot);
int TextureLoaded(int slot);

// Vertex buffers: a handle >= 0, or -1 when none can be made.
int CreateVertexBuffer(int byteSize);
void* LockVertexBuffer(int handle);
void UnlockVertexBuffer(int handle);
void ReleaseVertexBuffer(int handle);

// One frame's drawing and presentation.
void RenderFrame();
