// The mesh table: 63 slots of (x, y, z, u, v) vertices with one subset per
// material. The vertex data stays in memory (the in-between meshes are built
// from it, and the headless backend has no device).
#include "render/resources.h"

#include <cstdlib>
#include <cstring>

#include "render/device.h"

MeshSlot meshTable[MeshSlotCount];

namespace {

int ValidMeshSlot(int slot) { return slot >= 0 && slot < MeshSlotCount; }

void UploadMesh(MeshSlot* mesh) {
    mesh->vertexArray = DeviceCreateMeshArray(mesh->data.vertices, mesh->data.vertexCount, mesh->data.indices,
                                              mesh->data.triangleCount * 3, mesh->glBuffers);
}

void ReleaseMesh(int slot) {
    MeshSlot& mesh = meshTable[slot];
    DeviceDeleteArray(mesh.vertexArray, mesh.glBuffers, mesh.glBuffers[0] ? 2 : 0);
    FreeXMesh(&mesh.data);
    mesh = MeshSlot{};
}

// A copy of mesh a's vertices, indices and subsets.
int CopyMeshData(const XMeshData& from, XMeshData* to) {
    *to = from;
    size_t vertexBytes = size_t(from.vertexCount) * 5 * sizeof(float);
    size_t indexBytes = size_t(from.triangleCount) * 3 * sizeof(uint32_t);
    to->vertices = static_cast<float*>(std::malloc(vertexBytes));
    to->indices = static_cast<uint32_t*>(std::malloc(indexBytes + 4));
    if (!to->vertices || !to->indices) {
        FreeXMesh(to);
        return 0;
    }
    std::memcpy(to->vertices, from.vertices, vertexBytes);
    std::memcpy(to->indices, from.indices, indexBytes);
    return 1;
}

}  // namespace

void LoadMesh(const char* fileName, int slot) {
    if (!ValidMeshSlot(slot)) return;
    ReleaseMesh(slot);
    MeshSlot& mesh = meshTable[slot];
    if (!fileName || !LoadXFile(fileName, &mesh.data)) return;
    mesh.loaded = 1;
    mesh.materialCount = mesh.data.materialCount;
    UploadMesh(&mesh);
}

// Positions (1 - factor) x B + factor x A; texture coordinates and subsets
// from A. Vertices past the end of B keep A's position.
void BlendMeshes(int meshA, int meshB, int destination, float factor) {
    if (!ValidMeshSlot(meshA) || !ValidMeshSlot(meshB) || !ValidMeshSlot(destination)) return;
    if (destination == meshA || destination == meshB) return;
    ReleaseMesh(destination);
    const MeshSlot& a = meshTable[meshA];
    const MeshSlot& b = meshTable[meshB];
    if (!a.loaded) return;
    MeshSlot& out = meshTable[destination];
    if (!CopyMeshData(a.data, &out.data)) return;
    int paired = b.loaded ? (b.data.vertexCount < a.data.vertexCount ? b.data.vertexCount : a.data.vertexCount) : 0;
    for (int i = 0; i < paired; i++) {
        float* v = out.data.vertices + i * 5;
        const float* w = b.data.vertices + i * 5;
        for (int k = 0; k < 3; k++) v[k] = (1.0f - factor) * w[k] + factor * v[k];
    }
    out.loaded = 1;
    out.materialCount = a.materialCount;
    UploadMesh(&out);
}

void ReleaseMeshes() {
    for (int slot = 0; slot < MeshSlotCount; slot++) ReleaseMesh(slot);
}

int MeshLoaded(int slot) { return ValidMeshSlot(slot) && meshTable[slot].loaded; }

int MeshVertexCount(int slot) { return MeshLoaded(slot) ? meshTable[slot].data.vertexCount : 0; }

const float* MeshVertices(int slot) { return MeshLoaded(slot) ? meshTable[slot].data.vertices : nullptr; }

uint32_t MeshMaterialCount(int slot) { return MeshLoaded(slot) ? meshTable[slot].materialCount : 0; }

int MeshSubsetTriangles(int slot, int subset) {
    if (!MeshLoaded(slot) || subset < 0 || subset >= int(meshTable[slot].data.materialCount)) return 0;
    return meshTable[slot].data.subsetTriangles[subset];
}

void DrawSubset(int slot, int subset) {
    if (!MeshLoaded(slot) || subset < 0 || subset >= int(meshTable[slot].data.materialCount)) return;
    const MeshSlot& mesh = meshTable[slot];
    DeviceDrawIndexed(mesh.vertexArray, mesh.data.subsetFirst[subset], mesh.data.subsetTriangles[subset]);
}
