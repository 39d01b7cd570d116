// Loading a map for play: the file, the textures beside it and one vertex
// list per texture. The geometry itself is derived in blocks.cpp.
#include <cstdio>

#include "base/program.h"
#include "render/graphics.h"
#include "world/blocks.h"

namespace {

constexpr int PathSize = 512;
constexpr int VerticesPerFace = 6;

void WriteFaceVertices(const Block& block, int face, uint8_t grey, BlockVertex* out) {
    static const int order[VerticesPerFace] = {0, 1, 2, 0, 2, 3};
    uint32_t colour = 0xFF000000u | (uint32_t{grey} << 16) | (uint32_t{grey} << 8) | grey;
    for (int i = 0; i < VerticesPerFace; i++) {
        int k = order[i];
        int corner = faceCorners[face][k];
        out[i] = {block.cornerX[corner], block.cornerY[corner], block.cornerZ[corner], colour,
                  block.texU[face * 4 + k], block.texV[face * 4 + k]};
    }
}

void FillVertexList(int texture, BlockVertex* out) {
    for (int b = 0; b < blockCount; b++) {
        for (int f = 0; f < FacesPerBlock; f++) {
            if (blocks[b].faceTexture[f] != texture) continue;
            WriteFaceVertices(blocks[b], f, faceGreyLevels[b * FacesPerBlock + f], out);
            out += VerticesPerFace;
        }
    }
}

// A list the graphics layer cannot make stays empty: its faces are not drawn.
void BuildVertexLists() {
    for (int t = 0; t < BlockTextureCount; t++) {
        if (blockVertexLists[t] != -1) ReleaseVertexBuffer(blockVertexLists[t]);
        blockVertexLists[t] = -1;
        if (faceCountByTexture[t] == 0) continue;
        int handle = CreateVertexBuffer(faceCountByTexture[t] * VerticesPerFace * static_cast<int>(sizeof(BlockVertex)));
        if (handle == -1) continue;
        void* memory = LockVertexBuffer(handle);
        if (memory == nullptr) {
            ReleaseVertexBuffer(handle);
            continue;
        }
        FillVertexList(t, static_cast<BlockVertex*>(memory));
        UnlockVertexBuffer(handle);
        blockVertexLists[t] = handle;
    }
}

int JoinPath(char* out, const char* folder, const char* fileName) {
    int length = std::snprintf(out, PathSize, "%s%s", folder, fileName);
    return length >= 0 && length < PathSize;
}

void LoadBlockTextures(const char* folder) {
    char path[PathSize];
    for (int t = 0; t < BlockTextureCount; t++) {
        if (JoinPath(path, folder, blockTextureNames[t])) LoadTexture(t, path, BlockMipLevels);
    }
}

}  // namespace

void LoadBlockMap(const char* folder, const char* fileName) {
    char path[PathSize];
    if (!JoinPath(path, folder, fileName) || !ReadBlockMapFile(path)) {
        ShowMessage("error", "block data open failed");
        running = 0;
        return;
    }
    LoadBlockTextures(folder);
    DeriveBlockGeometry();
    BuildVertexLists();
}

void ReleaseBlockMap() {
    for (int t = 0; t < BlockTextureCount; t++) {
        ReleaseTexture(t);
        if (blockVertexLists[t] != -1) ReleaseVertexBuffer(blockVertexLists[t]);
        blockVertexLists[t] = -1;
    }
}
