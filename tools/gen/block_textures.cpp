// Block textures: 128 by 128, every one tiling seamlessly, so a wall can
// repeat one every two to four units without a visible edge. Each map folder
// gets the ten its theme needs, under the names its map file gives.
#include <cmath>
#include <cstring>

#include "basics.h"
#include "font.h"
#include "world_pictures.h"

namespace gen {

namespace {

// Every painter assumes a square of this many pixels, and TileNoise derives its noise period from
// it.
constexpr int Size = 128;

// Noise that repeats every 128 pixels; `cell` must divide 128.
float TileNoise(int x, int y, int cell, int octaves, uint32_t seed) {
    // With cell 32, pixel x maps to lattice x/32, and the period is 128/32 = 4 cells. Pixel 128
    // then lands on lattice 4, which wraps to 0, so the right edge meets the left.
    return FractalNoise(static_cast<float>(x) / cell, static_cast<float>(y) / cell, Size / cell, octaves, seed);
}

void Noisy(Image& img, Colour base, float amount, int cell, uint32_t seed) {
    // Overwrites every pixel, so it comes first in any painter that uses it. The brightness factor
    // is 1 ± amount/2: amount 0.2 gives 0.9 to 1.1.
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++)
            PixelAt(img, x, y) = Shade(base, 1.0f + amount * (TileNoise(x, y, cell, 4, seed) - 0.5f));
}

// Draws a disc and its copies across the edges, so shapes near an edge tile.
void WrappedDisc(Image& img, float x, float y, float r, Colour c) {
    // Draws nine copies offset by one image width, so a disc at x = 126 with r = 3 also has a copy
    // at x = -2 that covers the left edge.
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) FillDisc(img, x + dx * Size, y + dy * Size, r, c);
}

// Mortar noise fills the picture, then bricks are laid inset 1.5 px so the mortar shows between
// them. A last pass of fine noise shades both.
void Bricks(Image& img, Colour brick, Colour mortar, int rows, int columns, uint32_t seed) {
    Noisy(img, mortar, 0.2f, 8, seed);
    // Integer division, so the rows and columns should divide 128 to tile. 8 rows and 4 columns
    // give bricks 32 wide and 16 high.
    int h = Size / rows, w = Size / columns;
    Rng rng{seed};
    for (int row = 0; row < rows; row++)
        for (int col = 0; col <= columns; col++) {
            // Odd rows shift left by half a brick: row 1, column 0 starts at x = -16 when w is 32.
            float x0 = col * w - (row % 2) * w * 0.5f, y0 = static_cast<float>(row * h);
            Colour c = Shade(brick, NextRange(rng, 0.82f, 1.12f));
            // Copies one width to each side wrap the shifted bricks across the left and right
            // edges. The rows fill the height exactly, so no vertical copies are needed.
            for (int copy = -1; copy <= 1; copy++)
                FillRect(img, x0 + 1.5f + copy * Size, y0 + 1.5f, x0 + w - 1.5f + copy * Size, y0 + h - 1.5f, c);
        }
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            Colour& p = PixelAt(img, x, y);
            // A separate seed (seed + 1) keeps this 4-px grain from repeating the mortar pattern.
            p = Shade(p, 0.9f + 0.2f * TileNoise(x, y, 4, 2, seed + 1));
        }
}

// Horizontal boards, each 128/count high, with their own shade, a sine grain warped by noise, a
// dark seam along the top and one dark vertical joint at a random x.
void Planks(Image& img, Colour wood, int count, uint32_t seed) {
    int h = Size / count;
    Rng rng{seed};
    for (int i = 0; i < count; i++) {
        float shade = NextRange(rng, 0.85f, 1.1f);
        for (int y = i * h; y < (i + 1) * h; y++)
            for (int x = 0; x < Size; x++) {
                // Noise shifts the phase of the sine stripes, so the grain wavers instead of
                // running in straight lines. Each board uses seed + i, so neighbouring boards
                // differ.
                float grain = std::sin((y * 1.7f + 5.0f * TileNoise(x, y, 32, 2, seed + i)) * 1.1f);
                PixelAt(img, x, y) = Shade(wood, shade * (0.9f + 0.1f * grain));
            }
        FillRect(img, 0, i * h, Size, i * h + 1.5f, Shade(wood, 0.45f));
        // The random draws come in board order (shade, then joint), so the same seed always gives
        // the same layout.
        float joint = static_cast<float>(NextInt(rng, Size));
        FillRect(img, joint, i * h, joint + 1.5f, (i + 1) * h, Shade(wood, 0.5f));
    }
}

