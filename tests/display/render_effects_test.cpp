// Bullets, grenades, wall marks and particles on a real OpenGL context. The
// batched marks and particles must give the picture that one draw per square
// gives, up to the rounding of where a square is placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "actors/bullets.h"
#include "actors/camera.h"
#include "actors/humans.h"
#include "actors/weapons.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/random.h"
#include "platform/platform.h"
#include "render/device.h"
#include "render/draw2d.h"
#include "render/graphics.h"
#include "render/block_lists.h"
#include "render/scene.h"
#include "render_display_support.h"
#include "screens/screens.h"
#include "world/blocks.h"
#include "world/mission_settings.h"
#include "world/items.h"
#include "screens/setup.h"

namespace {

using rendertest::LoadSquare;
using rendertest::Pixel;
using rendertest::picture;

constexpr uint32_t Clear = 0x0F0F0Fu;
constexpr float Turn = 3.141592f;

// A 16 x 16 texture: a disc of the colour given on black.
void LoadDisc(int slot, uint32_t rgb) {
    std::string path = rendertest::WriteBmp("disc" + std::to_string(slot) + ".bmp", 16, [&](int x, int y) {
        return (x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f) < 49.0f ? rgb : 0u;
    });
    LoadTexture(slot, path.c_str(), 1);
}

std::vector<uint8_t> Picture() {
    EXPECT_TRUE(DeviceReadPicture(picture));
    return std::vector<uint8_t>(picture, picture + sizeof picture);
}

// The playing frame's set-up without its world, then the drawer given.
template <typename Draw>
std::vector<uint8_t> DrawnBy(Draw draw) {
    DeviceClear(1, ArgbColour(255, 15, 15, 15));
    DeviceSetFog(1);
    DeviceSetFogColour(15, 15, 15);
    Matrix projection;
    MatrixPerspectiveFovLH(&projection, 65.0f * 0.017453289f, 1.3333334f, 0.1f, 80.0f);
    DeviceSetProjection(&projection);
    SetViewTransform();
    DeviceSetView(&viewMatrix);
    draw();
    DevicePresent();
    return Picture();
}

// The reference: one fan and one world matrix per square.
void DrawSquare(const Matrix& world, const float corners[4][3], uint32_t colour) {
    static const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    BlockVertex fan[4];
    for (int k = 0; k < 4; k++) fan[k] = BlockVertex{corners[k][0], corners[k][1], corners[k][2], colour, u[k], v[k]};
    DeviceSetWorld(&world);
    DeviceDraw3D(TriangleFan, fan, 4);
}

void MarksOneByOne() {
    DeviceSetAlphaTest(1);
    for (const WallMark& m : wallMarks) {
        if (m.life == 0) continue;
        Matrix world;
        MatrixTranslation(&world, m.x, m.y, m.z);
        const float s = m.halfSize;
        const float c[4][3] = {{m.edgeU.x * s, m.edgeU.y * s, m.edgeU.z * s},
                               {m.edgeV.x * s, m.edgeV.y * s, m.edgeV.z * s},
                               {-m.edgeU.x * s, -m.edgeU.y * s, -m.edgeU.z * s},
                               {-m.edgeV.x * s, -m.edgeV.y * s, -m.edgeV.z * s}};
        SetTexture(m.texture);
        DrawSquare(world, c, ArgbColour(m.alpha, 255, 255, 255));
    }
    DeviceSetAlphaTest(0);
}

// byTexture: every texture's squares together, the wrong way to batch.
void ParticlesOneByOne(int byTexture) {
    SortParticles();
    if (byTexture) {
        std::stable_sort(particleOrder, std::find(particleOrder, particleOrder + ParticleCount, -1),
                         [](int a, int b) { return particles[a].texture < particles[b].texture; });
    }
    Matrix pitch, yaw, base;
    MatrixRotationX(&pitch, cameraPitch + Turn);
    MatrixRotationY(&yaw, cameraYaw + Turn);
    MatrixMultiply(&base, &pitch, &yaw);
    int texture = -1;
    for (int n = 0; n < ParticleCount && particleOrder[n] >= 0; n++) {
        const Particle& p = particles[particleOrder[n]];
        Matrix roll, at, world;
        MatrixRotationZ(&roll, p.rotation - cameraRoll + Turn);
        MatrixTranslation(&at, p.x, p.y, p.z);
        MatrixMultiply(&world, &roll, &base);
        MatrixMultiply(&world, &world, &at);
        const float s = p.halfSize;
        const float c[4][3] = {{-s, s, 0}, {s, s, 0}, {s, -s, 0}, {-s, -s, 0}};
        if (p.texture != texture) SetTexture(p.texture);
        texture = p.texture;
        const int grey = 255 - p.darkness;
        DrawSquare(world, c, ArgbColour(p.alpha, grey, grey, grey));
    }
}

struct Difference {
    int covered;    // pixels the reference drew on
    int differing;  // pixels not exactly alike
    int largest;    // largest step of a channel
};

Difference Compare(const std::vector<uint8_t>& seen, const std::vector<uint8_t>& reference) {
    Difference d{0, 0, 0};
    for (size_t i = 0; i < seen.size(); i += 3) {
        int step = 0;
        for (size_t c = i; c < i + 3; c++) step = std::max(step, std::abs(int(seen[c]) - int(reference[c])));
        d.covered += reference[i] != 15 || reference[i + 1] != 15 || reference[i + 2] != 15;
        d.differing += step != 0;
        d.largest = std::max(d.largest, step);
    }
    return d;
}

class RenderEffects : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ready = rendertest::StartDisplay(false);
    }
    static void TearDownTestSuite() { rendertest::StopDisplay(); }
    void SetUp() override {
        if (!ready) GTEST_SKIP() << "no display or no OpenGL 3.3";
        ReleaseMeshes();
        ClearHumans();
        ClearWeaponItems();
        ClearMapObjects();
        ClearBullets();
        ClearGrenades();
        ClearParticles();
        ClearWallMarks();
        for (int t = 0; t < BlockTextureCount; t++) blockVertexLists[t] = -1;
        playerIndex = -1;
        cameraX = cameraY = cameraZ = cameraYaw = cameraPitch = cameraRoll = 0.0f;
        screenVars.screenState = Playing;
        missionSettings.skyIndex = 0;
        gameConfig.bloodEffects = 1;
        LoadDisc(SmokeTexture, 0x808080u);
        LoadDisc(FlashTexture, 0xFFE060u);
        LoadDisc(BloodTexture, 0xC01010u);
        LoadDisc(ShellTexture, 0xC0A030u);
    }
    static inline int ready = 0;
};

