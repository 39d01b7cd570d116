// Our reader of DirectX .x mesh files (text, binary and MSZIP-compressed). It
// keeps what the in-between meshes rely on: every vertex of the file in file
// order (normals, colours and materials are dropped), and one subset per
// material index. All meshes of a file are merged in file order, each placed by
// its frames' transforms, their material lists following each other.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MaxMeshSubsets = 64;
constexpr int MaxMeshVertices = 1 << 20;
constexpr int MaxMeshTriangles = 1 << 20;
constexpr long MaxMeshFileBytes = 16L << 20;

struct XMeshData {
    int vertexCount;
    float* vertices;        // 5 floats a vertex: x, y, z, u, v
    int triangleCount;
    uint32_t* indices;      // 3 a triangle, grouped by subset in subset order
    uint32_t materialCount;  // subsets 0 .. materialCount-1
    int subsetFirst[MaxMeshSubsets];  // first triangle of each subset
    int subsetTriangles[MaxMeshSubsets];
};

// Each returns 1 and fills mesh, or 0 and leaves it empty (nothing to free).
int ParseXFile(const uint8_t* bytes, size_t size, XMeshData* mesh);
int LoadXFile(const char* fileName, XMeshData* mesh);
void FreeXMesh(XMeshData* mesh);
// MSZIP body of a compressed file to a NUL-terminated buffer holding the
// plain file (header included); nullptr when broken. Release with std::free.
uint8_t* DecompressXFile(const uint8_t* bytes, size_t size, size_t* plainSize);