void Ribs(Image& img, Colour c, int period, uint32_t seed) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            // Brightness runs from 0.5 to 1.1 across each rib. Period 16 gives 8 ribs across and
            // period 32 gives 4, and both divide 128, so the ribs tile.
            float rib = 0.8f + 0.3f * std::sin(2.0f * Pi * x / period);
            PixelAt(img, x, y) = Shade(c, rib * (0.92f + 0.16f * TileNoise(x, y, 16, 3, seed)));
        }
}

void Rust(Image& img, float amount, uint32_t seed) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            float n = TileNoise(x, y, 16, 4, seed);
            // Rust starts where the noise passes 1 - amount and is full 0.15 above that. With
            // amount 0.45, n below 0.55 stays clean and n of 0.70 or more is fully rusted, so a
            // larger amount means more rust.
            float r = SmoothStep(1.0f - amount, 1.0f - amount + 0.15f, n);
            Colour& p = PixelAt(img, x, y);
            p = Mix(p, Shade(Rgb(130, 66, 30), 0.7f + 0.5f * n), r);
        }
}

// Lines fall at 0, cell, 2·cell and so on, with none at 128, because the next repeat's line at 0
// closes the pattern. Cell 64 draws lines at 0 and 64 in both directions.
void Grid(Image& img, int cell, float width, Colour line) {
    for (int i = 0; i < Size; i += cell) {
        FillRect(img, static_cast<float>(i), 0, i + width, Size, line);
        FillRect(img, 0, static_cast<float>(i), Size, i + width, line);
    }
}

// ---- one painter per texture ----

void PaintConcrete(Image& img, Colour c, uint32_t seed) {
    Noisy(img, c, 0.25f, 32, seed);
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            Colour& p = PixelAt(img, x, y);
            // Adds per-pixel speckle of ±7% from the lattice hash on top of the broad noise.
            p = Shade(p, 0.93f + 0.14f * LatticeValue(x, y, seed));
        }
}

void PaintGround(Image& img, Colour c, Colour pebble, int pebbles, uint32_t seed) {
    Noisy(img, c, 0.35f, 16, seed);
    Rng rng{seed};
    for (int i = 0; i < pebbles; i++) {
        // Each pebble makes four draws (x, y, radius, shade) in a fixed order, so a seed fixes the
        // whole layout.
        float x = NextRange(rng, 0, Size), y = NextRange(rng, 0, Size), r = NextRange(rng, 1.0f, 3.2f);
        WrappedDisc(img, x, y, r, Shade(pebble, NextRange(rng, 0.7f, 1.2f)));
    }
}

void PaintGrass(Image& img, uint32_t seed) {
    Noisy(img, Rgb(70, 110, 44), 0.4f, 16, seed);
    Rng rng{seed};
    // 700 blades, each a 1-px stroke 4 px upward with a sideways lean of up to 2 px, drawn in nine
    // copies so blades near an edge carry over.
    for (int i = 0; i < 700; i++) {
        float x = NextRange(rng, 0, Size), y = NextRange(rng, 0, Size);
        Colour c = Shade(Rgb(80, 130, 50), NextRange(rng, 0.7f, 1.3f));
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                DrawLine(img, x + dx * Size, y + dy * Size, x + dx * Size + NextRange(rng, -2, 2), y + dy * Size - 4, 1.0f, c);
    }
}

void PaintSnow(Image& img, uint32_t seed) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            float n = TileNoise(x, y, 32, 4, seed);
            // Noise 0 gives the bluish shadow tone and 1 the near-white.
            PixelAt(img, x, y) = Mix(Rgb(200, 212, 232), Rgb(246, 248, 252), n);
        }
}

