#include "hud_pictures.h"

#include <cmath>

#include "basics.h"
#include "font.h"

namespace gen {

namespace {

constexpr int Cell = GlyphSheetSize / 16;
constexpr float FrameInset = 5.0f;   // the frame line's distance from the panel's outside
constexpr float FrameLine = 2.0f;
constexpr float Chamfer = 7.0f;
const Colour frameLight = Rgb(255, 255, 255);
const Colour frameFill = Rgb(0, 0, 0, 120);
const Colour valueFill = Rgb(150, 170, 190, 70);
const Colour outline = Rgb(0, 0, 0, 190);

void DrawTextCell(Image& sheet, int code, int cx, int cy) {
    const float stepX = 4.6f, stepY = 3.1f, stroke = 3.2f;
    float x = cx + Cell * 0.5f - 2.0f * stepX, y = cy + 3.5f;
    DrawCharacter(sheet, static_cast<unsigned char>(code), x, y, stepX, stepY, stroke + 2.4f, outline);
    DrawCharacter(sheet, static_cast<unsigned char>(code), x, y, stepX, stepY, stroke, frameLight);
}

// Which sides of a panel piece carry the frame line.
struct FrameSides {
    bool left, top, right, bottom;
};

// One piece of a panel: dark fill inside the frame line, the line on the
// outer sides, cut corners where two lines meet. Pieces side by side join.
void DrawFramePiece(Image& sheet, int cx, int cy, FrameSides s, Colour fill) {
    float x0 = cx + (s.left ? FrameInset : 0.0f), x1 = cx + Cell - (s.right ? FrameInset : 0.0f);
    float y0 = cy + (s.top ? FrameInset : 0.0f), y1 = cy + Cell - (s.bottom ? FrameInset : 0.0f);
    float xs[8], ys[8];
    int n = 0;
    auto corner = [&](bool cut, float x, float y, float dx1, float dy1, float dx2, float dy2) {
        if (cut) {
            xs[n] = x + dx1, ys[n++] = y + dy1;
            xs[n] = x + dx2, ys[n++] = y + dy2;
        } else {
            xs[n] = x, ys[n++] = y;
        }
    };
    corner(s.left && s.top, x0, y0, 0, Chamfer, Chamfer, 0);
    corner(s.top && s.right, x1, y0, -Chamfer, 0, 0, Chamfer);
    corner(s.right && s.bottom, x1, y1, 0, -Chamfer, -Chamfer, 0);
    corner(s.bottom && s.left, x0, y1, Chamfer, 0, 0, -Chamfer);
    FillConvex(sheet, xs, ys, n, fill);
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        bool vertical = xs[i] == xs[j], horizontal = ys[i] == ys[j];
        bool onEdge = (vertical && ((s.left && xs[i] == x0) || (s.right && xs[i] == x1))) ||
                      (horizontal && ((s.top && ys[i] == y0) || (s.bottom && ys[i] == y1))) ||
                      (!vertical && !horizontal);
        if (onEdge) DrawLine(sheet, xs[i], ys[i], xs[j], ys[j], FrameLine, frameLight);
    }
}

void DrawDivider(Image& sheet, int cx, int cy, bool top) {
    float x = cx + 6.0f;
    float y0 = top ? cy + FrameInset + 6.0f : static_cast<float>(cy);
    float y1 = top ? cy + static_cast<float>(Cell) : cy + Cell - FrameInset - 6.0f;
    DrawLine(sheet, x, y0, x, y1, FrameLine, frameLight);
}

// A value area that fades out toward the right (the end of the state field).
void DrawFadingFill(Image& sheet, int cx, int cy, bool top) {
    for (int i = 0; i < Cell; i++) {
        Colour c = valueFill;
        c.a *= 1.0f - static_cast<float>(i) / Cell;
        float y0 = top ? cy + FrameInset + 1.0f : static_cast<float>(cy);
        float y1 = top ? static_cast<float>(cy + Cell) : cy + Cell - FrameInset - 1.0f;
        FillRect(sheet, cx + static_cast<float>(i), y0, cx + i + 1.0f, y1, c);
    }
}

void DrawPanelPieces(Image& sheet) {
    auto at = [&](int code, FrameSides s, Colour fill) { DrawFramePiece(sheet, (code % 16) * Cell, (code / 16) * Cell, s, fill); };
    // Nine-slice panel: 0xB0..0xB2 top, 0xC0..0xC2 middle, 0xD0..0xD2 bottom.
    at(0xB0, {1, 1, 0, 0}, frameFill), at(0xB1, {0, 1, 0, 0}, frameFill), at(0xB2, {0, 1, 1, 0}, frameFill);
    at(0xC0, {1, 0, 0, 0}, frameFill), at(0xC1, {0, 0, 0, 0}, frameFill), at(0xC2, {0, 0, 1, 0}, frameFill);
    at(0xD0, {1, 0, 0, 1}, frameFill), at(0xD1, {0, 0, 0, 1}, frameFill), at(0xD2, {0, 0, 1, 1}, frameFill);
    // Two-row panels: 0xB3..0xB9 the upper row, 0xC3..0xC9 the lower; 0xB6/0xC6
    // divide a label from its value, 0xB7/0xC7 and 0xB8/0xC8 hold the value.
    for (int row = 0; row < 2; row++) {
        bool top = row == 0;
        int base = top ? 0xB0 : 0xC0;
        FrameSides left{1, top, 0, !top}, mid{0, top, 0, !top}, right{0, top, 1, !top};
        at(base + 3, left, frameFill), at(base + 4, mid, frameFill), at(base + 5, right, frameFill);
        at(base + 6, mid, frameFill), at(base + 7, mid, frameFill), at(base + 8, mid, frameFill);
        at(base + 9, right, frameFill);
        int x6 = 6 * Cell, x7 = 7 * Cell, x8 = 8 * Cell, y = (base / 16) * Cell;
        DrawDivider(sheet, x6, y, top);
        FillRect(sheet, x7, top ? y + FrameInset + 1.0f : y, x7 + Cell, top ? y + Cell : y + Cell - FrameInset - 1.0f, valueFill);
        FillRect(sheet, x6 + 8.0f, top ? y + FrameInset + 1.0f : y, x6 + Cell, top ? y + Cell : y + Cell - FrameInset - 1.0f, valueFill);
        DrawFadingFill(sheet, x8, y, top);
    }
}

// 0xBB: one cartridge, standing (the rounds in the magazine).
void DrawCartridge(Image& sheet, float x, float y, float scale, Colour brass) {
    FillRoundRect(sheet, x - 4.5f * scale - 1.5f, y - 2.0f * scale - 1.5f, x + 4.5f * scale + 1.5f, y + 12.0f * scale + 1.5f, 2.0f, outline);
    FillDisc(sheet, x, y - 4.0f * scale, 4.5f * scale + 1.5f, outline);
    FillRect(sheet, x - 4.5f * scale, y - 1.0f * scale, x + 4.5f * scale, y + 11.0f * scale, brass);
    FillRect(sheet, x - 5.0f * scale, y + 10.0f * scale, x + 5.0f * scale, y + 12.0f * scale, Shade(brass, 0.8f));
    FillEllipse(sheet, x, y - 1.0f * scale, 4.5f * scale, 6.5f * scale, Rgb(235, 235, 235));
    FillRect(sheet, x - 4.5f * scale, y - 1.0f * scale, x + 4.5f * scale, y + 1.0f * scale, brass);
}

void DrawAmmoSymbols(Image& sheet) {
    const Colour brass = Rgb(255, 255, 255);
    int bx = (0xBB % 16) * Cell, by = (0xBB / 16) * Cell;
    DrawCartridge(sheet, bx + 16.0f, by + 10.0f, 1.4f, brass);
    // 0xBA: a magazine of rounds (the reserve).
    int ax = (0xBA % 16) * Cell, ay = (0xBA / 16) * Cell;
    FillRoundRect(sheet, ax + 5.0f, ay + 9.0f, ax + 27.0f, ay + 30.0f, 3.0f, outline);
    FillRect(sheet, ax + 7.0f, ay + 14.0f, ax + 25.0f, ay + 28.0f, frameLight);
    FillRect(sheet, ax + 9.0f, ay + 17.0f, ax + 23.0f, ay + 19.0f, outline);
    FillRect(sheet, ax + 9.0f, ay + 22.0f, ax + 23.0f, ay + 24.0f, outline);
    for (int i = 0; i < 3; i++) FillEllipse(sheet, ax + 10.5f + i * 5.5f, ay + 11.5f, 2.2f, 4.0f, frameLight);
}

// 0xBD and 0xBE: the two side marks of the crosshair, arcs around the point
// where the screen's centre falls in each cell (x 15 and x 16, y 16).
void DrawCrosshairMarks(Image& sheet) {
    for (int side = 0; side < 2; side++) {
        int code = side == 0 ? 0xBD : 0xBE;
        float cx = (code % 16) * Cell + (side == 0 ? 15.0f : 16.0f), cy = (code / 16) * Cell + 16.0f;
        float dir = side == 0 ? -1.0f : 1.0f;
        for (int pass = 0; pass < 2; pass++) {
            Colour c = pass == 0 ? outline : frameLight;
            float width = pass == 0 ? 4.0f : 2.0f;
            for (int i = 0; i < 8; i++) {
                float a0 = -0.75f + 1.5f * i / 8.0f, a1 = -0.75f + 1.5f * (i + 1) / 8.0f;
                DrawLine(sheet, cx + dir * 11.0f * std::cos(a0), cy + 11.0f * std::sin(a0), cx + dir * 11.0f * std::cos(a1),
                         cy + 11.0f * std::sin(a1), width, c);
            }
        }
    }
}

Image BuildTitle() {
    Image title = MakeImage(512, 128, Colour{0, 0, 0, 0});
    const char* text = "TORVANE";
    float stepX = 11.0f, stepY = 13.5f, stroke = 10.0f;
    float x = (512.0f - StringWidth(text, stepX)) * 0.5f, y = 18.0f;
    DrawString(title, text, x + 3.0f, y + 4.0f, stepX, stepY, stroke + 4.0f, Rgb(0, 0, 0, 160));
    DrawString(title, text, x, y, stepX, stepY, stroke + 4.0f, Rgb(10, 12, 16));
    Image letters = MakeImage(512, 128, Colour{0, 0, 0, 0});
    DrawString(letters, text, x, y, stepX, stepY, stroke, Rgb(255, 255, 255));
    for (int py = 0; py < 128; py++)
        for (int px = 0; px < 512; px++) {
            Colour m = PixelAt(letters, px, py);
            float t = Clamp01((py - y) / (6.0f * stepY));
            Colour steel = t < 0.45f ? Mix(Rgb(235, 240, 250), Rgb(140, 160, 185), t / 0.45f)
                                     : Mix(Rgb(70, 80, 95), Rgb(185, 195, 210), (t - 0.45f) / 0.55f);
            BlendPixel(title, px, py, steel, m.a);
        }
    FillRect(title, x, 108.0f, x + StringWidth(text, stepX), 112.0f, Rgb(200, 30, 25));
    return title;
}

Image BuildScope() {
    // Stretched over 640 by 480, so the clear disc is an ellipse in the picture.
    Image scope = MakeImage(512, 512, Rgb(0, 0, 0));
    const float rx = 512.0f * 220.0f / 640.0f, ry = 512.0f * 220.0f / 480.0f;
    for (int y = 0; y < 512; y++)
        for (int x = 0; x < 512; x++) {
            float nx = (x + 0.5f - 256.0f) / rx, ny = (y + 0.5f - 256.0f) / ry;
            float r = std::sqrt(nx * nx + ny * ny);
            Colour& p = PixelAt(scope, x, y);
            p.a = SmoothStep(0.97f, 1.0f, r);
            float rim = 1.0f - SmoothStep(0.0f, 0.03f, std::fabs(r - 0.955f));
            p.a = std::fmax(p.a, rim * 0.5f);
        }
    return scope;
}

// Soft round puff: grey smoke with a ragged edge.
Image BuildSmoke() {
    Image img = MakeImage(64, 64, Colour{0.8f, 0.8f, 0.8f, 0.0f});
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            float dx = (x + 0.5f - 32.0f) / 32.0f, dy = (y + 0.5f - 32.0f) / 32.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            float n = FractalNoise(x / 10.0f, y / 10.0f, 0, 3, 71);
            float a = Clamp01((1.0f - r) * 1.6f) * (0.55f + 0.45f * n);
            float shade = 0.7f + 0.3f * n;
            PixelAt(img, x, y) = Colour{shade, shade, shade * 0.98f, a};
        }
    return img;
}

