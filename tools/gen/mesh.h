// Triangle meshes with one texture coordinate per vertex, the solid pieces the
// models are built from, and the text .x encoding the game loads.
//
// Conventions: y is up; a model faces -z, so its own right hand is at -x. A
// triangle (a, b, c) is seen from the side that (b - a) x (c - a) points to:
// there it runs clockwise, which is the side the renderer keeps.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "basics.h"

namespace gen {

struct MeshVertex {
    Vec3 position;
    float u, v;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

// A rectangle of texture space, (u0, v0) top left.
struct UvRect {
    float u0, v0, u1, v1;
};

// A sub-rectangle of r, fractions 0..1 of its width and height.
UvRect SubRect(UvRect r, float fx0, float fy0, float fx1, float fy1);
// A rectangle from pixel coordinates of a square texture of the given size.
UvRect PixelRect(int size, int x0, int y0, int x1, int y1);

// Face order of the six-sided solids.
enum HexFace { FaceFront, FaceBack, FaceRight, FaceLeft, FaceTop, FaceBottom };
using HexUv = std::array<UvRect, 6>;
HexUv SameUv(UvRect r);

// A convex six-sided solid of eight corners: 0..3 the bottom ring
// (x0 z0, x1 z0, x1 z1, x0 z1), 4..7 the top ring in the same order.
using Hex = std::array<Vec3, 8>;

Hex BoxHex(Vec3 low, Vec3 high);
// A box whose top ring is scaled about the centre line (tapered).
Hex TaperHex(Vec3 low, Vec3 high, float topScaleX, float topScaleZ);
// A limb from `top` to `bottom`: half widths across (x) and through (z) at each
// end; `side` is the direction of the limb's own +x (the left of a figure facing -z).
Hex LimbHex(Vec3 top, Vec3 bottom, float halfXTop, float halfZTop, float halfXBottom, float halfZBottom, Vec3 side);

void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv);  // a b c d clockwise from outside
void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, float ua, float va, float ub, float vb, float uc, float vc);
void AddHex(Mesh& mesh, const Hex& hex, const HexUv& uv);
void AddBox(Mesh& mesh, Vec3 low, Vec3 high, UvRect uv);
// A closed cylinder along the axis from `start` to `end`; `sides` segments.
void AddCylinder(Mesh& mesh, Vec3 start, Vec3 end, float radiusStart, float radiusEnd, int sides, UvRect sideUv,
                 UvRect capUv);
// A sphere around `centre` with `rings` latitude bands; seen from outside, or
// from inside when `inward` is set.
void AddSphere(Mesh& mesh, Vec3 centre, float rx, float ry, float rz, int rings, int segments, UvRect uv, bool inward);
// Both sides of a flat quad (for thin things seen from anywhere).
void AddTwoSidedQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv);

// Applies a rotation and offset to the vertices added since `firstVertex`.
void RotateSince(Mesh& mesh, size_t firstVertex, Vec3 pivot, float pitchX, float yawY, float rollZ);
void MoveSince(Mesh& mesh, size_t firstVertex, Vec3 offset);

std::string EncodeX(const Mesh& mesh);

}  // namespace gen