void PaintSand(Image& img, uint32_t seed) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            float n = TileNoise(x, y, 32, 3, seed);
            // y/16 gives 8 whole ripples over 128 rows, so the pattern meets itself at the edge.
            // The noise term bends the ripples.
            float ripple = std::sin(2.0f * Pi * (y / 16.0f + n * 1.5f));
            PixelAt(img, x, y) = Shade(Rgb(214, 184, 130), 0.9f + 0.06f * ripple + 0.1f * n);
        }
    // A second pass adds per-pixel speckle of ±5% to the rippled sand.
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) PixelAt(img, x, y) = Shade(PixelAt(img, x, y), 0.95f + 0.1f * LatticeValue(x, y, seed));
}

void PaintRock(Image& img, uint32_t seed) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            float n = TileNoise(x, y, 32, 5, seed);
            // Distance of a second, coarser noise from its middle value. Pixels within 0.02 of it
            // form thin winding crack lines.
            float crack = std::fabs(TileNoise(x, y, 64, 3, seed + 9) - 0.5f);
            // The base brightness runs from 0.6 to 1.3. Cracks take 0.35 off it.
            float k = 0.6f + 0.7f * n - (crack < 0.02f ? 0.35f : 0.0f);
            PixelAt(img, x, y) = Shade(Rgb(120, 112, 102), k);
        }
}

void PaintTreadPlate(Image& img) {
    Noisy(img, Rgb(120, 124, 128), 0.15f, 16, 41);
    for (int y = 0; y < Size; y += 16)
        for (int x = 0; x < Size; x += 16) {
            // Studs sit on a 16-px grid. Odd rows shift 8 px and flip the stroke's slope, so
            // neighbouring rows lean opposite ways. A stud at cx = 124 reaches 127, and its copy
            // one width to the left covers the opposite edge.
            float ox = (y / 16) % 2 ? 8.0f : 0.0f, cx = x + ox + 4.0f, cy = y + 8.0f;
            float sign = (y / 16) % 2 ? -1.0f : 1.0f;
            for (int copy = -1; copy <= 1; copy++)
                DrawLine(img, cx - 3 + copy * Size, cy - 3 * sign, cx + 3 + copy * Size, cy + 3 * sign, 2.5f, Rgb(170, 174, 180));
        }
}

void PaintHazard(Image& img) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            // Diagonal bands 16 px wide along x + y. Adding 128 to x adds 8 to (x+y)/16, which
            // keeps the parity, so the stripes tile.
            bool stripe = ((x + y) / 16) % 2 == 0;
            PixelAt(img, x, y) = stripe ? Rgb(230, 190, 30) : Rgb(30, 30, 30);
        }
    AddNoise(img, 0, 0, Size, Size, 0.15f, 8.0f, 43);
}

void PaintCrate(Image& img) {
    Planks(img, Rgb(170, 130, 80), 4, 45);
    const Colour frame = Rgb(120, 86, 48);
    // A 12-px frame on all four sides, then a diagonal brace from bottom left to top right, then a
    // dark nail 6 px in from each corner.
    FillRect(img, 0, 0, Size, 12, frame), FillRect(img, 0, Size - 12, Size, Size, frame);
    FillRect(img, 0, 0, 12, Size, frame), FillRect(img, Size - 12, 0, Size, Size, frame);
    DrawLine(img, 12, Size - 12, Size - 12, 12, 12, frame);
    for (float p : {6.0f, 122.0f})
        for (float q : {6.0f, 122.0f}) FillDisc(img, p, q, 2, Rgb(60, 60, 60));
}

void PaintDoor(Image& img) {
    // One plank fills the whole height, and the frame and panels are drawn over it.
    Planks(img, Rgb(110, 70, 40), 1, 47);
    FillRect(img, 0, 0, Size, 6, Rgb(70, 50, 30)), FillRect(img, 0, 0, 6, Size, Rgb(70, 50, 30));
    FillRect(img, Size - 6, 0, Size, Size, Rgb(70, 50, 30)), FillRect(img, 0, Size - 6, Size, Size, Rgb(70, 50, 30));
    // Two raised panels, 16–60 and 72–116, each a dark rectangle with a lighter one inset 4 px.
    for (int i = 0; i < 2; i++)
        FillRect(img, 20, 16 + i * 56, Size - 20, 60 + i * 56, Rgb(96, 60, 34)), FillRect(img, 24, 20 + i * 56, Size - 24, 56 + i * 56, Rgb(120, 78, 44));
    FillDisc(img, Size - 18, 66, 5, Rgb(200, 180, 90));
}

