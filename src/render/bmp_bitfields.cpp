// 16- and 32-bit BMPs whose channels are given by bit masks (BI_BITFIELDS and
// BI_ALPHABITFIELDS, with any header from 40 bytes up to V5): SDL2_image refuses
// masks it does not expect, so these are read here.
#include <cstdlib>
#include <cstring>

#include "render/images.h"

namespace {

constexpr int FileHeaderBytes = 14;
constexpr uint32_t BiBitfields = 3;
constexpr uint32_t BiAlphaBitfields = 6;

uint32_t Read32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

struct Channel {
    uint32_t mask;
    int shift;
    uint32_t maximum;  // the largest value the mask holds; 0 for an absent channel
};

Channel MakeChannel(uint32_t mask) {
    Channel c{mask, 0, 0};
    if (!mask) return c;
    while (!((mask >> c.shift) & 1u)) c.shift++;
    c.maximum = mask >> c.shift;
    return c;
}

uint8_t Extract(const Channel& c, uint32_t pixel, uint8_t absent) {
    if (!c.maximum) return absent;
    uint64_t value = (pixel & c.mask) >> c.shift;
    return uint8_t(value * 255u / c.maximum);
}

}  // namespace

int DecodeBitfieldBmp(const uint8_t* bytes, size_t size, DecodedImage* image) {
    *image = DecodedImage{};
    if (size < FileHeaderBytes + 40 || bytes[0] != 'B' || bytes[1] != 'M') return 0;
    uint32_t pixelOffset = Read32(bytes + 10);
    uint32_t headerSize = Read32(bytes + 14);
    int32_t width = int32_t(Read32(bytes + 18));
    int32_t height = int32_t(Read32(bytes + 22));
    uint16_t bitCount = Read16(bytes + 28);
    uint32_t compression = Read32(bytes + 30);
    if (headerSize < 40 || (compression != BiBitfields && compression != BiAlphaBitfields)) return 0;
    if (bitCount != 16 && bitCount != 32) return 0;
    if (width <= 0 || width > MaxImageSide || height == 0 || height < -MaxImageSide || height > MaxImageSide) return 0;
    // The masks follow a 40-byte header, or sit inside a larger one at the same place.
    int maskCount = compression == BiAlphaBitfields || headerSize >= 56 ? 4 : 3;
    size_t masksEnd = FileHeaderBytes + 40 + size_t(maskCount) * 4;
    if (masksEnd > size) return 0;
    const uint8_t* m = bytes + FileHeaderBytes + 40;
    Channel red = MakeChannel(Read32(m)), green = MakeChannel(Read32(m + 4)), blue = MakeChannel(Read32(m + 8));
    Channel alpha = MakeChannel(maskCount == 4 ? Read32(m + 12) : 0);
    int rows = height < 0 ? -height : height;
    size_t stride = (size_t(width) * bitCount + 31) / 32 * 4;
    if (pixelOffset > size || stride * size_t(rows) > size - pixelOffset) return 0;
    image->pixels = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(rows) * 4));
    if (!image->pixels) return 0;
    image->width = width;
    image->height = rows;
    for (int y = 0; y < rows; y++) {
        // Bottom-up unless the height is negative.
        const uint8_t* row = bytes + pixelOffset + stride * size_t(height > 0 ? rows - 1 - y : y);
        uint8_t* out = image->pixels + size_t(y) * size_t(width) * 4;
        for (int x = 0; x < width; x++) {
            uint32_t pixel = bitCount == 32 ? Read32(row + size_t(x) * 4) : Read16(row + size_t(x) * 2);
            out[x * 4 + 0] = Extract(red, pixel, 0);
            out[x * 4 + 1] = Extract(green, pixel, 0);
            out[x * 4 + 2] = Extract(blue, pixel, 0);
            out[x * 4 + 3] = Extract(alpha, pixel, 255);
        }
    }
    return 1;
}
