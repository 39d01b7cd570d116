// Vertex buffers: plain memory that the game fills between Lock and Unlock; with
// a device, Unlock copies the contents to the device's buffer.
#include "render/resources.h"

#include <cstring>

#include "render/device.h"

VertexBufferSlot vertexBuffers[VertexBufferCount];

// Claims the first unused slot; returns -1 when byteSize is outside 1..VertexBufferBytes or all
// VertexBufferCount slots are taken. The contents start zeroed and not opaque until the first
// Unlock.
int CreateVertexBuffer(int byteSize) {
    if (byteSize <= 0 || byteSize > VertexBufferBytes) return -1;
    for (int i = 0; i < VertexBufferCount; i++) {
        VertexBufferSlot& b = vertexBuffers[i];
        if (b.used) continue;
        b.used = 1;
        b.byteSize = byteSize;
        b.opaque = 0;
        std::memset(b.bytes, 0, sizeof b.bytes);
        b.vertexArray = DeviceCreateBlockVertexArray(&b.glBuffer, byteSize);
        return i;
    }
    return -1;
}

// Returns the slot's own memory; nothing records the lock, so the caller writes at most byteSize
// bytes and then calls UnlockVertexBuffer to publish them.
void* LockVertexBuffer(int handle) {
    if (handle < 0 || handle >= VertexBufferCount || !vertexBuffers[handle].used) return nullptr;
    return vertexBuffers[handle].bytes;
}

void UnlockVertexBuffer(int handle) {
    if (handle < 0 || handle >= VertexBufferCount || !vertexBuffers[handle].used) return;
    VertexBufferSlot& b = vertexBuffers[handle];
    // Only whole vertices count: a byteSize that is not a multiple of the vertex size leaves its
    // tail out of the opaque test.
    b.opaque = BlockVerticesOpaque(reinterpret_cast<const BlockVertex*>(b.bytes), b.byteSize / int(sizeof(BlockVertex)));
    DeviceUploadBuffer(b.glBuffer, b.bytes, b.byteSize);
}

void ReleaseVertexBuffer(int handle) {
    if (handle < 0 || handle >= VertexBufferCount || !vertexBuffers[handle].used) return;
    VertexBufferSlot& b = vertexBuffers[handle];
    DeviceDeleteArray(b.vertexArray, &b.glBuffer, b.glBuffer ? 1 : 0);
    b.used = 0;
    // The slot is free for CreateVertexBuffer again, which zeroes its bytes on reuse.
    b.vertexArray = b.glBuffer = 0;
}

void ReleaseVertexBuffers() {
    for (int i = 0; i < VertexBufferCount; i++) ReleaseVertexBuffer(i);
}

// Triangles of a triangle list in the buffer, from firstVertex.
void DrawVertexBuffer(int handle, int firstVertex, int triangleCount) {
    if (handle < 0 || handle >= VertexBufferCount || !vertexBuffers[handle].used || firstVertex < 0) return;
    int available = vertexBuffers[handle].byteSize / int(sizeof(BlockVertex)) - firstVertex;
    // Clamped to whole triangles that fit: a buffer of 100 vertices read from firstVertex 10
    // leaves 90, so a request for 40 triangles draws 30.
    if (triangleCount * 3 > available) triangleCount = available / 3;
    DeviceDrawVertexArray(vertexBuffers[handle].vertexArray, vertexBuffers[handle].opaque, firstVertex, triangleCount);
}

int VertexBufferOpaque(int handle) {
    return handle >= 0 && handle < VertexBufferCount && vertexBuffers[handle].used && vertexBuffers[handle].opaque;
}