void PaintWindow(Image& img) {
    FillRect(img, 0, 0, Size, Size, Rgb(190, 186, 176));
    for (int i = 0; i < 4; i++) {
        // A 2x2 grid of 50-px panes at 10 and 68, leaving an 8-px bar between panes and a 10-px
        // margin at each edge.
        float x0 = 10 + (i % 2) * 58.0f, y0 = 10 + (i / 2) * 58.0f;
        FillGradient(img, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0 + 50), static_cast<int>(y0 + 50), Rgb(60, 80, 100), Rgb(20, 28, 40));
        // A half-transparent streak across each pane, drawn over the pane's gradient.
        FillTriangle(img, x0 + 6, y0 + 44, x0 + 20, y0 + 44, x0 + 44, y0 + 6, Rgb(140, 160, 180, 70));
    }
}

void PaintTiles(Image& img, Colour tile, Colour grout, int cell, uint32_t seed) {
    Noisy(img, tile, 0.08f, 16, seed);
    Grid(img, cell, 2.0f, grout);
}

void PaintChecker(Image& img) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) PixelAt(img, x, y) = ((x / 32 + y / 32) % 2) ? Rgb(200, 196, 186) : Rgb(70, 80, 90);
    AddNoise(img, 0, 0, Size, Size, 0.08f, 16.0f, 51);
}

void PaintMarble(Image& img) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            float n = TileNoise(x, y, 32, 4, 53);
            // (x + y)/128·2 gives two sine cycles along the diagonal, bent by noise. Where |sin|
            // is below 0.3, the SmoothStep darkens the pixel, which makes the veins.
            float vein = std::fabs(std::sin(2.0f * Pi * (x + y) / 128.0f * 2.0f + n * 6.0f));
            PixelAt(img, x, y) = Mix(Rgb(150, 146, 140), Rgb(232, 228, 222), SmoothStep(0.0f, 0.3f, vein));
        }
    // Slab joints every 64 px, so four slabs per picture.
    Grid(img, 64, 1.0f, Rgb(170, 166, 160));
}

void PaintCeiling(Image& img) {
    Noisy(img, Rgb(216, 214, 206), 0.06f, 16, 55);
    Rng rng{55};
    // 500 small dots scattered by a fixed seed.
    for (int i = 0; i < 500; i++) FillDisc(img, NextRange(rng, 0, Size), NextRange(rng, 0, Size), 0.7f, Rgb(170, 168, 160));
    Grid(img, 64, 3.0f, Rgb(150, 150, 150));
}

void PaintRoofTiles(Image& img) {
    for (int row = 0; row < 8; row++)
        for (int col = 0; col <= 8; col++) {
            // 16-px rows with odd rows shifted half a tile. Each tile is 18 high, so it overlaps
            // the row below by 2 px, and the rows drawn later cover that overlap.
            float x = col * 16.0f + (row % 2) * 8.0f, y = row * 16.0f;
            Colour c = Shade(Rgb(160, 70, 44), 0.85f + 0.2f * LatticeValue(col, row, 57));
            for (int copy = -1; copy <= 1; copy++) FillRoundRect(img, x + copy * Size, y, x + 15 + copy * Size, y + 18, 6, c);
            FillRect(img, 0, y, Size, y + 1.5f, Rgb(90, 40, 26));
        }
}

