// Plans of maps from above, for briefings and for people checking a map.
#pragma once

#include "image.h"
#include "map_blocks.h"

namespace gen {

// North (+z) up, east (+x) right, the whole map fitted into size by size.
Image PaintMapPlan(const MapBlocks& map, int size);
// A dot at a world position on a plan painted from the same map.
void MarkPlan(Image& plan, const MapBlocks& map, Vec3 at, Colour colour);

}  // namespace gen