// Muzzle flash: a hot white core with four orange spikes.
Image BuildFlash() {
    Image img = MakeImage(64, 64, Colour{1.0f, 0.8f, 0.3f, 0.0f});
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            float dx = (x + 0.5f - 32.0f) / 32.0f, dy = (y + 0.5f - 32.0f) / 32.0f;
            float r = std::sqrt(dx * dx + dy * dy), angle = std::atan2(dy, dx);
            float spikes = std::pow(std::fabs(std::cos(angle * 2.0f)), 8.0f);
            float reach = 0.35f + 0.6f * spikes;
            float a = Clamp01(1.0f - r / reach);
            float heat = Clamp01(1.0f - r * 2.2f);
            PixelAt(img, x, y) = Colour{1.0f, 0.75f + 0.25f * heat, 0.3f + 0.7f * heat, a};
        }
    return img;
}

// Blood: a dark red splash with drops around it.
Image BuildBlood() {
    Image img = MakeImage(64, 64, Colour{0.45f, 0.02f, 0.02f, 0.0f});
    Rng rng{1301};
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            float dx = (x + 0.5f - 32.0f) / 32.0f, dy = (y + 0.5f - 32.0f) / 32.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            float n = FractalNoise(x / 8.0f, y / 8.0f, 0, 3, 33);
            float a = SmoothStep(0.62f, 0.5f, r + (n - 0.5f) * 0.45f);
            PixelAt(img, x, y) = Colour{0.42f + 0.18f * n, 0.02f, 0.02f, a};
        }
    for (int i = 0; i < 12; i++) {
        float angle = NextRange(rng, 0.0f, 2.0f * Pi), dist = NextRange(rng, 18.0f, 29.0f);
        float size = NextRange(rng, 1.2f, 3.2f);
        FillDisc(img, 32.0f + std::cos(angle) * dist, 32.0f + std::sin(angle) * dist, size, Rgb(120, 6, 6));
    }
    return img;
}

