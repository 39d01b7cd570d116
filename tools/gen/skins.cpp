// Skins are painted from a table of styles: colours of skin, hair, top,
// trousers and shoes, and the cut of each (uniform, suit, shirt, robe, ...),
// so each of the 30 reads differently while every one fits every body model.
#include "skins.h"

#include <array>
#include <cmath>

#include "basics.h"
#include "font.h"
#include "skin_layout.h"

namespace gen {

namespace {

// Short is the fallback case in PaintHairline. Metal also makes PaintMouth draw a grille, adds
// plating to the face, and in PaintHeadRest counts as bald and gets ridges and an ear disc.
enum class Hair { Short, Bald, Long, Cap, Helmet, Balaclava, Scarf, Metal };
// Sunglasses, Goggles, Visor and Dead return early from PaintEyes and replace the plain eyes.
// Glasses and Lashes draw the plain eyes and add frames or lashes. Lashes also gives red, thicker
// lips, and Dead gives an open mouth with teeth.
enum class Eyes { Plain, Sunglasses, Goggles, Glasses, Dead, Visor, Lashes };
// Camo is the only top filled with the blotch pattern. It also turns a cap or helmet into camo.
// Police adds a cap badge, back lettering, arm patch and shoulder boards outside the torso front.
enum class Top { Uniform, Camo, Suit, Shirt, Robe, Blouse, Hoodie, Jacket, Floral, Plates, Torn, Police };
// Camo legs take their blotches from the top's accent colour. Bare legs show legColour below a
// 30-row band, so the Bare rows in the table give legColour as a skin tone.
enum class Legs { Plain, Camo, Jeans, Bare, Plates, Torn };

// One row of skinStyles per skin number. Every painter below reads only this row and the fixed
// region boxes, so a skin is fully determined by its row.
struct SkinStyle {
    const char* file;
    Colour skin, hair;
    Hair hairStyle;
    Eyes eyes;
    Top top;
    Colour topColour, topAccent;  // accent: camo blotches, shirt under a suit, tie ...
    Legs legs;
    // gear colours the gear box and also the knee pads on camo legs and on plain legs with gloves.
    Colour legColour, shoes, gear;
    // gloves darkens the hand box and, for Legs::Plain, adds knee pads. blood adds splats to the
    // face, torso front and back, both leg boxes and the forearm.
    bool gloves, blood;
};

// Colours shared by several rows of the table. Each row may still give its own Rgb values instead.
const Colour fair = Rgb(226, 182, 150), tan = Rgb(196, 144, 104), brown = Rgb(140, 96, 66), pale = Rgb(236, 204, 180);
const Colour rotten = Rgb(128, 150, 108), grey = Rgb(160, 160, 168), metal = Rgb(150, 156, 166);
const Colour black = Rgb(28, 28, 32), white = Rgb(236, 236, 236), boots = Rgb(38, 34, 30);

// clang-format off
const SkinStyle skinStyles[SkinCount] = {
    {"soldier_black",  tan,    black,            Hair::Balaclava, Eyes::Goggles,    Top::Uniform, Rgb(36, 36, 40),   Rgb(20, 20, 22),   Legs::Plain, Rgb(34, 34, 38),   boots,            Rgb(24, 24, 26),  true,  false},
    {"soldier_green",  fair,   Rgb(70, 84, 50),  Hair::Cap,       Eyes::Plain,      Top::Camo,    Rgb(86, 104, 60),  Rgb(52, 62, 36),   Legs::Camo,  Rgb(86, 104, 60),  boots,            Rgb(70, 78, 48),  false, false},
    {"soldier_white",  fair,   Rgb(220, 224, 228), Hair::Cap,     Eyes::Goggles,    Top::Camo,    Rgb(222, 226, 230), Rgb(150, 156, 164), Legs::Camo, Rgb(222, 226, 230), Rgb(90, 90, 94), Rgb(200, 204, 210), true, false},
    {"hage",           tan,    tan,              Hair::Bald,      Eyes::Sunglasses, Top::Shirt,   Rgb(40, 40, 44),   Rgb(120, 20, 20),  Legs::Plain, Rgb(48, 46, 44),   boots,            Rgb(60, 50, 40),  false, false},
    {"soldier_violet", fair,   Rgb(60, 40, 80),  Hair::Balaclava, Eyes::Goggles,    Top::Uniform, Rgb(78, 56, 104),  Rgb(50, 34, 70),   Legs::Plain, Rgb(70, 50, 94),   boots,            Rgb(48, 36, 62),  true,  false},
    {"soldier_blue",   fair,   Rgb(30, 40, 70),  Hair::Helmet,    Eyes::Goggles,    Top::Uniform, Rgb(40, 60, 110),  Rgb(24, 36, 70),   Legs::Plain, Rgb(38, 56, 104),  boots,            Rgb(30, 42, 74),  true,  false},
    {"robot",          metal,  Rgb(90, 96, 106), Hair::Metal,     Eyes::Visor,      Top::Plates,  metal,             Rgb(210, 60, 30),  Legs::Plates, metal,            Rgb(70, 74, 82),  Rgb(90, 96, 106), true,  false},
    {"gs",             fair,   Rgb(20, 18, 16),  Hair::Short,     Eyes::Sunglasses, Top::Suit,    Rgb(24, 24, 28),   white,             Legs::Plain, Rgb(24, 24, 28),   Rgb(14, 14, 14),  Rgb(24, 24, 28),  false, false},
    {"soldier0",       tan,    Rgb(170, 150, 110), Hair::Helmet,  Eyes::Plain,      Top::Camo,    Rgb(190, 166, 120), Rgb(140, 110, 74), Legs::Camo, Rgb(190, 166, 120), Rgb(110, 86, 60), Rgb(150, 130, 90), false, false},
    {"police",         fair,   Rgb(20, 26, 50),  Hair::Cap,       Eyes::Plain,      Top::Police,  Rgb(36, 50, 92),   Rgb(220, 190, 60), Legs::Plain, Rgb(26, 32, 56),   Rgb(14, 14, 14),  Rgb(210, 180, 60), false, false},
    {"riiman",         fair,   Rgb(40, 30, 24),  Hair::Short,     Eyes::Plain,      Top::Suit,    Rgb(70, 72, 78),   Rgb(150, 30, 40),  Legs::Plain, Rgb(70, 72, 78),   Rgb(20, 16, 14),  Rgb(60, 62, 68),  false, false},
    {"syatu",          tan,    Rgb(50, 34, 20),  Hair::Short,     Eyes::Plain,      Top::Shirt,   Rgb(230, 230, 226), Rgb(40, 90, 170), Legs::Jeans, Rgb(56, 76, 120),  Rgb(200, 200, 200), Rgb(80, 60, 40), false, false},
    {"islam",          brown,  Rgb(210, 200, 170), Hair::Scarf,   Eyes::Plain,      Top::Robe,    Rgb(200, 186, 150), Rgb(150, 60, 50), Legs::Plain, Rgb(180, 166, 130), Rgb(110, 80, 50), Rgb(110, 100, 70), false, false},
    {"woman",          pale,   Rgb(120, 60, 30), Hair::Long,      Eyes::Lashes,     Top::Blouse,  Rgb(190, 40, 50),  Rgb(40, 40, 50),   Legs::Bare,  pale,              Rgb(150, 20, 30), Rgb(60, 40, 40),  false, false},
    {"civ1",           fair,   Rgb(120, 90, 40), Hair::Short,     Eyes::Plain,      Top::Jacket,  Rgb(60, 110, 70),  Rgb(210, 210, 200), Legs::Jeans, Rgb(60, 80, 130), Rgb(240, 240, 240), Rgb(90, 70, 50), false, false},
    {"civ2",           tan,    Rgb(30, 24, 20),  Hair::Short,     Eyes::Glasses,    Top::Hoodie,  Rgb(220, 120, 40), Rgb(240, 200, 120), Legs::Plain, Rgb(110, 110, 116), Rgb(60, 60, 66), Rgb(90, 70, 50), false, false},
    {"civ3",           fair,   Rgb(170, 170, 170), Hair::Short,   Eyes::Glasses,    Top::Jacket,  Rgb(110, 70, 40),  Rgb(200, 190, 170), Legs::Plain, Rgb(190, 170, 130), Rgb(70, 50, 30), Rgb(90, 70, 50), false, false},
    {"soldier1",       fair,   Rgb(90, 90, 90),  Hair::Helmet,    Eyes::Plain,      Top::Camo,    Rgb(120, 124, 128), Rgb(70, 72, 78),  Legs::Camo,  Rgb(120, 124, 128), boots,            Rgb(84, 88, 92),  true,  false},
    {"soldier2",       brown,  Rgb(70, 60, 40),  Hair::Helmet,    Eyes::Plain,      Top::Camo,    Rgb(90, 80, 50),   Rgb(50, 60, 30),   Legs::Camo,  Rgb(90, 80, 50),   boots,            Rgb(80, 70, 44),  false, false},
    {"zombie1",        rotten, Rgb(40, 36, 30),  Hair::Short,     Eyes::Dead,       Top::Torn,    Rgb(70, 90, 140),  Rgb(110, 20, 10),  Legs::Torn,  Rgb(80, 76, 70),   Rgb(50, 40, 30),  Rgb(60, 50, 40),  false, true},
    {"zombie2",        Rgb(170, 160, 176), Rgb(60, 50, 50), Hair::Bald, Eyes::Dead,     Top::Torn,    Rgb(210, 206, 196), Rgb(130, 10, 10), Legs::Torn,  Rgb(60, 60, 70),   Rgb(40, 30, 30),  Rgb(60, 50, 40),  false, true},
    {"zombie3",        rotten, Rgb(50, 56, 40),  Hair::Short,     Eyes::Dead,       Top::Camo,    Rgb(80, 90, 60),   Rgb(60, 40, 30),   Legs::Torn,  Rgb(80, 90, 60),   boots,            Rgb(60, 60, 40),  false, true},
    {"zombie4",        Rgb(150, 160, 140), Rgb(30, 26, 30), Hair::Long, Eyes::Dead,     Top::Torn,    Rgb(120, 60, 110), Rgb(120, 10, 10),  Legs::Bare,  Rgb(150, 160, 140), Rgb(40, 30, 30), Rgb(60, 50, 40),  false, true},
    {"riiman_g",       fair,   Rgb(60, 44, 30),  Hair::Short,     Eyes::Glasses,    Top::Suit,    Rgb(150, 152, 156), Rgb(40, 70, 140), Legs::Plain, Rgb(150, 152, 156), Rgb(40, 30, 24), Rgb(120, 122, 126), false, false},
    {"riiman_k",       fair,   Rgb(24, 20, 18),  Hair::Short,     Eyes::Plain,      Top::Suit,    Rgb(22, 22, 24),   Rgb(130, 130, 140), Legs::Plain, Rgb(22, 22, 24),  Rgb(10, 10, 10),  Rgb(30, 30, 32),  false, false},
    {"islam2",         brown,  Rgb(40, 40, 40),  Hair::Scarf,     Eyes::Plain,      Top::Robe,    Rgb(90, 84, 70),   Rgb(30, 30, 30),   Legs::Plain, Rgb(80, 74, 60),   Rgb(60, 44, 30),  Rgb(60, 56, 44),  false, false},
    {"riiman_b",       fair,   Rgb(90, 60, 30),  Hair::Short,     Eyes::Plain,      Top::Suit,    Rgb(30, 40, 80),   Rgb(200, 170, 40), Legs::Plain, Rgb(30, 40, 80),   Rgb(20, 16, 14),  Rgb(30, 40, 80),  false, false},
    {"syatu2",         tan,    Rgb(20, 20, 20),  Hair::Short,     Eyes::Sunglasses, Top::Floral,  Rgb(40, 140, 130), Rgb(240, 200, 60), Legs::Plain, Rgb(200, 190, 160), Rgb(120, 80, 50), Rgb(90, 70, 50), false, false},
    {"soldier3",       fair,   Rgb(120, 20, 30), Hair::Cap,       Eyes::Plain,      Top::Camo,    Rgb(110, 122, 140), Rgb(60, 70, 90),  Legs::Camo,  Rgb(110, 122, 140), boots,            Rgb(70, 80, 96),  true,  false},
    {"quessa",         pale,   Rgb(236, 210, 120), Hair::Long,    Eyes::Lashes,     Top::Jacket,  Rgb(110, 20, 30),  Rgb(20, 20, 20),   Legs::Plain, Rgb(30, 24, 28),   Rgb(20, 16, 16),  Rgb(40, 30, 30),  true,  false},
};
// clang-format on

PixelBox Box(SkinRegion r) { return skinRegions[r]; }

void Fill(Image& img, const PixelBox& b, Colour c) { FillRect(img, b.x0, b.y0, b.x1, b.y1, c); }

// Blotch camouflage of the top colour and its accent, tiling inside the box.
void Camo(Image& img, const PixelBox& b, Colour base, Colour blotch, uint32_t seed) {
    // A third tone between the two makes the camo three-step rather than two. For example, noise
    // of 0.5 falls between 0.42 and 0.55 and picks this mix.
    Colour third = Mix(base, blotch, 0.5f);
    for (int y = b.y0; y < b.y1; y++)
        for (int x = b.x0; x < b.x1; x++) {
            // Dividing by 14 stretches the noise so blotches span many pixels. The seed ties the
            // pattern to the calling region, so front, back and sleeves differ.
            float n = FractalNoise(x / 14.0f, y / 14.0f, 0, 3, seed);
            // Thresholds split the noise into three bands: below 0.42 is blotch, 0.42 to 0.55 is
            // the mixed tone, and anything above is the base colour.
            Colour c = n < 0.42f ? blotch : (n < 0.55f ? third : base);
            PixelAt(img, x, y) = c;
        }
}

// Every cloth area is painted this way: a flat fill or camo first, then grain over the same box.
void Cloth(Image& img, const PixelBox& b, Colour c, bool camo, Colour accent, uint32_t seed) {
    if (camo)
        Camo(img, b, c, accent, seed);
    else
        Fill(img, b, c);
    // The grain uses seed + 7 so it does not line up with the camo pattern drawn from seed. For
    // example, the torso front uses 31 for camo and 38 for grain.
    AddNoise(img, b.x0, b.y0, b.x1, b.y1, 0.18f, 6.0f, seed + 7);
}

// ---- head ----

void PaintEyes(Image& img, const SkinStyle& s, int x, int y) {
    // The face box is 64 pixels tall, so eyeY at 22 puts the eyes about 34% down, matching the
    // layout. The two eyes at 21 and 43 sit symmetric about the box centre at 32.
    const float eyeY = y + 22.0f, left = x + 21.0f, right = x + 43.0f;
    // These four cases draw a complete replacement and return. Plain, Glasses and Lashes fall
    // through to the drawn eyes below.
    switch (s.eyes) {
        case Eyes::Sunglasses:
            FillRoundRect(img, left - 8, eyeY - 4, left + 8, eyeY + 5, 3, Rgb(10, 10, 12));
            FillRoundRect(img, right - 8, eyeY - 4, right + 8, eyeY + 5, 3, Rgb(10, 10, 12));
            // The bridge joins the inner edges of the two lenses, 7 pixels in from each eye
            // centre.
            DrawLine(img, left + 7, eyeY - 2, right - 7, eyeY - 2, 2, Rgb(10, 10, 12));
            // A small lighter patch on the left lens.
            FillRect(img, left - 6, eyeY - 3, left - 2, eyeY - 1, Rgb(90, 90, 110));
            return;
        case Eyes::Goggles:
            // One wide dark strap runs across both eyes, then a tinted lens is drawn over each eye
            // position.
            FillRoundRect(img, x + 8, eyeY - 6, x + 56, eyeY + 6, 5, Rgb(20, 20, 20));
            FillRoundRect(img, left - 8, eyeY - 4, left + 8, eyeY + 4, 3, Rgb(60, 120, 90));
            FillRoundRect(img, right - 8, eyeY - 4, right + 8, eyeY + 4, 3, Rgb(60, 120, 90));
            return;
        case Eyes::Visor:
            // A dark band with a narrower bright strip inset 4 pixels on each side and 2 above and
            // below.
            FillRect(img, x + 6, eyeY - 4, x + 58, eyeY + 4, Rgb(20, 10, 10));
            FillRect(img, x + 10, eyeY - 2, x + 54, eyeY + 2, Rgb(255, 60, 30));
            return;
        case Eyes::Dead:
            // Shaded sockets with small yellowish irises, drawn in place of normal eyes.
            FillEllipse(img, left, eyeY, 7, 5, Shade(s.skin, 0.45f));
            FillEllipse(img, right, eyeY, 7, 5, Shade(s.skin, 0.45f));
            FillDisc(img, left, eyeY, 2.5f, Rgb(230, 220, 120));
            FillDisc(img, right, eyeY, 2.5f, Rgb(230, 220, 120));
            return;
        default:
            break;
    }
    // Each eye is a white, an iris and a pupil, drawn in that order so each covers the previous
    // one, then a brow slightly raised at the outer end in a darker hair colour.
    for (float ex : {left, right}) {
        FillEllipse(img, ex, eyeY, 5.5f, 3.2f, Rgb(240, 240, 236));
        FillDisc(img, ex, eyeY, 2.6f, Rgb(60, 44, 30));
        FillDisc(img, ex, eyeY, 1.2f, Rgb(10, 10, 10));
        DrawLine(img, ex - 6, eyeY - 6, ex + 6, eyeY - 7, 2.2f, Shade(s.hair, 0.8f));  // eyebrow
        if (s.eyes == Eyes::Lashes) DrawLine(img, ex - 6, eyeY - 3, ex + 6, eyeY - 3, 1.5f, Rgb(20, 10, 10));
    }
    // Frames are drawn after the eyes so they sit on top: a 14 by 10 outline round each eye plus a
    // bridge.
    if (s.eyes == Eyes::Glasses) {
        for (float ex : {left, right}) {
            DrawLine(img, ex - 7, eyeY - 5, ex + 7, eyeY - 5, 1.5f, Rgb(40, 40, 40));
            DrawLine(img, ex - 7, eyeY + 5, ex + 7, eyeY + 5, 1.5f, Rgb(40, 40, 40));
            DrawLine(img, ex - 7, eyeY - 5, ex - 7, eyeY + 5, 1.5f, Rgb(40, 40, 40));
            DrawLine(img, ex + 7, eyeY - 5, ex + 7, eyeY + 5, 1.5f, Rgb(40, 40, 40));
        }
        DrawLine(img, left + 7, eyeY - 2, right - 7, eyeY - 2, 1.5f, Rgb(40, 40, 40));
    }
}

void PaintMouth(Image& img, const SkinStyle& s, int x, int y) {
    // The robot gets five 1.5-pixel bars at a 3-pixel pitch, from y + 40 to y + 53.5, and no nose
    // or lips.
    if (s.hairStyle == Hair::Metal) {  // a speaker grille
        for (int i = 0; i < 5; i++) FillRect(img, x + 20, y + 40 + i * 3, x + 44, y + 41.5f + i * 3, Rgb(30, 30, 34));
        return;
    }
    // The nose shadow is drawn for every non-metal face before the mouth.
    FillTriangle(img, x + 32, y + 26, x + 28, y + 36, x + 35, y + 36, Shade(s.skin, 0.82f));  // nose shadow
    if (s.eyes == Eyes::Dead) {
        // A dark open mouth with four 2-pixel teeth at a 4-pixel pitch across its top edge.
        FillEllipse(img, x + 32, y + 46, 9, 5, Rgb(40, 10, 10));
        for (int i = 0; i < 4; i++) FillRect(img, x + 25 + i * 4, y + 42, x + 27 + i * 4, y + 45, Rgb(210, 200, 160));
        return;
    }
    // Lashes styles get red lips 3 pixels thick. Others get a 2-pixel line in a darker skin tone.
    Colour lips = s.eyes == Eyes::Lashes ? Rgb(190, 40, 60) : Shade(s.skin, 0.7f);
    DrawLine(img, x + 25, y + 46, x + 39, y + 46, s.eyes == Eyes::Lashes ? 3.0f : 2.0f, lips);
}

// The hair or headgear over the top of the face.
void PaintHairline(Image& img, const SkinStyle& s, int x, int y) {
    // PaintFace calls this before PaintEyes, so eyes and goggles land on top of any hair or mask
    // drawn here.
    switch (s.hairStyle) {
        case Hair::Bald: case Hair::Metal: return;
        case Hair::Balaclava:
            // The balaclava covers the whole 64 by 64 face, then reopens a skin-coloured slit from
            // y + 14 to y + 31. This slit contains the goggle strap at eyeY ± 6.
            Fill(img, {x, y, x + 64, y + 64}, s.hair);
            FillRoundRect(img, x + 8, y + 14, x + 56, y + 31, 6, s.skin);
            return;
        case Hair::Scarf:
            // A band across the top plus 8-pixel strips down both sides frame the face. The cloth
            // over the lower face is added separately in PaintFace.
            Fill(img, {x, y, x + 64, y + 12}, s.hair);
            FillRect(img, x, y, x + 8, y + 64, s.hair), FillRect(img, x + 56, y, x + 64, y + 64, s.hair);
            return;
        case Hair::Long:
            Fill(img, {x, y, x + 64, y + 12}, s.hair);
            FillRect(img, x, y, x + 7, y + 64, s.hair), FillRect(img, x + 57, y, x + 64, y + 64, s.hair);
            // The triangle adds a fringe sweeping from the left temple.
            FillTriangle(img, x + 7, y + 12, x + 30, y + 12, x + 7, y + 24, s.hair);
            return;
        case Hair::Cap: case Hair::Helmet:
            Fill(img, {x, y, x + 64, y + 9}, s.hair);
            return;
        default:
            // Short hair, the default: a 10-row fringe and 5-pixel sideburns down to row 28.
            Fill(img, {x, y, x + 64, y + 10}, s.hair);
            FillRect(img, x, y, x + 5, y + 28, s.hair), FillRect(img, x + 59, y, x + 64, y + 28, s.hair);
            return;
    }
}

// Order matters here: skin and noise first, then plating, face cloth, hair, eyes, mouth and blood,
// each painting over the last.
void PaintFace(Image& img, const SkinStyle& s) {
    PixelBox b = Box(RegionFace);
    Fill(img, b, s.skin);
    // A fixed seed of 11 gives every face the same skin grain pattern in its own colour.
    AddNoise(img, b.x0, b.y0, b.x1, b.y1, 0.1f, 5.0f, 11);
    if (s.hairStyle == Hair::Metal) {
        FillRect(img, b.x0 + 30, b.y0, b.x0 + 34, b.y1, Shade(s.skin, 0.7f));
        // Four rivets in the corners: i % 2 picks column x0 + 6 or x0 + 58, and i / 2 picks row y0
        // + 6 or y0 + 58.
        for (int i = 0; i < 4; i++) FillDisc(img, b.x0 + 6 + (i % 2) * 52, b.y0 + 6 + (i / 2) * 52, 2, Shade(s.skin, 0.5f));
    }
    // The cloth covers the face from row 38 down.
    if (s.hairStyle == Hair::Scarf) FillRect(img, b.x0, b.y0 + 38, b.x1, b.y1, s.hair);  // face cloth
    PaintHairline(img, s, b.x0, b.y0);
    PaintEyes(img, s, b.x0, b.y0);
    // Masked faces skip the mouth, since it would be drawn over the cloth.
    if (s.hairStyle != Hair::Scarf && s.hairStyle != Hair::Balaclava) PaintMouth(img, s, b.x0, b.y0);
    if (s.blood) {
        FillDisc(img, b.x0 + 48, b.y0 + 36, 5, Rgb(110, 16, 10));
        DrawLine(img, b.x0 + 48, b.y0 + 36, b.x0 + 46, b.y0 + 60, 3, Rgb(110, 16, 10));
    }
}

// Side, back and top boxes sit next to each other along row 0, covering x from 64 to 256.
void PaintHeadRest(Image& img, const SkinStyle& s) {
    PixelBox side = Box(RegionHeadSide), back = Box(RegionHeadBack), top = Box(RegionHeadTop);
    // Covered styles paint hair over the full 64 rows of side and back. Otherwise the side gets 16
    // rows and the back 44.
    bool covered = s.hairStyle == Hair::Balaclava || s.hairStyle == Hair::Scarf || s.hairStyle == Hair::Long;
    bool bald = s.hairStyle == Hair::Bald || s.hairStyle == Hair::Metal;
    Fill(img, side, s.skin), Fill(img, back, s.skin);
    if (!bald) {
        Fill(img, {side.x0, side.y0, side.x1, side.y0 + (covered ? 64 : 16)}, s.hair);
        Fill(img, {back.x0, back.y0, back.x1, back.y0 + (covered ? 64 : 44)}, s.hair);
    }
    // The ear is an ellipse centred in the side box. It is skipped when hair or cloth covers the
    // side.
    if (!covered) FillEllipse(img, side.x0 + 32, side.y0 + 26, 5, 8, Shade(s.skin, 0.85f));  // ear
    Colour topColour = bald ? s.skin : s.hair;
    Fill(img, top, topColour);
    // Caps and helmets repaint the top as cloth in the hair colour, camo when the top is camo,
    // over the flat fill from the line before.
    if (s.hairStyle == Hair::Helmet || s.hairStyle == Hair::Cap) {
        Cloth(img, top, s.hair, s.top == Top::Camo, Shade(s.hair, 0.7f), 23);
        // The police cap carries a badge in the accent colour, like the chest badge.
        if (s.top == Top::Police) FillDisc(img, top.x0 + 32, top.y0 + 30, 7, s.topAccent);
    }
    if (s.hairStyle == Hair::Metal) {
        // The robot crown gets six ridges 10 pixels apart, from row 8 to row 58. An ear-like disc
        // with an accent centre replaces the ear.
        for (int i = 0; i < 6; i++) DrawLine(img, top.x0, top.y0 + 8 + i * 10, top.x1, top.y0 + 8 + i * 10, 1.5f, Shade(s.skin, 0.7f));
        FillDisc(img, side.x0 + 32, side.y0 + 26, 9, Rgb(60, 64, 70)), FillDisc(img, side.x0 + 32, side.y0 + 26, 4, s.topAccent);
    }
    // One grain pass spans the three head boxes at once because they share row 0 and run
    // contiguously from x 64 to x 256.
    AddNoise(img, side.x0, side.y0, top.x1, top.y1, 0.12f, 4.0f, 12);
}

// ---- body ----

void PaintBelt(Image& img, const PixelBox& b, int y, Colour colour) {
    // y is measured from the box top, and the belt is 7 rows tall. With 84 in a 96-row torso box,
    // it covers rows 84 to 90 of the box.
    FillRect(img, b.x0, b.y0 + y, b.x1, b.y0 + y + 7, colour);
}

// Cloth lays down the top first; the switch then adds the cut-specific details on top.
void PaintTorsoFront(Image& img, const SkinStyle& s) {
    PixelBox b = Box(RegionTorsoFront);
    bool camo = s.top == Top::Camo;
    Cloth(img, b, s.topColour, camo, s.topAccent, 31);
    // The torso front is 96 pixels wide, so cx at 48 is its centre line. Seams, ties and buttons
    // hang from it.
    float cx = b.x0 + 48.0f;
    switch (s.top) {
        case Top::Suit: {
            // Colour channels are compared as 0..1 fractions. The white accent of "gs" passes and
            // gets a bow tie. The blue accent of "riiman_g" fails and gets a long tie in that
            // colour.
            bool bowTie = s.topAccent.r > 0.85f && s.topAccent.g > 0.85f;  // a white accent: shirt and bow tie
            FillTriangle(img, cx - 16, b.y0, cx + 16, b.y0, cx, b.y0 + 50, Rgb(232, 232, 228));
            // The tie is a quadrilateral widening from 6 to 8 pixels between rows 4 and 44. The
            // std::array temporaries live until the end of the full call, so their data() pointers
            // stay valid during FillConvex.
            if (!bowTie) FillConvex(img, std::array<float, 4>{cx - 3, cx + 3, cx + 4, cx - 4}.data(),
                                                 std::array<float, 4>{b.y0 + 4.0f, b.y0 + 4.0f, b.y0 + 44.0f, b.y0 + 44.0f}.data(), 4, s.topAccent);
            else DrawLine(img, cx - 6, b.y0 + 3, cx + 6, b.y0 + 3, 4, black);  // bow tie
            // Two buttons below the shirt V, at rows 60 and 74.
            for (int i = 0; i < 2; i++) FillDisc(img, cx, b.y0 + 60 + i * 14, 2, Shade(s.topColour, 0.5f));
            DrawLine(img, cx - 16, b.y0, cx - 2, b.y0 + 52, 2, Shade(s.topColour, 0.6f));
            DrawLine(img, cx + 16, b.y0, cx + 2, b.y0 + 52, 2, Shade(s.topColour, 0.6f));
            break;
        }
        case Top::Police:
            // Two chest pockets. The badge sits on the right one, and a light name strip sits
            // above the left one.
            FillRoundRect(img, b.x0 + 14, b.y0 + 14, b.x0 + 36, b.y0 + 32, 3, Shade(s.topColour, 0.8f));
            FillRoundRect(img, b.x0 + 60, b.y0 + 14, b.x0 + 82, b.y0 + 32, 3, Shade(s.topColour, 0.8f));
            FillDisc(img, b.x0 + 71, b.y0 + 22, 6, s.topAccent);  // badge
            FillRect(img, b.x0 + 16, b.y0 + 8, b.x0 + 34, b.y0 + 12, Rgb(230, 230, 230));
            // Five buttons down the centre line, from row 10 to row 66 at a 14-row pitch.
            for (int i = 0; i < 5; i++) FillDisc(img, cx, b.y0 + 10 + i * 14, 1.8f, Rgb(200, 200, 210));
            PaintBelt(img, b, 84, black);
            break;
        case Top::Uniform: case Top::Camo:
            // Two chest pockets, a centre seam, and a belt whose buckle spans the same rows 84 to
            // 90 as the belt.
            FillRect(img, b.x0 + 12, b.y0 + 14, b.x0 + 38, b.y0 + 36, Shade(s.topColour, 0.8f));
            FillRect(img, b.x0 + 58, b.y0 + 14, b.x0 + 84, b.y0 + 36, Shade(s.topColour, 0.8f));
            DrawLine(img, cx, b.y0, cx, b.y1, 2, Shade(s.topColour, 0.6f));
            PaintBelt(img, b, 84, Rgb(40, 36, 30));
            FillRect(img, cx - 5, b.y0 + 84, cx + 5, b.y0 + 91, Rgb(150, 140, 110));
            break;
        case Top::Shirt:
            FillEllipse(img, cx, b.y0, 14, 8, s.skin);
            // A dark accent draws the number in that colour. Any other accent draws a stripe
            // instead. For example, "syatu" (red channel 40 of 255, about 0.16) gets the number,
            // and "hage" (120, about 0.47) gets a stripe.
            if (s.topAccent.r < 0.3f) DrawString(img, "23", cx - 11, b.y0 + 26, 4.5f, 4.5f, 3.5f, s.topAccent);
            else FillRect(img, b.x0, b.y0 + 30, b.x1, b.y0 + 44, s.topAccent);
            break;
        case Top::Robe:
            // A skin-coloured V at the collar and a sash band in the accent colour at rows 80 to
            // 88.
            FillTriangle(img, cx - 10, b.y0, cx + 10, b.y0, cx, b.y0 + 24, s.skin);
            FillRect(img, b.x0, b.y0 + 80, b.x1, b.y0 + 88, s.topAccent);
            break;
        case Top::Blouse:
            FillTriangle(img, cx - 18, b.y0, cx + 18, b.y0, cx, b.y0 + 26, s.skin);
            // The skirt fills from row 56 down. The gold band at rows 54 to 58 is drawn after, so
            // it overlaps the skirt's top edge.
            FillRect(img, b.x0, b.y0 + 56, b.x1, b.y1, s.topAccent);  // skirt
            FillRect(img, b.x0, b.y0 + 54, b.x1, b.y0 + 58, Rgb(200, 170, 60));
            break;
        case Top::Hoodie:
            FillRoundRect(img, cx - 22, b.y0 + 50, cx + 22, b.y0 + 72, 4, Shade(s.topColour, 0.85f));
            DrawLine(img, cx - 6, b.y0, cx - 8, b.y0 + 26, 2, s.topAccent), DrawLine(img, cx + 6, b.y0, cx + 8, b.y0 + 26, 2, s.topAccent);
            break;
        case Top::Jacket:
            // An open front: a 20-pixel strip in the accent colour between two darker edge lines.
            FillRect(img, cx - 10, b.y0, cx + 10, b.y1, s.topAccent);
            DrawLine(img, cx - 10, b.y0, cx - 10, b.y1, 2, Shade(s.topColour, 0.6f)), DrawLine(img, cx + 10, b.y0, cx + 10, b.y1, 2, Shade(s.topColour, 0.6f));
            break;
        case Top::Floral:
            for (int i = 0; i < 14; i++) {
                // Fourteen flowers are placed by modular steps rather than the Rng, so the pattern
                // is the same for every floral skin. For example, i = 1 gives offsets (45, 31),
                // and i = 3 gives (37, 77).
                float fx = b.x0 + 8 + (i * 37) % 82, fy = b.y0 + 8 + (i * 23) % 80;
                // Five petals at steps of about 2π/5 radians, 4 pixels from the flower centre.
                for (int p = 0; p < 5; p++) FillDisc(img, fx + 4 * std::cos(p * 1.2566f), fy + 4 * std::sin(p * 1.2566f), 2.6f, s.topAccent);
                FillDisc(img, fx, fy, 1.6f, Rgb(240, 90, 60));
            }
            FillEllipse(img, cx, b.y0, 12, 10, s.skin);
            break;
        case Top::Plates:
            // Three plates 26 rows tall at a 30-row pitch, colour scaled by 1.12. Rivets sit in
            // two columns at x0 + 10 and x0 + 86.
            for (int i = 0; i < 3; i++) FillRoundRect(img, b.x0 + 6, b.y0 + 4 + i * 30, b.x1 - 6, b.y0 + 30 + i * 30, 4, Shade(s.topColour, 1.12f));
            FillDisc(img, cx, b.y0 + 18, 8, Rgb(30, 30, 30)), FillDisc(img, cx, b.y0 + 18, 5, s.topAccent);
            for (int i = 0; i < 6; i++) FillDisc(img, b.x0 + 10 + (i % 2) * 76, b.y0 + 8 + (i / 2) * 30, 2, Shade(s.topColour, 0.5f));
            break;
        case Top::Torn:
            for (int i = 0; i < 5; i++) {
                // Five skin-coloured tears. The offsets run 12, 41, 70, 27, 56 across and 20, 37,
                // 54, 71, 88 down.
                float tx = b.x0 + 12 + (i * 29) % 72, ty = b.y0 + 20 + (i * 17) % 60;
                FillTriangle(img, tx, ty, tx + 12, ty + 4, tx + 3, ty + 14, s.skin);
            }
            break;
    }
    if (s.blood) {
        // Seeding from the top's red channel gives each bloody skin its own fixed splat layout.
        // For example, "zombie1" (red 70 of 255) seeds with about 274.
        Rng rng{static_cast<uint64_t>(s.topColour.r * 1000)};
        // Nine translucent splats (alpha 220) placed within x 10 to 86 and y 4 to 60, with radius
        // 2 to 8.
        for (int i = 0; i < 9; i++) FillDisc(img, b.x0 + NextRange(rng, 10, 86), b.y0 + NextRange(rng, 4, 60), NextRange(rng, 2, 8), Rgb(110, 14, 10, 220));
    }
}

void PaintTorsoBack(Image& img, const SkinStyle& s) {
    PixelBox b = Box(RegionTorsoBack);
    // Each torso box uses its own seed (31, 37, 41), so their grain and camo do not repeat one
    // another.
    Cloth(img, b, s.topColour, s.top == Top::Camo, s.topAccent, 37);
    if (s.top == Top::Police) DrawString(img, "POLICE", b.x0 + 12, b.y0 + 22, 2.15f, 3.2f, 2.4f, s.topAccent);
    if (s.top == Top::Uniform || s.top == Top::Camo || s.top == Top::Police) PaintBelt(img, b, 84, Rgb(40, 36, 30));
    // The skirt and the belt are repeated on back and side, so they meet the front's bands at the
    // same rows.
    if (s.top == Top::Blouse) FillRect(img, b.x0, b.y0 + 56, b.x1, b.y1, s.topAccent);
    if (s.top == Top::Hoodie) FillEllipse(img, b.x0 + 48, b.y0 + 6, 26, 16, Shade(s.topColour, 0.85f));
    if (s.top == Top::Plates) {
        FillRoundRect(img, b.x0 + 20, b.y0 + 16, b.x1 - 20, b.y0 + 70, 6, Rgb(70, 74, 82));
        for (int i = 0; i < 5; i++) FillRect(img, b.x0 + 26, b.y0 + 24 + i * 9, b.x1 - 26, b.y0 + 27 + i * 9, Rgb(40, 40, 44));
    }
    if (s.blood) FillDisc(img, b.x0 + 60, b.y0 + 40, 9, Rgb(100, 12, 10, 200));
}

void PaintTorsoSide(Image& img, const SkinStyle& s) {
    PixelBox b = Box(RegionTorsoSide);
    Cloth(img, b, s.topColour, s.top == Top::Camo, s.topAccent, 41);
    if (s.top == Top::Blouse) FillRect(img, b.x0, b.y0 + 56, b.x1, b.y1, s.topAccent);
    if (s.top == Top::Uniform || s.top == Top::Camo || s.top == Top::Police) PaintBelt(img, b, 84, Rgb(40, 36, 30));
    if (s.top == Top::Plates) DrawLine(img, b.x0, b.y0 + 48, b.x1, b.y0 + 48, 3, Shade(s.topColour, 0.6f));
}

void PaintLegs(Image& img, const SkinStyle& s) {
    for (SkinRegion r : {RegionLegFront, RegionLegBack}) {
        PixelBox b = Box(r);
        // Leg seeds are 53 plus the region value, which gives 60 for the front and 61 for the
        // back. Leg camo blotches use the top's accent.
        Cloth(img, b, s.legColour, s.legs == Legs::Camo, s.topAccent, 53 + r);
        // Bare legs get a 30-row band of shorts in the shaded top colour, or the skirt colour for
        // a blouse. The rest of the box keeps legColour.
        if (s.legs == Legs::Bare) Fill(img, {b.x0, b.y0, b.x1, b.y0 + 30}, s.top == Top::Blouse ? s.topAccent : Shade(s.topColour, 0.8f));
        if (s.legs == Legs::Jeans) {
            AddGrain(img, b.x0, b.y0, b.x1, b.y1, 0.25f, 5);
            // Denim grain, then a stitched seam down the middle of the 64-pixel-wide box.
            DrawLine(img, b.x0 + 32, b.y0, b.x0 + 32, b.y1, 1.5f, Rgb(200, 150, 70));
        }
        // Knee pads in the gear colour span rows 42 to 58.
        if (s.legs == Legs::Camo || (s.legs == Legs::Plain && s.gloves)) FillRoundRect(img, b.x0 + 12, b.y0 + 42, b.x1 - 12, b.y0 + 58, 4, s.gear);
        if (s.legs == Legs::Plates) {
            for (int i = 0; i < 4; i++) DrawLine(img, b.x0, b.y0 + 12 + i * 24, b.x1, b.y0 + 12 + i * 24, 2, Shade(s.legColour, 0.6f));
            FillDisc(img, b.x0 + 32, b.y0 + 48, 7, Rgb(70, 74, 82));
        }
        if (s.legs == Legs::Torn) {
            // Two skin-coloured rips: one on the shin and one near the knee.
            FillTriangle(img, b.x0 + 10, b.y0 + 96, b.x0 + 30, b.y0 + 96, b.x0 + 18, b.y0 + 70, s.skin);
            FillTriangle(img, b.x0 + 36, b.y0 + 50, b.x0 + 50, b.y0 + 56, b.x0 + 40, b.y0 + 66, s.skin);
        }
        if (s.blood) FillDisc(img, b.x0 + 22, b.y0 + 30, 6, Rgb(100, 12, 10, 200));
    }
}

void PaintArms(Image& img, const SkinStyle& s) {
    PixelBox upper = Box(RegionUpperArm), fore = Box(RegionForearm), hand = Box(RegionHand);
    // These tops leave the arm bare below a short sleeve.
    bool shortSleeve = s.top == Top::Shirt || s.top == Top::Floral || s.top == Top::Torn || s.top == Top::Blouse;
    Cloth(img, upper, s.topColour, s.top == Top::Camo, s.topAccent, 61);
    if (s.top == Top::Robe || s.top == Top::Suit || s.top == Top::Jacket) Cloth(img, upper, s.topColour, false, s.topAccent, 61);
    // The comma operator runs both fills under one if. The sleeve keeps the top 22 rows of the
    // upper arm, and the whole forearm becomes skin.
    if (shortSleeve) Fill(img, {upper.x0, upper.y0 + 22, upper.x1, upper.y1}, s.skin), Fill(img, fore, s.skin);
    else Cloth(img, fore, s.topColour, s.top == Top::Camo, s.topAccent, 62);
    // A white cuff covers the bottom 6 rows of the forearm, under the jacket sleeve.
    if (s.top == Top::Suit) FillRect(img, fore.x0, fore.y1 - 6, fore.x1, fore.y1, white);  // shirt cuff
    // A shoulder patch in the accent colour.
    if (s.top == Top::Police) FillRect(img, upper.x0 + 14, upper.y0 + 8, upper.x1 - 14, upper.y0 + 22, s.topAccent);
    if (s.top == Top::Plates) {
        for (int i = 0; i < 3; i++) DrawLine(img, upper.x0, upper.y0 + 12 + i * 14, upper.x1, upper.y0 + 12 + i * 14, 2, Shade(s.topColour, 0.6f));
        for (int i = 0; i < 3; i++) DrawLine(img, fore.x0, fore.y0 + 12 + i * 14, fore.x1, fore.y0 + 12 + i * 14, 2, Shade(s.topColour, 0.6f));
    }
    // Gloves paint the whole hand box a near-black. Otherwise it is skin.
    Fill(img, hand, s.gloves ? Rgb(30, 30, 32) : s.skin);
    AddNoise(img, hand.x0, hand.y0, hand.x1, hand.y1, 0.1f, 4.0f, 63);
    if (s.blood) FillDisc(img, fore.x0 + 20, fore.y0 + 30, 5, Rgb(100, 12, 10, 200));
}

void PaintShoesAndGear(Image& img, const SkinStyle& s) {
    PixelBox shoe = Box(RegionShoe), gear = Box(RegionGear);
    Fill(img, shoe, s.shoes);
    // The sole is the bottom 8 rows in a darker shade.
    FillRect(img, shoe.x0, shoe.y1 - 8, shoe.x1, shoe.y1, Shade(s.shoes, 0.5f));  // sole
    AddNoise(img, shoe.x0, shoe.y0, shoe.x1, shoe.y1, 0.15f, 4.0f, 71);
    // The accent argument repeats the gear colour but is unused, since camo is false.
    Cloth(img, gear, s.gear, false, s.gear, 73);
    for (int i = 0; i < 4; i++) DrawLine(img, gear.x0, gear.y0 + 8 + i * 11, gear.x1, gear.y0 + 8 + i * 11, 2, Shade(s.gear, 0.65f));
    // Goggle lenses and shoulder boards live in corners of the gear box.
    FillRect(img, gear.x0 + 48, gear.y0, gear.x1, gear.y0 + 14, Rgb(20, 20, 22));
    // The lens sits inside the black frame, inset 3 pixels left and right and 2 pixels top and
    // bottom.
    FillRoundRect(img, gear.x0 + 51, gear.y0 + 2, gear.x1 - 3, gear.y0 + 12, 3, Rgb(70, 140, 110));
    if (s.top == Top::Police) {
        // A shoulder board fills the lower-right corner of the gear box. Three 4-pixel accent
        // stripes, 10 pixels apart, run down it from row 30 to 6 rows above the bottom.
        FillRect(img, gear.x0 + 44, gear.y0 + 24, gear.x1, gear.y1, s.topColour);
        for (int i = 0; i < 3; i++) FillRect(img, gear.x0 + 48 + i * 10, gear.y0 + 30, gear.x0 + 52 + i * 10, gear.y1 - 6, s.topAccent);
    }
}

}  // namespace

// Out-of-range numbers give an empty name rather than falling back to a skin.
const char* SkinFileName(int skin) { return skin >= 0 && skin < SkinCount ? skinStyles[skin].file : ""; }

Image PaintSkin(int skin) {
    // Out-of-range numbers paint skin 0, "soldier_black". This differs from SkinFileName, which
    // returns an empty name for them.
    const SkinStyle& s = skinStyles[skin >= 0 && skin < SkinCount ? skin : 0];
    // The grey background does not show in the result: the fourteen region boxes tile the whole
    // 256 square, and every painter fills each of its boxes before adding detail.
    Image img = MakeImage(SkinSize, SkinSize, Rgb(128, 128, 128));
    PaintFace(img, s);
    PaintHeadRest(img, s);
    PaintTorsoFront(img, s);
    PaintTorsoBack(img, s);
    PaintTorsoSide(img, s);
    PaintLegs(img, s);
    PaintArms(img, s);
    PaintShoesAndGear(img, s);
    return img;
}

void WriteSkins(OutputFolder& out) {
    for (int i = 0; i < SkinCount; i++) WriteBmp(out, std::string("data/model/") + skinStyles[i].file + ".bmp", PaintSkin(i));
}

}  // namespace gen
