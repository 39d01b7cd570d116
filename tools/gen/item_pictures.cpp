/*
 * Paints the texture pictures for the weapon models and the map objects and writes each one as a
 * BMP through the OutputFolder. A weapon picture is a 64 by 64 image of four 16-pixel vertical
 * bands (body, furniture, metal, accent). PaintBand fills each band with its colour and then lays
 * a surface pattern over it, chosen by the band's material and driven by a fixed seed for each
 * band position. An object picture is a 128 by 128 image built from rectangles, discs, lines, text
 * and noise with fixed seeds, where later fills cover earlier ones. WriteWeaponPictures walks the
 * weaponPictures table in order, and WriteObjectPictures writes a fixed list of files under
 * data/article/.
 */
#include "item_pictures.h"

#include <cmath>

#include "basics.h"
#include "font.h"
#include "object_models.h"

namespace gen {

namespace {

// Selects the pattern PaintBand draws over a band's flat colour.
enum class Material { Metal, Polymer, Wood, Leather, Paint };

// The colour and surface of one 16-pixel band of a weapon picture.
struct BandStyle {
    Colour colour;
    Material material;
};

// One weapon picture: the four bands of weapon_models.h, left to right.
struct WeaponPicture {
    // Base name of the picture; WriteWeaponPictures puts it under data/model/weapon/ and appends
    // ".bmp".
    const char* file;
    BandStyle body, furniture, metal, accent;
};

// Styles shared by several rows of the table below.
const BandStyle blackMetal{Rgb(40, 42, 46), Material::Metal}, darkPolymer{Rgb(30, 30, 32), Material::Polymer};
const BandStyle steel{Rgb(84, 86, 92), Material::Metal}, walnut{Rgb(128, 72, 38), Material::Wood};

// clang-format off
const WeaponPicture weaponPictures[] = {
    {"psg1",    {Rgb(44, 46, 48), Material::Metal},    darkPolymer, steel, {Rgb(22, 22, 24), Material::Metal}},
    {"mp5",     {Rgb(52, 54, 58), Material::Metal},    darkPolymer, steel, {Rgb(64, 64, 66), Material::Metal}},
    {"mp5sd",   {Rgb(52, 54, 58), Material::Metal},    darkPolymer, {Rgb(34, 34, 36), Material::Paint}, {Rgb(64, 64, 66), Material::Metal}},
    {"glock18", {Rgb(70, 72, 74), Material::Metal},    darkPolymer, steel, {Rgb(210, 120, 40), Material::Paint}},
    {"glock17", {Rgb(30, 30, 32), Material::Polymer},  darkPolymer, steel, {Rgb(230, 230, 230), Material::Paint}},
    {"m92f",    {Rgb(36, 36, 40), Material::Metal},    {Rgb(70, 50, 36), Material::Wood}, {Rgb(176, 178, 182), Material::Metal}, {Rgb(210, 210, 210), Material::Paint}},
    {"de",      {Rgb(196, 198, 202), Material::Metal}, darkPolymer, {Rgb(160, 162, 166), Material::Metal}, {Rgb(90, 90, 92), Material::Metal}},
    {"mac10",   {Rgb(56, 58, 62), Material::Metal},    {Rgb(40, 40, 42), Material::Polymer}, steel, {Rgb(70, 70, 72), Material::Metal}},
    {"ump",     {Rgb(38, 38, 40), Material::Polymer},  darkPolymer, steel, {Rgb(70, 70, 74), Material::Metal}},
    {"p90",     {Rgb(84, 90, 62), Material::Polymer},  darkPolymer, steel, {Rgb(160, 126, 60), Material::Paint}},
    {"m4",      blackMetal,                            {Rgb(44, 44, 46), Material::Polymer}, steel, {Rgb(60, 60, 62), Material::Metal}},
    {"ak47",    blackMetal,                            walnut, steel, {Rgb(140, 62, 32), Material::Polymer}},
    {"aug",     {Rgb(92, 102, 72), Material::Polymer}, darkPolymer, steel, {Rgb(24, 24, 26), Material::Metal}},
    {"m249",    {Rgb(42, 44, 42), Material::Metal},    darkPolymer, steel, {Rgb(82, 92, 62), Material::Paint}},
    {"grenade", {Rgb(72, 86, 52), Material::Paint},    darkPolymer, {Rgb(140, 140, 130), Material::Metal}, {Rgb(180, 180, 170), Material::Metal}},
    {"case",    {Rgb(112, 70, 40), Material::Leather}, {Rgb(30, 24, 20), Material::Leather}, steel, {Rgb(210, 176, 70), Material::Metal}},
    {"cg",      {Rgb(50, 54, 64), Material::Metal},    {Rgb(124, 72, 40), Material::Wood}, steel, {Rgb(90, 92, 98), Material::Metal}},
    {"m1",      {Rgb(32, 32, 34), Material::Metal},    {Rgb(146, 92, 50), Material::Wood}, steel, {Rgb(70, 70, 72), Material::Metal}},
    {"famas",   {Rgb(72, 76, 72), Material::Polymer},  darkPolymer, steel, {Rgb(50, 52, 50), Material::Polymer}},
    {"mk23",    {Rgb(28, 28, 30), Material::Polymer},  darkPolymer, {Rgb(62, 62, 66), Material::Metal}, {Rgb(60, 84, 60), Material::Paint}},
};
// clang-format on

void PaintBand(Image& img, int x0, const BandStyle& b, uint32_t seed) {
    // A band is 16 pixels wide and as tall as the image, so the bands at x0 = 0, 16, 32 and 48
    // cover the 64-pixel width exactly.
    int x1 = x0 + 16;
    // Leather, Polymer and Paint keep this base fill and only add to it, while Metal and Wood
    // write every pixel of the band again.
    FillRect(img, x0, 0, x1, 64, b.colour);
    switch (b.material) {
        case Material::Metal:  // brushed along the length, a highlight edge
            for (int y = 0; y < 64; y++) {
                // One brightness factor per row, shared by every pixel in that row, so the streaks
                // run across the band like brushing marks.
                float k = 0.92f + 0.16f * LatticeValue(0, y, seed);
                for (int x = x0; x < x1; x++) PixelAt(img, x, y) = Shade(b.colour, k);
            }
            // Drawn after the brushing so the three-row highlight at the top is not overwritten.
            FillRect(img, x0, 0, x1, 3, Shade(b.colour, 1.35f));
            break;
        case Material::Wood:
            for (int y = 0; y < 64; y++)
                for (int x = x0; x < x1; x++) {
                    // A sine of y gives stripes across the band, about 2π/1.3 ≈ 4.8 pixels apart.
                    // Fractal noise, sampled more finely along x (x/6) than along y (y/20), bends
                    // them into grain.
                    float grain = std::sin((y + 6.0f * FractalNoise(x / 6.0f, y / 20.0f, 0, 2, seed)) * 1.3f);
                    // With grain in -1..1, the shade runs from 0.70 to 1.00 of the base colour.
                    PixelAt(img, x, y) = Shade(b.colour, 0.85f + 0.15f * grain);
                }
            break;
        case Material::Leather:
            AddNoise(img, x0, 0, x1, 64, 0.25f, 2.0f, seed);
            // Thin dark lines just inside the top and bottom edges, drawn over the noise.
            FillRect(img, x0, 2, x1, 3, Shade(b.colour, 0.6f));
            FillRect(img, x0, 61, x1, 62, Shade(b.colour, 0.6f));
            break;
        case Material::Polymer:
            AddGrain(img, x0, 0, x1, 64, 0.12f, seed);
            // Dark lines start at row 8 and repeat every 12 rows, at rows 8, 20, 32, 44 and 56.
            for (int y = 8; y < 64; y += 12) FillRect(img, x0, y, x1, y + 1, Shade(b.colour, 0.7f));
            break;
        case Material::Paint:
            AddNoise(img, x0, 0, x1, 64, 0.1f, 4.0f, seed);
            break;
    }
}

// The black background is fully covered by the four bands. Seeds 11 to 14 follow band position, so
// each position gets the same noise in every weapon, and two bands with the same style in one
// weapon still differ.
Image PaintWeapon(const WeaponPicture& w) {
    Image img = MakeImage(64, 64, Rgb(0, 0, 0));
    PaintBand(img, 0, w.body, 11);
    PaintBand(img, 16, w.furniture, 12);
    PaintBand(img, 32, w.metal, 13);
    PaintBand(img, 48, w.accent, 14);
    return img;
}

// ---- map objects ----

Image PaintCan() {
    // The base is the can's red; the label, stripe, rims and lid are painted over it from top to
    // bottom.
    Image img = MakeImage(128, 128, Rgb(190, 30, 30));
    FillRect(img, 0, 30, 128, 66, Rgb(240, 236, 226));
    DrawString(img, "FIZZ", 34, 38, 4.0f, 3.2f, 3.5f, Rgb(190, 30, 30));
    FillRect(img, 0, 84, 128, 88, Rgb(250, 200, 40));
    // Upper rim and lower rim; the lid area below begins at row 96.
    FillRect(img, 0, 0, 128, 6, Rgb(200, 200, 204)), FillRect(img, 0, 88, 128, 95, Rgb(200, 200, 204));
    FillRect(img, 0, 96, 128, 128, Rgb(196, 198, 202));
    FillDisc(img, 64, 112, 13, Rgb(170, 172, 176));
    FillRoundRect(img, 58, 100, 72, 108, 3, Rgb(130, 132, 136));
    // Noise over the whole picture comes last so it grains the text and the lid as well.
    AddNoise(img, 0, 0, 128, 128, 0.1f, 4.0f, 3);
    return img;
}

// A rectangle given by its near corner (x0, y0) and far corner (x1, y1), used to place a screen
// inside a picture.
struct PictureBox {
    int x0, y0, x1, y1;
};

// Look 0 is a console, 1 a desktop, and any other value a dead, cracked screen.
void PaintScreen(Image& img, const PictureBox& s, int look) {
    if (look == 0) {  // dim: a text console
        FillRect(img, s.x0, s.y0, s.x1, s.y1, Rgb(16, 34, 24));
        // A fixed seed, so the console's line lengths are the same in every picture that uses look
        // 0.
        Rng rng{77};
        // Eight text lines, 6 pixels apart and 3 pixels tall, starting 6 pixels in from the box
        // corner.
        for (int row = 0; row < 8; row++)
            FillRect(img, s.x0 + 6, s.y0 + 6 + row * 6, s.x0 + 6 + NextInt(rng, 44), s.y0 + 9 + row * 6, Rgb(80, 220, 110));
    } else if (look == 1) {  // switched on: a desktop with windows
        FillGradient(img, s.x0, s.y0, s.x1, s.y1, Rgb(40, 90, 170), Rgb(20, 50, 120));
        FillRect(img, s.x0 + 8, s.y0 + 8, s.x0 + 40, s.y0 + 34, Rgb(230, 230, 230));
        FillRect(img, s.x0 + 8, s.y0 + 8, s.x0 + 40, s.y0 + 12, Rgb(40, 60, 160));
        FillRect(img, s.x0 + 26, s.y0 + 24, s.x1 - 8, s.y1 - 14, Rgb(240, 240, 220));
        FillRect(img, s.x0, s.y1 - 6, s.x1, s.y1, Rgb(190, 190, 190));
    } else {  // dead: dark glass, cracked
        FillRect(img, s.x0, s.y0, s.x1, s.y1, Rgb(14, 14, 16));
        FillTriangle(img, s.x0 + 6, s.y0 + 6, s.x0 + 22, s.y0 + 6, s.x0 + 6, s.y0 + 18, Rgb(50, 54, 60));
        // The crack centre sits 40 right and 24 down from the box corner. Seven lines at
        // 0.9-radian steps cover 0 to 5.4 radians, reaching 26 pixels across and 22 pixels down.
        float cx = s.x0 + 40.0f, cy = s.y0 + 24.0f;
        for (int i = 0; i < 7; i++) {
            float a = i * 0.9f;
            DrawLine(img, cx, cy, cx + std::cos(a) * 26, cy + std::sin(a) * 22, 1.0f, Rgb(160, 170, 180));
        }
    }
}

// The picture is split into quadrants: the top-right one is the monitor, the bottom-left one has
// the keyboard strip over a dark area, and the bottom-right one is the front panel.
Image PaintComputer(Colour casing, int screenLook) {
    Image img = MakeImage(128, 128, casing);
    AddNoise(img, 0, 0, 128, 128, 0.08f, 5.0f, 5);
    // The monitor bezel is darker than the casing.
    FillRect(img, 64, 0, 128, 64, Shade(casing, 0.8f));
    // The screen box leaves a 3-pixel bezel inside the 64..128 quadrant.
    PaintScreen(img, {67, 3, 125, 61}, screenLook);
    FillRect(img, 0, 64, 64, 96, Rgb(60, 60, 64));  // keyboard
    for (int row = 0; row < 4; row++)
        for (int col = 0; col < 9; col++) FillRect(img, 3 + col * 6.7f, 67 + row * 7, 8 + col * 6.7f, 72 + row * 7, Rgb(215, 212, 200));
    // This flat refill removes the casing noise from the front panel quadrant.
    FillRect(img, 64, 64, 128, 128, casing);  // front panel
    // Two drive slots, 12 pixels apart.
    for (int i = 0; i < 2; i++) FillRect(img, 72, 74 + i * 12, 120, 81 + i * 12, Shade(casing, 0.6f));
    FillDisc(img, 76, 112, 4, Rgb(60, 220, 80));
    // Five vent slots, 4 pixels apart.
    for (int i = 0; i < 5; i++) FillRect(img, 90, 100 + i * 4, 120, 102 + i * 4, Shade(casing, 0.7f));
    FillRect(img, 0, 96, 64, 128, Rgb(46, 46, 50));
    return img;
}

// The left half is wood and the right half red cloth with dark seams every 16 rows.
Image PaintChair() {
    Image img = MakeImage(128, 128, Rgb(120, 76, 40));
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 64; x++) {
            // The same grain formula as Wood in PaintBand, with the roles of x and y swapped so
            // the stripes run down the picture.
            float grain = std::sin((x + 8.0f * FractalNoise(x / 20.0f, y / 5.0f, 0, 2, 9)) * 0.9f);
            PixelAt(img, x, y) = Shade(Rgb(120, 76, 40), 0.85f + 0.15f * grain);
        }
    FillRect(img, 64, 0, 128, 128, Rgb(110, 30, 34));
    for (int i = 0; i < 8; i++) DrawLine(img, 64, i * 16.0f, 128, i * 16.0f, 1.0f, Rgb(80, 20, 24));
    AddGrain(img, 64, 0, 128, 128, 0.2f, 8);
    return img;
}

Image PaintCardboard() {
    const Colour card = Rgb(176, 132, 84);
    Image img = MakeImage(128, 128, card);
    AddNoise(img, 0, 0, 128, 128, 0.15f, 8.0f, 17);
    // Faint vertical corrugation lines every 4 pixels, drawn only on the side area above row 86.
    for (int x = 4; x < 128; x += 4) FillRect(img, x, 0, x + 1.0f, 86, Shade(card, 0.94f));
    // An up arrow and a line of print on the sides.
    FillTriangle(img, 20, 14, 12, 28, 28, 28, Rgb(50, 40, 30));
    FillRect(img, 17, 28, 23, 44, Rgb(50, 40, 30));
    DrawString(img, "FRAGILE", 40, 30, 1.8f, 2.4f, 1.6f, Rgb(150, 30, 24));
    // The box top, lighter than the sides, with a tape strip over rows 100..115 and a dark seam at
    // row 107.
    FillRect(img, 0, 87, 128, 128, Shade(card, 1.05f));  // top
    FillRect(img, 0, 100, 128, 115, Rgb(200, 170, 110));  // tape
    FillRect(img, 0, 107, 128, 108, Shade(card, 0.7f));
    return img;
}

Image PaintCone() {
    Image img = MakeImage(128, 128, Rgb(240, 100, 20));
    // The noise stops at row 115, where the dark base below takes over.
    AddNoise(img, 0, 0, 128, 115, 0.1f, 6.0f, 19);
    // Two white bands across the orange.
    FillRect(img, 0, 30, 128, 44, Rgb(240, 240, 236));
    FillRect(img, 0, 62, 128, 74, Rgb(240, 240, 236));
    FillRect(img, 0, 115, 128, 128, Rgb(34, 34, 36));
    return img;
}

}  // namespace

// One BMP for each table row, in table order.
void WriteWeaponPictures(OutputFolder& out) {
    for (const WeaponPicture& w : weaponPictures) WriteBmp(out, std::string("data/model/weapon/") + w.file + ".bmp", PaintWeapon(w));
}

void WriteObjectPictures(OutputFolder& out) {
    // Each object picture gets a fixed file name under this folder; the three computers differ
    // only in casing colour and screen look.
    const std::string a = "data/article/";
    WriteBmp(out, a + "can.bmp", PaintCan());
    WriteBmp(out, a + "pc.bmp", PaintComputer(Rgb(206, 200, 182), 0));
    WriteBmp(out, a + "pc_sw.bmp", PaintComputer(Rgb(222, 224, 228), 1));
    WriteBmp(out, a + "pc_d.bmp", PaintComputer(Rgb(44, 44, 48), 2));
    WriteBmp(out, a + "isu.bmp", PaintChair());
    WriteBmp(out, a + "dan.bmp", PaintCardboard());
    WriteBmp(out, a + "cone.bmp", PaintCone());
}

}  // namespace gen
