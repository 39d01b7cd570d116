/*
 * Builds the triangle meshes of models from boxes, tapered and limb solids, cylinders, spheres and
 * flat quads, and writes them as text .x. Every Add function pushes fresh vertices through
 * AddVertex and shares none with earlier faces, so each face keeps its own texture coordinates.
 * Six-sided solids are eight corners in a Hex that AddHex turns into six quads in AddQuad's
 * outward order. RotateSince and MoveSince touch only vertices from a given index on, so a caller
 * notes mesh.vertices.size() before adding a part and can then move that part alone.
 */
#include "mesh.h"

#include <cmath>
#include <cstdio>

namespace gen {

// Fractions scale into r: r {0, 0, 0.5, 0.5} with fractions 0.5, 0, 1, 1 gives {0.25, 0, 0.5,
// 0.5}.
UvRect SubRect(UvRect r, float fx0, float fy0, float fx1, float fy1) {
    float w = r.u1 - r.u0, h = r.v1 - r.v0;
    return {r.u0 + w * fx0, r.v0 + h * fy0, r.u0 + w * fx1, r.v0 + h * fy1};
}

// On a 256 texture, pixel 64 becomes 0.25 and pixel 256 the far edge 1.0.
UvRect PixelRect(int size, int x0, int y0, int x1, int y1) {
    float s = static_cast<float>(size);
    return {x0 / s, y0 / s, x1 / s, y1 / s};
}

HexUv SameUv(UvRect r) { return {r, r, r, r, r, r}; }

Hex BoxHex(Vec3 low, Vec3 high) { return TaperHex(low, high, 1.0f, 1.0f); }

// The bottom ring keeps the full half widths and the top's are scaled about the same centre: x
// from -2 to 2 with topScaleX 0.5 gives a top from -1 to 1.
Hex TaperHex(Vec3 low, Vec3 high, float topScaleX, float topScaleZ) {
    float cx = (low.x + high.x) * 0.5f, cz = (low.z + high.z) * 0.5f;
    float hx = (high.x - low.x) * 0.5f, hz = (high.z - low.z) * 0.5f;
    float tx = hx * topScaleX, tz = hz * topScaleZ;
    return {Vec3{cx - hx, low.y, cz - hz}, Vec3{cx + hx, low.y, cz - hz}, Vec3{cx + hx, low.y, cz + hz},
            Vec3{cx - hx, low.y, cz + hz}, Vec3{cx - tx, high.y, cz - tz}, Vec3{cx + tx, high.y, cz - tz},
            Vec3{cx + tx, high.y, cz + tz}, Vec3{cx - tx, high.y, cz + tz}};
}

Hex LimbHex(Vec3 top, Vec3 bottom, float halfXTop, float halfZTop, float halfXBottom, float halfZBottom, Vec3 side) {
    Vec3 up = Normalized(top - bottom);
    // Removing the part of `side` along the limb makes s square to it, so a slanted limb keeps its
    // side direction as nearly as it can.
    Vec3 s = Normalized(side - up * Dot(side, up));
    Vec3 f = Cross(s, up);  // (s, up, f) turn like (x, y, z), so the windings stay outward
    auto ring = [&](Vec3 c, float hx, float hz, int i) {
        float sx = (i == 0 || i == 3) ? -hx : hx;
        float sz = (i == 0 || i == 1) ? -hz : hz;
        return c + s * sx + f * sz;
    };
    Hex hex;
    for (int i = 0; i < 4; i++) {
        hex[i] = ring(bottom, halfXBottom, halfZBottom, i);
        hex[i + 4] = ring(top, halfXTop, halfZTop, i);
    }
    return hex;
}

static int AddVertex(Mesh& mesh, Vec3 p, float u, float v) {
    mesh.vertices.push_back({p, u, v});
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv) {
    // a takes the rect's top left, b top right, c bottom right, d bottom left; the quad splits
    // along a-c into two triangles turning the same way.
    int ia = AddVertex(mesh, a, uv.u0, uv.v0), ib = AddVertex(mesh, b, uv.u1, uv.v0);
    int ic = AddVertex(mesh, c, uv.u1, uv.v1), id = AddVertex(mesh, d, uv.u0, uv.v1);
    mesh.triangles.push_back({ia, ib, ic});
    mesh.triangles.push_back({ia, ic, id});
}

void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, float ua, float va, float ub, float vb, float uc, float vc) {
    int ia = AddVertex(mesh, a, ua, va), ib = AddVertex(mesh, b, ub, vb), ic = AddVertex(mesh, c, uc, vc);
    mesh.triangles.push_back({ia, ib, ic});
}

