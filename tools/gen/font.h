// Our own 5 by 9 dot font (7 rows of capitals, 2 of descenders), drawn as
// joined round strokes so it scales to any cell size.
#pragma once

#include "image.h"

namespace gen {

constexpr int FontColumns = 5;
constexpr int FontRows = 9;

// True when dot (column, row) of the character is set; false for unknown codes.
bool FontDot(unsigned char code, int column, int row);

// Draws one character with its top-left dot centre at (x, y); dots are `stepX`
// by `stepY` pixels apart and strokes `stroke` pixels wide.
void DrawCharacter(Image& image, unsigned char code, float x, float y, float stepX, float stepY, float stroke,
                   Colour colour);
// Draws text left to right, each character advancing 6 dots.
void DrawString(Image& image, const char* text, float x, float y, float stepX, float stepY, float stroke,
                Colour colour);
float StringWidth(const char* text, float stepX);

}  // namespace gen