// The shell case: a small brass cylinder seen from the side.
Image BuildShellCase() {
    Image img = MakeImage(32, 32, Colour{0.85f, 0.65f, 0.25f, 0.0f});
    for (int x = 8; x < 24; x++) {
        float t = (x - 8.0f) / 16.0f;
        float shine = 0.65f + 0.35f * std::sin(t * Pi);
        FillRect(img, static_cast<float>(x), 5.0f, x + 1.0f, 27.0f, Colour{0.95f * shine, 0.75f * shine, 0.3f * shine, 1.0f});
    }
    FillRect(img, 7.0f, 24.0f, 25.0f, 27.0f, Rgb(150, 110, 40));
    FillEllipse(img, 16.0f, 5.5f, 8.0f, 1.6f, Rgb(60, 40, 15));
    return img;
}

// The tracer picture: a white-hot core along the length, yellow to orange
// toward the edges and the tail. No dark texels: the picture has no alpha.
Image BuildTracer() {
    Image img = MakeImage(32, 64, Rgb(0, 0, 0));
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 32; x++) {
            float across = std::fabs((x + 0.5f - 16.0f) / 16.0f);
            float along = (y + 0.5f) / 64.0f;
            float heat = Clamp01(1.0f - across * 1.6f) * (1.0f - 0.7f * along);
            PixelAt(img, x, y) = Mix(Rgb(255, 140, 40), Rgb(255, 255, 235), heat);
        }
    return img;
}

}  // namespace

Image BuildGlyphSheet() {
    Image sheet = MakeImage(GlyphSheetSize, GlyphSheetSize, Colour{1, 1, 1, 0});
    for (int code = 33; code <= 126; code++) DrawTextCell(sheet, code, (code % 16) * Cell, (code / 16) * Cell);
    DrawPanelPieces(sheet);
    DrawAmmoSymbols(sheet);
    DrawCrosshairMarks(sheet);
    return sheet;
}

void WriteHudPictures(OutputFolder& out) {
    WriteDds(out, "data/char.dds", BuildGlyphSheet());
    WriteDds(out, "data/title.dds", BuildTitle());
    WriteDds(out, "data/scope.dds", BuildScope());
    WriteDds(out, "data/smoke.dds", BuildSmoke());
    WriteDds(out, "data/mflash.dds", BuildFlash());
    WriteDds(out, "data/blood.dds", BuildBlood());
    WriteDds(out, "mods/yakkyou.dds", BuildShellCase());
    WriteBmp(out, "mods/vesk/bullet.bmp", BuildTracer());
}

}  // namespace gen
