// Graphics operations and the resource tables: textures, meshes and the font,
// drawn by slot number. Implemented on OpenGL; everything else sees only these.
#pragma once

#include <cstdint>

#include "base/vertex.h"
#include "render/slots.h"


// Pre-transformed vertex of 2D drawing: pixels of the 640 x 480 picture (pixel
// centres on whole numbers, as Direct3D has them), z 0 and rhw 1. 28 bytes.
struct Vertex2D {
    float x, y, z, rhw;
    uint32_t diffuse;  // ARGB
    float u, v;
};
static_assert(sizeof(Vertex2D) == 28, "vertex layout");

// Start-up and shut-down. CreateGraphics makes the device (none with the
// headless backend, where everything below works as data and draws nothing),
// loads the fixed textures and sets the initial states. ReleaseGraphics empties
// every table and releases the device.
int CreateGraphics();  // 1 on success
void ReleaseGraphics();
void CreateGameFont(int slot, int height);

// Meshes by slot, from .x files: a file that cannot be read leaves the slot
// empty. BlendMeshes builds destination from A and B (positions
// (1 - factor) x B + factor x A, the rest from A, material count included).
void LoadMesh(const char* fileName, int slot);
void BlendMeshes(int meshA, int meshB, int destination, float factor);
void ReleaseMeshes();
int MeshLoaded(int slot);
int MeshVertexCount(int slot);
const float* MeshVertices(int slot);  // 5 floats a vertex: x, y, z, u, v
uint32_t MeshMaterialCount(int slot);
int MeshSubsetTriangles(int slot, int subset);

// Textures by slot: the previous occupant is released first; a file that cannot
// be read leaves the slot empty. Returns 1 when loaded. mipLevels 0 = full chain.
int LoadTexture(int slot, const char* fileName, int mipLevels);
void ReleaseTexture(int slot);
int TextureLoaded(int slot);
void SetTexture(int slot);  // for the next draws; an empty slot draws untextured

// Vertex buffers: a handle >= 0, or -1 when none can be made.
int CreateVertexBuffer(int byteSize);
void* LockVertexBuffer(int handle);
void UnlockVertexBuffer(int handle);
void ReleaseVertexBuffer(int handle);

// Draws the triangles of a triangle list in a vertex buffer of BlockVertex.
void DrawVertexBuffer(int handle, int firstVertex, int triangleCount);
// Draws the triangles of one material of a mesh.
void DrawSubset(int slot, int subset);

// One frame: BeginFrame clears and places the view (0 without a device: then
// nothing is drawn), DrawWorld draws the world of the screen (scene.h), the
// screen's 2D layer comes next, and EndFrame presents. The time from the
// beginning to the end is the frame's drawing time (render_timing.h).
int BeginFrame();
void EndFrame();
// The frame without a 2D layer: BeginFrame, DrawWorld, EndFrame.
void RenderFrame();
// Saves the last presented picture (640 x 480) as PNG: 1 on success, 0 when
// nothing is drawn (headless) or the file cannot be written.
int SaveScreenshot(const char* pngPath);
