// The 2D routines: pixels of the 640 x 480 picture, colours as ARGB. The glyph
// routines use the 16 x 16 glyph sheet (texture slot 30); the font routines the
// game font (font slot 0), with text bytes in code page 932.
#pragma once

#include "render/slots.h"

#include <cstdint>


inline uint32_t ArgbColour(int alpha, int red, int green, int blue) {
    return uint32_t(alpha & 255) << 24 | uint32_t(red & 255) << 16 | uint32_t(green & 255) << 8 | uint32_t(blue & 255);
}

void FillRect(int x1, int y1, int x2, int y2, int red, int green, int blue, int alpha);
void DrawImage(int x1, int y1, int x2, int y2, int alpha, int textureSlot);
void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour);
// Glyph positions and sizes may be fractions of a pixel (the briefing's growing
// echo); a glyph string is one draw.
void DrawGlyph(int code, float x, float y, float w, float h, uint32_t colour);
void DrawText2D(const char* text, int textureSlot, float x, float y, float w, float h, uint32_t colour);
void DrawTextRight(const char* text, int textureSlot, float x, float y, float w, float h, uint32_t colour);
// Centred on (x1 + x2) / 2, taken as a whole pixel.
void DrawTextCentred(const char* text, int textureSlot, int x1, int x2, float y, float w, float h, uint32_t colour);
void DrawFontText(const char* text, int x, int y, uint32_t colour, int fontSlot);
void DrawFontTextCentred(const char* text, int x1, int y, int x2, uint32_t colour, int fontSlot);
