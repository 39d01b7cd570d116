/*
 * Vector arithmetic, axis rotations, a counter-based random generator and lattice value noise, all
 * pure functions of their arguments apart from the Rng state they advance. ValueNoise smooths and
 * blends four hashed lattice corners, and FractalNoise sums octaves of it, scaling the period with
 * the frequency so every octave still repeats over the same distance.
 */
#include "basics.h"

#include <cmath>

namespace gen {

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }

Vec3 Normalized(Vec3 a) {
    float length = Length(a);
    // A zero vector is returned unchanged rather than divided by zero.
    if (length == 0.0f) return a;
    return a * (1.0f / length);
}

Vec3 RotateX(Vec3 p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {p.x, p.y * c + p.z * s, -p.y * s + p.z * c};
}

Vec3 RotateY(Vec3 p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}

Vec3 RotateZ(Vec3 p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

uint32_t NextU32(Rng& rng) {
    rng.state += 0x9E3779B97F4A7C15ull;
    uint64_t z = rng.state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Keeps the top 24 bits, which a float holds exactly, and scales by 2^-24, so the result lies in
// [0, 1) with a largest value just below 1.
float NextFloat(Rng& rng) { return static_cast<float>(NextU32(rng) >> 8) * (1.0f / 16777216.0f); }

float NextRange(Rng& rng, float low, float high) { return low + (high - low) * NextFloat(rng); }

int NextInt(Rng& rng, int count) {
    // Returns 0 for a count of zero or less without advancing the state, so such a call leaves
    // later numbers unchanged.
    if (count <= 0) return 0;
    return static_cast<int>(NextU32(rng) % static_cast<uint32_t>(count));
}

float LatticeValue(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Masks the hash to 24 bits and divides by 2^24 - 1, so the largest hash maps to exactly 1.0.
    return static_cast<float>(h & 0xFFFFFF) * (1.0f / 16777215.0f);
}

static int Wrap(int v, int period) {
    if (period <= 0) return v;
    int r = v % period;
    // Keeps the result in 0 to period-1 for negative input as well: Wrap(-1, 4) is 3, where %
    // alone would give -1.
    return r < 0 ? r + period : r;
}

float ValueNoise(float x, float y, int period, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep fade, so the blend has zero slope at each lattice point and no creases show
    // between cells.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    float top = Lerp(LatticeValue(x0, y0, seed), LatticeValue(x1, y0, seed), tx);
    float bottom = Lerp(LatticeValue(x0, y1, seed), LatticeValue(x1, y1, seed), tx);
    return Lerp(top, bottom, ty);
}

float FractalNoise(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; i++) {
        sum += ValueNoise(x, y, period, seed + static_cast<uint32_t>(i) * 101u) * amplitude;
        total += amplitude;
        x *= 2.0f;
        y *= 2.0f;
        // Doubling the period along with the frequency keeps each octave repeating after the same
        // distance. Period 4 at 1x becomes 8 at 2x.
        if (period > 0) period *= 2;
        amplitude *= 0.5f;
    }
    // Dividing by the sum of the amplitudes keeps the result in 0 to 1. Four octaves give a total
    // of 1 + 0.5 + 0.25 + 0.125 = 1.875.
    return sum / total;
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float SmoothStep(float edge0, float edge1, float v) {
    float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace gen
