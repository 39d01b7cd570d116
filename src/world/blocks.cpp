#include "world/blocks.h"

const int faceCorners[FacesPerBlock][4] = {
    {3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7},
};

Block blocks[MaxBlocks];
int blockCount = 0;
char blockTextureNames[BlockTextureCount][BlockTextureNameSize];
float faceNormals[MaxBlockFaces][3];
float faceCentres[MaxBlockFaces][3];
float facePlanes[MaxBlockFaces][4];
uint8_t faceGreyLevels[MaxBlockFaces];
uint8_t blockZoneMaskX[MaxBlocks];
uint8_t blockZoneMaskZ[MaxBlocks];
float zoneLimitX = 0.0f, zoneLimitZ = 0.0f;
int32_t faceCountByTexture[BlockTextureCount];
int blockVertexLists[BlockTextureCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

void LoadBlockMap(const char*, const char*) {}
void ReleaseBlockMap() {}
int ReadBlockMapFile(const char*) { return 0; }
void DeriveBlockGeometry() {}
int ZoneOf(float, float) { return 0; }
