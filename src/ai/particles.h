// Particles, wall marks and noise events: the short-lived side effects of the
// world. Other modules create entries; this one stores and advances them.
#pragma once

#include <cstdint>

#include "world/vector.h"

constexpr int ParticleCount = 220;
constexpr int WallMarkCount = 12;
constexpr int NoiseEventCount = 100;

// Texture slots of the effects.
constexpr int SmokeTexture = 12;
constexpr int FlashTexture = 13;
constexpr int BloodTexture = 14;
constexpr int ShellTexture = 15;

constexpr uint8_t ParticleEndless = 255;  // life: ends only when its alpha runs out
constexpr int16_t WallMarkEndless = -1;   // life: ends only when its fade does
constexpr uint8_t NoiseEveryone = 255;    // source: heard by every team

// A camera-facing textured square. World units, radians, steps per frame;
// every field starts at 0, so a creator names only what it sets.
struct Particle {
    float x = 0, y = 0, z = 0;
    float rotation = 0;       // turn about the viewing direction
    float halfSize = 0;       // half the side of the square
    uint8_t darkness = 0;     // tinted grey 255 - darkness
    uint8_t alpha = 0;
    float velX = 0, velY = 0, velZ = 0;
    float gravity = 0;        // added to velY every frame
    float rotationSpeed = 0;  // added to rotation every frame
    float growth = 0;         // added to halfSize every frame
    int8_t darknessStep = 0;
    int8_t alphaStep = 0;
    uint8_t life = 0;         // frames left; 0 free; ParticleEndless
    uint8_t texture = 0;      // texture slot
};

// A square lying flat on a block face.
struct WallMark {
    float x, y, z;        // centre
    float velX, velY, velZ;  // drift per frame
    Vector3 edgeU;        // unit vector in the face's plane
    Vector3 edgeV;        // edgeU turned 90 degrees about the face normal
    float halfSize;
    float growth;         // added to halfSize every frame once fading
    uint8_t alpha;
    int8_t alphaStep;     // added to alpha every frame once fading
    uint8_t texture;      // texture slot
    int16_t life;         // frames left; 0 free; WallMarkEndless
    int16_t fadeDelay;    // frames before growing and fading begin
};

struct NoiseEvent {
    float x, y, z;
    float radius;         // world units
    uint8_t source;       // 0 free; maker's team + 1; NoiseEveryone
};

extern Particle particles[ParticleCount];
// Drawing order built by SortParticles: farthest first, ended by -1 when shorter.
extern int32_t particleOrder[ParticleCount];
extern WallMark wallMarks[WallMarkCount];
extern NoiseEvent noiseEvents[NoiseEventCount];

// Stores p in the first free entry; a full table drops it. Callers fill the
// record by name; a field not named is 0.
void AddParticle(const Particle& p);
void UpdateParticles();
// Orders the live particles in front of the camera (camera globals) by depth.
void SortParticles();

// drift may be null (no drift). edgeU starts along the face (along z on a
// floor or ceiling, horizontal on any other face) and is turned by angle.
void AddWallMark(Vector3 position, const Vector3* drift, Vector3 normal, float angle, float halfSize, float growth,
                 int alpha, int alphaStep, int texture, int life, int fadeDelay);
void UpdateWallMarks();

// source: the maker's team + 1 (not heard by that team) or NoiseEveryone.
void AddNoise(float x, float y, float z, float radius, int source);

void ClearParticles();
void ClearWallMarks();
void ClearNoiseEvents();
// Used entries, for the runner's state.
int UsedParticles();
int UsedWallMarks();
int UsedNoiseEvents();
// A random rotation of whole degrees 0..359, in radians: one draw.
float RandomTurn();
