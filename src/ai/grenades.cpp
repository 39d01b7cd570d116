// Grenades: flight under gravity and drag, bounces off block faces, and the
// blast that wounds and shoves humans and breaks map objects within 7.5 units.
#include "ai/grenades.h"

#include <cmath>
#include <cstring>

#include "actors/bullets.h"
#include "actors/humans.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/random.h"
#include "world/collision.h"
#include "world/items.h"
#include "world/play_sound.h"

// An entry is free while active is 0. CreateGrenade takes the first free entry, UpdateGrenades
// advances every active one each frame, and ClearGrenades zeroes the whole table.
Grenade grenades[GrenadeCount];

namespace {

constexpr float Pi = 3.141592f;
constexpr float Degree = 0.017453289f;
// Humans and objects are only reached when strictly nearer than this. Damage and shove scale with
// BlastRadius minus the distance, so both fall to 0 at the edge.
constexpr float BlastRadius = 7.5f;

float Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// A glancing hit keeps 0.7 of the speed, a head-on one 0.3.
void Bounce(Grenade& g, Vector3 old, int face) {
    Vector3 v{g.velX, g.velY, g.velZ};
    // The impact sound plays only above a speed of 0.4 per frame, so a slow roll against a face
    // stays silent.
    if (std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) > 0.4f) PlaySoundAt(g.x, g.y, g.z, 11, 85);
    // Going back to the position before the step keeps the grenade out of the block it would have
    // entered.
    g.x = old.x;
    g.y = old.y;
    g.z = old.z;
    const Vector3 normal{faceNormals[face][0], faceNormals[face][1], faceNormals[face][2]};
    Vector3 direction = v;
    Normalize(&direction);
    const float theta = AngleBetween(normal, direction);
    // theta is the angle between the face normal and the motion, and 0.6366199 is 2/pi, so the
    // bracket runs from 0 at a graze (theta = pi/2, k = 0.7) to 1 head-on (theta = pi, k = 0.7 -
    // 0.4 = 0.3).
    const float k = 0.7f - (theta - Pi / 2) * 0.6366199f * 0.4f;
    // A half turn about the normal, negated: mirrored in the face's plane.
    RotateAroundAxis(&v, normal, Pi);
    g.velX = -k * v.x;
    g.velY = -k * v.y;
    g.velZ = -k * v.z;
}

// The random spans (r(n) - n / 2) of the three slow smoke clouds of a blast.
struct SmokeJitter {
    int across, up;  // position offset, hundredths
    int size;        // tenths
    int driftAcross, driftUp;  // velocity, hundredths
};
const SmokeJitter tightSmoke{7, 5, 11, 5, 3};
const SmokeJitter wideSmoke{13, 11, 21, 7, 5};

// One draw per call, giving an offset centred on 0. For example, span 11 gives -5..5 and span 7
// gives -3..3.
int Jitter(int span) { return RandomNumber() % span - span / 2; }

// Draws in the order of the record: position, rotation, size, velocity x, y, z.
void BlastSmoke(Vector3 p, const SmokeJitter& j, int alpha, float spin, float growth, int life) {
    Particle s{.alpha = static_cast<uint8_t>(alpha), .rotationSpeed = spin, .growth = growth, .alphaStep = -1,
               .life = static_cast<uint8_t>(life), .texture = SmokeTexture};
    s.x = p.x + Jitter(j.across) * 0.01f;
    s.y = p.y + Jitter(j.up) * 0.01f;
    s.z = p.z + Jitter(j.across) * 0.01f;
    s.rotation = RandomTurn();
    // With tightSmoke's size span of 11, the half size lands between 2.5 and 3.5.
    s.halfSize = 3.0f + Jitter(j.size) * 0.1f;
    s.velX = Jitter(j.driftAcross) * 0.01f;
    // The extra 0.01 biases every cloud upward on top of its random drift.
    s.velY = Jitter(j.driftUp) * 0.01f + 0.01f;
    s.velZ = Jitter(j.driftAcross) * 0.01f;
    AddParticle(s);
}

