// Block maps from readable shapes: boxes, ramps, stairs and walls with
// openings, in world units, turned into the eight-cornered blocks of a .bd1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "basics.h"

namespace gen {

constexpr int MapTextureCount = 10;
constexpr int MapBlockLimit = 160;
constexpr float MaxStepRise = 0.32f;    // a rise this high or more needs a jump
constexpr float MaxRampDegrees = 30.0f;  // steeper ramps do not feel good

// Corners 0..3 are the bottom ring (x0 z0, x0 z1, x1 z1, x1 z0), 4..7 the top
// ring above them; so the faces are 0 bottom, 1 top, 2 west (-x), 3 north
// (+z), 4 east (+x), 5 south (-z), and every face runs clockwise from outside.
enum BlockFace { FaceDown, FaceUp, FaceWest, FaceNorth, FaceEast, FaceSouth };

struct BlockSolid {
    std::array<Vec3, 8> corners;  // world units
    std::array<int, 6> faceTexture;
    std::array<float, 24> u, v;   // per face, per corner in drawing order
};

// How a shape's faces are textured: a slot per face, the world size of one
// texture repeat, or the picture stretched once over each face (doors, windows).
struct Surface {
    std::array<int, 6> texture;
    float tile = 3.0f;
    bool fit = false;
};

struct MapBlocks {
    std::array<std::string, MapTextureCount> textures;  // file names, slot order
    std::vector<BlockSolid> blocks;
    std::vector<std::string> errors;  // shapes that break the measures
    // The plan leaves out blocks that start at or above this height and cuts
    // taller ones there, so the plan of a building shows its lowest storey.
    float planCut = 1e9f;
};

// Directions a ramp or stairs rise toward.
enum Rise { RiseEast, RiseWest, RiseNorth, RiseSouth };

// x0 < x1 and so on; a box from (x0, y0, z0) to (x1, y1, z1).
void AddBoxShape(MapBlocks& map, Vec3 low, Vec3 high, const Surface& s);
// A ramp over the rectangle (x0, z0)..(x1, z1) whose top climbs from `low` to
// `high` toward `rise`; its bottom is flat at `bottom`, or follows the top at
// `thickness` below it when thickness > 0 (a hanging flight).
void AddRampShape(MapBlocks& map, float x0, float z0, float x1, float z1, float bottom, float low, float high,
                  float thickness, Rise rise, const Surface& s, const std::string& name);
// `steps` boxes from `bottom` whose tops climb evenly from low to high.
void AddStairsShape(MapBlocks& map, float x0, float z0, float x1, float z1, float bottom, float low, float high,
                    int steps, Rise rise, const Surface& s, const std::string& name);

// An opening in a wall: `at` is its start along the wall's long side,
// measured from the wall's low end; bottom 0 makes a doorway.
struct WallOpening {
    float at, width, bottom, top;
};
// A wall over the rectangle (x0, z0)..(x1, z1), split around its openings.
void AddWallShape(MapBlocks& map, float x0, float z0, float x1, float z1, float bottom, float top,
                  const std::vector<WallOpening>& openings, const Surface& s, const std::string& name);

// The .bd1 bytes: ten names, the count, the blocks in tenths of units.
std::vector<uint8_t> EncodeBlockFile(const MapBlocks& map);

// Outward unit normal of face f (the game's own corner order and cross product).
Vec3 BlockFaceNormal(const BlockSolid& b, int face);
// Corner indices of face f in drawing order.
const std::array<int, 4>& BlockFaceCorners(int face);

}  // namespace gen
