// Loading a map: the file, its derived geometry, and the faces of each texture
// as plain triangle lists that the renderer uploads.
#include "base/text.h"
#include "world/blocks.h"

BlockVertex blockVertices[MaxBlockVertices];
int blockVertexFirst[BlockTextureCount];

namespace {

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

// Every face lands in exactly one run, so the runs never pass MaxBlockVertices.
void BuildBlockVertices() {
    int next = 0;
    for (int t = 0; t < BlockTextureCount; t++) {
        blockVertexFirst[t] = next;
        for (int b = 0; b < blockCount; b++) {
            for (int f = 0; f < FacesPerBlock; f++) {
                if (blocks[b].faceTexture[f] != t) continue;
                WriteFaceVertices(blocks[b], f, faceGreyLevels[b * FacesPerBlock + f], blockVertices + next);
                next += VerticesPerFace;
            }
        }
    }
}

}  // namespace

int LoadBlockMap(const char* folder, const char* fileName) {
    char path[GamePathSize];
    if (!JoinPath(path, folder, fileName) || !ReadBlockMapFile(path)) return 0;
    DeriveBlockGeometry();
    BuildBlockVertices();
    return 1;
}
