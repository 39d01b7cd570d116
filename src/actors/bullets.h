// Bullets in flight, their hits on humans, map objects and walls, and the
// result counters shown after a mission.
#pragma once

#include <cstdint>

constexpr int BulletCount = 120;
constexpr int BulletLife = 40;  // frames every shot gives its bullet

// firedByPlayer values.
constexpr uint8_t NotPlayers = 0;
constexpr uint8_t PlayersBullet = 1;
constexpr uint8_t PlayersPellet = 2;

struct Bullet {
    float x, y, z;          // world units
    float yaw, pitch;       // direction of flight, radians
    int8_t steps;           // 0.25-unit steps per frame
    uint8_t life;           // frames left; 0 free
    uint8_t power;          // damage base; lost to everything passed
    int8_t penetration;     // humans or walls it may still pass
    int8_t lastHit;         // human it last passed through, -1 none
    uint8_t team;           // the shooter's; never hits that team
    uint8_t firedByPlayer;  // NotPlayers, PlayersBullet, PlayersPellet
};

extern Bullet bullets[BulletCount];

// Result counters, zeroed at mission set-up.
extern int16_t roundsFired;      // the player's shots (a shotgun shot once)
extern int16_t hitsOnTarget;     // hits by the player's bullets
extern int32_t pelletHits;       // hits by the player's pellets
extern int16_t kills;            // humans the player's hits (or grenades) killed
extern int16_t headShots;        // head hits by the player's bullets
extern int32_t pelletHeadShots;  // head hits by the player's pellets

// The first free slot, or -1 when all are flying. lastHit -1, firedByPlayer 0.
int CreateBullet(float x, float y, float z, float yaw, float pitch, int steps, int life, int power, int penetration,
                 int team);
void UpdateBullets();
void ClearBullets();
void ResetResultCounters();
