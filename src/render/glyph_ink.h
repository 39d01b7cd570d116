// Where each cell of the glyph sheet (texture slot 30) has ink, so that glyph
// strings are drawn without the empty margins of their cells: fewer pixels for
// the same picture.
#pragma once

#include <cstdint>

// The part of cell code's quad that can show anything, as fractions of the
// quad (0 .. 1); x2 <= x1 when nothing of the cell can show.
struct GlyphInk {
    float x1, y1, x2, y2;
};

// From the sheet's pixels (RGBA, top row first) as it is loaded into the slot
// with one level (further levels would sample wider).
void MeasureGlyphInk(const uint8_t* rgba, int width, int height);
// Every cell whole again (the slot emptied or filled some other way).
void ForgetGlyphInk();
const GlyphInk& GlyphInkOf(int code);