// Front is the z0 face (corners 0, 1, 4, 5), the side a model facing -z shows forward; side faces
// list their top corners first so v0 lands on the top edge.
void AddHex(Mesh& mesh, const Hex& h, const HexUv& uv) {
    AddQuad(mesh, h[4], h[5], h[1], h[0], uv[FaceFront]);
    AddQuad(mesh, h[6], h[7], h[3], h[2], uv[FaceBack]);
    AddQuad(mesh, h[5], h[6], h[2], h[1], uv[FaceRight]);
    AddQuad(mesh, h[7], h[4], h[0], h[3], uv[FaceLeft]);
    AddQuad(mesh, h[7], h[6], h[5], h[4], uv[FaceTop]);
    AddQuad(mesh, h[0], h[1], h[2], h[3], uv[FaceBottom]);
}

void AddBox(Mesh& mesh, Vec3 low, Vec3 high, UvRect uv) { AddHex(mesh, BoxHex(low, high), SameUv(uv)); }

void AddCylinder(Mesh& mesh, Vec3 start, Vec3 end, float radiusStart, float radiusEnd, int sides, UvRect sideUv,
                 UvRect capUv) {
    Vec3 axis = Normalized(end - start);
    // Any vector off the axis serves for the cross product; x replaces y when the axis is within
    // about 26 degrees of vertical, so the cross never nears zero.
    Vec3 hint = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    Vec3 a = Normalized(Cross(hint, axis));
    Vec3 b = Cross(axis, a);
    auto around = [&](Vec3 centre, float radius, int i) {
        float t = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(sides);
        return centre + a * (std::cos(t) * radius) + b * (std::sin(t) * radius);
    };
    float cu = (capUv.u0 + capUv.u1) * 0.5f, cv = (capUv.v0 + capUv.v1) * 0.5f;
    float hu = (capUv.u1 - capUv.u0) * 0.5f, hv = (capUv.v1 - capUv.v0) * 0.5f;
    for (int i = 0; i < sides; i++) {
        Vec3 s0 = around(start, radiusStart, i), s1 = around(start, radiusStart, i + 1);
        Vec3 e0 = around(end, radiusEnd, i), e1 = around(end, radiusEnd, i + 1);
        // Seen from outside, the angle grows to the left, so u runs against it.
        float f0 = 1.0f - static_cast<float>(i + 1) / sides, f1 = 1.0f - static_cast<float>(i) / sides;
        // With 4 sides, segment 0 takes u from 0.75 to 1 and segment 3 from 0 to 0.25.
        AddQuad(mesh, e1, e0, s0, s1, SubRect(sideUv, f0, 0.0f, f1, 1.0f));
        float t0 = 2.0f * Pi * i / sides, t1 = 2.0f * Pi * (i + 1) / sides;
        float u0 = cu + std::cos(t0) * hu, v0 = cv + std::sin(t0) * hv;
        float u1 = cu + std::cos(t1) * hu, v1 = cv + std::sin(t1) * hv;
        // Caps are fans about the centres using the ellipse inscribed in capUv; the start cap
        // lists s1 before s0 so it faces away from the end cap.
        AddTriangle(mesh, end, e0, e1, cu, cv, u0, v0, u1, v1);
        AddTriangle(mesh, start, s1, s0, cu, cv, u1, v1, u0, v0);
    }
}

