// A glyph quad samples its cell with linear filtering, and at the cell's edges
// (and across the sheet's edges, which wrap) up to a texel of its neighbours.
// A pixel whose sample lies more than a texel from every inked texel gets
// alpha 0 and leaves the picture as it was, so the quad is cut to the cell's
// ink (its neighbours' bordering texels included) grown by a texel: the same
// picture with fewer pixels drawn.
#include "render/glyph_ink.h"

namespace {

constexpr int Cells = 16;  // per side of the sheet
constexpr float GlyphInset = 0.0005f;  // as the glyph quads sample their cells

GlyphInk glyphInk[Cells * Cells];
int inkMeasured;  // 0: every cell whole
const GlyphInk wholeCell{0.0f, 0.0f, 1.0f, 1.0f};

int Wrap(int i, int size) { return ((i % size) + size) % size; }

// Inked texels of the window first .. last (texel indices, wrapping), as the
// smallest and largest index; 0 when there are none.
int InkSpan(const uint8_t* rgba, int width, int height, int x1, int x2, int y1, int y2, int span[4]) {
    span[0] = span[2] = 1 << 30;
    span[1] = span[3] = -(1 << 30);
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            if (rgba[(Wrap(y, height) * width + Wrap(x, width)) * 4 + 3] == 0) continue;
            if (x < span[0]) span[0] = x;
            if (x > span[1]) span[1] = x;
            if (y < span[2]) span[2] = y;
            if (y > span[3]) span[3] = y;
        }
    return span[1] >= span[0];
}

// Texel edge position e of an axis of size texels, as a fraction of the quad
// of cell index c along that axis.
float QuadFraction(float e, int size, int c) {
    float u1 = float(c) / Cells + GlyphInset, u2 = float(c + 1) / Cells - GlyphInset;
    float f = (e / float(size) - u1) / (u2 - u1);
    return f < 0.0f ? 0.0f : f > 1.0f ? 1.0f : f;
}

}  // namespace

void MeasureGlyphInk(const uint8_t* rgba, int width, int height) {
    ForgetGlyphInk();
    if (!rgba || width < Cells || height < Cells || width % Cells || height % Cells) return;
    int cw = width / Cells, ch = height / Cells;
    for (int code = 0; code < Cells * Cells; code++) {
        int cx = code % Cells, cy = code / Cells;
        int span[4];
        GlyphInk& ink = glyphInk[code];
        if (!InkSpan(rgba, width, height, cx * cw - 1, (cx + 1) * cw, cy * ch - 1, (cy + 1) * ch, span)) {
            ink = GlyphInk{0.0f, 0.0f, 0.0f, 0.0f};
            continue;
        }
        ink.x1 = QuadFraction(float(span[0] - 1), width, cx);
        ink.x2 = QuadFraction(float(span[1] + 2), width, cx);
        ink.y1 = QuadFraction(float(span[2] - 1), height, cy);
        ink.y2 = QuadFraction(float(span[3] + 2), height, cy);
    }
    inkMeasured = 1;
}

void ForgetGlyphInk() { inkMeasured = 0; }

const GlyphInk& GlyphInkOf(int code) { return inkMeasured ? glyphInk[code & 255] : wholeCell; }
