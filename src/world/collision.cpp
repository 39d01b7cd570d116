#include "world/collision.h"

uint8_t entryFaceCache[MaxBlocks][EntryFaceSlots];

int PointInBlocks(float, float, float) { return 0; }
int FindBlockAt(float, float, float, int, uint8_t*) { return -1; }
int SegmentFirstHit(Vector3, Vector3, Vector3*) { return -1; }
int SegmentBlocked(Vector3, Vector3) { return 0; }
int SlideOutOfBlocks(float, float, float, float*, float*, float*, float, float, float, int, uint8_t) {
    return 0;
}
