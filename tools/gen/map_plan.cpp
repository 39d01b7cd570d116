// A plan of a map seen from straight above: every block's top in its own
// texture, lit by height, with dark edges where the height changes; a map
// may cut its plan at a height to show a storey under its roof. Used as a
// briefing picture and to look at a map without the game.
#include "map_plan.h"

#include <algorithm>
#include <cmath>

#include "world_pictures.h"

namespace gen {

namespace {

struct Extent {
    float x0, z0, x1, z1;
};

Extent MapExtent(const MapBlocks& map) {
    Extent e{1e9f, 1e9f, -1e9f, -1e9f};
    for (const BlockSolid& b : map.blocks)
        for (const Vec3& c : b.corners) {
            e.x0 = std::min(e.x0, c.x), e.x1 = std::max(e.x1, c.x);
            e.z0 = std::min(e.z0, c.z), e.z1 = std::max(e.z1, c.z);
        }
    return e;
}

// Height of a block's top over (x, z) when the point lies within its
// footprint: the top is a plane through corners 4, 5 and 6 (or flat).
bool TopOver(const BlockSolid& b, float x, float z, float* y) {
    float x0 = b.corners[0].x, z0 = b.corners[0].z, x1 = b.corners[2].x, z1 = b.corners[2].z;
    if (x < x0 || x > x1 || z < z0 || z > z1) return false;
    float fx = x1 > x0 ? (x - x0) / (x1 - x0) : 0, fz = z1 > z0 ? (z - z0) / (z1 - z0) : 0;
    float south = Lerp(b.corners[4].y, b.corners[7].y, fx), north = Lerp(b.corners[5].y, b.corners[6].y, fx);
    *y = Lerp(south, north, fz);
    return true;
}

float Bottom(const BlockSolid& b) {
    float y = b.corners[0].y;
    for (const Vec3& c : b.corners) y = std::min(y, c.y);
    return y;
}

}  // namespace

Image PaintMapPlan(const MapBlocks& map, int size) {
    Extent e = MapExtent(map);
    float span = std::max(e.x1 - e.x0, e.z1 - e.z0) * 1.04f;
    float cx = (e.x0 + e.x1) * 0.5f, cz = (e.z0 + e.z1) * 0.5f;
    std::vector<Image> textures;
    for (const std::string& name : map.textures) textures.push_back(PaintBlockTexture(name.c_str()));
    std::vector<float> heights(static_cast<size_t>(size * size), -100.0f);
    Image img = MakeImage(size, size, Rgb(10, 10, 12));
    for (int py = 0; py < size; py++)
        for (int px = 0; px < size; px++) {
            float x = cx + ((px + 0.5f) / size - 0.5f) * span, z = cz - ((py + 0.5f) / size - 0.5f) * span;
            float best = -100.0f;
            int texture = -1;
            for (const BlockSolid& b : map.blocks) {
                float y;
                if (Bottom(b) >= map.planCut || !TopOver(b, x, z, &y)) continue;
                y = std::min(y, map.planCut);
                if (y > best) best = y, texture = b.faceTexture[FaceUp];
            }
            if (texture < 0 || texture >= MapTextureCount) continue;
            heights[static_cast<size_t>(py * size + px)] = best;
            const Image& t = textures[static_cast<size_t>(texture)];
            float u = x / 3.0f - std::floor(x / 3.0f), v = z / 3.0f - std::floor(z / 3.0f);
            PixelAt(img, px, py) = Shade(SampleBilinear(t, u, v), Clamp01(0.55f + best * 0.035f));
        }
    for (int py = 1; py < size; py++)
        for (int px = 1; px < size; px++) {
            float h = heights[static_cast<size_t>(py * size + px)];
            float step = std::max(std::fabs(h - heights[static_cast<size_t>(py * size + px - 1)]),
                                  std::fabs(h - heights[static_cast<size_t>((py - 1) * size + px)]));
            if (step > 0.5f) PixelAt(img, px, py) = Shade(PixelAt(img, px, py), 0.35f);
        }
    return img;
}

void MarkPlan(Image& plan, const MapBlocks& map, Vec3 at, Colour colour) {
    Extent e = MapExtent(map);
    float span = std::max(e.x1 - e.x0, e.z1 - e.z0) * 1.04f;
    float cx = (e.x0 + e.x1) * 0.5f, cz = (e.z0 + e.z1) * 0.5f;
    float px = ((at.x - cx) / span + 0.5f) * plan.width, py = (0.5f - (at.z - cz) / span) * plan.height;
    FillDisc(plan, px, py, plan.width / 110.0f + 1.0f, colour);
}

}  // namespace gen
