// Our DDS reader: the top level of DXT1/3/5 and of uncompressed 8/16/24/32-bit
// formats described by channel masks, decoded in software to RGBA. Mip levels
// are made by the device, whatever the file holds.
#include <cstdlib>
#include <cstring>

#include "render/images.h"

namespace {

// Counts bytes from the file start; the pixel data begins right after, at byte 128.
constexpr size_t DdsHeaderBytes = 128;  // magic + 124-byte header
// These are flag bits of the pixel-format flags and caps2 fields, tested against the header.
constexpr uint32_t PixelAlphaPixels = 0x1;
constexpr uint32_t PixelAlphaOnly = 0x2;
constexpr uint32_t PixelFourCC = 0x4;
constexpr uint32_t PixelRgb = 0x40;
constexpr uint32_t PixelLuminance = 0x20000;
constexpr uint32_t Caps2CubeMap = 0x200;
constexpr uint32_t Caps2Volume = 0x200000;

uint32_t Read32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t FourCC(const char* s) { return Read32(reinterpret_cast<const uint8_t*>(s)); }

struct DdsHeader {
    uint32_t width, height, caps2;
    uint32_t pixelFlags, fourCC, bitCount;
    uint32_t masks[4];  // red, green, blue, alpha
};

int ParseHeader(const uint8_t* bytes, size_t size, DdsHeader* h) {
    if (size < DdsHeaderBytes || std::memcmp(bytes, "DDS ", 4) != 0) return 0;
    // The header and pixel-format size fields must read 124 and 32. Height comes before width in
    // the header.
    if (Read32(bytes + 4) != 124 || Read32(bytes + 76) != 32) return 0;
    h->height = Read32(bytes + 12);
    h->width = Read32(bytes + 16);
    h->pixelFlags = Read32(bytes + 80);
    h->fourCC = Read32(bytes + 84);
    h->bitCount = Read32(bytes + 88);
    for (int i = 0; i < 4; i++) h->masks[i] = Read32(bytes + 92 + 4 * i);
    h->caps2 = Read32(bytes + 112);
    if (h->width == 0 || h->height == 0) return 0;
    if (h->width > MaxImageSide || h->height > MaxImageSide) return 0;
    // Cube maps and volume textures are refused; only one flat picture is read.
    return (h->caps2 & (Caps2CubeMap | Caps2Volume)) == 0;
}

void Expand565(uint16_t c, uint8_t out[4]) {
    int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    // Low bits are refilled from high bits, so 5 bits reach the full range: 31 gives 248 | 7 =
    // 255, and 0 stays 0.
    out[0] = uint8_t(r << 3 | r >> 2);
    out[1] = uint8_t(g << 2 | g >> 4);
    out[2] = uint8_t(b << 3 | b >> 2);
    out[3] = 255;
}

// The four colours of a DXT colour block; threeColour is DXT1's mode with
// transparent black as colour 3 (used when c0 <= c1).
void BlockPalette(const uint8_t* block, int dxt1, uint8_t palette[4][4]) {
    uint16_t c0 = uint16_t(block[0] | block[1] << 8), c1 = uint16_t(block[2] | block[3] << 8);
    Expand565(c0, palette[0]);
    Expand565(c1, palette[1]);
    int threeColour = dxt1 && c0 <= c1;
    for (int k = 0; k < 3; k++) {
        int a = palette[0][k], b = palette[1][k];
        // With endpoints 0 and 255, four-colour mode gives 85 and 170, while three-colour mode
        // gives 127 and transparent black.
        palette[2][k] = uint8_t(threeColour ? (a + b) / 2 : (2 * a + b) / 3);
        palette[3][k] = uint8_t(threeColour ? 0 : (a + 2 * b) / 3);
    }
    palette[2][3] = 255;
    palette[3][3] = threeColour ? 0 : 255;
}

// DXT5 alpha: 8 levels from two endpoints, 3-bit indices.
void AlphaPalette(const uint8_t* block, uint8_t levels[8]) {
    int a0 = block[0], a1 = block[1];
    levels[0] = uint8_t(a0);
    levels[1] = uint8_t(a1);
    // Endpoints 255 and 0 give six steps down, the first being 6 * 255 / 7 = 218. Otherwise four
    // steps lie between the endpoints, plus fixed 0 and 255.
    if (a0 > a1) {
        for (int i = 1; i < 7; i++) levels[i + 1] = uint8_t(((7 - i) * a0 + i * a1) / 7);
    } else {
        for (int i = 1; i < 5; i++) levels[i + 1] = uint8_t(((5 - i) * a0 + i * a1) / 5);
        levels[6] = 0;
        levels[7] = 255;
    }
}

int BlockAlpha(const uint8_t* alphaBlock, int kind, int texel, const uint8_t levels[8]) {
    // In DXT3, 4-bit alphas sit two to a byte, low nibble first; multiplying by 17 stretches 15 to
    // 255.
    if (kind == 3) return ((alphaBlock[texel / 2] >> (4 * (texel & 1))) & 15) * 17;
    uint64_t bits = 0;
    // DXT5 indices are 48 bits of 3-bit values after the two endpoint bytes.
    for (int i = 0; i < 6; i++) bits |= uint64_t(alphaBlock[2 + i]) << (8 * i);
    return levels[(bits >> (3 * texel)) & 7];
}

// kind 1, 3 or 5; block is 8 bytes (DXT1) or 16 (alpha block first).
void DecodeBlock(const uint8_t* block, int kind, int bx, int by, DecodedImage* image) {
    const uint8_t* colour = kind == 1 ? block : block + 8;
    uint8_t palette[4][4], levels[8];
    BlockPalette(colour, kind == 1, palette);
    if (kind == 5) AlphaPalette(block, levels);
    // Each texel's 2-bit palette index comes from the 32 bits after the two 565 colours, texel 0
    // in the lowest bits.
    uint32_t indices = Read32(colour + 4);
    for (int texel = 0; texel < 16; texel++) {
        int x = bx * 4 + texel % 4, y = by * 4 + texel / 4;
        // Edge blocks overhang images whose sides are not multiples of 4. For width 5 there are
        // two block columns, and the second one skips x 5 to 7.
        if (x >= image->width || y >= image->height) continue;
        uint8_t* out = image->pixels + (size_t(y) * image->width + x) * 4;
        std::memcpy(out, palette[(indices >> (2 * texel)) & 3], 4);
        if (kind != 1) out[3] = uint8_t(BlockAlpha(block, kind, texel, levels));
    }
}

int DecodeCompressed(const uint8_t* data, size_t available, int kind, DecodedImage* image) {
    size_t blocksX = (size_t(image->width) + 3) / 4, blocksY = (size_t(image->height) + 3) / 4;
    size_t blockBytes = kind == 1 ? 8 : 16;
    // The whole block grid must fit in what follows the header.
    if (blocksX * blocksY * blockBytes > available) return 0;
    for (size_t by = 0; by < blocksY; by++) {
        for (size_t bx = 0; bx < blocksX; bx++) {
            DecodeBlock(data + (by * blocksX + bx) * blockBytes, kind, int(bx), int(by), image);
        }
    }
    return 1;
}

// Value of the channel under mask, scaled to 0..255.
uint8_t MaskedChannel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) shift++;
    uint64_t top = mask >> shift;
    // The mask is shifted down to its lowest set bit. With mask 0x7C00 the shift is 10 and top is
    // 31, so a value of 16 becomes 16 * 255 / 31 = 131.
    return uint8_t(((pixel & mask) >> shift) * 255 / top);
}

