// The AI pass and the whole world update with 96 humans fighting on a full
// 160-block map: a floor and 159 boxes of mixed heights on a grid.
#include <benchmark/benchmark.h>

#include <cstring>

#include "actors/bullets.h"
#include "actors/humans.h"
#include "ai/ai.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "base/random.h"
#include "bench_blocks.h"
#include "world/blocks.h"
#include "world/collision.h"
#include "world/items.h"
#include "world/points.h"

namespace {

using benchworld::Box;
using benchworld::Uniform;

// 1 floor + a 13 x 13 grid of boxes minus 10 = 160 blocks, 110 by 110 units;
// two teams of 48 humans of AI level 5 (28 probes in Alert) in the open between
// the boxes, each team within sight and range of the other.
void SetUpBattle() {
    SeedRandom(4321);
    blockCount = 0;
    blocks[blockCount++] = Box(-55, -1, -55, 55, 0, 55);
    for (int i = 0; i < 13 * 13 && blockCount < MaxBlocks; i++) {
        const float x = -50.0f + static_cast<float>(i % 13) * 8.0f, z = -50.0f + static_cast<float>(i / 13) * 8.0f;
        const float size = Uniform(1.5f, 4.0f);
        blocks[blockCount++] = Box(x, 0, z, x + size, Uniform(0.5f, 6.0f), z + size);
    }
    DeriveBlockGeometry();
    mapPointCount = 0;
    ClearHumans();
    ClearBullets();
    ClearParticles();
    ClearWallMarks();
    ClearNoiseEvents();
    ClearGrenades();
    ClearWeaponItems();
    ClearMapObjects();
    playerIndex = -1;
    UpdateAi(0);
    while (CreateHuman(0, 0, 0, 0, 0, 0, -1, -1, -1) >= 0) {
    }
    for (int i = 0; i < HumanCount; i++) {
        Human& h = humans[i];
        const int team = i % 2;
        do {
            h.posX = Uniform(-16, 16);
            h.posZ = (team ? 12.0f : -12.0f) + Uniform(-6, 6);
        } while (PointInBlocks(h.posX, 1.0f, h.posZ));
        h.posY = 0.0f;
        h.yaw = team ? 3.141592f : 0.0f;
        h.pitch = 0.0f;
        h.team = static_cast<int8_t>(team);
        h.type = 42;
        h.aiLevel = 5;
        h.weaponId[h.activeSlot] = 1;  // an MP5: automatic, 120 rounds
        h.magazine[h.activeSlot] = 120;
        h.reserve[h.activeSlot] = 240;
        h.hitPoints = 30000;
    }
}

// Every human fights the nearest-numbered enemy, half at close and half at
// long range, as the scans would have left them.
void EnterCombat() {
    for (int i = 0; i < HumanCount; i++) {
        aiMode[i] = i % 4 < 2 ? CloseCombat : LongRangeCombat;
        aiTarget[i] = static_cast<uint8_t>(i % 2 ? i - 1 : i + 1);
    }
}

void BM_AiPassCombat(benchmark::State& state) {
    SetUpBattle();
    for (auto _ : state) {
        EnterCombat();
        UpdateAi(1);
    }
}
BENCHMARK(BM_AiPassCombat)->Unit(benchmark::kMicrosecond);

// Alert at level 5: 28 sighting probes each, every one landing on a human.
void BM_AiPassAlertScans(benchmark::State& state) {
    SetUpBattle();
    for (auto _ : state) {
        std::memset(aiMode, Alert, sizeof aiMode);
        UpdateAi(1);
    }
}
BENCHMARK(BM_AiPassAlertScans)->Unit(benchmark::kMicrosecond);

// The world update of a playing frame, with every human in combat and firing
// an automatic weapon: AI, particles, wall marks, movement with the weapon
// steps, grenades, bullets, items and objects.
void BM_WorldUpdateBattle(benchmark::State& state) {
    SetUpBattle();
    for (auto _ : state) {
        EnterCombat();
        UpdateAi(1);
        for (Human& h : humans) h.controls |= Fire;
        UpdateParticles();
        UpdateWallMarks();
        UpdateHumans();
        UpdateGrenades();
        UpdateBullets();
        UpdateWeaponItems();
        UpdateMapObjects();
    }
}
BENCHMARK(BM_WorldUpdateBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
