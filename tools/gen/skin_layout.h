// Where each part of a human lies on the 256 by 256 skin pictures. Every upper
// body, the legs and the arms use this one layout, so any skin fits any model.
#pragma once

#include "mesh.h"

namespace gen {

constexpr int SkinSize = 256;

struct PixelBox {
    int x0, y0, x1, y1;
};

enum SkinRegion {
    RegionFace,        // front of the head, eyes 35% down
    RegionHeadSide,
    RegionHeadBack,
    RegionHeadTop,     // hair, cap or helmet
    RegionTorsoFront,
    RegionTorsoBack,
    RegionTorsoSide,
    RegionLegFront,    // top half thigh, bottom half shin
    RegionLegBack,
    RegionUpperArm,
    RegionForearm,
    RegionHand,
    RegionShoe,
    RegionGear,        // vest, pouches, goggles, epaulettes
    SkinRegionCount
};

constexpr PixelBox skinRegions[SkinRegionCount] = {
    {0, 0, 64, 64},      {64, 0, 128, 64},    {128, 0, 192, 64},   {192, 0, 256, 64},  {0, 64, 96, 160},
    {96, 64, 192, 160},  {192, 64, 256, 160}, {0, 160, 64, 256},   {64, 160, 128, 256}, {128, 160, 176, 208},
    {176, 160, 224, 208}, {224, 160, 256, 208}, {128, 208, 176, 256}, {176, 208, 256, 256},
};

// The region as texture coordinates, inset half a pixel so filtering stays inside.
inline UvRect SkinUv(SkinRegion region) {
    const PixelBox& b = skinRegions[region];
    float s = static_cast<float>(SkinSize);
    return {(b.x0 + 0.5f) / s, (b.y0 + 0.5f) / s, (b.x1 - 0.5f) / s, (b.y1 - 0.5f) / s};
}

}  // namespace gen
