// Hand grenades in flight: bouncing, falling, and the blast when the fuse ends.
#pragma once

#include <cstdint>

constexpr int GrenadeCount = 24;

struct Grenade {
    float x, y, z;           // world units
    float velX, velY, velZ;  // per frame
    float heading;           // yaw of the drawn model: the throw's yaw + pi
    uint8_t active;          // 0 free; nonzero flying
    int8_t fuse;             // frames left
    uint8_t thrownByPlayer;  // 1: the player's; its kills count
};

extern Grenade grenades[GrenadeCount];

// The first free entry, or -1 when all 24 fly (nothing is created then).
int CreateGrenade(float x, float y, float z, float yaw, float pitch, float speed, int fuse, int active);
void UpdateGrenades();
void ClearGrenades();
