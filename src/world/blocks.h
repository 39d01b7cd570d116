// The block map: at most 160 eight-cornered blocks read from a .bd1 file, and
// everything derived from them once per load (face normals, centres, planes,
// zone masks, shading, one vertex list per texture).
#pragma once

#include <cstdint>

#include "base/vertex.h"

constexpr int MaxBlocks = 160;
constexpr int FacesPerBlock = 6;
constexpr int MaxBlockFaces = MaxBlocks * FacesPerBlock;  // global face = block x 6 + face
constexpr int CornersPerBlock = 8;
constexpr int BlockTextureCount = 10;
constexpr int BlockTextureNameSize = 31;  // NUL-terminated, at most 30 characters
constexpr int BlockRecordBytes = 316;
constexpr int BlockFileHeaderBytes = BlockTextureCount * BlockTextureNameSize + 2;  // names + count
constexpr int BlockMipLevels = 4;
constexpr int VerticesPerFace = 6;  // two triangles
constexpr int MaxBlockVertices = MaxBlockFaces * VerticesPerFace;

// One block exactly as stored in the file (little-endian).
struct Block {
    float cornerX[CornersPerBlock];      // tenths of world units
    float cornerY[CornersPerBlock];      // tenths of world units, up
    float cornerZ[CornersPerBlock];      // tenths of world units
    float texU[FacesPerBlock * 4];       // face x 4 + k: corner k in drawing order
    float texV[FacesPerBlock * 4];
    int32_t faceTexture[FacesPerBlock];  // 0..9 textured; anything else invisible but solid
    int32_t reserved;                    // not interpreted
};
static_assert(sizeof(Block) == BlockRecordBytes, "block record layout");

// Corners of each face in drawing order d0..d3 (clockwise seen from outside).
extern const int faceCorners[FacesPerBlock][4];

extern Block blocks[MaxBlocks];
extern int blockCount;  // 0..160
extern char blockTextureNames[BlockTextureCount][BlockTextureNameSize];
extern float faceNormals[MaxBlockFaces][3];  // unit outward normal, or zero
extern float faceCentres[MaxBlockFaces][3];  // world units
extern float facePlanes[MaxBlockFaces][4];   // normal, then d = -(normal . centre)
extern uint8_t faceGreyLevels[MaxBlockFaces];  // shading grey 0..255 of each face
extern uint8_t blockZoneMaskX[MaxBlocks];    // bits 0..3: x-zones the block spans
extern uint8_t blockZoneMaskZ[MaxBlocks];
extern float zoneLimitX, zoneLimitZ;         // world units; 0 with no blocks
extern int32_t faceCountByTexture[BlockTextureCount];
// The faces of each texture as triangle lists, one run per texture in texture
// order: texture t's run starts at blockVertexFirst[t] and holds
// faceCountByTexture[t] x 6 vertices.
extern BlockVertex blockVertices[MaxBlockVertices];
extern int blockVertexFirst[BlockTextureCount];

// Reads folder + fileName and derives every table and the vertex runs: 1, or 0
// when the file cannot be opened (or is short, or has a negative count), and
// then the tables keep their contents. The textures are the caller's.
int LoadBlockMap(const char* folder, const char* fileName);

// The loader's steps, also used by the map tool (no textures, no messages):
// reads a whole map file into the tables (1), or changes nothing (0).
int ReadBlockMapFile(const char* path);
// Normals, centres, planes, zones, grey levels and faceCountByTexture.
void DeriveBlockGeometry();
// The zone (0..3) of value w against limit m.
int ZoneOf(float w, float m);
