// Bullets: creation, the per-frame flight in quarter-unit steps, and what a step
// meets: humans in three height bands, map objects, walls and thin walls.
#include "actors/bullets.h"

#include <cmath>
#include <cstring>

#include "actors/camera.h"
#include "actors/humans.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/random.h"
#include "world/collision.h"
#include "world/items.h"
#include "world/play_sound.h"

Bullet bullets[BulletCount];
int16_t roundsFired;
int16_t hitsOnTarget;
int32_t pelletHits;
int16_t kills;
int16_t headShots;
int32_t pelletHeadShots;

namespace {

constexpr float StepLength = 0.25f;
constexpr float Pi = 3.141592f;
constexpr int HeadBand = 2;

// What a hit in one height band does.
struct HitBand {
    float radius;        // horizontal reach from the human's centre
    float low, high;     // heights above the feet: low <= dy < high
    float damage;        // x power, truncated, plus r(damageRandom)
    int damageRandom;
    int spread;          // the victim's recoilSpread
    float shove;         // the victim's velX, velZ = step x shove
    int volume;          // of sound 5
    float noise;         // radius
    float pass;          // power kept when passing through
    float drops;         // blood drops per unit of power
    float reachSpent;    // steps to look for a wall behind, no penetration left
    float reachPassing;  // the same for a bullet that can still pass
    float markSize;      // plus power x 0.006
    int markAlpha;       // plus power / 2, in 8 bits
    int markDelay;       // frames before the mark fades
    float puffGrowth;    // of the blood puff
};

// legs, body, head: tested in this order; their heights do not overlap.
const HitBand hitBands[3] = {
    // radius low   high   damage rand spread shove volume noise pass  drops  reach   mark size alpha delay puff
    {0.26f, 0.0f, 1.05f, 0.7f, 6, 8, 0.7f, 65, 4.0f, 0.7f, 0.049f, 6, 8, 0.2f, 135, 150, 0.03f},
    {0.24f, 1.05f, 1.75f, 1.0f, 8, 10, 0.8f, 70, 5.0f, 0.6f, 0.07f, 7, 10, 0.25f, 140, 160, 0.03f},
    {0.15f, 1.75f, 2.04f, 2.0f, 16, 15, 0.6f, 75, 6.0f, 0.5f, 0.14f, 8, 12, 0.3f, 145, 170, 0.05f},
};

// Smoke-textured dust; its velocity is k x the step, lifted by 0.01.
struct DustKind {
    float halfSize, growth;
    int darkness, alpha, alphaStep, life;
};
const DustKind greyPuff{0.3f, 0.03f, 20, 120, -5, 24};
const DustKind objectDebris{0.1f, 0.01f, 10, 160, -12, ParticleEndless};
const DustKind wallDust{0.15f, 0.01f, 20, 160, -8, 20};
const DustKind thinWallPuff{0.12f, 0.01f, 20, 150, -9, ParticleEndless};

void AddDust(Vector3 at, Vector3 d, float k, const DustKind& kind) {
    AddParticle({.x = at.x, .y = at.y, .z = at.z, .rotation = RandomTurn(), .halfSize = kind.halfSize,
                 .darkness = static_cast<uint8_t>(kind.darkness), .alpha = static_cast<uint8_t>(kind.alpha),
                 .velX = k * d.x, .velY = 0.01f + k * d.y, .velZ = k * d.z, .growth = kind.growth,
                 .alphaStep = static_cast<int8_t>(kind.alphaStep), .life = static_cast<uint8_t>(kind.life),
                 .texture = SmokeTexture});
}

Vector3 At(const Bullet& b) { return {b.x, b.y, b.z}; }

void BloodPuff(const Bullet& b, Vector3 d, float growth) {
    AddParticle({.x = b.x, .y = b.y, .z = b.z, .rotation = RandomTurn(), .halfSize = 0.15f, .alpha = 240,
                 .velX = -0.1f * d.x, .velY = -0.1f * d.y, .velZ = -0.1f * d.z, .growth = growth,
                 .alphaStep = -12, .life = 20, .texture = BloodTexture});
}

// Draws in the order of the record: rotation, size, velocity x, y, z, life.
void BloodDrop(const Bullet& b) {
    Particle p{.x = b.x, .y = b.y, .z = b.z, .alpha = 255, .gravity = -0.01f, .growth = 0.01f, .alphaStep = -5,
               .texture = BloodTexture};
    p.rotation = RandomTurn();
    p.halfSize = 0.16f + (RandomNumber() % 5 - 2) * 0.04f;
    p.velX = (RandomNumber() % 13 - 6) * 0.01f;
    p.velY = 0.03f + (RandomNumber() % 13 - 6) * 0.01f;
    p.velZ = (RandomNumber() % 13 - 6) * 0.01f;
    p.life = static_cast<uint8_t>(17 + RandomNumber() % 11);
    AddParticle(p);
}

// Blood on the wall behind the victim, when one lies within reach.
void BloodSplash(const Bullet& b, Vector3 d, const HitBand& k) {
    const float reach = b.penetration >= 1 ? k.reachPassing : k.reachSpent;
    Vector3 hit{};
    const int face = SegmentFirstHit(At(b), {b.x + reach * d.x, b.y + reach * d.y, b.z + reach * d.z}, &hit);
    if (face < 0 || face >= MaxBlockFaces) return;
    const Vector3 normal{faceNormals[face][0], faceNormals[face][1], faceNormals[face][2]};
    const Vector3 at{hit.x - d.x * 0.04f, hit.y - d.y * 0.04f, hit.z - d.z * 0.04f};
    // The turn is a whole number taken as radians, not degrees.
    const float turn = static_cast<float>(RandomNumber() % 360);
    AddWallMark(at, nullptr, normal, turn, k.markSize + b.power * 0.006f, 0.0f, (k.markAlpha + b.power / 2) & 255, -1,
                BloodTexture, WallMarkEndless, k.markDelay);
}

void ExitSpray(const Bullet& b, Vector3 d) {
    AddParticle({.x = b.x, .y = b.y, .z = b.z, .rotation = RandomTurn(), .halfSize = 0.08f, .alpha = 240,
                 .velX = 0.6f * d.x, .velY = 0.6f * d.y, .velZ = 0.6f * d.z, .growth = 0.06f, .alphaStep = -24,
                 .life = 10, .texture = BloodTexture});
}

void HitEffects(const Bullet& b, Vector3 d, const HitBand& k, int robot) {
    if (!gameConfig.bloodEffects) {
        AddDust(At(b), d, -0.12f, greyPuff);
        return;
    }
    BloodPuff(b, d, k.puffGrowth);
    if (robot) return;
    const int drops = static_cast<int>(b.power * k.drops);
    for (int i = 0; i < drops; i++) BloodDrop(b);
    if (b.power > 32 || RandomNumber() % 2 == 0) BloodSplash(b, d, k);
}

Vector3 StepVector(const Bullet& b) {
    const float c = std::cos(b.pitch);
    return {StepLength * std::sin(b.yaw) * c, StepLength * std::sin(b.pitch), StepLength * std::cos(b.yaw) * c};
}

// The band a bullet at (x, y, z) is in for human h, or -1.
int BandOf(const Bullet& b, const Human& h) {
    const float dx = b.x - h.posX;
    const float dz = b.z - h.posZ;
    const float across = std::sqrt(dx * dx + dz * dz);
    const float dy = b.y - h.posY;
    for (int band = 0; band < 3; band++) {
        const HitBand& k = hitBands[band];
        if (across < k.radius && dy >= k.low && dy < k.high) return band;
    }
    return -1;
}

int CanBeHit(const Bullet& b, const Human& h, int j) {
    if (h.state == Free || h.state == Dying || h.state == Dead) return 0;
    return static_cast<uint8_t>(h.team) != b.team && j != b.lastHit;
}

// Whole degrees pointing from the victim back toward the shooter.
int16_t DirectionToShooter(float yaw) {
    float back = yaw + Pi;
    WrapAngle(&back);
    const int degrees = static_cast<int>(back * 57.29579f);
    return static_cast<int16_t>(degrees <= -180 ? 180 : degrees);
}

void CountHit(const Bullet& b, int band, int before, int after) {
    if (b.firedByPlayer == NotPlayers) return;
    if (b.firedByPlayer == PlayersBullet) {
        hitsOnTarget++;
        if (band == HeadBand) headShots++;
    } else if (b.firedByPlayer == PlayersPellet) {
        pelletHits++;
        if (band == HeadBand) pelletHeadShots++;
    }
    if (before > 0 && after <= 0) kills++;
}

void WoundHuman(Bullet& b, Vector3 d, int band, Human& h) {
    const HitBand& k = hitBands[band];
    HitEffects(b, d, k, HumanKindOf(h) == KindRobot);
    const int before = h.hitPoints;
    const int spread = RandomNumber() % k.damageRandom;
    const int damage = static_cast<int>(b.power * k.damage) + spread;
    h.hitPoints = static_cast<int16_t>(before - damage);
    h.recoilSpread = static_cast<int8_t>(k.spread);
    h.velX = d.x * k.shove;
    h.velZ = d.z * k.shove;
    PlaySoundAt(b.x, b.y, b.z, 5, k.volume);
    AddNoise(b.x, b.y, b.z, k.noise, NoiseEveryone);
    h.hitDirection = DirectionToShooter(b.yaw);
    CountHit(b, band, before, h.hitPoints);
}

// 1 when the bullet is spent in a human.
int HitHumans(Bullet& b, Vector3 d) {
    for (int j = 0; j < HumanCount; j++) {
        Human& h = humans[j];
        if (!CanBeHit(b, h, j)) continue;
        const int band = BandOf(b, h);
        if (band < 0) continue;
        WoundHuman(b, d, band, h);
        if (b.penetration >= 1 && HumanKindOf(h) != KindRobot) {
            b.power = static_cast<uint8_t>(b.power * hitBands[band].pass);
            b.penetration--;
            b.lastHit = static_cast<int8_t>(j);
            if (gameConfig.bloodEffects) ExitSpray(b, d);
            continue;
        }
        b.life = 0;
        return 1;
    }
    return 0;
}

void HitObjects(Bullet& b, Vector3 d) {
    for (MapObject& o : mapObjects) {
        if (o.durability <= 0 || o.kind < 0 || o.kind >= ObjectKindCount) continue;
        const ObjectKind& kind = objectKinds[o.kind];
        const float dx = o.x - b.x, dy = o.y - b.y, dz = o.z - b.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > kind.size * 0.013f) continue;
        AddDust(At(b), d, -0.12f, objectDebris);
        AddDust(At(b), d, 0.12f, objectDebris);
        const int durability = o.durability + static_cast<int>(b.power * -0.25f);
        o.durability = static_cast<int8_t>(durability <= 0 ? -25 : durability);
        PlaySoundAt(o.x, o.y, o.z, kind.hitSound, durability <= 0 ? 95 : 90);
        b.power = static_cast<uint8_t>(b.power * 0.7f);
    }
}