// Rails along the picture's width over sleepers and ballast: laid on a strip
// one repeat wide, so a track bed shows one track.
void PaintTrack(Image& img) {
    // Ballast fills the picture, four sleepers (13 px wide, 32 apart) are laid over it, and two
    // full-width rails go on top, each with a bright top edge and a dark shadow line below.
    PaintGround(img, Rgb(92, 86, 78), Rgb(128, 122, 112), 900, 83);
    for (int i = 0; i < 4; i++) {
        float x = 10.0f + i * 32.0f;
        FillRect(img, x, 20, x + 13, 108, Rgb(70, 56, 44));
        FillRect(img, x + 1, 21, x + 12, 24, Rgb(92, 76, 60));
        AddNoise(img, static_cast<int>(x), 20, static_cast<int>(x) + 13, 108, 0.2f, 4.0f, 84 + i);
    }
    for (float y : {34.0f, 88.0f}) {
        FillRect(img, 0, y, Size, y + 6, Rgb(96, 90, 86));
        FillRect(img, 0, y, Size, y + 2, Rgb(200, 200, 204));
        FillRect(img, 0, y + 6, Size, y + 7, Rgb(40, 36, 32));
    }
}

// A station name plate: white letters on blue, drawn four times as wide and
// pressed into the square picture, so it reads right on a plate four times as
// wide as it is high.
void PaintSign(Image& img) {
    // Painted at 512 by 128 so the letters keep their shape once squeezed. Each output pixel
    // averages four neighbouring plate pixels in a row.
    const int wide = Size * 4;
    Image plate = MakeImage(wide, Size, Rgb(24, 60, 140));
    FillRect(plate, 0, 0, wide, 10, Rgb(235, 235, 235)), FillRect(plate, 0, Size - 10, wide, Size, Rgb(235, 235, 235));
    FillRect(plate, 0, 0, 10, Size, Rgb(235, 235, 235)), FillRect(plate, wide - 10, 0, wide, Size, Rgb(235, 235, 235));
    const char* name = "CENTRAL";
    // Centres the name by taking half of what the plate's width leaves after the string's width.
    DrawString(plate, name, (wide - StringWidth(name, 10.0f)) * 0.5f, 30, 10.0f, 10.0f, 7.0f, Rgb(245, 245, 245));
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            float r = 0, g = 0, b = 0;
            // Output x = 5 averages plate columns 20 to 23. Alpha is set to 1.
            for (int k = 0; k < 4; k++) {
                const Colour& c = PixelAt(plate, x * 4 + k, y);
                r += c.r, g += c.g, b += c.b;
            }
            PixelAt(img, x, y) = Colour{r / 4, g / 4, b / 4, 1.0f};
        }
}

// The side of a carriage, one repeat as high as the carriage (tile 3): a
// window band above a blue stripe on brushed steel, two windows a repeat.
void PaintTrain(Image& img) {
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++)
            PixelAt(img, x, y) = Shade(Rgb(178, 182, 188), 0.92f + 0.12f * TileNoise(x, y, 4, 2, 85) - (y % 3 == 0 ? 0.04f : 0.0f));
    FillRect(img, 0, 0, Size, 8, Rgb(90, 94, 100));
    // A blue stripe from 84 to 96 and a thin blue line from 98 to 100.
    FillRect(img, 0, 84, Size, 96, Rgb(30, 80, 170));
    FillRect(img, 0, 98, Size, 100, Rgb(30, 80, 170));
    // Two windows 64 px apart, half a repeat, so the windows stay evenly spaced across repeats.
    // Each one has a grey frame, a dark glass inset and a faint glint.
    for (float x : {8.0f, 72.0f}) {
        FillRoundRect(img, x, 18, x + 48, 68, 6, Rgb(70, 74, 80));
        FillRoundRect(img, x + 3, 21, x + 45, 65, 5, Rgb(26, 34, 44));
        FillTriangle(img, x + 8, 60, x + 20, 60, x + 40, 26, Rgb(120, 140, 160, 60));
    }
}

enum class BlockTexture {
    Brick,
    BrickDark,
    Concrete,
    ConcretePanel,
    Asphalt,
    Pavement,
    Snow,
    Sand,
    Sandstone,
    StoneBlocks,
    Rock,
    Dirt,
    Gravel,
    Grass,
    MetalPlate,
    MetalRust,
    Corrugated,
    Container,
    Hazard,
    WoodPlanks,
    WoodCrate,
    Door,
    Window,
    Plaster,
    Tiles,
    FloorTiles,
    Marble,
    Carpet,
    Ceiling,
    RoofTiles,
    Track,
    Sign,
    Train,
};

