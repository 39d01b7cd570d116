// Particles, wall marks and noise events: first-free creation, the per-frame
// steps, and the particles' drawing order.
#include "ai/particles.h"

#include <cstring>

#include "actors/camera.h"
#include "base/random.h"

// A particle entry is free while life is 0.
Particle particles[ParticleCount];
int32_t particleOrder[ParticleCount];
WallMark wallMarks[WallMarkCount];
NoiseEvent noiseEvents[NoiseEventCount];

namespace {

constexpr float Degree = 0.017453289f;
constexpr float RightAngle = 1.570796f;

// Depth along the viewing direction; negative is behind the camera.
float CameraDepth(const Particle& p) {
    // The offset is turned by the negated camera angles into view space, where z is depth.
    Vector3 v{p.x - cameraX, p.y - cameraY, p.z - cameraZ};
    RotateYawPitchRoll(&v, -cameraYaw, -cameraPitch, -cameraRoll);
    return v.z;
}

// Index of the greatest depth, the lowest index among equals.
int Deepest(const float* depth) {
    int best = 0;
    for (int i = 1; i < ParticleCount; i++)
        if (depth[i] > depth[best]) best = i;
    return best;
}

}  // namespace

float RandomTurn() { return (RandomNumber() % 360) * Degree; }

void AddParticle(const Particle& p) {
    for (Particle& slot : particles) {
        if (slot.life != 0) continue;
        slot = p;
        return;
    }
}

void UpdateParticles() {
    for (Particle& p : particles) {
        if (p.life == 0) continue;
        // A particle whose alpha would run out ends in this update.
        if (p.alphaStep + p.alpha < 1) p.life = 1;
        p.x += p.velX;
        p.y += p.velY;
        p.z += p.velZ;
        p.rotation += p.rotationSpeed;
        p.velY += p.gravity;
        p.halfSize += p.growth;
        p.darkness = static_cast<uint8_t>(p.darkness + p.darknessStep);
        p.alpha = static_cast<uint8_t>(p.alpha + p.alphaStep);
        // The life of 1 set above also ends an endless particle here, since 1 is not
        // ParticleEndless. Darkness and alpha wrap through the uint8_t casts.
        if (p.life != ParticleEndless) p.life--;
    }
}

// A selection sort: each pass takes the deepest remaining entry and marks it -1. Free particles
// and those behind the camera start at -1 and are never written. A particle exactly at depth 0 is
// kept. The loop stops at the first negative maximum, because every remaining entry is then
// negative.
void SortParticles() {
    float depth[ParticleCount];
    for (int i = 0; i < ParticleCount; i++) depth[i] = particles[i].life == 0 ? -1.0f : CameraDepth(particles[i]);
    int written = 0;
    while (written < ParticleCount) {
        const int i = Deepest(depth);
        if (depth[i] < 0.0f) break;
        particleOrder[written++] = i;
        depth[i] = -1.0f;
    }
    if (written < ParticleCount) particleOrder[written] = -1;
}

// A floor normal (0, 1, 0) and a wall normal (1, 0, 0) both start edgeU at (0, 0, -1), while a
// wall normal (0, 0, 1) starts it at (1, 0, 0), before the turn by angle.
void AddWallMark(Vector3 position, const Vector3* drift, Vector3 normal, float angle, float halfSize, float growth,
                 int alpha, int alphaStep, int texture, int life, int fadeDelay) {
    for (WallMark& m : wallMarks) {
        if (m.life != 0) continue;
        m.x = position.x;
        m.y = position.y;
        m.z = position.z;
        const Vector3 still{0.0f, 0.0f, 0.0f};
        const Vector3 d = drift ? *drift : still;
        m.velX = d.x;
        m.velY = d.y;
        m.velZ = d.z;
        // Floors and ceilings start along z, every other face horizontally.
        if (normal.x == 0.0f && normal.z == 0.0f) m.edgeU = {0.0f, 0.0f, -normal.y};
        else m.edgeU = {normal.z, 0.0f, -normal.x};
        Normalize(&m.edgeU);
        RotateAroundAxis(&m.edgeU, normal, angle);
        m.edgeV = m.edgeU;
        RotateAroundAxis(&m.edgeV, normal, RightAngle);
        m.halfSize = halfSize;
        m.growth = growth;
        m.alpha = static_cast<uint8_t>(alpha);
        m.alphaStep = static_cast<int8_t>(alphaStep);
        m.texture = static_cast<uint8_t>(texture);
        m.life = static_cast<int16_t>(life);
        m.fadeDelay = static_cast<int16_t>(fadeDelay);
        return;
    }
}

// Life counts down and drift applies even during fadeDelay; only growth and fading wait for it. A
// mark whose alpha would drop below 1 is freed at once, without that last step. WallMarkEndless is
// never counted down.
void UpdateWallMarks() {
    for (WallMark& m : wallMarks) {
        if (m.life == 0) continue;
        if (m.life != WallMarkEndless) m.life--;
        m.x += m.velX;
        m.y += m.velY;
        m.z += m.velZ;
        if (m.fadeDelay >= 1) {
            m.fadeDelay--;
            continue;
        }
        m.halfSize += m.growth;
        if (m.alpha + m.alphaStep < 1) m.life = 0;
        else m.alpha = static_cast<uint8_t>(m.alpha + m.alphaStep);
    }
}

// An entry is free while source is 0, so a source of 0 leaves the entry free. A full table drops
// the noise.
void AddNoise(float x, float y, float z, float radius, int source) {
    for (NoiseEvent& n : noiseEvents) {
        if (n.source != 0) continue;
        n.x = x;
        n.y = y;
        n.z = z;
        n.radius = radius;
        n.source = static_cast<uint8_t>(source);
        return;
    }
}

void ClearParticles() {
    // Uses the default member initializers. The other two tables are zeroed bytewise, which also
    // makes every entry free.
    for (Particle& p : particles) p = Particle{};
}
void ClearWallMarks() { std::memset(wallMarks, 0, sizeof wallMarks); }
void ClearNoiseEvents() { std::memset(noiseEvents, 0, sizeof noiseEvents); }

int UsedParticles() {
    int n = 0;
    for (const Particle& p : particles) n += p.life != 0;
    return n;
}

int UsedWallMarks() {
    int n = 0;
    for (const WallMark& m : wallMarks) n += m.life != 0;
    return n;
}

int UsedNoiseEvents() {
    int n = 0;
    for (const NoiseEvent& e : noiseEvents) n += e.source != 0;
    return n;
}
