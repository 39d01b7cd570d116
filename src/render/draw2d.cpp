// Flat drawing over the picture with pre-transformed vertices.
#include "render/draw2d.h"

#include <cstring>

#include "render/device.h"
#include "render/graphics.h"

namespace {

constexpr float GlyphInset = 0.0005f;
constexpr int MaxStringGlyphs = 256;  // glyphs of one draw; longer strings take several

Vertex2D Corner(float x, float y, uint32_t colour, float u, float v) { return Vertex2D{x, y, 0.0f, 1.0f, colour, u, v}; }

// A quad as a fan of two triangles, clockwise on the screen.
void DrawQuad(float x1, float y1, float x2, float y2, uint32_t colour, float u1, float v1, float u2, float v2) {
    Vertex2D quad[4] = {Corner(x1, y1, colour, u1, v1), Corner(x2, y1, colour, u2, v1),
                        Corner(x2, y2, colour, u2, v2), Corner(x1, y2, colour, u1, v2)};
    DeviceDraw2D(TriangleFan, quad, 4);
}

// The two triangles of a glyph's quad, in the order of the fan above.
void GlyphTriangles(Vertex2D* out, int code, float x, float y, float w, float h, uint32_t colour) {
    int cell = code & 255;
    float u1 = float(cell % 16) / 16.0f + GlyphInset, v1 = float(cell / 16) / 16.0f + GlyphInset;
    float u2 = float(cell % 16 + 1) / 16.0f - GlyphInset, v2 = float(cell / 16 + 1) / 16.0f - GlyphInset;
    out[0] = Corner(x, y, colour, u1, v1);
    out[1] = Corner(x + w, y, colour, u2, v1);
    out[2] = Corner(x + w, y + h, colour, u2, v2);
    out[3] = out[0];
    out[4] = out[2];
    out[5] = Corner(x, y + h, colour, u1, v2);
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

void DrawGlyph(int code, float x, float y, float w, float h, uint32_t colour) {
    Vertex2D quad[6];
    GlyphTriangles(quad, code, x, y, w, h, colour);
    DeviceDraw2D(TriangleList, quad, 6);
}

// One draw for the whole string.
void DrawText2D(const char* text, int textureSlot, float x, float y, float w, float h, uint32_t colour) {
    static Vertex2D glyphs[MaxStringGlyphs * 6];
    SetTexture(textureSlot);
    int count = 0;
    for (int i = 0; text[i]; i++) {
        GlyphTriangles(glyphs + count * 6, uint8_t(text[i]), x + float(i) * w, y, w, h, colour);
        if (++count == MaxStringGlyphs) {
            DeviceDraw2D(TriangleList, glyphs, count * 6);
            count = 0;
        }
    }
    if (count) DeviceDraw2D(TriangleList, glyphs, count * 6);
}

void DrawTextRight(const char* text, int textureSlot, float x, float y, float w, float h, uint32_t colour) {
    float length = float(std::strlen(text));
    DrawText2D(text, textureSlot, x - length * w, y, w, h, colour);
}

void DrawTextCentred(const char* text, int textureSlot, int x1, int x2, float y, float w, float h, uint32_t colour) {
    float length = float(std::strlen(text));
    DrawText2D(text, textureSlot, float((x1 + x2) / 2) - length * w / 2.0f, y, w, h, colour);
}
