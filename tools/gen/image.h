// Pictures as float RGBA buffers (0..1, top row first) and the anti-aliased
// drawing operations every texture painter uses.
#pragma once

#include <cstdint>
#include <vector>

namespace gen {

struct Colour {
    float r, g, b, a;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // row-major, top row first
};

Colour Rgb(int red, int green, int blue, int alpha = 255);
Colour Mix(Colour a, Colour b, float t);
Colour Shade(Colour c, float factor);  // scales red, green and blue
Colour WithAlpha(Colour c, float alpha);

Image MakeImage(int width, int height, Colour fill);
Colour& PixelAt(Image& image, int x, int y);
Colour PixelAtClamped(const Image& image, int x, int y);
Colour SampleBilinear(const Image& image, float u, float v);  // u, v in 0..1

// Paints colour over the pixel with the given coverage (0..1), "over" blending.
void BlendPixel(Image& image, int x, int y, Colour colour, float coverage);

// Rectangles and shapes in pixel coordinates (pixel (i, j) covers i..i+1).
void FillRect(Image& image, float x0, float y0, float x1, float y1, Colour colour);
void FillEllipse(Image& image, float cx, float cy, float rx, float ry, Colour colour);
void FillDisc(Image& image, float cx, float cy, float radius, Colour colour);
void DrawLine(Image& image, float x0, float y0, float x1, float y1, float width, Colour colour);
void FillRoundRect(Image& image, float x0, float y0, float x1, float y1, float radius, Colour colour);
// A convex polygon given clockwise or counter-clockwise.
void FillConvex(Image& image, const float* xs, const float* ys, int count, Colour colour);
void FillTriangle(Image& image, float x0, float y0, float x1, float y1, float x2, float y2, Colour colour);
// Vertical gradient from top colour to bottom colour over the rectangle.
void FillGradient(Image& image, int x0, int y0, int x1, int y1, Colour top, Colour bottom);

// Multiplies red, green and blue inside the rectangle by 1 + amount * (noise - 0.5);
// `cell` is the noise feature size in pixels.
void AddNoise(Image& image, int x0, int y0, int x1, int y1, float amount, float cell, uint32_t seed);
// Fine per-pixel grain.
void AddGrain(Image& image, int x0, int y0, int x1, int y1, float amount, uint32_t seed);
// Copies src, scaled with bilinear filtering, into the destination rectangle.
void DrawImage(Image& dst, const Image& src, int x0, int y0, int x1, int y1);
// A copy of the rectangle (x0, y0)..(x1, y1) of src.
Image Crop(const Image& src, int x0, int y0, int x1, int y1);

// Byte encodings.
std::vector<uint8_t> EncodeBmp(const Image& image);  // 24-bit, bottom-up
std::vector<uint8_t> EncodeDds(const Image& image);  // uncompressed A8R8G8B8, one level

}  // namespace gen
