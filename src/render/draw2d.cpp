// Flat drawing over the picture with pre-transformed vertices.
#include "render/draw2d.h"

#include <cstring>

#include "render/device.h"
#include "render/glyph_ink.h"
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

// The two triangles of the part ink of a glyph's quad (the whole quad: 0, 0,
// 1, 1), in the order of the fan above; returns the vertices written, 0 when
// nothing of the cell can show.
int GlyphTriangles(Vertex2D* out, int code, float x, float y, float w, float h, uint32_t colour, const GlyphInk& ink) {
    if (ink.x2 <= ink.x1 || ink.y2 <= ink.y1) return 0;
    int cell = code & 255;
    float u1 = float(cell % 16) / 16.0f + GlyphInset, v1 = float(cell / 16) / 16.0f + GlyphInset;
    float u2 = float(cell % 16 + 1) / 16.0f - GlyphInset, v2 = float(cell / 16 + 1) / 16.0f - GlyphInset;
    float du = u2 - u1, dv = v2 - v1;
    float left = x + w * ink.x1, right = x + w * ink.x2, top = y + h * ink.y1, bottom = y + h * ink.y2;
    float ul = u1 + du * ink.x1, ur = u1 + du * ink.x2, vt = v1 + dv * ink.y1, vb = v1 + dv * ink.y2;
    out[0] = Corner(left, top, colour, ul, vt);
    out[1] = Corner(right, top, colour, ur, vt);
    out[2] = Corner(right, bottom, colour, ur, vb);
    out[3] = out[0];
    out[4] = out[2];
    out[5] = Corner(left, bottom, colour, ul, vb);
    return 6;
}

const GlyphInk wholeCell{0.0f, 0.0f, 1.0f, 1.0f};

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
    DeviceDraw2D(TriangleList, quad, GlyphTriangles(quad, code, x, y, w, h, colour, wholeCell));
}

// One draw for the whole string; from the glyph sheet, only the inked parts.
void DrawText2D(const char* text, int textureSlot, float x, float y, float w, float h, uint32_t colour) {
    static Vertex2D glyphs[MaxStringGlyphs * 6];
    SetTexture(textureSlot);
    int vertices = 0;
    for (int i = 0; text[i]; i++) {
        int code = uint8_t(text[i]);
        const GlyphInk& ink = textureSlot == GlyphSheetSlot ? GlyphInkOf(code) : wholeCell;
        vertices += GlyphTriangles(glyphs + vertices, code, x + float(i) * w, y, w, h, colour, ink);
        if (vertices == MaxStringGlyphs * 6) {
            DeviceDraw2D(TriangleList, glyphs, vertices);
            vertices = 0;
        }
    }
    if (vertices) DeviceDraw2D(TriangleList, glyphs, vertices);
}

void DrawTextRight(const char* text, int textureSlot, float x, float y, float w, float h, uint32_t colour) {
    float length = float(std::strlen(text));
    DrawText2D(text, textureSlot, x - length * w, y, w, h, colour);
}

void DrawTextCentred(const char* text, int textureSlot, int x1, int x2, float y, float w, float h, uint32_t colour) {
    float length = float(std::strlen(text));
    DrawText2D(text, textureSlot, float((x1 + x2) / 2) - length * w / 2.0f, y, w, h, colour);
}