int DecodeMasked(const uint8_t* data, size_t available, const DdsHeader& h, DecodedImage* image) {
    // Rows are read tightly packed, with no padding between them.
    size_t bytesPerPixel = h.bitCount / 8, rowBytes = bytesPerPixel * image->width;
    if (size_t(image->height) * rowBytes > available) return 0;
    int luminance = (h.pixelFlags & PixelLuminance) != 0;
    // Alpha is read only when it is both flagged and masked; otherwise every pixel is opaque.
    // Luminance files copy the red-mask value into green and blue.
    int hasAlpha = (h.pixelFlags & (PixelAlphaPixels | PixelAlphaOnly)) != 0 && h.masks[3] != 0;
    for (int y = 0; y < image->height; y++) {
        for (int x = 0; x < image->width; x++) {
            const uint8_t* in = data + y * rowBytes + x * bytesPerPixel;
            uint32_t pixel = 0;
            for (size_t b = 0; b < bytesPerPixel; b++) pixel |= uint32_t(in[b]) << (8 * b);
            uint8_t* out = image->pixels + (size_t(y) * image->width + x) * 4;
            out[0] = MaskedChannel(pixel, h.masks[0]);
            out[1] = luminance ? out[0] : MaskedChannel(pixel, h.masks[1]);
            out[2] = luminance ? out[0] : MaskedChannel(pixel, h.masks[2]);
            out[3] = hasAlpha ? MaskedChannel(pixel, h.masks[3]) : 255;
        }
    }
    return 1;
}

