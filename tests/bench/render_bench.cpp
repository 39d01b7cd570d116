// A worst-case picture on the device: 160 blocks (960 faces in ten lists), 96
// humans (four meshes each), 120 bullets and 220 particle squares, presented.
// Run from a game folder (the meshes of ./data/model are drawn; without them a
// corpus mesh of similar size), under Xvfb or SDL_VIDEODRIVER=offscreen:
//   cd build/game && ../tests/torvane_bench --benchmark_filter=Render
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/platform.h"
#include "render/device.h"
#include "render/draw2d.h"
#include "render/graphics.h"
#include "render/scene.h"

namespace {

constexpr int FacesPerList = 96;

int blockLists[10];
int32_t faceCounts[10];

void BuildBlocks() {
    for (int t = 0; t < 10; t++) {
        blockLists[t] = CreateVertexBuffer(FacesPerList * 6 * 24);
        faceCounts[t] = FacesPerList;
        auto* v = static_cast<BlockVertex*>(LockVertexBuffer(blockLists[t]));
        for (int f = 0; f < FacesPerList; f++) {
            float x = float((f % 12) * 40 - 240), y = float(t * 20 - 100), z = float(100 + (f / 12) * 40);
            BlockVertex c[4] = {{x, y + 30, z, 0xFFE9E9E9, 0, 0}, {x + 30, y + 30, z, 0xFFE9E9E9, 1, 0},
                                {x + 30, y, z, 0xFFE9E9E9, 1, 1}, {x, y, z, 0xFFE9E9E9, 0, 1}};
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int i = 0; i < 6; i++) v[f * 6 + i] = c[order[i]];
        }
        UnlockVertexBuffer(blockLists[t]);
    }
}

void DrawParticles() {
    for (int i = 0; i < 220; i++) {
        Matrix world;
        MatrixTranslation(&world, float(i % 20) * 0.5f - 5.0f, float(i / 20) * 0.5f - 2.0f, 8.0f);
        DeviceSetWorld(&world);
        BlockVertex square[4] = {{-0.3f, 0.3f, 0, 0x80FFFFFF, 0, 0}, {0.3f, 0.3f, 0, 0x80FFFFFF, 1, 0},
                                 {0.3f, -0.3f, 0, 0x80FFFFFF, 1, 1}, {-0.3f, -0.3f, 0, 0x80FFFFFF, 0, 1}};
        DeviceDraw3D(TriangleFan, square, 4);
    }
}

// Torso, legs, arms and weapon of a human.
const char* const humanParts[4] = {"./data/model/up0.x", "./data/model/leg.x", "./data/model/arm01.x",
                                   "./data/model/weapon/mp5.x"};

void LoadMeshes() {
    for (int part = 0; part < 4; part++) LoadMesh(humanParts[part], part);
    LoadMesh("./mods/vesk/bullet.x", 4);
    if (MeshLoaded(0)) return;
    std::string source = __FILE__;  // the shared corpus sits beside the repository
    const std::string tiger = source.substr(0, source.rfind("/tests/")) + "/../shared/corpus/x/dxsdk_tiger.x";
    for (int slot = 0; slot < 5; slot++) LoadMesh(tiger.c_str(), slot);
}

// parts: 1 blocks, 2 humans, 4 bullets, 8 particles.
void Frame(int parts) {
    DeviceClear(1, 0xFF0F0F0F);
    DeviceSetFog(1);
    if (parts & 1) DrawBlockLists(blockLists, faceCounts, 10);
    for (int h = 0; h < ((parts & 2) ? 96 : 0); h++) {
        float x = float(h % 12) - 6.0f, z = 6.0f + float(h / 12);
        for (int part = 0; part < 4; part++) DrawMeshKeepTexture(x, -1.0f, z, 0, 3.14f, 0, 0.9f, part);
    }
    for (int b = 0; b < ((parts & 4) ? 120 : 0); b++) DrawMeshKeepTexture(float(b % 12) - 6.0f, 0.5f, 4.0f + float(b / 12), 0, 0, 0, 0.1f, 4);
    if (parts & 8) DrawParticles();
    DeviceSetFog(0);
    FillRect(0, 440, 640, 480, 0, 0, 0, 255);
    DevicePresent();
}

void RenderWorstCase(benchmark::State& state) {
    if (!PlatformStart(BackendWindow) || !CreatePlatformWindow("Torvane", 640, 480, 0) || !CreateGraphics()) {
        state.SkipWithError("no display");
        return;
    }
    LoadMeshes();
    BuildBlocks();
    Matrix projection, view;
    MatrixPerspectiveFovLH(&projection, 65.0f * 0.017453289f, 1.3333334f, 0.1f, 80.0f);
    DeviceSetProjection(&projection);
    MatrixIdentity(&view);
    DeviceSetView(&view);
    for (auto _ : state) Frame(int(state.range(0)));
    ReleaseGraphics();
    PlatformStop();
}

}  // namespace

BENCHMARK(RenderWorstCase)->Unit(benchmark::kMillisecond)->Arg(15)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8);
