// The drawing device: Direct3D 8's operations with Direct3D's meaning on an
// OpenGL 3.3 core context. Inside render/ only. Every call does nothing while
// no device exists (the headless backend, or before CreateGraphics).
#pragma once

#include <cstdint>

#include "base/d3dmath.h"
#include "render/graphics.h"

constexpr float FogStart = 5.0f;
constexpr float FogEnd = 70.0f;

enum PrimitiveKind : int {
    TriangleList = 0,
    TriangleFan = 1,
    LineStrip = 2,
};

// Creates the context's objects: 1 ok, 0 no context, -1 the context lacks
// what we need (shaders, framebuffer).
int CreateDevice();
// Why CreateDevice returned -1, in English.
const char* DeviceProblem();
void ReleaseDevice();
int DeviceActive();

// Frame: the picture is drawn straight into a window of 640 x 480 pixels, or
// into a 640 x 480 framebuffer that presenting scales to a window of another
// size. Reading the picture back after presenting gives the presented one.
void DeviceClear(int colourToo, uint32_t argb);
void DevicePresent();

// States, as Direct3D's render states of the same names.
void DeviceSetFog(int on);
void DeviceSetFogColour(int red, int green, int blue);
void DeviceSetAlphaTest(int on);
// A coverage pass draws no colour and writes depth 0 wherever its geometry
// falls, so that later draws skip those pixels.
enum DepthPass : int {
    NormalPass = 0,
    CoveragePass = 1,
};
void DeviceSetDepthPass(int pass);
// 1 when every texel's alpha is 255 (no texture: opaque white).
int DeviceTextureOpaque(unsigned glTexture);
void DeviceSetTexture(unsigned glTexture);  // 0: no texture
void DeviceSetWorld(const Matrix* world);
void DeviceSetView(const Matrix* view);
void DeviceSetProjection(const Matrix* projection);

// Vertices passed with each call (DrawPrimitiveUP). 2D vertices are gathered
// and drawn together once anything else is drawn or a state they depend on
// changes (texture, alpha test); presenting and reading back draw them too.
void DeviceDraw3D(int kind, const BlockVertex* vertices, int vertexCount);
void DeviceDraw2D(int kind, const Vertex2D* vertices, int vertexCount);
void DeviceFlush();     // draws the gathered 2D vertices now
int DeviceDrawCalls();  // draws handed to OpenGL since the device was made
// A vertex buffer's triangles (DrawPrimitive of a triangle list);
// verticesOpaque: every vertex's diffuse alpha is 255 (BlockVerticesOpaque).
void DeviceDrawVertexArray(unsigned vertexArray, int verticesOpaque, int firstVertex, int triangleCount);
int BlockVerticesOpaque(const BlockVertex* vertices, int vertexCount);
// A mesh's triangles from its index list (DrawSubset).
void DeviceDrawIndexed(unsigned vertexArray, int firstTriangle, int triangleCount);

// Objects for the resource tables (0 on failure or without a device).
unsigned DeviceCreateTexture(const uint8_t* rgba, int width, int height, int mipLevels);
void DeviceUpdateTexture(unsigned texture, int x, int y, int width, int height, const uint8_t* rgba);
void DeviceDeleteTexture(unsigned texture);
// Vertex array over a buffer of 24-byte BlockVertex entries.
unsigned DeviceCreateBlockVertexArray(unsigned* buffer, int byteSize);
void DeviceUploadBuffer(unsigned buffer, const void* bytes, int byteSize);
// Vertex array over 20-byte (x, y, z, u, v) vertices and 32-bit indices.
unsigned DeviceCreateMeshArray(const float* vertices, int vertexCount, const uint32_t* indices, int indexCount,
                               unsigned buffers[2]);
void DeviceDeleteArray(unsigned vertexArray, const unsigned* buffers, int bufferCount);

// The framebuffer's pixels, top row first, 640 x 480 x 3 bytes (RGB).
int DeviceReadPicture(uint8_t* rgb);