int CompressedKind(uint32_t fourCC) {
    if (fourCC == FourCC("DXT1")) return 1;
    // DXT2 and DXT3 decode alike, as do DXT4 and DXT5.
    if (fourCC == FourCC("DXT2") || fourCC == FourCC("DXT3")) return 3;
    if (fourCC == FourCC("DXT4") || fourCC == FourCC("DXT5")) return 5;
    return 0;
}

int UncompressedReadable(const DdsHeader& h) {
    if (!(h.pixelFlags & (PixelRgb | PixelLuminance | PixelAlphaOnly))) return 0;
    if (h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 && h.bitCount != 32) return 0;
    // Needs a red mask or an alpha mask, since an alpha-only file has only the latter.
    return h.masks[0] != 0 || h.masks[3] != 0;
}

}  // namespace

int DecodeDds(const uint8_t* bytes, size_t size, DecodedImage* image) {
    *image = DecodedImage{};
    DdsHeader h;
    if (!ParseHeader(bytes, size, &h)) return 0;
    int kind = (h.pixelFlags & PixelFourCC) ? CompressedKind(h.fourCC) : 0;
    // A file that names an unknown FourCC is refused, not read through its masks.
    if (kind == 0 && ((h.pixelFlags & PixelFourCC) || !UncompressedReadable(h))) return 0;
    // Refused before the picture is allocated when the file is too short for it.
    size_t available = size - DdsHeaderBytes;
    // Examples: 5 x 5 DXT1 needs 2 * 2 * 8 = 32 bytes, and 5 x 5 at 24 bits needs 3 * 25 = 75
    // bytes.
    size_t needed = kind ? (size_t(h.width) + 3) / 4 * ((size_t(h.height) + 3) / 4) * (kind == 1 ? 8 : 16)
                         : size_t(h.bitCount / 8) * h.width * h.height;
    if (needed > available) return 0;
    image->width = int(h.width);
    image->height = int(h.height);
    // Zero-filled, so texels no block writes stay transparent black.
    image->pixels = static_cast<uint8_t*>(std::calloc(size_t(h.width) * h.height, 4));
    if (!image->pixels) return 0;
    const uint8_t* data = bytes + DdsHeaderBytes;
    int ok = kind ? DecodeCompressed(data, available, kind, image) : DecodeMasked(data, available, h, image);
    // On failure the picture goes back through FreeImage, so a zero return leaves no pixels to the
    // caller.
    if (!ok) FreeImage(image);
    return ok;
}
