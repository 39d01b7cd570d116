// Graphics operations before the OpenGL renderer exists: vertex buffers are plain
// memory, textures and meshes are never loaded, nothing is drawn.
#include "render/graphics.h"

#include <cstring>

namespace {

constexpr int VertexBufferCount = 16;
// 160 x 6 x 6 x 24 = 138240 bytes a buffer, the largest size CreateVertexBuffer accepts.
constexpr int VertexBufferBytes = 160 * 6 * 6 * 24;  // a whole map in one texture

struct VertexBufferSlot {
    int used;
    int byteSize;
    unsigned char bytes[VertexBufferBytes];
};

VertexBufferSlot vertexBuffers[VertexBufferCount];

}  // namespace

// Start-up reports success with nothing loaded, so LoadTexture and TextureLoaded always answer 0.
int CreateGraphics() { return 1; }
void ReleaseGraphics() {}
void CreateGameFont(int, int) {}
void LoadMesh(const char*, int) {}
void BlendMeshes(int, int, int, float) {}
void ReleaseMeshes() {}
int LoadTexture(int, const char*, int) { return 0; }
void ReleaseTexture(int) {}
int TextureLoaded(int) { return 0; }
void RenderFrame() {}

// Takes the first unused of the 16 slots and zeroes its whole storage. It gives -1 for a size of 0
// or less, for one above 138240, or when all slots are taken.
int CreateVertexBuffer(int byteSize) {
    if (byteSize <= 0 || byteSize > VertexBufferBytes) return -1;
    for (int i = 0; i < VertexBufferCount; i++) {
        if (!vertexBuffers[i].used) {
            vertexBuffers[i].used = 1;
            vertexBuffers[i].byteSize = byteSize;
            std::memset(vertexBuffers[i].bytes, 0, sizeof vertexBuffers[i].bytes);
            return i;
        }
    }
    return -1;
}

// Each lock of a live handle returns the same storage, so the unlock has nothing to do.
void* LockVertexBuffer(int handle) {
    if (handle < 0 || handle >= VertexBufferCount || !vertexBuffers[handle].used) return nullptr;
    return vertexBuffers[handle].bytes;
}

void UnlockVertexBuffer(int) {}

// Only marks the slot free; the next CreateVertexBuffer zeroes its bytes.
void ReleaseVertexBuffer(int handle) {
    if (handle < 0 || handle >= VertexBufferCount) return;
    vertexBuffers[handle].used = 0;
}