TEST_F(RenderEffects, BatchedSquaresGiveThePictureOfOneDrawEach) {
    // A turned and tilted camera; marks on a floor and a wall, and particles of
    // every texture crowded in front, overlapping, some behind the camera.
    cameraX = 0.3f;
    cameraY = 1.7f;
    cameraYaw = 0.4f;
    cameraPitch = -0.25f;
    cameraRoll = 0.05f;
    SeedRandom(17);
    for (int i = 0; i < WallMarkCount; i++) {
        const Vector3 n = i % 2 ? Vector3{0, 1, 0} : Vector3{-0.6f, 0, -0.8f};
        const Vector3 at = i % 2 ? Vector3{1.0f + i * 0.2f, 0.0f, 4.0f + i * 0.1f} : Vector3{2.0f + i * 0.1f, 1.0f, 6.0f};
        AddWallMark(at, nullptr, n, float(i), 0.3f + i * 0.02f, 0.0f, 40 + i * 18, -1, BloodTexture, -1, 100);
    }
    for (int i = 0; i < ParticleCount; i++) {
        Particle p{};
        p.x = (RandomNumber() % 400 - 100) * 0.01f;
        p.y = (RandomNumber() % 300) * 0.01f;
        p.z = (RandomNumber() % 800 - 50) * 0.01f;
        p.rotation = (RandomNumber() % 360) * 0.017453289f;
        p.halfSize = 0.05f + (RandomNumber() % 60) * 0.01f;
        p.darkness = static_cast<uint8_t>(RandomNumber() % 256);
        p.alpha = static_cast<uint8_t>(RandomNumber() % 256);
        p.texture = static_cast<uint8_t>(SmokeTexture + (i / 3) % 4);  // runs of three
        p.life = 10;
        AddParticle(p);
    }
    const std::vector<uint8_t> batched = DrawnBy([] {
        DrawMarks();
        DrawParticles();
    });
    const std::vector<uint8_t> reference = DrawnBy([] {
        MarksOneByOne();
        ParticlesOneByOne(0);
    });
    const Difference d = Compare(batched, reference);
    EXPECT_GT(d.covered, 20000) << "the squares cover much of the picture";
    // Placing a square on the CPU rounds apart from placing it by its own
    // matrix: a few texels and fog levels land one step off, no more.
    EXPECT_LE(d.largest, 4);
    EXPECT_LE(d.differing, d.covered / 1000);
    // Whereas drawing the textures one after the other, out of depth order,
    // changes the picture in earnest.
    const std::vector<uint8_t> grouped = DrawnBy([] { ParticlesOneByOne(1); });
    EXPECT_GT(Compare(grouped, reference).differing, 5000);
}