void PlayImpact(float x, float y, float z, int volume) {
    const int id = RandomNumber() % 3 == 1 ? 6 : 4;
    PlaySoundAt(x, y, z, id, volume);
}

// A step that ends inside a block: 1 when the bullet is spent there.
int HitWall(Bullet& b, Vector3 d) {
    AddDust(At(b), d, -0.12f, wallDust);
    PlayImpact(b.x, b.y, b.z, 80);
    AddNoise(b.x, b.y, b.z, 3.0f, NoiseEveryone);
    if (b.penetration < 1) {
        b.life = 0;
        return 1;
    }
    b.power = static_cast<uint8_t>(b.power * 0.6f);
    b.penetration--;
    AddDust(At(b), d, 0.25f, wallDust);
    return 0;
}

void NearMiss(const Bullet& b) {
    const Human* player = PlayerHuman();
    if (player == nullptr || static_cast<uint8_t>(player->team) == b.team) return;
    const float dx = b.x - cameraX, dy = b.y - cameraY, dz = b.z - cameraZ;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < 1.2f) PlaySoundAt(b.x, b.y, b.z, 8, 80);
}

// The frame's path crossed a face that no step ended behind: a wall thinner
// than a step. The bullet goes on, weakened.
void CrossThinWall(Bullet& b, Vector3 d) {
    const Vector3 to{b.x, b.y, b.z};
    const Vector3 from{b.x - b.steps * d.x, b.y - b.steps * d.y, b.z - b.steps * d.z};
    Vector3 hit{};
    if (SegmentFirstHit(from, to, &hit) < 0) return;
    AddDust(hit, d, -0.1f, thinWallPuff);
    AddDust(hit, d, 0.2f, thinWallPuff);
    PlayImpact(hit.x, hit.y, hit.z, 75);
    b.power = static_cast<uint8_t>(b.power * (b.penetration >= 1 ? 0.75f : 0.55f));
}

