// Flat drawing over the picture with pre-transformed vertices.
#include "render/draw2d.h"

#include <cstring>

#include "render/device.h"
#include "render/graphics.h"

namespace {

constexpr float GlyphInset = 0.0005f;

Vertex2D Corner(float x, float y, uint32_t colour, float u, float v) { return Vertex2D{x, y, 0.0f, 1.0f, colour, u, v}; }

// A quad as a fan of two triangles, clockwise on the screen.
void DrawQuad(float x1, float y1, float x2, float y2, uint32_t colour, float u1, float v1, float u2, float v2) {
    Vertex2D quad[4] = {Corner(x1, y1, colour, u1, v1), Corner(x2, y1, colour, u2, v1),
                        Corner(x2, y2, colour, u2, v2), Corner(x1, y2, colour, u1, v2)};
    DeviceDraw2D(TriangleFan, quad, 4);
}

}  // namespace

void FillRect(int x1, int y1, int x2, int y2, int red, int green, int blue, int alpha) {
    SetTexture(-1);
    DrawQuad(float(x1), float(y1), float(x2), float(y2), ArgbColour(alpha, red, green, blue), 0, 0, 1, 1);
}

void DrawImage(int x1, int y1, int x2, int y2, int alpha, int textureSlot) {
    SetTexture(textureSlot);
    DrawQuad(float(x1), float(y1), float(x2), float(y2), ArgbColour(alpha, 255, 255, 255), 0, 0, 1, 1);
}

void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour) {
    SetTexture(-1);
    Vertex2D line[2] = {Corner(float(x1), float(y1), colour, 0, 0), Corner(float(x2), float(y2), colour, 0, 0)};
    DeviceDraw2D(LineStrip, line, 2);
}

void DrawGlyph(int code, int x, int y, int w, int h, uint32_t colour) {
    int cell = code & 255;
    float u1 = float(cell % 16) / 16.0f + GlyphInset, v1 = float(cell / 16) / 16.0f + GlyphInset;
    float u2 = float(cell % 16 + 1) / 16.0f - GlyphInset, v2 = float(cell / 16 + 1) / 16.0f - GlyphInset;
    DrawQuad(float(x), float(y), float(x + w), float(y + h), colour, u1, v1, u2, v2);
}

void DrawText2D(const char* text, int textureSlot, int x, int y, int w, int h, uint32_t colour) {
    SetTexture(textureSlot);
    for (int i = 0; text[i]; i++) DrawGlyph(uint8_t(text[i]), x + i * w, y, w, h, colour);
}

void DrawTextRight(const char* text, int textureSlot, int x, int y, int w, int h, uint32_t colour) {
    int length = int(std::strlen(text));
    DrawText2D(text, textureSlot, x - length * w, y, w, h, colour);
}

void DrawTextCentred(const char* text, int textureSlot, int x1, int x2, int y, int w, int h, uint32_t colour) {
    int length = int(std::strlen(text));
    DrawText2D(text, textureSlot, (x1 + x2) / 2 - length * w / 2, y, w, h, colour);
}