TEST_F(RenderEffects, MarksShowOnlyWithBloodEffectsAndAlphaAboveOne) {
    // A mark on the floor 4 ahead, seen from 1.7 up looking down a little.
    cameraY = 1.7f;
    cameraPitch = -0.4f;
    AddWallMark({0, 0.01f, 4}, nullptr, {0, 1, 0}, 0, 0.6f, 0.0f, 255, -1, BloodTexture, -1, 100);
    RenderFrame();
    Picture();
    const uint32_t centre = Pixel(320, 240);
    EXPECT_GT((centre >> 16) & 255, 100u) << std::hex << centre;
    gameConfig.bloodEffects = 0;
    RenderFrame();
    Picture();
    EXPECT_EQ(Pixel(320, 240), Clear);
    gameConfig.bloodEffects = 1;
    wallMarks[0].alpha = 1;  // the alpha test leaves it out
    RenderFrame();
    Picture();
    EXPECT_EQ(Pixel(320, 240), Clear);
}

TEST_F(RenderEffects, ParticlesFaceTheCameraAndHideBehindIt) {
    cameraYaw = 1.0f;
    cameraPitch = 0.3f;
    const float c = std::cos(0.3f);
    AddParticle({.x = 4 * std::sin(1.0f) * c, .y = 4 * std::sin(0.3f), .z = 4 * std::cos(1.0f) * c, .halfSize = 0.5f,
                 .alpha = 255, .life = 5, .texture = FlashTexture});
    AddParticle({.x = -4 * std::sin(1.0f), .z = -4 * std::cos(1.0f), .halfSize = 3.0f, .alpha = 255, .life = 5,
                 .texture = BloodTexture});
    RenderFrame();
    Picture();
    const uint32_t centre = Pixel(320, 240);
    EXPECT_GT((centre >> 8) & 255, 150u) << std::hex << centre << ": the flash, facing the camera";
    EXPECT_EQ(Pixel(100, 100), Clear) << "the one behind is not drawn";
}

TEST_F(RenderEffects, BulletsAndGrenadesAreTheirModels) {
    LoadSquare(12, 10.0f);  // the bullet mesh, drawn at scale 0.1
    LoadDisc(18, 0x20C020u);
    LoadSquare(weaponSpecs[WeaponGrenade].modelMesh, 1.0f);
    LoadDisc(weaponSpecs[WeaponGrenade].modelTexture, 0x2020C0u);
    CreateBullet(-1.0f, 0, 5, 0, 0, 4, BulletLife, 2, 0, 1);
    CreateGrenade(1.0f, 0, 5, 0, 0, 0, 100, 1);
    RenderFrame();
    Picture();
    // 1 unit aside at depth 5: 320 -+ 75 pixels.
    const uint32_t bullet = Pixel(320 - 75, 240), grenade = Pixel(320 + 75, 240);
    EXPECT_GT((bullet >> 8) & 255, 120u) << std::hex << bullet;
    EXPECT_GT(grenade & 255, 120u) << std::hex << grenade;
    ClearBullets();
    ClearGrenades();
    RenderFrame();
    Picture();
    EXPECT_EQ(Pixel(320 - 75, 240), Clear);
    EXPECT_EQ(Pixel(320 + 75, 240), Clear);
}

}  // namespace