// Adds up to six particles, since a full table drops the rest: a two-frame flash, a dark smoke,
// three slow clouds and a fast-growing puff. The puff's alpha of 60 with a step of -10 ends it
// after six updates.
void BlastParticles(Vector3 p) {
    AddParticle({.x = p.x, .y = p.y, .z = p.z, .rotation = RandomTurn(), .halfSize = 2.0f, .alpha = 160, .life = 2,
                 .texture = FlashTexture});
    AddParticle({.x = p.x, .y = p.y, .z = p.z, .rotation = RandomTurn(), .halfSize = 1.8f, .darkness = 220,
                 .alpha = 150, .velY = 0.01f, .growth = 0.01f, .alphaStep = -3, .life = 50, .texture = SmokeTexture});
    BlastSmoke(p, tightSmoke, 120, 0.0f, 0.015f, 120);
    BlastSmoke(p, wideSmoke, 100, Degree, 0.01f, 100);
    BlastSmoke(p, wideSmoke, 100, -Degree, 0.01f, 100);
    AddParticle({.x = p.x, .y = p.y, .z = p.z, .rotation = RandomTurn(), .halfSize = 3.0f, .alpha = 60, .growth = 0.5f,
                 .alphaStep = -10, .life = ParticleEndless, .texture = SmokeTexture});
}

void WoundPuff(Vector3 at) {
    if (gameConfig.bloodEffects) {
        AddParticle({.x = at.x, .y = at.y, .z = at.z, .rotation = RandomTurn(), .halfSize = 0.2f, .alpha = 240,
                     .growth = 0.08f, .alphaStep = -20, .life = ParticleEndless, .texture = BloodTexture});
    } else {
        AddParticle({.x = at.x, .y = at.y, .z = at.z, .rotation = RandomTurn(), .halfSize = 0.4f, .alpha = 120,
                     .growth = 0.03f, .alphaStep = -10, .life = ParticleEndless, .texture = SmokeTexture});
    }
}

// One body point in sight of the blast: damage, a puff, a shove away, and the
// direction toward the blast for the AI to turn to.
void BlastBodyPoint(Human& h, Vector3 p, Vector3 point, float damage, float shove) {
    const float d = Distance(p, point);
    if (d >= BlastRadius || SegmentBlocked(p, point)) return;
    h.hitPoints = static_cast<int16_t>(h.hitPoints + static_cast<int>((BlastRadius - d) * damage));
    WoundPuff(point);
    Vector3 u{p.x - point.x, p.y - point.y, p.z - point.z};
    Normalize(&u);
    const float g = (BlastRadius - d) * shove;
    h.velX -= g * u.x;
    h.velY -= g * u.y;
    h.velZ -= g * u.z;
    float toward = Atan2Safe(p.x - h.posX, p.z - h.posZ);
    WrapAngle(&toward);
    const int degrees = static_cast<int>(toward * 57.2957916f);
    // A heading of -180 degrees or less is stored as 180, so the stored value is never below -179.
    h.hitDirection = static_cast<int16_t>(degrees <= -180 ? 180 : degrees);
}

// The feet point and the head point are each tested on their own, so a human with one point behind
// cover takes only that point's share. Dying humans are still hit. A kill is counted only for the
// player's grenade, and only when this blast took hitPoints from above 0 to 0 or below, so an
// already-downed human is not counted again.
void BlastHumans(const Grenade& g, Vector3 p) {
    for (Human& h : humans) {
        if (h.state == Free || h.state == Dead) continue;
        const int before = h.hitPoints;
        BlastBodyPoint(h, p, {h.posX, h.posY + 0.2f, h.posZ}, -11.333334f, 0.021333333f);
        BlastBodyPoint(h, p, {h.posX, h.posY + 1.8f, h.posZ}, -14.000001f, 0.016f);
        if (g.thrownByPlayer == 1 && before > 0 && h.hitPoints <= 0) kills++;
    }
}

