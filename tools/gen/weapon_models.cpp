// Weapons are modelled with the trigger at the origin, the muzzle toward -z
// and the stock toward +z, in the model units that the weapon table's scale and
// offsets give: the muzzle of each model sits where the table puts the muzzle.
#include "weapon_models.h"

namespace gen {

// Splits u into four equal bands, one per WeaponBand value. Band 2 (BandMetal) gives u 0.52 to
// 0.73, and the 0.02 inset on every side keeps samples away from the neighbouring band.
UvRect WeaponBandUv(WeaponBand band) {
    float u0 = static_cast<float>(band) * 0.25f;
    return {u0 + 0.02f, 0.02f, u0 + 0.23f, 0.98f};
}

namespace {

// Every tube and cylinder here uses 8 sides, including the cone in Psg1 and the grenade's
// cylinder.
constexpr int TubeSides = 8;

// x is a half width: every block is centred on x = 0 and spans -x to +x, so off-centre parts call
// AddBox directly.
void Block(Mesh& m, float x, float y0, float y1, float z0, float z1, WeaponBand band) {
    AddBox(m, {-x, y0, z0}, {x, y1, z1}, WeaponBandUv(band));
}

void Tube(Mesh& m, float y, float z0, float z1, float radius, WeaponBand band) {
    // The tube runs along z at x = 0 and height y, from z1 to z0, with the same radius at both
    // ends and the same band rectangle for both UV arguments.
    AddCylinder(m, {0, y, z1}, {0, y, z0}, radius, radius, TubeSides, WeaponBandUv(band), WeaponBandUv(band));
}

// A grip or magazine: a box hanging from (y, z) down by `length`, leaning by
// `lean` radians (positive leans the bottom toward +z, the way grips rake back).
void Hanging(Mesh& m, float x, float y, float z, float length, float depth, float lean, WeaponBand band) {
    // Only vertices added after this index are turned by RotateSince, so the box must be the only
    // thing added between the two calls.
    size_t first = m.vertices.size();
    AddBox(m, {-x, y - length, z - depth * 0.5f}, {x, y, z + depth * 0.5f}, WeaponBandUv(band));
    // The pivot is the box's top centre, so the point where the part meets the body stays in place
    // while the bottom swings.
    RotateSince(m, first, {0, y, z}, lean, 0, 0);
}

// A stock from the receiver (z0) back to the butt (z1), whose top and bottom
// edges may drop toward the butt.
void Stock(Mesh& m, float x, float z0, float z1, float top0, float bottom0, float top1, float bottom1, WeaponBand band) {
    // The corners go bottom ring first, then top ring, each ring in the order -x at z0, +x at z0,
    // +x at z1, -x at z1; reordering them changes which corners AddHex joins. In Psg1 the top goes
    // from 0.10 to 0.13 and the bottom from -0.02 to -0.12, so the stock deepens toward the butt.
    Hex h = {Vec3{-x, bottom0, z0}, Vec3{x, bottom0, z0}, Vec3{x, bottom1, z1}, Vec3{-x, bottom1, z1},
             Vec3{-x, top0, z0},    Vec3{x, top0, z0},    Vec3{x, top1, z1},    Vec3{-x, top1, z1}};
    AddHex(m, h, SameUv(WeaponBandUv(band)));
}

// Every part is placed relative to the slide except the trigger guard, which stays at z -0.06 to
// -0.04 by the trigger whatever front and back are.
void PistolBase(Mesh& m, float slideTop, float slideBottom, float front, float back, float width) {
    Block(m, width, slideBottom, slideTop, front, back, BandBody);
    // The frame under the slide is 0.04 deep, slightly narrower than the slide and set in from
    // both ends.
    Block(m, width * 0.9f, slideBottom - 0.04f, slideBottom, front + 0.04f, back - 0.01f, BandMetal);
    Block(m, width * 0.5f, slideBottom - 0.075f, slideBottom - 0.04f, -0.06f, -0.04f, BandMetal);  // trigger guard
    Block(m, width * 0.6f, slideTop, slideTop + 0.012f, front + 0.005f, front + 0.02f, BandAccent);  // front sight
    Block(m, width * 0.9f, slideTop, slideTop + 0.012f, back - 0.03f, back - 0.01f, BandAccent);  // rear sight
}

Mesh Mp5(bool silenced) {
    Mesh m;
    Block(m, 0.028f, 0.03f, 0.12f, -0.22f, 0.08f, BandBody);
    // The silenced variant replaces the handguard, barrel and front post with one thick tube
    // reaching z -0.65, further forward than the bare barrel's -0.44.
    if (silenced) {
        Tube(m, 0.075f, -0.65f, -0.2f, 0.036f, BandMetal);
    } else {
        Block(m, 0.034f, 0.04f, 0.11f, -0.36f, -0.22f, BandFurniture);
        Tube(m, 0.08f, -0.44f, -0.36f, 0.011f, BandMetal);
        Block(m, 0.01f, 0.11f, 0.15f, -0.35f, -0.33f, BandMetal);
    }
    // A negative lean tilts the bottom of this part toward -z. The next part leans +0.25, the
    // other way.
    Hanging(m, 0.022f, 0.04f, -0.1f, 0.2f, 0.045f, -0.3f, BandMetal);
    Hanging(m, 0.022f, 0.04f, 0.03f, 0.15f, 0.05f, 0.25f, BandFurniture);
    Block(m, 0.03f, -0.01f, 0.03f, -0.05f, 0.0f, BandMetal);
    Block(m, 0.012f, 0.12f, 0.15f, 0.03f, 0.07f, BandMetal);
    Block(m, 0.022f, 0.06f, 0.09f, 0.08f, 0.36f, BandMetal);
    Block(m, 0.03f, -0.05f, 0.11f, 0.34f, 0.40f, BandFurniture);
    return m;
}

Mesh Psg1() {
    Mesh m;
    Block(m, 0.03f, 0.02f, 0.10f, -0.25f, 0.10f, BandBody);
    Block(m, 0.036f, 0.0f, 0.09f, -0.55f, -0.25f, BandFurniture);
    Tube(m, 0.06f, -0.80f, -0.55f, 0.014f, BandMetal);
    // This tube at y 0.17 rests on the two posts below. The posts reach y 0.15, which is above the
    // tube's lowest point (0.17 - 0.028 = 0.142), so they overlap it.
    Tube(m, 0.17f, -0.2f, 0.12f, 0.028f, BandAccent);
    // A cone over z -0.14 to -0.24 that widens from radius 0.028 to 0.04 at the front of the tube
    // above. One end takes the accent band and the other the metal band.
    AddCylinder(m, {0, 0.17f, -0.14f}, {0, 0.17f, -0.24f}, 0.028f, 0.04f, TubeSides, WeaponBandUv(BandAccent),
                WeaponBandUv(BandMetal));
    Block(m, 0.012f, 0.10f, 0.15f, -0.12f, -0.08f, BandMetal);
    Block(m, 0.012f, 0.10f, 0.15f, 0.04f, 0.08f, BandMetal);
    Hanging(m, 0.024f, 0.03f, -0.14f, 0.13f, 0.06f, -0.05f, BandMetal);
    Hanging(m, 0.024f, 0.03f, 0.06f, 0.16f, 0.055f, 0.3f, BandFurniture);
    Stock(m, 0.03f, 0.10f, 0.49f, 0.10f, -0.02f, 0.13f, -0.12f, BandFurniture);
    return m;
}

Mesh Pistol(float front, float back, float top, float width, float gripLength, float gripLean) {
    Mesh m;
    // The slide is always 0.07 deep. The grip hangs from its bottom edge, 0.045 in front of its
    // back end, at 0.9 of its width.
    PistolBase(m, top, top - 0.07f, front, back, width);
    Hanging(m, width * 0.9f, top - 0.07f, back - 0.045f, gripLength, 0.06f, gripLean, BandFurniture);
    return m;
}

Mesh DesertEagle() {
    Mesh m;
    // A deeper slide (0.08) than Pistol gives, with its own grip placement below.
    PistolBase(m, 0.055f, -0.025f, -0.145f, 0.06f, 0.022f);
    Block(m, 0.008f, 0.055f, 0.065f, -0.145f, 0.03f, BandMetal);  // barrel rib
    Hanging(m, 0.02f, -0.03f, 0.02f, 0.15f, 0.06f, 0.25f, BandFurniture);
    return m;
}

Mesh Mac10() {
    Mesh m;
    Block(m, 0.032f, 0.08f, 0.22f, -0.22f, 0.06f, BandBody);
    Tube(m, 0.18f, -0.345f, -0.22f, 0.016f, BandMetal);
    // One long hanging box from z 0, 0.3 down with only a slight lean.
    Hanging(m, 0.026f, 0.09f, 0.0f, 0.3f, 0.06f, 0.05f, BandFurniture);
    Block(m, 0.02f, 0.04f, 0.08f, -0.08f, -0.05f, BandMetal);
    Block(m, 0.03f, 0.12f, 0.14f, 0.06f, 0.26f, BandMetal);
    Block(m, 0.035f, 0.06f, 0.14f, 0.24f, 0.27f, BandMetal);
    return m;
}

Mesh Ump() {
    Mesh m;
    Block(m, 0.03f, 0.04f, 0.16f, -0.35f, 0.1f, BandBody);
    Tube(m, 0.11f, -0.6f, -0.35f, 0.014f, BandMetal);
    Block(m, 0.012f, 0.16f, 0.18f, -0.3f, 0.08f, BandMetal);
    Hanging(m, 0.024f, 0.05f, -0.16f, 0.22f, 0.06f, -0.1f, BandFurniture);
    Hanging(m, 0.022f, 0.05f, 0.04f, 0.15f, 0.05f, 0.3f, BandBody);
    Block(m, 0.02f, 0.08f, 0.14f, 0.1f, 0.34f, BandBody);
    Block(m, 0.03f, -0.02f, 0.15f, 0.32f, 0.38f, BandBody);
    return m;
}

Mesh P90() {
    Mesh m;
    // A single tapered hull spans z -0.3 to 0.38. The tube below starts at its front face and
    // reaches z -0.446.
    AddHex(m, TaperHex({-0.042f, -0.1f, -0.3f}, {0.042f, 0.1f, 0.38f}, 0.9f, 0.92f), SameUv(WeaponBandUv(BandBody)));
    Block(m, 0.03f, 0.1f, 0.14f, -0.26f, 0.16f, BandAccent);
    Tube(m, 0.03f, -0.446f, -0.3f, 0.013f, BandMetal);
    Block(m, 0.018f, 0.14f, 0.19f, -0.04f, 0.05f, BandMetal);
    Block(m, 0.03f, -0.2f, -0.1f, -0.12f, 0.06f, BandFurniture);
    return m;
}

Mesh M4() {
    Mesh m;
    Block(m, 0.028f, 0.03f, 0.13f, -0.2f, 0.12f, BandBody);
    Block(m, 0.014f, 0.13f, 0.19f, -0.14f, 0.08f, BandBody);
    Tube(m, 0.095f, -0.5f, -0.2f, 0.032f, BandFurniture);
    Tube(m, 0.10f, -0.79f, -0.5f, 0.011f, BandMetal);
    Block(m, 0.008f, 0.10f, 0.2f, -0.53f, -0.5f, BandBody);
    Hanging(m, 0.022f, 0.04f, -0.1f, 0.22f, 0.07f, -0.15f, BandMetal);
    Hanging(m, 0.022f, 0.04f, 0.04f, 0.15f, 0.05f, 0.35f, BandBody);
    Tube(m, 0.09f, 0.12f, 0.35f, 0.02f, BandBody);
    Stock(m, 0.028f, 0.3f, 0.47f, 0.13f, 0.0f, 0.13f, -0.06f, BandBody);
    return m;
}

Mesh Ak47() {
    Mesh m;
    Block(m, 0.03f, -0.06f, 0.05f, -0.25f, 0.12f, BandBody);
    Block(m, 0.03f, 0.0f, 0.06f, -0.45f, -0.25f, BandFurniture);
    Block(m, 0.034f, -0.07f, 0.0f, -0.45f, -0.25f, BandFurniture);
    Tube(m, 0.035f, -0.55f, -0.45f, 0.014f, BandMetal);
    // A second tube, lower and longer, that reaches z -0.78, past the upper tube's end at -0.55.
    Tube(m, -0.02f, -0.78f, -0.45f, 0.012f, BandMetal);
    Block(m, 0.008f, -0.02f, 0.06f, -0.74f, -0.71f, BandMetal);
    Hanging(m, 0.024f, -0.05f, -0.12f, 0.13f, 0.075f, -0.25f, BandAccent);
    // The lower half pivots on the same point as the Hanging above, (0, -0.05, -0.12), but by
    // -0.55 instead of -0.25, so the two halves bend into a curve.
    size_t first = m.vertices.size();  // the lower half of the curved magazine
    AddBox(m, {-0.024f, -0.3f, -0.17f}, {0.024f, -0.17f, -0.1f}, WeaponBandUv(BandAccent));
    RotateSince(m, first, {0, -0.05f, -0.12f}, -0.55f, 0, 0);
    Hanging(m, 0.022f, -0.05f, 0.04f, 0.14f, 0.05f, 0.35f, BandFurniture);
    Stock(m, 0.03f, 0.12f, 0.57f, 0.05f, -0.05f, 0.03f, -0.15f, BandFurniture);
    return m;
}

Mesh Aug() {
    Mesh m;
    // One tapered hull spans z -0.15 to 0.41. The barrel tube below starts at its front face.
    AddHex(m, TaperHex({-0.04f, -0.08f, -0.15f}, {0.04f, 0.06f, 0.41f}, 0.85f, 1.0f), SameUv(WeaponBandUv(BandBody)));
    Tube(m, 0.13f, -0.16f, 0.1f, 0.03f, BandAccent);
    Block(m, 0.012f, 0.06f, 0.11f, -0.1f, 0.04f, BandAccent);
    Tube(m, 0.02f, -0.51f, -0.15f, 0.014f, BandMetal);
    Block(m, 0.018f, -0.17f, 0.0f, -0.27f, -0.22f, BandBody);
    Block(m, 0.03f, -0.14f, -0.08f, -0.13f, 0.03f, BandBody);
    Block(m, 0.022f, -0.22f, -0.07f, 0.12f, 0.2f, BandAccent);
    return m;
}

Mesh M249() {
    Mesh m;
    Block(m, 0.045f, -0.05f, 0.09f, -0.25f, 0.15f, BandBody);
    Block(m, 0.04f, 0.09f, 0.12f, -0.2f, 0.05f, BandBody);
    // Off-centre box on the +x side, from x 0.02 to 0.12, which Block cannot place.
    AddBox(m, {0.02f, -0.19f, -0.2f}, {0.12f, -0.01f, -0.04f}, WeaponBandUv(BandAccent));
    Tube(m, 0.01f, -0.77f, -0.25f, 0.017f, BandMetal);
    Block(m, 0.035f, -0.02f, 0.06f, -0.45f, -0.25f, BandFurniture);
    Block(m, 0.008f, 0.12f, 0.17f, -0.18f, -0.02f, BandMetal);
    // A mirrored pair of thin rails, at x -0.03 to -0.02 and 0.02 to 0.03, running forward below
    // the barrel.
    AddBox(m, {-0.03f, -0.05f, -0.66f}, {-0.02f, -0.03f, -0.4f}, WeaponBandUv(BandMetal));
    AddBox(m, {0.02f, -0.05f, -0.66f}, {0.03f, -0.03f, -0.4f}, WeaponBandUv(BandMetal));
    Hanging(m, 0.024f, -0.04f, 0.05f, 0.15f, 0.05f, 0.3f, BandFurniture);
    Stock(m, 0.035f, 0.15f, 0.52f, 0.08f, -0.05f, 0.1f, -0.12f, BandBody);
    return m;
}

Mesh Grenade() {
    Mesh m;
    // Centred near the origin rather than laid out along z like the guns. The sphere is taller
    // (0.058) than it is wide (0.045).
    AddSphere(m, {0, -0.02f, 0}, 0.045f, 0.058f, 0.045f, 6, 8, WeaponBandUv(BandBody), false);
    AddCylinder(m, {0, 0.03f, 0}, {0, 0.065f, 0}, 0.018f, 0.016f, TubeSides, WeaponBandUv(BandMetal),
                WeaponBandUv(BandMetal));
    AddBox(m, {-0.012f, -0.04f, 0.038f}, {0.012f, 0.065f, 0.05f}, WeaponBandUv(BandMetal));
    AddBox(m, {0.016f, 0.04f, -0.02f}, {0.024f, 0.075f, 0.015f}, WeaponBandUv(BandAccent));
    return m;
}

Mesh BriefCase() {
    Mesh m;
    // The body hangs below y -0.04, and the handle boxes sit above it.
    AddBox(m, {-0.06f, -0.62f, -0.38f}, {0.06f, -0.04f, 0.38f}, WeaponBandUv(BandBody));
    AddBox(m, {-0.013f, -0.01f, -0.11f}, {0.013f, 0.03f, 0.11f}, WeaponBandUv(BandFurniture));
    AddBox(m, {-0.013f, -0.04f, -0.11f}, {0.013f, -0.01f, -0.08f}, WeaponBandUv(BandFurniture));
    AddBox(m, {-0.013f, -0.04f, 0.08f}, {0.013f, -0.01f, 0.11f}, WeaponBandUv(BandFurniture));
    // Two bands at z ±0.2 to ±0.26, standing 0.005 proud of the body on each side (0.065 against
    // 0.06).
    AddBox(m, {-0.065f, -0.1f, -0.26f}, {0.065f, -0.04f, -0.2f}, WeaponBandUv(BandAccent));
    AddBox(m, {-0.065f, -0.1f, 0.2f}, {0.065f, -0.04f, 0.26f}, WeaponBandUv(BandAccent));
    return m;
}

Mesh M1Shotgun() {
    Mesh m;
    Block(m, 0.03f, -0.03f, 0.07f, -0.15f, 0.1f, BandBody);
    Tube(m, 0.05f, -0.64f, -0.15f, 0.015f, BandMetal);
    // Two parallel tubes start at the receiver front: the upper one reaches z -0.64 and the lower
    // one -0.56.
    Tube(m, 0.005f, -0.56f, -0.15f, 0.014f, BandMetal);
    Block(m, 0.032f, -0.03f, 0.035f, -0.42f, -0.22f, BandFurniture);
    Block(m, 0.02f, 0.07f, 0.085f, -0.12f, 0.06f, BandAccent);
    Hanging(m, 0.022f, -0.02f, 0.08f, 0.13f, 0.05f, 0.4f, BandFurniture);
    Stock(m, 0.03f, 0.1f, 0.52f, 0.06f, -0.04f, 0.04f, -0.15f, BandFurniture);
    return m;
}

Mesh Famas() {
    Mesh m;
    // Body hull from z -0.2 to 0.34. The top strip and its two posts run above it.
    AddHex(m, TaperHex({-0.038f, -0.08f, -0.2f}, {0.038f, 0.07f, 0.34f}, 0.9f, 1.0f), SameUv(WeaponBandUv(BandBody)));
    Block(m, 0.012f, 0.14f, 0.17f, -0.25f, 0.16f, BandBody);
    Block(m, 0.01f, 0.07f, 0.14f, -0.24f, -0.2f, BandBody);
    Block(m, 0.01f, 0.07f, 0.14f, 0.12f, 0.16f, BandBody);
    Tube(m, 0.02f, -0.475f, -0.2f, 0.013f, BandMetal);
    Block(m, 0.022f, -0.2f, -0.08f, 0.1f, 0.17f, BandAccent);
    Block(m, 0.03f, -0.14f, -0.08f, -0.12f, 0.05f, BandFurniture);
    Hanging(m, 0.022f, -0.08f, 0.0f, 0.1f, 0.05f, 0.25f, BandFurniture);
    return m;
}

Mesh Mk23(bool silenced) {
    // The suppressor tube starts at z -0.26, just behind the slide front at -0.28, so the two
    // overlap.
    Mesh m = Pistol(-0.28f, 0.08f, 0.13f, 0.026f, 0.17f, 0.3f);
    if (silenced) {
        Tube(m, 0.09f, -0.72f, -0.26f, 0.03f, BandMetal);
        Block(m, 0.025f, 0.0f, 0.045f, -0.24f, -0.14f, BandAccent);
    }
    return m;
}

Mesh BulletTracer() {
    Mesh m;
    // Covers the whole texture with the usual 0.02 inset, not one weapon band.
    UvRect uv{0.02f, 0.02f, 0.98f, 0.98f};
    // A long, thin streak 0.24 wide from z -0.5 to 8.0, far longer than the weapons.
    float w = 0.12f, front = -0.5f, back = 8.0f;
    // Two crossed two-sided quads, one in the y = 0 plane and one in the x = 0 plane, so the
    // streak shows a face from any direction around z.
    AddTwoSidedQuad(m, {-w, 0, front}, {w, 0, front}, {w, 0, back}, {-w, 0, back}, uv);
    AddTwoSidedQuad(m, {0, w, front}, {0, -w, front}, {0, -w, back}, {0, w, back}, uv);
    return m;
}

}  // namespace

void WriteWeaponModels(OutputFolder& out) {
    const std::string w = "data/model/weapon/";
    WriteMesh(out, w + "psg1.x", Psg1());
    WriteMesh(out, w + "mp5.x", Mp5(false));
    WriteMesh(out, w + "mp5sd.x", Mp5(true));
    // Pistol's arguments are front, back, slide top, half width, grip length and grip lean, so
    // these three models differ only in size and rake.
    WriteMesh(out, w + "m92f.x", Pistol(-0.23f, 0.05f, 0.14f, 0.021f, 0.16f, 0.3f));
    WriteMesh(out, w + "glock18.x", Pistol(-0.28f, 0.06f, 0.13f, 0.025f, 0.18f, 0.35f));
    WriteMesh(out, w + "cg.x", Pistol(-0.19f, 0.06f, 0.13f, 0.02f, 0.15f, 0.25f));
    WriteMesh(out, w + "mk23.x", Mk23(false));
    WriteMesh(out, w + "mk23sd.x", Mk23(true));
    WriteMesh(out, w + "de.x", DesertEagle());
    WriteMesh(out, w + "mac10.x", Mac10());
    WriteMesh(out, w + "ump.x", Ump());
    WriteMesh(out, w + "p90.x", P90());
    WriteMesh(out, w + "m4.x", M4());
    WriteMesh(out, w + "ak47.x", Ak47());
    WriteMesh(out, w + "aug.x", Aug());
    WriteMesh(out, w + "m249.x", M249());
    WriteMesh(out, w + "grenade.x", Grenade());
    WriteMesh(out, w + "case.x", BriefCase());
    WriteMesh(out, w + "m1.x", M1Shotgun());
    WriteMesh(out, w + "famas.x", Famas());
    // The tracer is written under the mods folder, not the weapon folder.
    WriteMesh(out, "mods/vesk/bullet.x", BulletTracer());
}

}  // namespace gen