void AddSphere(Mesh& mesh, Vec3 centre, float rx, float ry, float rz, int rings, int segments, UvRect uv,
               bool inward) {
    auto point = [&](int ring, int seg) {
        // Polar 0 is the top (+y) and Pi the bottom, so texture rows run down the sphere band by
        // band.
        float polar = Pi * static_cast<float>(ring) / rings;
        float azimuth = 2.0f * Pi * static_cast<float>(seg) / segments;
        return centre + Vec3{std::sin(polar) * std::sin(azimuth) * rx, std::cos(polar) * ry,
                             std::sin(polar) * std::cos(azimuth) * rz};
    };
    for (int r = 0; r < rings; r++)
        for (int s = 0; s < segments; s++) {
            Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            UvRect cell = SubRect(uv, static_cast<float>(s) / segments, static_cast<float>(r) / rings,
                                  static_cast<float>(s + 1) / segments, static_cast<float>(r + 1) / rings);
            // Seen from outside, the corners are listed in reverse and u0 and u1 swapped so the
            // picture is not mirrored.
            if (inward)
                AddQuad(mesh, a, b, c, d, cell);
            else
                AddQuad(mesh, b, a, d, c, UvRect{cell.u1, cell.v0, cell.u0, cell.v1});
        }
}

void AddTwoSidedQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv) {
    AddQuad(mesh, a, b, c, d, uv);
    AddQuad(mesh, b, a, d, c, UvRect{uv.u1, uv.v0, uv.u0, uv.v1});
}

void RotateSince(Mesh& mesh, size_t firstVertex, Vec3 pivot, float pitchX, float yawY, float rollZ) {
    // Roll about z, then pitch about x, then yaw about y, all about the pivot; with more than one
    // angle another order gives another pose.
    for (size_t i = firstVertex; i < mesh.vertices.size(); i++) {
        Vec3 p = mesh.vertices[i].position - pivot;
        p = RotateZ(p, rollZ);
        p = RotateX(p, pitchX);
        p = RotateY(p, yawY);
        mesh.vertices[i].position = p + pivot;
    }
}

void MoveSince(Mesh& mesh, size_t firstVertex, Vec3 offset) {
    for (size_t i = firstVertex; i < mesh.vertices.size(); i++)
        mesh.vertices[i].position = mesh.vertices[i].position + offset;
}

// "%.5f" with negative zero written as zero, so equal shapes give equal text.
static void AppendNumber(std::string& out, float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", static_cast<double>(v));
    if (std::string(text) == "-0.00000") std::snprintf(text, sizeof text, "0.00000");
    out += text;
}

// Vertices, three-index faces, one white material used by every face, then one texture coordinate
// per vertex in vertex order; items are separated by ";," and each list ends with ";;".
std::string EncodeX(const Mesh& mesh) {
    // Built with append, not "text" + std::to_string(..): GCC 12 at -O3 warns -Wrestrict on that form.
    std::string out = "xof 0303txt 0032\n\nMesh {\n";
    size_t nv = mesh.vertices.size(), nf = mesh.triangles.size();
    out.append(" ").append(std::to_string(nv)).append(";\n");
    for (size_t i = 0; i < nv; i++) {
        const Vec3& p = mesh.vertices[i].position;
        out += " ";
        AppendNumber(out, p.x), out += ";", AppendNumber(out, p.y), out += ";", AppendNumber(out, p.z);
        out += i + 1 < nv ? ";,\n" : ";;\n";
    }
    out.append(" ").append(std::to_string(nf)).append(";\n");
    for (size_t i = 0; i < nf; i++) {
        const auto& t = mesh.triangles[i];
        out.append(" 3;").append(std::to_string(t[0])).append(",").append(std::to_string(t[1]));
        out.append(",").append(std::to_string(t[2]));
        out += i + 1 < nf ? ";,\n" : ";;\n";
    }
    out.append("\n MeshMaterialList {\n  1;\n  ").append(std::to_string(nf)).append(";\n");
    for (size_t i = 0; i < nf; i++) out += i + 1 < nf ? "  0,\n" : "  0;\n";
    out += "  Material {\n   1.000000;1.000000;1.000000;1.000000;;\n   0.000000;\n"
           "   0.000000;0.000000;0.000000;;\n   0.000000;0.000000;0.000000;;\n  }\n }\n";
    out.append("\n MeshTextureCoords {\n  ").append(std::to_string(nv)).append(";\n");
    for (size_t i = 0; i < nv; i++) {
        out += "  ";
        AppendNumber(out, mesh.vertices[i].u), out += ";", AppendNumber(out, mesh.vertices[i].v);
        out += i + 1 < nv ? ";,\n" : ";;\n";
    }
    out += " }\n}\n";
    return out;
}

}  // namespace gen