struct NamedTexture {
    const char* name;
    BlockTexture kind;
};

// The names must match the mapThemes strings exactly, since both lookups use strcmp. A texture is
// written only to folders whose theme names it.
const NamedTexture blockTextures[] = {
    {"brick.bmp", BlockTexture::Brick},
    {"brick_dark.bmp", BlockTexture::BrickDark},
    {"concrete.bmp", BlockTexture::Concrete},
    {"concrete_panel.bmp", BlockTexture::ConcretePanel},
    {"asphalt.bmp", BlockTexture::Asphalt},
    {"pavement.bmp", BlockTexture::Pavement},
    {"snow.bmp", BlockTexture::Snow},
    {"sand.bmp", BlockTexture::Sand},
    {"sandstone.bmp", BlockTexture::Sandstone},
    {"stone_blocks.bmp", BlockTexture::StoneBlocks},
    {"rock.bmp", BlockTexture::Rock},
    {"dirt.bmp", BlockTexture::Dirt},
    {"gravel.bmp", BlockTexture::Gravel},
    {"grass.bmp", BlockTexture::Grass},
    {"metal_plate.bmp", BlockTexture::MetalPlate},
    {"metal_rust.bmp", BlockTexture::MetalRust},
    {"corrugated.bmp", BlockTexture::Corrugated},
    {"container.bmp", BlockTexture::Container},
    {"hazard.bmp", BlockTexture::Hazard},
    {"wood_planks.bmp", BlockTexture::WoodPlanks},
    {"wood_crate.bmp", BlockTexture::WoodCrate},
    {"door.bmp", BlockTexture::Door},
    {"window.bmp", BlockTexture::Window},
    {"plaster.bmp", BlockTexture::Plaster},
    {"tiles.bmp", BlockTexture::Tiles},
    {"floor_tiles.bmp", BlockTexture::FloorTiles},
    {"marble.bmp", BlockTexture::Marble},
    {"carpet.bmp", BlockTexture::Carpet},
    {"ceiling.bmp", BlockTexture::Ceiling},
    {"roof_tiles.bmp", BlockTexture::RoofTiles},
    {"track.bmp", BlockTexture::Track},
    {"sign.bmp", BlockTexture::Sign},
    {"train.bmp", BlockTexture::Train},
};