void BlastObjects(Vector3 p) {
    for (MapObject& o : mapObjects) {
        // The kind check keeps objectKinds[o.kind] inside its table.
        if (o.durability <= 0 || o.kind < 0 || o.kind >= ObjectKindCount) continue;
        const Vector3 at{o.x, o.y, o.z};
        const float d = Distance(p, at);
        if (d >= BlastRadius || SegmentBlocked(p, at)) continue;
        AddParticle({.x = at.x, .y = at.y, .z = at.z, .rotation = RandomTurn(), .halfSize = 0.25f, .darkness = 10,
                     .alpha = 180, .velY = 0.01f, .growth = 0.04f, .alphaStep = -12, .life = ParticleEndless,
                     .texture = SmokeTexture});
        PlaySoundAt(o.x, o.y, o.z, objectKinds[o.kind].hitSound, 92);
        const int durability = o.durability + static_cast<int>((BlastRadius - d) * -13.333334f);
        // For example, durability 30 at distance 4.5 drops by int(3 * 13.333334) = 40 to -10. Any
        // result of 0 or below is stored as -25.
        o.durability = static_cast<int8_t>(durability <= 0 ? -25 : durability);
    }
}

// The blast particles are added before the wound puffs, so a nearly full table gives them the
// entries first. The noise of radius 8 is heard by every team.
void Explode(const Grenade& g) {
    const Vector3 p{g.x, g.y, g.z};
    BlastParticles(p);
    BlastHumans(g, p);
    BlastObjects(p);
    PlaySoundAt(p.x, p.y, p.z, 7, 100);
    AddNoise(p.x, p.y, p.z, 8.0f, NoiseEveryone);
}

void UpdateGrenade(Grenade& g) {
    const Vector3 old{g.x, g.y, g.z};
    g.x += g.velX;
    g.y += g.velY;
    g.z += g.velZ;
    const int face = SegmentFirstHit(old, {g.x, g.y, g.z}, nullptr);
    // Only a result in 0..MaxBlockFaces-1 is used, since it indexes faceNormals.
    if (face >= 0 && face < MaxBlockFaces) Bounce(g, old, face);
    g.velY -= 0.017f;
    g.velX *= 0.98f;
    g.velY *= 0.98f;
    g.velZ *= 0.98f;
    g.fuse--;
    // At or below 0, so that a fuse given as 0 or less cannot wrap around.
    if (g.fuse > 0) return;
    Explode(g);
    // The blast uses the grenade's last position. Clearing active afterwards frees the entry for
    // the next CreateGrenade.
    g.active = 0;
}

}  // namespace

// At yaw 0 the throw goes along +z: velZ = speed * cos(pitch), with velY from sin(pitch). fuse is
// stored as int8_t, so values outside -128..127 wrap. An active of 0 fills the entry but leaves it
// free. thrownByPlayer is always reset here, so a caller that wants kills counted sets it
// afterwards.
int CreateGrenade(float x, float y, float z, float yaw, float pitch, float speed, int fuse, int active) {
    for (int i = 0; i < GrenadeCount; i++) {
        Grenade& g = grenades[i];
        if (g.active != 0) continue;
        g.x = x;
        g.y = y;
        g.z = z;
        g.heading = yaw + Pi;
        g.velX = std::sin(yaw) * speed * std::cos(pitch);
        g.velZ = std::cos(yaw) * speed * std::cos(pitch);
        g.velY = std::sin(pitch) * speed;
        g.fuse = static_cast<int8_t>(fuse);
        g.active = static_cast<uint8_t>(active);
        g.thrownByPlayer = 0;
        return i;
    }
    return -1;
}

void UpdateGrenades() {
    for (Grenade& g : grenades)
        if (g.active != 0) UpdateGrenade(g);
}

void ClearGrenades() { std::memset(grenades, 0, sizeof grenades); }
