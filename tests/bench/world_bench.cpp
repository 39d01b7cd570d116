// Collision queries on a full 160-block map: a floor and 159 boxes of mixed
// heights on a grid, with query points spread over the whole area.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/random.h"
#include "bench_blocks.h"
#include "world/blocks.h"
#include "world/collision.h"

namespace {

constexpr int QuerySetSize = 4096;
constexpr int HumanProbeSlots = 96 * 7;

using benchworld::Box;
using benchworld::Uniform;

struct BenchWorld {
    std::vector<Vector3> points;  // spread over the map, some inside boxes
    std::vector<Vector3> nearby;  // a short step (under one unit) from each point
    std::vector<Vector3> far;     // a sight line (up to 40 units) from each point
};

// 1 floor + a 13 x 13 grid of boxes minus 10 = 160 blocks, 110 by 110 units.
BenchWorld& World() {
    static BenchWorld world;
    if (!world.points.empty()) return world;
    SeedRandom(1234);
    blockCount = 0;
    blocks[blockCount++] = Box(-55, -1, -55, 55, 0, 55);
    for (int i = 0; i < 13 * 13 && blockCount < MaxBlocks; i++) {
        float x = -50.0f + static_cast<float>(i % 13) * 8.0f, z = -50.0f + static_cast<float>(i / 13) * 8.0f;
        float size = Uniform(1.5f, 4.0f);
        blocks[blockCount++] = Box(x, 0, z, x + size, Uniform(0.5f, 6.0f), z + size);
    }
    DeriveBlockGeometry();
    for (int i = 0; i < QuerySetSize; i++) {
        Vector3 p = {Uniform(-55, 55), Uniform(0, 4), Uniform(-55, 55)};
        world.points.push_back(p);
        world.nearby.push_back({p.x + Uniform(-0.5f, 0.5f), p.y + Uniform(-0.5f, 0.5f), p.z + Uniform(-0.5f, 0.5f)});
        world.far.push_back({p.x + Uniform(-20, 20), Uniform(0.5f, 3), p.z + Uniform(-20, 20)});
    }
    return world;
}

void BM_PointInBlocks(benchmark::State& state) {
    const BenchWorld& w = World();
    size_t i = 0;
    for (auto _ : state) {
        const Vector3& p = w.points[i++ % QuerySetSize];
        benchmark::DoNotOptimize(PointInBlocks(p.x, p.y, p.z));
    }
}
BENCHMARK(BM_PointInBlocks);

void BM_SegmentFirstHitShort(benchmark::State& state) {
    const BenchWorld& w = World();
    size_t i = 0;
    Vector3 hit;
    for (auto _ : state) {
        size_t k = i++ % QuerySetSize;
        benchmark::DoNotOptimize(SegmentFirstHit(w.points[k], w.nearby[k], &hit));
    }
}
BENCHMARK(BM_SegmentFirstHitShort);

void BM_SegmentFirstHitLong(benchmark::State& state) {
    const BenchWorld& w = World();
    size_t i = 0;
    Vector3 hit;
    for (auto _ : state) {
        size_t k = i++ % QuerySetSize;
        benchmark::DoNotOptimize(SegmentFirstHit(w.points[k], w.far[k], &hit));
    }
}
BENCHMARK(BM_SegmentFirstHitLong);

// As a human's probe does: moved a short step from where it was, slots cycling
// over every human's probes.
void BM_SlideOutOfBlocks(benchmark::State& state) {
    const BenchWorld& w = World();
    size_t i = 0;
    for (auto _ : state) {
        size_t k = i++ % QuerySetSize;
        Vector3 pos = w.nearby[k];
        const Vector3& prev = w.points[k];
        int slot = static_cast<int>(k % HumanProbeSlots);
        benchmark::DoNotOptimize(SlideOutOfBlocks(pos.x, pos.y, pos.z, &pos.x, &pos.y, &pos.z, prev.x, prev.y, prev.z, slot, 1));
        benchmark::DoNotOptimize(pos);
    }
}
BENCHMARK(BM_SlideOutOfBlocks);

}  // namespace