// Each kind passes its own seed, so kinds that share a painter, such as the bricks or the grounds,
// still look different.
void PaintKind(Image& i, BlockTexture kind) {
    switch (kind) {
        case BlockTexture::Brick: Bricks(i, Rgb(150, 64, 44), Rgb(170, 164, 150), 8, 4, 61); return;
        case BlockTexture::BrickDark: Bricks(i, Rgb(96, 84, 76), Rgb(60, 58, 54), 8, 4, 62); return;
        case BlockTexture::Concrete: PaintConcrete(i, Rgb(150, 150, 146), 63); return;
        case BlockTexture::ConcretePanel: PaintConcrete(i, Rgb(132, 134, 134), 64); Grid(i, 64, 2.0f, Rgb(80, 80, 80)); return;
        case BlockTexture::Asphalt: PaintGround(i, Rgb(60, 60, 62), Rgb(90, 90, 92), 300, 65); return;
        case BlockTexture::Pavement: PaintConcrete(i, Rgb(160, 156, 148), 66); Grid(i, 32, 2.0f, Rgb(100, 98, 92)); return;
        case BlockTexture::Snow: PaintSnow(i, 67); return;
        case BlockTexture::Sand: PaintSand(i, 68); return;
        case BlockTexture::Sandstone: Bricks(i, Rgb(200, 170, 120), Rgb(160, 134, 96), 4, 2, 69); return;
        case BlockTexture::StoneBlocks: Bricks(i, Rgb(140, 136, 126), Rgb(90, 88, 82), 4, 2, 70); return;
        case BlockTexture::Rock: PaintRock(i, 71); return;
        case BlockTexture::Dirt: PaintGround(i, Rgb(110, 86, 60), Rgb(130, 116, 100), 120, 72); return;
        case BlockTexture::Gravel: PaintGround(i, Rgb(110, 106, 100), Rgb(150, 146, 138), 900, 73); return;
        case BlockTexture::Grass: PaintGrass(i, 74); return;
        case BlockTexture::MetalPlate: PaintTreadPlate(i); return;
        case BlockTexture::MetalRust: Noisy(i, Rgb(110, 114, 118), 0.2f, 16, 75); Rust(i, 0.45f, 75); return;
        case BlockTexture::Corrugated: Ribs(i, Rgb(150, 156, 160), 16, 76); return;
        case BlockTexture::Container: Ribs(i, Rgb(160, 50, 36), 32, 77); Rust(i, 0.2f, 77); return;
        case BlockTexture::Hazard: PaintHazard(i); return;
        case BlockTexture::WoodPlanks: Planks(i, Rgb(150, 104, 62), 4, 78); return;
        case BlockTexture::WoodCrate: PaintCrate(i); return;
        case BlockTexture::Door: PaintDoor(i); return;
        case BlockTexture::Window: PaintWindow(i); return;
        case BlockTexture::Plaster: Noisy(i, Rgb(214, 204, 180), 0.1f, 32, 79); return;
        case BlockTexture::Tiles: PaintTiles(i, Rgb(226, 230, 232), Rgb(150, 150, 150), 16, 80); return;
        case BlockTexture::FloorTiles: PaintChecker(i); return;
        case BlockTexture::Marble: PaintMarble(i); return;
        case BlockTexture::Carpet: Noisy(i, Rgb(70, 80, 110), 0.2f, 4, 81); AddGrain(i, 0, 0, Size, Size, 0.3f, 81); return;
        case BlockTexture::Ceiling: PaintCeiling(i); return;
        case BlockTexture::RoofTiles: PaintRoofTiles(i); return;
        case BlockTexture::Track: PaintTrack(i); return;
        case BlockTexture::Sign: PaintSign(i); return;
        case BlockTexture::Train: PaintTrain(i); return;
    }
}

// The ten textures of each map folder, in the slots its map files use.
struct MapTheme {
    // The number used in the output path data/map<folder>/.
    int folder;
    const char* textures[10];
};

