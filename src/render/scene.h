// Scene drawing: the frame, the 3D world of each screen, meshes placed in it.
#pragma once

#include "render/slots.h"

#include <cstdint>

constexpr int FogColourCount = 6;
constexpr int LegPoseCount = 21;

extern const uint8_t fogColours[FogColourCount][3];  // by skyIndex: red, green, blue
extern const int legPoses[LegPoseCount];             // mesh slot by animFrame

// Field of view in degrees: 65, narrowed by the sight of the weapon in hand
// when aiming in first-person view (sightKind 1: 30, 2: 15).
float FieldOfViewDegrees(int aiming, int firstPerson, int sightKind);

void DrawWorld();
void DrawSky();
void DrawBlocks();
void DrawHumans();
void DrawWeaponItems();
void DrawMapObjects();
void DrawBullets();
void DrawGrenades();
// Wall marks with the alpha test on (and off again afterwards).
void DrawMarks();
// Sorts the particles (SortParticles) and draws them farthest first.
void DrawParticles();
// World = Scaling(scale) x RotationYawPitchRoll(yaw, pitch, roll) x
// Translation(x, y, z); draws subsets 0 .. count-1 of the mesh slot.
void DrawMesh(float x, float y, float z, float pitch, float yaw, float roll, float scale, int textureSlot, int meshSlot);
void DrawMeshKeepTexture(float x, float y, float z, float pitch, float yaw, float roll, float scale, int meshSlot);
// The block vertex lists given: for each texture t with a list, 2 x
// faceCounts[t] triangles with texture slot t (DrawBlocks passes the map's).
void DrawBlockLists(const int* vertexLists, const int32_t* faceCounts, int listCount);
// 1 when presenting lost the device and it had to be reset (never on OpenGL).
int PresentFrame();