void UpdateBullet(Bullet& b) {
    b.life--;
    if (RandomNumber() % 2 == 1) AddNoise(b.x, b.y, b.z, 2.0f, NoiseEveryone);
    const Vector3 d = StepVector(b);
    const Vector3 start{b.x, b.y, b.z};
    const int clear = !SegmentBlocked(start, {b.x + b.steps * d.x, b.y + b.steps * d.y, b.z + b.steps * d.z});
    int wallHit = 0;
    for (int k = 0; k < b.steps; k++) {
        b.x += d.x;
        b.y += d.y;
        b.z += d.z;
        // Spent in a human: its frame ends there. Looking back for a thin wall
        // from where it stopped could find one it crossed a frame earlier.
        if (HitHumans(b, d)) return;
        HitObjects(b, d);
        if (!clear && PointInBlocks(b.x, b.y, b.z)) {
            if (HitWall(b, d)) return;
            wallHit = 1;
        }
        NearMiss(b);
    }
    if (!clear && !wallHit) CrossThinWall(b, d);
}

}  // namespace

int CreateBullet(float x, float y, float z, float yaw, float pitch, int steps, int life, int power, int penetration,
                 int team) {
    for (int i = 0; i < BulletCount; i++) {
        Bullet& b = bullets[i];
        if (b.life != 0) continue;
        b = Bullet{x, y, z, yaw, pitch, static_cast<int8_t>(steps), static_cast<uint8_t>(life),
                   static_cast<uint8_t>(power), static_cast<int8_t>(penetration), -1, static_cast<uint8_t>(team),
                   NotPlayers};
        return i;
    }
    return -1;
}

void UpdateBullets() {
    for (Bullet& b : bullets)
        if (b.life != 0) UpdateBullet(b);
}

void ClearBullets() { std::memset(bullets, 0, sizeof bullets); }

void ResetResultCounters() {
    roundsFired = 0;
    hitsOnTarget = 0;
    pelletHits = 0;
    kills = 0;
    headShots = 0;
    pelletHeadShots = 0;
}