// clang-format off
const MapTheme mapThemes[] = {
    {0,  {"grass.bmp", "dirt.bmp", "concrete.bmp", "gravel.bmp", "wood_planks.bmp", "wood_crate.bmp", "metal_plate.bmp", "brick.bmp", "hazard.bmp", "plaster.bmp"}},
    {1,  {"concrete.bmp", "concrete_panel.bmp", "floor_tiles.bmp", "plaster.bmp", "carpet.bmp", "ceiling.bmp", "door.bmp", "window.bmp", "metal_plate.bmp", "asphalt.bmp"}},
    {2,  {"snow.bmp", "rock.bmp", "wood_planks.bmp", "metal_rust.bmp", "corrugated.bmp", "concrete.bmp", "plaster.bmp", "window.bmp", "hazard.bmp", "metal_plate.bmp"}},
    {3,  {"sand.bmp", "sandstone.bmp", "plaster.bmp", "wood_planks.bmp", "stone_blocks.bmp", "rock.bmp", "roof_tiles.bmp", "door.bmp", "carpet.bmp", "dirt.bmp"}},
    {4,  {"concrete.bmp", "asphalt.bmp", "corrugated.bmp", "metal_plate.bmp", "wood_crate.bmp", "gravel.bmp", "grass.bmp", "hazard.bmp", "container.bmp", "brick_dark.bmp"}},
    {5,  {"concrete.bmp", "concrete_panel.bmp", "metal_rust.bmp", "metal_plate.bmp", "rock.bmp", "dirt.bmp", "floor_tiles.bmp", "corrugated.bmp", "hazard.bmp", "brick_dark.bmp"}},
    {6,  {"floor_tiles.bmp", "tiles.bmp", "concrete.bmp", "metal_plate.bmp", "track.bmp", "metal_rust.bmp", "sign.bmp", "ceiling.bmp", "hazard.bmp", "train.bmp"}},
    {7,  {"concrete.bmp", "corrugated.bmp", "container.bmp", "wood_crate.bmp", "metal_plate.bmp", "asphalt.bmp", "hazard.bmp", "brick.bmp", "metal_rust.bmp", "wood_planks.bmp"}},
    {8,  {"asphalt.bmp", "pavement.bmp", "brick.bmp", "plaster.bmp", "window.bmp", "concrete.bmp", "door.bmp", "roof_tiles.bmp", "metal_plate.bmp", "grass.bmp"}},
    {9,  {"concrete_panel.bmp", "metal_plate.bmp", "hazard.bmp", "floor_tiles.bmp", "brick_dark.bmp", "wood_crate.bmp", "concrete.bmp", "rock.bmp", "container.bmp", "sand.bmp"}},
    {10, {"brick.bmp", "brick_dark.bmp", "asphalt.bmp", "concrete.bmp", "plaster.bmp", "metal_rust.bmp", "window.bmp", "door.bmp", "pavement.bmp", "corrugated.bmp"}},
    {11, {"floor_tiles.bmp", "plaster.bmp", "wood_planks.bmp", "tiles.bmp", "window.bmp", "door.bmp", "grass.bmp", "concrete.bmp", "ceiling.bmp", "carpet.bmp"}},
    {12, {"asphalt.bmp", "concrete_panel.bmp", "tiles.bmp", "concrete.bmp", "metal_plate.bmp", "hazard.bmp", "rock.bmp", "gravel.bmp", "metal_rust.bmp", "ceiling.bmp"}},
    {13, {"stone_blocks.bmp", "grass.bmp", "rock.bmp", "sand.bmp", "brick.bmp", "concrete.bmp", "marble.bmp", "dirt.bmp", "gravel.bmp", "plaster.bmp"}},
    {14, {"brick.bmp", "brick_dark.bmp", "concrete.bmp", "rock.bmp", "dirt.bmp", "gravel.bmp", "plaster.bmp", "wood_planks.bmp", "metal_rust.bmp", "grass.bmp"}},
    {15, {"carpet.bmp", "plaster.bmp", "ceiling.bmp", "floor_tiles.bmp", "marble.bmp", "window.bmp", "door.bmp", "wood_planks.bmp", "concrete.bmp", "metal_plate.bmp"}},
    {16, {"stone_blocks.bmp", "sandstone.bmp", "marble.bmp", "rock.bmp", "grass.bmp", "dirt.bmp", "sand.bmp", "gravel.bmp", "wood_planks.bmp", "brick.bmp"}},
};
// clang-format on

}  // namespace

// Copies the ten names of the first matching theme. For an unknown folder it returns false and
// leaves names untouched.
bool MapThemeTextures(int folder, std::array<std::string, 10>* names) {
    for (const MapTheme& theme : mapThemes) {
        if (theme.folder != folder) continue;
        for (size_t i = 0; i < names->size(); i++) (*names)[i] = theme.textures[i];
        return true;
    }
    return false;
}

Image PaintBlockTexture(const char* name) {
    // A name not in blockTextures comes back as plain mid-grey. The loop does not stop at a match,
    // so every matching entry paints in turn.
    Image img = MakeImage(Size, Size, Rgb(128, 128, 128));
    for (const NamedTexture& t : blockTextures)
        if (std::strcmp(t.name, name) == 0) PaintKind(img, t.kind);
    return img;
}

// Each texture is painted once and then written to every folder whose theme lists it.
// concrete.bmp, for example, goes to 15 of the 17 folders.
void WriteBlockTextures(OutputFolder& out) {
    for (const NamedTexture& t : blockTextures) {
        Image img = PaintBlockTexture(t.name);
        for (const MapTheme& theme : mapThemes)
            for (const char* used : theme.textures)
                if (std::strcmp(used, t.name) == 0)
                    WriteBmp(out, "data/map" + std::to_string(theme.folder) + "/" + t.name, img);
    }
}

}  // namespace gen
