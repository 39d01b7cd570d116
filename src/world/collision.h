// Collision queries against the block map. Positions are world units, y up.
#pragma once

#include <cstdint>

#include "world/blocks.h"
#include "world/vector.h"

constexpr int EntryFaceSlots = 800;  // caller-chosen slots; humans use index x 7 + probe

// Per (block, slot): the face that last showed the slot's point outside the
// block. Zero at start, never cleared, even by a new map.
extern uint8_t entryFaceCache[MaxBlocks][EntryFaceSlots];

// 1 if some block contains the point, else 0.
int PointInBlocks(float x, float y, float z);
// Index of the highest-numbered block containing the point, or -1; *entryFace
// gets that block's remembered entry face (0..5). A slot outside 0..799 uses
// no cache: faces are tested from 0 and the entry face reported is 0.
int FindBlockAt(float x, float y, float z, int slot, uint8_t* entryFace);
// Global face index (block x 6 + face) of the nearest face through which the
// segment enters a block, or -1; *hit (may be null) gets the entry point.
int SegmentFirstHit(Vector3 from, Vector3 to, Vector3* hit);
// 1 if the segment enters any block, else 0.
int SegmentBlocked(Vector3 from, Vector3 to);
// If the probe is inside a block, slides *pos (moved from prev) along the face
// it came through and returns 1; else 0. Mode 1: y never rises above the
// requested height; mode 2: y is set to it; other modes leave y as computed.
int SlideOutOfBlocks(float probeX, float probeY, float probeZ,
                     float* posX, float* posY, float* posZ,
                     float prevX, float prevY, float prevZ,
                     int slot, uint8_t mode);
