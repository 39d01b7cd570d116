// The fixed meshes loaded at start: file per mesh slot, and the in-between
// animation meshes blended from pairs of key frames.
#pragma once

constexpr int FixedMeshCount = 52;   // slots 0..46 and 57..61
constexpr int BlendedMeshCount = 10; // slots 47..56

struct FixedMesh {
    int slot;
    const char* fileName;
};

struct BlendedMesh {
    int slot;
    int meshA;
    int meshB;
};

extern const FixedMesh fixedMeshes[FixedMeshCount];
extern const BlendedMesh blendedMeshes[BlendedMeshCount];

void LoadFixedMeshes();
