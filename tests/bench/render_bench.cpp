// A worst-case picture on the device, textured as the game textures it: 160
// blocks (960 faces in ten lists, block textures with 4 mip levels), 96 humans
// (skin with 2 mip levels; torso, legs, arms and a weapon with its own
// texture), 120 bullets and 220 smoke squares, presented.
// Run from a game folder (the meshes and pictures of ./data are drawn; without
// them a corpus mesh of similar size, untextured), under Xvfb or
// SDL_VIDEODRIVER=offscreen:
//   cd build/game && ../tests/torvane_bench --benchmark_filter=Render
// "Time" is the wall time of a frame; "CPU" is the CPU time of every thread of
// the process (the software rasterizer's threads included).
//
// RenderScreenLayer: a cleared, presented frame with nothing (0), the playing
// screen's full HUD (1: panels, numbers, crosshair, turning weapon, a screen
// message and a mission message) or the mission list (2: eight rows, arrows,
// toggle, thumb, pointer, title, a message) drawn over it; the difference to 0
// is what the layer costs a frame:
//   cd build/game && ../tests/torvane_bench --benchmark_filter=ScreenLayer
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "base/program.h"
#include "base/screen.h"
#include "platform/platform.h"
#include "render/device.h"
#include "render/draw2d.h"
#include "render/graphics.h"
#include "render/hud.h"
#include "render/scene.h"
#include "screens/missions.h"
#include "screens/screen_layer.h"
#include "world/points.h"

namespace {

constexpr int FacesPerList = 96;
constexpr int SkinSlot = 20;
constexpr int WeaponTextureSlot = 16;
constexpr int BulletTextureSlot = 18;
constexpr int SmokeTextureSlot = 12;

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

void LoadTextures() {
    const char* const blockPictures[10] = {
        "./data/map0/brick.bmp",  "./data/map0/concrete.bmp", "./data/map0/dirt.bmp",
        "./data/map0/grass.bmp",  "./data/map0/gravel.bmp",   "./data/map0/hazard.bmp",
        "./data/map0/metal_plate.bmp", "./data/map0/plaster.bmp", "./data/map0/wood_crate.bmp",
        "./data/map0/wood_planks.bmp"};
    for (int t = 0; t < 10; t++) LoadTexture(t, blockPictures[t], 4);
    LoadTexture(SkinSlot, "./data/model/soldier_green.bmp", 2);
}

void DrawSmoke() {
    SetTexture(SmokeTextureSlot);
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

void DrawCrowd() {
    for (int h = 0; h < 96; h++) {
        float x = float(h % 12) - 6.0f, z = 6.0f + float(h / 12);
        SetTexture(SkinSlot);
        for (int part = 0; part < 3; part++) DrawMeshKeepTexture(x, -1.0f, z, 0, 3.14f, 0, 0.9f, part);
        DrawMesh(x + 0.1f, 0.4f, z - 0.3f, 0, 3.14f, 0, 0.75f, WeaponTextureSlot, 3);
    }
}

void DrawBulletRows() {
    SetTexture(BulletTextureSlot);
    for (int b = 0; b < 120; b++) DrawMeshKeepTexture(float(b % 12) - 6.0f, 0.5f, 4.0f + float(b / 12), 0, 0, 0, 0.1f, 4);
}

// parts: 1 blocks, 2 humans, 4 bullets, 8 particles.
void Frame(int parts) {
    DeviceClear(1, 0xFF0F0F0F);
    DeviceSetFog(1);
    if (parts & 1) DrawBlockLists(blockLists, faceCounts, 10);
    if (parts & 2) DrawCrowd();
    if (parts & 4) DrawBulletRows();
    if (parts & 8) DrawSmoke();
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
    LoadTextures();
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

// The player with an MP5 in hand and a pistol in the other slot, and a
// message of each kind showing.
void SetUpPlayingLayer() {
    const int pistol = 3, mp5 = 1;
    LoadMesh("./data/model/weapon/mp5.x", weaponSpecs[mp5].modelMesh);
    LoadMesh("./data/model/weapon/m92f.x", weaponSpecs[pistol].modelMesh);
    ClearHumans();
    Human& p = humans[0];
    p.state = Active;
    p.hitPoints = 64;
    p.weaponId[0] = mp5;
    p.weaponId[1] = pistol;
    p.magazine[0] = 27;
    p.reserve[0] = 90;
    p.recoilSpread = 9;
    p.moveSpread = 8;
    p.hitDirection = -180;
    playerIndex = 0;
    firstPersonView = 1;
    hudMode = 0;
    screenVars.screenCounter = 256;
    std::snprintf(missionMessages[0], MissionMessageSize, "The convoy leaves the depot in two minutes.");
    currentMessage = 0;
    currentMessageTimer = 50;
}

void SetUpMissionList() {
    addOnCount = 1;
    std::snprintf(addOnNames[0], AddOnNameSize, "DEPOT (SAMPLE)");
    screenVars.addOnList = 0;
    screenVars.screenCounter = 12;
    screenVars.selectedMission = 14;
    screenVars.menuFade = 255;
    screenVars.thumbLength = 41;
    screenVars.thumbTop = 80;
    InjectCursor(300, 285);
}

void RenderScreenLayer(benchmark::State& state) {
    if (!PlatformStart(BackendWindow) || !CreatePlatformWindow("Torvane", 640, 480, 0) || !CreateGraphics()) {
        state.SkipWithError("no display");
        return;
    }
    CreateGameFont(0, 18);
    int layer = int(state.range(0));
    if (layer == 1) SetUpPlayingLayer();
    if (layer == 2) SetUpMissionList();
    screenVars.screenState = layer == 1 ? Playing : MissionSelect;
    ClearScreenMessages();
    QueueScreenMessage(68, 250, 28, 35, "objective complete", 255, 120, 0);
    screenMessages[0].timer = 60;
    for (auto _ : state) {
        DeviceClear(1, 0xFF0F0F0F);
        DeviceSetFog(0);
        if (layer) DrawScreenLayer();
        DevicePresent();
        frameCount++;
    }
    ReleaseGraphics();
    PlatformStop();
}

}  // namespace

BENCHMARK(RenderWorstCase)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Arg(15)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8);

BENCHMARK(RenderScreenLayer)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Arg(0)->Arg(1)->Arg(2);
