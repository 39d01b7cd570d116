/*
 * Implements the float RGBA picture toolkit: colour arithmetic, pixel access, bilinear sampling,
 * anti-aliased shape filling, noise passes, scaled copying and the BMP and DDS encoders. Most
 * painting goes through BlendPixel, which blends straight (non-premultiplied) alpha "over" the
 * pixel with a coverage factor and ignores pixels outside the picture, so shapes may be drawn
 * partly off the edge. Rectangles get coverage from each pixel's overlap with the shape. Ellipses,
 * lines, rounded rectangles and convex polygons hand a signed distance to FillByDistance, which
 * turns it into a coverage ramp about one pixel wide. Channels stay floats and are clamped only
 * when the encoders round them to bytes.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

#include "basics.h"

namespace gen {

// Divides by 255, so 255 maps to 1.0; values outside 0..255 are not clamped here.
Colour Rgb(int red, int green, int blue, int alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

Colour Mix(Colour a, Colour b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Alpha is kept; a factor above 1 can push channels past 1, and only ToByte clamps them.
Colour Shade(Colour c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Colour WithAlpha(Colour c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Image MakeImage(int width, int height, Colour fill) {
    Image image;
    image.width = width;
    image.height = height;
    // The size_t cast comes before the multiply, so the pixel count is computed in size_t rather
    // than int.
    image.pixels.assign(static_cast<size_t>(width) * height, fill);
    return image;
}

// No bounds check: the caller must keep 0 <= x < width and 0 <= y < height.
Colour& PixelAt(Image& image, int x, int y) { return image.pixels[static_cast<size_t>(y) * image.width + x]; }

// Out-of-range coordinates repeat the nearest edge pixel; SampleBilinear and Crop rely on this.
Colour PixelAtClamped(const Image& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

Colour SampleBilinear(const Image& image, float u, float v) {
    // The -0.5 puts pixel centres at (i + 0.5) / width: with width 4 and u = 0.5, x = 1.5, so
    // pixels 1 and 2 are mixed equally.
    float x = u * image.width - 0.5f, y = v * image.height - 0.5f;
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float tx = x - ix, ty = y - iy;
    Colour top = Mix(PixelAtClamped(image, ix, iy), PixelAtClamped(image, ix + 1, iy), tx);
    Colour bottom = Mix(PixelAtClamped(image, ix, iy + 1), PixelAtClamped(image, ix + 1, iy + 1), tx);
    return Mix(top, bottom, ty);
}

void BlendPixel(Image& image, int x, int y, Colour colour, float coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || coverage <= 0.0f) return;
    Colour& d = PixelAt(image, x, y);
    // Worked case: an opaque colour at coverage 0.5 over an opaque pixel gives a = 0.5, outA = 1,
    // keep = 0.5, so the result is the average of the two colours.
    float a = Clamp01(colour.a * coverage);
    float outA = a + d.a * (1.0f - a);
    // When both alphas are zero the pixel is left as it is, which also avoids dividing by zero.
    if (outA <= 0.0f) return;
    float keep = d.a * (1.0f - a);
    d.r = (colour.r * a + d.r * keep) / outA;
    d.g = (colour.g * a + d.g * keep) / outA;
    d.b = (colour.b * a + d.b * keep) / outA;
    d.a = outA;
}

void FillRect(Image& image, float x0, float y0, float x1, float y1, Colour colour) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(image.width, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(image.height, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y < iy1; y++) {
        // Coverage is the overlap along y times the overlap along x; with x0 = 1.25, pixel 1 gets
        // cx = 0.75.
        float cy = std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y));
        for (int x = ix0; x < ix1; x++) {
            float cx = std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x));
            BlendPixel(image, x, y, colour, Clamp01(cx) * Clamp01(cy));
        }
    }
}

// Fills the pixels of a bounding box by a signed distance (negative inside):
// coverage is the distance mapped over one pixel.
template <typename Distance>
static void FillByDistance(Image& image, float x0, float y0, float x1, float y1, Colour colour, Distance distance) {
    // The box grows by one pixel on each side so the half-pixel ramp just outside the shape's edge
    // is painted too.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(image.width, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(image.height, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y < iy1; y++)
        for (int x = ix0; x < ix1; x++) {
            float d = distance(x + 0.5f, y + 0.5f);
            // Coverage is full where d <= -0.5, 0.5 exactly on the edge, and zero where d >= 0.5.
            BlendPixel(image, x, y, colour, Clamp01(0.5f - d));
        }
}

void FillEllipse(Image& image, float cx, float cy, float rx, float ry, Colour colour) {
    float r = std::min(rx, ry);
    FillByDistance(image, cx - rx, cy - ry, cx + rx, cy + ry, colour, [&](float px, float py) {
        float nx = (px - cx) / rx, ny = (py - cy) / ry;
        // The normalised radial error is scaled by the smaller radius. For a circle this is the
        // exact distance; for an ellipse it is an approximation.
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * r;
    });
}

void FillDisc(Image& image, float cx, float cy, float radius, Colour colour) {
    FillEllipse(image, cx, cy, radius, radius, colour);
}

void DrawLine(Image& image, float x0, float y0, float x1, float y1, float width, Colour colour) {
    float h = width * 0.5f;
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    FillByDistance(image, std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h,
                   colour, [&](float px, float py) {
                       // Projects the pixel onto the segment, clamped to its ends, so the stroke
                       // ends in round caps. A zero-length segment becomes a disc of radius h.
                       float t = len2 > 0.0f ? Clamp01(((px - x0) * dx + (py - y0) * dy) / len2) : 0.0f;
                       float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
                       return std::sqrt(ex * ex + ey * ey) - h;
                   });
}

void FillRoundRect(Image& image, float x0, float y0, float x1, float y1, float radius, Colour colour) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // hx and hy are the half extents of the inner rectangle whose corners are rounded by radius.
    float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
    FillByDistance(image, x0, y0, x1, y1, colour, [&](float px, float py) {
        float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        // Outside the inner rectangle the distance is to its nearest point. Inside it is the
        // negative distance to the closer side. Both are then offset by radius.
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

void FillConvex(Image& image, const float* xs, const float* ys, int count, Colour colour) {
    // Reads xs[0] and ys[0] before the loop, so count must be at least 1.
    float minX = xs[0], maxX = xs[0], minY = ys[0], maxY = ys[0], area = 0.0f;
    for (int i = 0; i < count; i++) {
        minX = std::min(minX, xs[i]), maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]), maxY = std::max(maxY, ys[i]);
        int j = (i + 1) % count;
        area += xs[i] * ys[j] - xs[j] * ys[i];
    }
    // The sign of the shoelace area gives the winding, and this sign makes inside distances
    // negative for either winding.
    float sign = area >= 0.0f ? 1.0f : -1.0f;
    FillByDistance(image, minX, minY, maxX, maxY, colour, [&](float px, float py) {
        float worst = -1e9f;
        for (int i = 0; i < count; i++) {
            int j = (i + 1) % count;
            float ex = xs[j] - xs[i], ey = ys[j] - ys[i];
            float len = std::sqrt(ex * ex + ey * ey);
            if (len == 0.0f) continue;
            // Signed distance to the edge's line; the polygon's value is the largest of these, so
            // only convex shapes work. Outside a corner it underestimates the true distance.
            float d = -sign * (ex * (py - ys[i]) - ey * (px - xs[i])) / len;
            worst = std::max(worst, d);
        }
        return worst;
    });
}

void FillTriangle(Image& image, float x0, float y0, float x1, float y1, float x2, float y2, Colour colour) {
    float xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    FillConvex(image, xs, ys, 3, colour);
}

void FillGradient(Image& image, int x0, int y0, int x1, int y1, Colour top, Colour bottom) {
    for (int y = std::max(0, y0); y < std::min(image.height, y1); y++) {
        // t runs from 0 on row y0 to 1 on row y1 - 1, so the last row gets exactly the bottom
        // colour; a one-row rectangle gets the top colour.
        float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / (y1 - y0 - 1) : 0.0f;
        Colour c = Mix(top, bottom, t);
        for (int x = std::max(0, x0); x < std::min(image.width, x1); x++) BlendPixel(image, x, y, c, 1.0f);
    }
}

void AddNoise(Image& image, int x0, int y0, int x1, int y1, float amount, float cell, uint32_t seed) {
    for (int y = std::max(0, y0); y < std::min(image.height, y1); y++)
        for (int x = std::max(0, x0); x < std::min(image.width, x1); x++) {
            float n = FractalNoise(x / cell, y / cell, 0, 3, seed);
            Colour& p = PixelAt(image, x, y);
            float k = 1.0f + amount * (n - 0.5f);
            // Alpha is not changed.
            p.r *= k, p.g *= k, p.b *= k;
        }
}

void AddGrain(Image& image, int x0, int y0, int x1, int y1, float amount, uint32_t seed) {
    for (int y = std::max(0, y0); y < std::min(image.height, y1); y++)
        for (int x = std::max(0, x0); x < std::min(image.width, x1); x++) {
            // Uses integer pixel coordinates with no cell size, so the factor changes from one
            // pixel to the next.
            float k = 1.0f + amount * (LatticeValue(x, y, seed) - 0.5f);
            Colour& p = PixelAt(image, x, y);
            p.r *= k, p.g *= k, p.b *= k;
        }
}

void DrawImage(Image& dst, const Image& src, int x0, int y0, int x1, int y1) {
    for (int y = std::max(0, y0); y < std::min(dst.height, y1); y++)
        for (int x = std::max(0, x0); x < std::min(dst.width, x1); x++) {
            // Samples the source at the destination pixel centres, mapped into 0..1 across the
            // destination rectangle.
            float u = (x - x0 + 0.5f) / (x1 - x0), v = (y - y0 + 0.5f) / (y1 - y0);
            BlendPixel(dst, x, y, SampleBilinear(src, u, v), 1.0f);
        }
}

Image Crop(const Image& src, int x0, int y0, int x1, int y1) {
    // Parts of the rectangle outside src repeat its edge pixels; they are not left transparent.
    Image out = MakeImage(x1 - x0, y1 - y0, Colour{0, 0, 0, 0});
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) PixelAt(out, x - x0, y - y0) = PixelAtClamped(src, x, y);
    return out;
}

// Clamps to 0..1, then rounds to the nearest of 0..255.
static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::floor(Clamp01(v) * 255.0f + 0.5f)); }

// Writes little-endian, the byte order of both formats.
static void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

static void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::vector<uint8_t> EncodeBmp(const Image& image) {
    // BMP rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
    uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
    uint32_t dataBytes = rowBytes * static_cast<uint32_t>(image.height);
    std::vector<uint8_t> out;
    out.reserve(54 + dataBytes);
    out.push_back('B'), out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, which is where the pixel data
    // starts.
    Put32(out, 54 + dataBytes), Put32(out, 0), Put32(out, 54);
    Put32(out, 40), Put32(out, static_cast<uint32_t>(image.width)), Put32(out, static_cast<uint32_t>(image.height));
    Put16(out, 1), Put16(out, 24), Put32(out, 0), Put32(out, dataBytes);
    // 2835 pixels per metre is about 72 dpi.
    Put32(out, 2835), Put32(out, 2835), Put32(out, 0), Put32(out, 0);
    // Rows are written bottom row first, each pixel as blue, green, red; alpha is dropped.
    for (int y = image.height - 1; y >= 0; y--) {
        size_t start = out.size();
        for (int x = 0; x < image.width; x++) {
            const Colour& p = image.pixels[static_cast<size_t>(y) * image.width + x];
            out.push_back(ToByte(p.b)), out.push_back(ToByte(p.g)), out.push_back(ToByte(p.r));
        }
        while (out.size() - start < rowBytes) out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> EncodeDds(const Image& image) {
    std::vector<uint8_t> out;
    // 128 bytes: the four-byte magic plus the 124-byte header.
    out.reserve(128 + static_cast<size_t>(image.width) * image.height * 4);
    out.push_back('D'), out.push_back('D'), out.push_back('S'), out.push_back(' ');
    Put32(out, 124);
    Put32(out, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);  // caps, height, width, pitch, pixel format
    Put32(out, static_cast<uint32_t>(image.height)), Put32(out, static_cast<uint32_t>(image.width));
    Put32(out, static_cast<uint32_t>(image.width) * 4);
    Put32(out, 0), Put32(out, 0);                   // depth, mip levels
    for (int i = 0; i < 11; i++) Put32(out, 0);     // reserved
    Put32(out, 32), Put32(out, 0x41), Put32(out, 0);  // pixel format: RGB with alpha, no FourCC
    // These masks match the blue, green, red, alpha byte order written below.
    Put32(out, 32), Put32(out, 0x00FF0000), Put32(out, 0x0000FF00), Put32(out, 0x000000FF), Put32(out, 0xFF000000);
    Put32(out, 0x1000), Put32(out, 0), Put32(out, 0), Put32(out, 0), Put32(out, 0);
    // Rows are written top first, unlike the BMP encoder.
    for (const Colour& p : image.pixels) {
        out.push_back(ToByte(p.b)), out.push_back(ToByte(p.g)), out.push_back(ToByte(p.r)), out.push_back(ToByte(p.a));
    }
    return out;
}

}  // namespace gen
