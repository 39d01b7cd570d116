// Bullets, grenades, wall marks and particles. Marks and particles are squares
// placed on the CPU and drawn in runs of one texture, one call a run: within a
// call the squares are drawn in order, so the picture is the one that a draw
// per square would give.
#include "actors/bullets.h"
#include "actors/camera.h"
#include "actors/weapons.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "render/device.h"
#include "render/draw2d.h"
#include "render/graphics.h"
#include "render/scene.h"

namespace {

constexpr float ModelTurn = 3.141592f;  // models face -z
constexpr float LyingOnItsSide = 1.570796f;
constexpr int BulletTexture = 18;
constexpr int BulletMesh = 12;
constexpr int SquareVertices = 6;  // two triangles

// Squares of one texture waiting to be drawn, in drawing order.
struct SquareRun {
    BlockVertex vertices[ParticleCount * SquareVertices];
    int count;
    int texture;
};

SquareRun run;

void FlushRun() {
    if (run.count == 0) return;
    SetTexture(run.texture);
    DeviceDraw3D(TriangleList, run.vertices, run.count);
    run.count = 0;
}

// Corners in fan order (each with its corner of the texture), as two triangles.
void AddSquare(int texture, const float corners[4][3], uint32_t colour) {
    if (texture != run.texture || run.count + SquareVertices > ParticleCount * SquareVertices) FlushRun();
    run.texture = texture;
    static const int fan[SquareVertices] = {0, 1, 2, 0, 2, 3};
    static const float u[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    static const float v[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    for (int k : fan) {
        run.vertices[run.count++] = BlockVertex{corners[k][0], corners[k][1], corners[k][2], colour, u[k], v[k]};
    }
}

void BeginRuns() {
    Matrix identity;
    MatrixIdentity(&identity);
    DeviceSetWorld(&identity);  // the squares are placed in world units already
    run.count = 0;
    run.texture = -1;
}

// The camera-facing turn shared by every particle of the frame.
void BillboardBase(Matrix* base) {
    Matrix pitch, yaw;
    MatrixRotationX(&pitch, cameraPitch + ModelTurn);
    MatrixRotationY(&yaw, cameraYaw + ModelTurn);
    MatrixMultiply(base, &pitch, &yaw);
}

void AddParticleSquare(const Particle& p, const Matrix& base) {
    Matrix world, roll, at;
    MatrixRotationZ(&roll, p.rotation - cameraRoll + ModelTurn);
    MatrixMultiply(&world, &roll, &base);
    MatrixTranslation(&at, p.x, p.y, p.z);
    MatrixMultiply(&world, &world, &at);
    const float s = p.halfSize;
    const float local[4][3] = {{-s, s, 0.0f}, {s, s, 0.0f}, {s, -s, 0.0f}, {-s, -s, 0.0f}};
    float corners[4][3];
    for (int k = 0; k < 4; k++) {
        float out[4];
        TransformPoint(&world, local[k], out);
        corners[k][0] = out[0];
        corners[k][1] = out[1];
        corners[k][2] = out[2];
    }
    const int grey = 255 - p.darkness;
    AddSquare(p.texture, corners, ArgbColour(p.alpha, grey, grey, grey));
}

void AddMarkSquare(const WallMark& m) {
    const float s = m.halfSize;
    const Vector3 a{m.edgeU.x * s, m.edgeU.y * s, m.edgeU.z * s};
    const Vector3 b{m.edgeV.x * s, m.edgeV.y * s, m.edgeV.z * s};
    const float corners[4][3] = {{m.x + a.x, m.y + a.y, m.z + a.z},
                                 {m.x + b.x, m.y + b.y, m.z + b.z},
                                 {m.x - a.x, m.y - a.y, m.z - a.z},
                                 {m.x - b.x, m.y - b.y, m.z - b.z}};
    AddSquare(m.texture, corners, ArgbColour(m.alpha, 255, 255, 255));
}

}  // namespace

void DrawBullets() {
    SetTexture(BulletTexture);
    for (const Bullet& b : bullets) {
        if (b.life == 0) continue;
        DrawMeshKeepTexture(b.x, b.y, b.z, b.pitch, b.yaw + ModelTurn, 0.0f, 0.1f, BulletMesh);
    }
}

void DrawGrenades() {
    const WeaponSpec& row = weaponSpecs[WeaponGrenade];
    for (const Grenade& g : grenades) {
        if (g.active == 0) continue;
        DrawMesh(g.x, g.y, g.z, 0.0f, g.heading, LyingOnItsSide, row.modelScale * 0.01f, row.modelTexture,
                 row.modelMesh);
    }
}

// With the alpha test, texels of alpha 0 or 1 leave both colour and depth
// alone; it is on for the marks only.
void DrawMarks() {
    DeviceSetAlphaTest(1);
    BeginRuns();
    for (const WallMark& m : wallMarks)
        if (m.life != 0) AddMarkSquare(m);
    FlushRun();
    DeviceSetAlphaTest(0);
}

// Farthest first, in the order SortParticles builds.
void DrawParticles() {
    SortParticles();
    Matrix base;
    BillboardBase(&base);
    BeginRuns();
    for (int n = 0; n < ParticleCount; n++) {
        const int i = particleOrder[n];
        if (i < 0 || i >= ParticleCount) break;
        AddParticleSquare(particles[i], base);
    }
    FlushRun();
}
