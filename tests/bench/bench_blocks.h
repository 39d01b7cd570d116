// Blocks and random positions the world benchmarks build their scenes from.
#pragma once

#include "base/random.h"
#include "world/blocks.h"

namespace benchworld {

// An axis-aligned box from (x0, y0, z0) to (x1, y1, z1), world units.
inline Block Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    Block b{};
    const float xs[8] = {x0, x1, x1, x0, x0, x1, x1, x0};
    const float zs[8] = {z0, z0, z1, z1, z0, z0, z1, z1};
    for (int c = 0; c < 8; c++) {
        b.cornerX[c] = xs[c] * 10.0f;
        b.cornerY[c] = (c < 4 ? y1 : y0) * 10.0f;
        b.cornerZ[c] = zs[c] * 10.0f;
    }
    return b;
}

inline float Uniform(float low, float high) {
    return low + (high - low) * static_cast<float>(RandomNumber()) / 32767.0f;
}

}  // namespace benchworld
