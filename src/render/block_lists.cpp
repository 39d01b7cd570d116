/*
 * Turns the world's block tables into what the device draws. LoadBlockTextures fills the texture
 * slots from BlockTextureFirstSlot onward, UploadBlockVertexLists copies each texture's vertex run
 * into its own vertex buffer recorded in blockVertexLists, and ReleaseBlockMap frees both.
 * Uploading first releases any earlier list.
 */
#include "render/block_lists.h"

#include <cstring>

#include "base/text.h"
#include "render/graphics.h"

int blockVertexLists[BlockTextureCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

void ReleaseVertexList(int texture) {
    // -1 means there is no list, so a handle is never released twice.
    if (blockVertexLists[texture] != -1) ReleaseVertexBuffer(blockVertexLists[texture]);
    blockVertexLists[texture] = -1;
}

}  // namespace

void LoadBlockTextures(const char* folder) {
    char path[GamePathSize];
    for (int t = 0; t < BlockTextureCount; t++) {
        if (JoinPath(path, folder, blockTextureNames[t])) LoadTexture(BlockTextureFirstSlot + t, path, BlockMipLevels);
    }
}

void UploadBlockVertexLists() {
    for (int t = 0; t < BlockTextureCount; t++) {
        ReleaseVertexList(t);
        if (faceCountByTexture[t] <= 0) continue;
        const int count = faceCountByTexture[t] * VerticesPerFace;
        const int handle = CreateVertexBuffer(count * static_cast<int>(sizeof(BlockVertex)));
        if (handle == -1) continue;
        void* memory = LockVertexBuffer(handle);
        if (memory == nullptr) {
            ReleaseVertexBuffer(handle);
            continue;
        }
        // Texture t's faces form one run in blockVertices starting at blockVertexFirst[t]. For
        // example, 2 faces copy 2 x VerticesPerFace vertices.
        std::memcpy(memory, blockVertices + blockVertexFirst[t], static_cast<size_t>(count) * sizeof(BlockVertex));
        UnlockVertexBuffer(handle);
        blockVertexLists[t] = handle;
    }
}

void ReleaseBlockMap() {
    for (int t = 0; t < BlockTextureCount; t++) {
        ReleaseTexture(BlockTextureFirstSlot + t);
        ReleaseVertexList(t);
    }
}
