// Map objects are drawn at scale 0.5 with their origin `size` hundredths of a
// unit above the floor they stand on, so a model's bottom lies at
// y = -size / 50 model units. They face -z like every model.
#include "object_models.h"

namespace gen {

// PcDark, and any other value, takes the default rectangle.
UvRect PcUv(PcRegion region) {
    switch (region) {
        case PcCasing: return PixelRect(128, 1, 1, 63, 63);
        case PcScreen: return PixelRect(128, 65, 1, 127, 63);
        case PcKeyboard: return PixelRect(128, 1, 65, 63, 95);
        case PcFrontPanel: return PixelRect(128, 65, 65, 127, 127);
        default: return PixelRect(128, 1, 97, 63, 127);
    }
}

namespace {


// Model-space height of the floor for an object whose origin stands `size` hundredths above it:
// FloorY(10) is -0.2 and FloorY(29) is -0.58.
float FloorY(int size) { return -static_cast<float>(size) / 50.0f; }

// The body runs from the floor at -0.2 up to 0.18, topped by a 0.02-tall rim that narrows from
// radius 0.125 to 0.11.
Mesh Can() {
    Mesh m;
    float bottom = FloorY(10), top = 0.18f;
    AddCylinder(m, {0, bottom, 0}, {0, top, 0}, 0.13f, 0.13f, 12, {0.01f, 0.01f, 0.99f, 0.74f},
                {0.3f, 0.76f, 0.7f, 0.99f});
    AddCylinder(m, {0, top, 0}, {0, top + 0.02f, 0}, 0.125f, 0.11f, 12, {0.01f, 0.76f, 0.25f, 0.99f},
                {0.3f, 0.76f, 0.7f, 0.99f});
    return m;
}

// A cathode-ray monitor standing on `bottom`, screen toward -z.
void AddCrt(Mesh& m, float bottom, float halfWidth, float height, float x) {
    // The casing sits on a 0.06-thick base plate; with variant 0's bottom of -0.58 and height 0.78
    // its top comes to 0.26.
    float top = bottom + 0.06f + height;
    AddBox(m, {x - 0.2f, bottom, -0.15f}, {x + 0.2f, bottom + 0.06f, 0.2f}, PcUv(PcDark));
    float y0 = bottom + 0.06f;
    AddBox(m, {x - halfWidth, y0, -0.35f}, {x + halfWidth, top, -0.12f}, PcUv(PcCasing));
    // The back part reaches from the casing's rear face at z = -0.12 out to 0.3 and starts at 0.9
    // of the casing's width.
    Hex back = TaperHex({x - halfWidth * 0.9f, y0, -0.12f}, {x + halfWidth * 0.9f, top - 0.05f, 0.3f}, 0.7f, 1.0f);
    AddHex(m, back, SameUv(PcUv(PcCasing)));
    float inset = 0.07f;
    // The screen lies 0.002 in front of the casing's front face at -0.35 so it passes the depth
    // test instead of fighting it; it is inset 0.07 at the top and sides and 0.098 at the bottom.
    AddQuad(m, {x - halfWidth + inset, top - inset, -0.352f}, {x + halfWidth - inset, top - inset, -0.352f},
            {x + halfWidth - inset, y0 + inset * 1.4f, -0.352f}, {x - halfWidth + inset, y0 + inset * 1.4f, -0.352f},
            PcUv(PcScreen));
}

// Dark on every face but the top; at z -0.78 to -0.52 it lies in front of the monitor.
void AddKeyboard(Mesh& m, float bottom) {
    HexUv uv = SameUv(PcUv(PcDark));
    uv[FaceTop] = PcUv(PcKeyboard);
    AddHex(m, BoxHex({-0.4f, bottom, -0.78f}, {0.4f, bottom + 0.05f, -0.52f}), uv);
}

Mesh Computer(int variant, bool keyboard) {
    Mesh m;
    // All three variants share the floor at -0.58, so the keyboard lines up with each.
    float bottom = FloorY(29);
    // Any variant other than 0 or 1 builds the tower beside a flat panel.
    if (variant == 0) {
        AddCrt(m, bottom, 0.42f, 0.78f, 0.0f);
    } else if (variant == 1) {  // desktop case with a smaller monitor on it
        HexUv uv = SameUv(PcUv(PcCasing));
        uv[FaceFront] = PcUv(PcFrontPanel);
        AddHex(m, BoxHex({-0.45f, bottom, -0.38f}, {0.45f, bottom + 0.24f, 0.35f}), uv);
        AddCrt(m, bottom + 0.24f, 0.36f, 0.6f, 0.0f);
    } else {  // tower beside a flat panel
        HexUv uv = SameUv(PcUv(PcCasing));
        uv[FaceFront] = PcUv(PcFrontPanel);
        AddHex(m, BoxHex({0.25f, bottom, -0.3f}, {0.5f, 0.3f, 0.35f}), uv);
        AddBox(m, {-0.35f, bottom, -0.15f}, {0.05f, bottom + 0.04f, 0.1f}, PcUv(PcDark));
        // The neck rises from the stand into the panel, whose bottom edge is at -0.32.
        AddBox(m, {-0.18f, bottom, 0.0f}, {-0.12f, -0.3f, 0.05f}, PcUv(PcDark));
        AddBox(m, {-0.5f, -0.32f, -0.04f}, {0.2f, 0.22f, 0.02f}, PcUv(PcDark));
        // The screen lies 0.002 in front of the panel's front face at -0.04, inset 0.03 on every
        // side.
        AddQuad(m, {-0.47f, 0.19f, -0.042f}, {0.17f, 0.19f, -0.042f}, {0.17f, -0.29f, -0.042f},
                {-0.47f, -0.29f, -0.042f}, PcUv(PcScreen));
    }
    if (keyboard) AddKeyboard(m, bottom);
    return m;
}

Mesh Chair() {
    Mesh m;
    // The floor is at -1.12; the legs run from there to the seat's underside at -0.2.
    float bottom = FloorY(56);
    UvRect wood = {0.01f, 0.01f, 0.49f, 0.99f}, cushion = {0.51f, 0.01f, 0.99f, 0.99f};
    HexUv seat = SameUv(wood);
    seat[FaceTop] = cushion;
    AddHex(m, BoxHex({-0.4f, -0.2f, -0.4f}, {0.4f, -0.12f, 0.4f}), seat);
    // Leg centres sit at the four seat corners, 0.34 from the middle on each axis.
    const float legX[4] = {-0.34f, 0.34f, 0.34f, -0.34f}, legZ[4] = {-0.34f, -0.34f, 0.34f, 0.34f};
    for (int i = 0; i < 4; i++)
        AddBox(m, {legX[i] - 0.04f, bottom, legZ[i] - 0.04f}, {legX[i] + 0.04f, -0.2f, legZ[i] + 0.04f}, wood);
    // The back posts are at +z, behind the sitter, since the model faces -z.
    AddBox(m, {-0.38f, -0.12f, 0.33f}, {-0.3f, 0.9f, 0.4f}, wood);
    AddBox(m, {0.3f, -0.12f, 0.33f}, {0.38f, 0.9f, 0.4f}, wood);
    HexUv back = SameUv(wood);
    back[FaceFront] = cushion;
    AddHex(m, BoxHex({-0.36f, 0.35f, 0.34f}, {0.36f, 0.86f, 0.4f}), back);
    return m;
}

Mesh CardboardBox() {
    Mesh m;
    // FloorY(28) is -0.56, the negative of the top, so the box is centred on its origin.
    float bottom = FloorY(28);
    HexUv uv = SameUv({0.01f, 0.01f, 0.99f, 0.66f});
    uv[FaceTop] = {0.01f, 0.68f, 0.99f, 0.99f};
    AddHex(m, BoxHex({-0.6f, bottom, -0.45f}, {0.6f, 0.56f, 0.45f}), uv);
    return m;
}

Mesh Cone() {
    Mesh m;
    // The floor is at -0.7; the cone rises from a 0.06 base plate to 0.7, tapering from radius
    // 0.32 to 0.05.
    float bottom = FloorY(35);
    AddBox(m, {-0.45f, bottom, -0.45f}, {0.45f, bottom + 0.06f, 0.45f}, {0.01f, 0.9f, 0.99f, 0.99f});
    AddCylinder(m, {0, bottom + 0.06f, 0}, {0, 0.7f, 0}, 0.32f, 0.05f, 12, {0.01f, 0.01f, 0.99f, 0.88f},
                {0.01f, 0.9f, 0.99f, 0.99f});
    return m;
}

// The sky dome: drawn at scale 20 around the camera, so radius 3.5 stays at 70
// units, inside the far plane of 80. Seen from inside.
Mesh SkyDome() {
    Mesh m;
    AddSphere(m, {0, 0, 0}, 3.5f, 3.5f, 3.5f, 12, 24, {0.0f, 0.0f, 1.0f, 1.0f}, true);
    return m;
}

}  // namespace

// A file that fails to write is counted in `out` without stopping the rest; the _w files are the
// same three computers with the keyboard added.
void WriteObjectModels(OutputFolder& out) {
    const std::string a = "data/article/";
    WriteMesh(out, a + "can.x", Can());
    WriteMesh(out, a + "pc.x", Computer(0, false));
    WriteMesh(out, a + "pc2.x", Computer(1, false));
    WriteMesh(out, a + "pc3.x", Computer(2, false));
    WriteMesh(out, a + "pc_w.x", Computer(0, true));
    WriteMesh(out, a + "pc2_w.x", Computer(1, true));
    WriteMesh(out, a + "pc3_w.x", Computer(2, true));
    WriteMesh(out, a + "isu.x", Chair());
    WriteMesh(out, a + "dan.x", CardboardBox());
    WriteMesh(out, a + "cone.x", Cone());
    WriteMesh(out, "data/sky/sky.x", SkyDome());
}

}  // namespace gen
