// Small value types shared by every generator step: vectors, a seeded random
// source and tileable value noise. Everything here is deterministic: the same
// seed gives the same numbers on every run.
#pragma once

#include <cstdint>

namespace gen {

constexpr float Pi = 3.14159265f;

struct Vec3 {
    float x, y, z;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
float Length(Vec3 a);
Vec3 Normalized(Vec3 a);
Vec3 RotateX(Vec3 p, float angle);  // positive angle turns +y toward -z
Vec3 RotateY(Vec3 p, float angle);  // positive angle turns +z toward +x
Vec3 RotateZ(Vec3 p, float angle);  // positive angle turns +x toward +y

// splitmix64: our own generator, so the output never depends on a library's.
struct Rng {
    uint64_t state;
};
uint32_t NextU32(Rng& rng);
float NextFloat(Rng& rng);                      // 0 <= f < 1
float NextRange(Rng& rng, float low, float high);
int NextInt(Rng& rng, int count);               // 0 .. count-1

// Hash of lattice coordinates to 0..1.
float LatticeValue(int x, int y, uint32_t seed);
// Smooth value noise at (x, y) in lattice units, repeating every `period`
// lattice cells (period <= 0: no repeat).
float ValueNoise(float x, float y, int period, uint32_t seed);
// Sum of octaves, each of double frequency and half amplitude, result 0..1.
float FractalNoise(float x, float y, int period, int octaves, uint32_t seed);

float Clamp01(float v);
float Lerp(float a, float b, float t);
float SmoothStep(float edge0, float edge1, float v);

}  // namespace gen
