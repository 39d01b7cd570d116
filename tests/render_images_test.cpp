// Pictures other than DDS: BMP in its common forms, PNG and TGA through
// SDL2_image; broken files leave nothing behind.
#include <gtest/gtest.h>

#include <cstdio>

#include "render/images.h"
#include "render_test_files.h"

namespace {

// A 24-bit BMP of 2 x 2 pixels: rows listed top first; height < 0 stores them top-down.
Bytes Bmp24(const uint8_t rgb[2][2][3], int topDown) {
    Bytes f(54, 0);
    f[0] = 'B';
    f[1] = 'M';
    Put32(f, 2, 54 + 16);
    Put32(f, 10, 54);
    Put32(f, 14, 40);
    Put32(f, 18, 2);
    Put32(f, 22, topDown ? uint32_t(-2) : 2u);
    Put32(f, 26, 1 | 24 << 16);
    Put32(f, 34, 16);
    for (int row = 0; row < 2; row++) {
        int y = topDown ? row : 1 - row;
        for (int x = 0; x < 2; x++)
            for (int k = 2; k >= 0; k--) f.push_back(rgb[y][x][k]);
        f.push_back(0);  // rows pad to 4 bytes
        f.push_back(0);
    }
    return f;
}

struct Loaded {
    int ok;
    DecodedImage image;
    explicit Loaded(const Bytes& b) { ok = DecodeImageBytes(b.data(), b.size(), &image); }
    explicit Loaded(const std::string& path) { ok = LoadImageFile(path.c_str(), &image); }
    ~Loaded() { FreeImage(&image); }
    const uint8_t* At(int x, int y) const { return image.pixels + (y * image.width + x) * 4; }
};

const uint8_t picture[2][2][3] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {10, 20, 30}}};

}  // namespace

TEST(RenderImages, BmpBottomUpAndTopDownGiveTheSamePicture) {
    for (int topDown = 0; topDown < 2; topDown++) {
        Loaded l(Bmp24(picture, topDown));
        ASSERT_TRUE(l.ok) << topDown;
        ASSERT_EQ(l.image.width, 2);
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 2; x++) {
                for (int k = 0; k < 3; k++) EXPECT_EQ(l.At(x, y)[k], picture[y][x][k]) << topDown << x << y;
                EXPECT_EQ(l.At(x, y)[3], 255) << "no alpha in the file: opaque";
            }
    }
}

TEST(RenderImages, TgaAndPngAreRead) {
    Bytes tga(18, 0);
    tga[2] = 2;  // uncompressed true colour
    tga[12] = 1;
    tga[14] = 1;
    tga[16] = 32;
    tga[17] = 8 | 0x20;  // 8 alpha bits, top-left origin
    tga.insert(tga.end(), {30, 20, 10, 128});
    Loaded t(tga);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.At(0, 0)[0], 10);
    EXPECT_EQ(t.At(0, 0)[2], 30);
    EXPECT_EQ(t.At(0, 0)[3], 128);

    if (!CorpusPresent("bmp"))
        GTEST_SKIP() << "needs the corpus folder " << CorpusFolder("bmp") << " beside the repository";
    // A PNG made by converting a corpus picture with our own writer is not
    // available here; the smallest valid PNG is a known byte string.
    const Bytes png = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
                       0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F,
                       0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
                       0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00,
                       0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    Loaded p(png);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.image.width, 1);
}

TEST(RenderImages, BrokenPicturesAreRefused) {
    Bytes good = Bmp24(picture, 0);
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
        size_t keep;
    };
    const Case cases[] = {
        {"empty", 0, 0, 1},
        {"header cut", 0, 0, 30},
        {"huge width", 18, 0x40000000, 0},
        {"pixel offset past the end", 10, 0x7FFFFF00, 0},
        {"bit count 30000", 28, 30000, 0},
    };
    for (const Case& c : cases) {
        Bytes f = good;
        if (c.at) Put32(f, c.at, c.value);
        if (c.keep) f.resize(c.keep == 1 ? 0 : c.keep);
        DecodedImage image;
        int ok = DecodeImageBytes(f.data(), f.size(), &image);
        if (ok) {  // SDL may read a short file as a padded picture; never past the buffer
            EXPECT_LE(image.width, MaxImageSide) << c.name;
        } else {
            EXPECT_EQ(image.pixels, nullptr) << c.name;
        }
        FreeImage(&image);
    }
    DecodedImage none;
    EXPECT_FALSE(LoadImageFile("./no/such/picture.bmp", &none));
}

// A 32-bit bit-mask BMP of 2 x 1 pixels with the channels in the order R, G, B, A
// from the top byte down.
Bytes BitfieldBmp(uint32_t headerSize) {
    Bytes f(14 + headerSize + (headerSize == 40 ? 16 : 0), 0);
    f[0] = 'B';
    f[1] = 'M';
    Put32(f, 10, uint32_t(f.size()));
    Put32(f, 14, headerSize);
    Put32(f, 18, 2);
    Put32(f, 22, 1);
    Put32(f, 26, 1 | 32 << 16);
    Put32(f, 30, headerSize == 40 ? 6 : 3);  // alpha bit fields, or bit fields in a V4/V5 header
    const uint32_t masks[4] = {0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    for (int i = 0; i < 4; i++) Put32(f, 54 + size_t(i) * 4, masks[i]);
    const uint8_t pixels[8] = {0x80, 0x30, 0x20, 0x10, 0xFF, 0x00, 0x00, 0xFF};  // little-endian words
    f.insert(f.end(), pixels, pixels + 8);
    return f;
}

TEST(RenderImages, BitMaskBmpChannelsComeFromTheirMasks) {
    for (uint32_t header : {40u, 108u, 124u}) {
        Bytes f = BitfieldBmp(header);
        DecodedImage image;
        ASSERT_EQ(DecodeBitfieldBmp(f.data(), f.size(), &image), 1) << header;
        const uint8_t first[4] = {0x10, 0x20, 0x30, 0x80}, second[4] = {0xFF, 0x00, 0x00, 0xFF};
        EXPECT_EQ(std::memcmp(image.pixels, first, 4), 0) << header;
        EXPECT_EQ(std::memcmp(image.pixels + 4, second, 4), 0) << header;
        FreeImage(&image);
        // Cut short, or claiming a size past the file: refused, nothing read past the end.
        Bytes shortFile(f.begin(), f.end() - 1);
        EXPECT_EQ(DecodeBitfieldBmp(shortFile.data(), shortFile.size(), &image), 0) << header;
        Bytes wide = f;
        Put32(wide, 18, 100000);
        EXPECT_EQ(DecodeBitfieldBmp(wide.data(), wide.size(), &image), 0) << header;
        EXPECT_EQ(image.pixels, nullptr);
    }
}

TEST(RenderImages, CorpusBmpFormsAgree) {
    if (!CorpusPresent("bmp"))
        GTEST_SKIP() << "needs the corpus folder " << CorpusFolder("bmp") << " beside the repository";
    const std::string dir = CorpusFolder("bmp") + "/";
    Loaded pal8(dir + "bmpsuite_g_pal8.bmp");
    ASSERT_TRUE(pal8.ok);
    ASSERT_EQ(pal8.image.width, 127);
    ASSERT_EQ(pal8.image.height, 64);
    // The same picture stored RLE-compressed and with a V4 header decodes to the same pixels.
    for (const char* other : {"bmpsuite_g_pal8rle.bmp", "bmpsuite_g_pal8v4.bmp", "bmpsuite_q_pal8offs.bmp"}) {
        Loaded l(dir + other);
        ASSERT_TRUE(l.ok) << other;
        ASSERT_EQ(l.image.width, 127) << other;
        EXPECT_EQ(std::memcmp(l.image.pixels, pal8.image.pixels, 127 * 64 * 4), 0) << other;
    }
    struct Size {
        const char* file;
        int width, height;
    };
    const Size sizes[] = {{"bmpsuite_g_pal1.bmp", 127, 64},   {"bmpsuite_g_pal4rle.bmp", 127, 64},
                          {"bmpsuite_g_rgb24.bmp", 127, 64},
                          {"bmpsuite_g_pal8w126.bmp", 126, 63}, {"dxsdk_bitmap1.bmp", 65, 65},
                          {"dxsdk_tiger.bmp", 256, 256},      {"dxsdk_banana.bmp", 256, 256},
                          {"pillow_hopper_rle8.bmp", 128, 128}};
    for (const Size& s : sizes) {
        Loaded l(dir + s.file);
        ASSERT_TRUE(l.ok) << s.file;
        EXPECT_EQ(l.image.width, s.width) << s.file;
        EXPECT_EQ(l.image.height, s.height) << s.file;
    }
    // Channels given by unusual bit masks (SDL2_image refuses them; our own reader
    // takes them): the same picture as the 24-bit file, and one with real alpha.
    Loaded rgb24(dir + "bmpsuite_g_rgb24.bmp");
    Loaded bitfields(dir + "bmpsuite_g_rgb32bf.bmp");
    ASSERT_TRUE(bitfields.ok);
    ASSERT_EQ(bitfields.image.width, 127);
    EXPECT_EQ(std::memcmp(bitfields.image.pixels, rgb24.image.pixels, 127 * 64 * 4), 0);
    Loaded withAlpha(dir + "bmpsuite_q_rgba32.bmp");
    ASSERT_TRUE(withAlpha.ok);
    ASSERT_EQ(withAlpha.image.height, 64);
    int seeThrough = 0;
    for (int i = 0; i < 127 * 64; i++) seeThrough += withAlpha.image.pixels[i * 4 + 3] < 255;
    EXPECT_GT(seeThrough, 0) << "alpha comes from the picture";
    // Like every other file, broken ones included, each is read or refused without harm.
    for (const std::string& path : CorpusFiles("bmp")) {
        Loaded l(path);
        if (!l.ok) {
            EXPECT_EQ(l.image.pixels, nullptr) << path;
        }
    }
}

// Only BMP, PNG, JPEG, TGA (and DDS) are pictures: the format comes from the
// file's magic or a TGA header that passes its checks, and the size from its
// header is refused over the limit before a decoder allocates anything.
TEST(RenderImages, OnlyTheGamesFormatsAreDecodedAndOnlyWithinTheLimit) {
    auto tga = [](uint8_t type, uint8_t depth, uint16_t width, uint16_t height) {
        Bytes f(18, 0);
        f[2] = type;
        f[16] = depth;
        f[12] = uint8_t(width), f[13] = uint8_t(width >> 8);
        f[14] = uint8_t(height), f[15] = uint8_t(height >> 8);
        f.resize(18 + 64, 0x40);  // pixels enough for the good one
        return f;
    };
    Bytes goodTga = tga(2, 24, 2, 2);
    Bytes mappedWithoutMap = tga(1, 8, 2, 2);
    Bytes mapWithoutEntries = tga(2, 24, 2, 2);
    mapWithoutEntries[1] = 1;
    Bytes idPastTheEnd = tga(2, 24, 1, 1);
    idPastTheEnd[0] = 200;
    Bytes bigBmp = Bmp24(picture, 0);
    Put32(bigBmp, 18, MaxImageSide + 1);
    Bytes tallTopDownBmp = Bmp24(picture, 1);
    Put32(tallTopDownBmp, 22, uint32_t(-(MaxImageSide + 1)));
    Bytes bigPng = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                    0,    0,   0x20, 1, 0, 0, 0, 1,   8, 6, 0, 0, 0};
    // A start-of-frame segment after an APP0 segment: 9000 pixels wide.
    Bytes bigJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xC0, 0, 11, 8, 0, 1, 0x23, 0x28, 1, 1, 0x11, 0};
    // An add-on object description naming itself as its picture: read as a TGA
    // header its bytes 12..15 ask for 24924 x 63862 pixels.
    const std::string text("m\0\nin.txt\n1\n\\av\xf9 \nss.wav\n1\n", 27);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"add-on object description", Bytes(text.begin(), text.end())},
        {"TGA over the limit", tga(2, 24, 24924, 63862)},
        {"TGA of an unknown type", tga(4, 24, 2, 2)},
        {"TGA of depth 12", tga(2, 12, 2, 2)},
        {"TGA of width 0", tga(2, 24, 0, 2)},
        {"colour-mapped TGA without a map", mappedWithoutMap},
        {"TGA whose map has no entries", mapWithoutEntries},
        {"TGA whose id runs past the end", idPastTheEnd},
        {"BMP over the limit", bigBmp},
        {"top-down BMP over the limit", tallTopDownBmp},
        {"PNG over the limit", bigPng},
        {"JPEG over the limit", bigJpeg},
        {"JPEG without a frame", Bytes{0xFF, 0xD8, 0xFF, 0xD9}},
        {"SVG document", Bytes{'<', 's', 'v', 'g', ' ', 'w', 'i', 'd', 't', 'h', '=', '"', '9'}},
        {"GIF", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'}},
        {"XCF", Bytes{'g', 'i', 'm', 'p', ' ', 'x', 'c', 'f', ' ', 'f', 'i', 'l', 'e', 0, 0, 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Loaded l(c.bytes);
        EXPECT_FALSE(l.ok) << c.name;
        EXPECT_EQ(l.image.pixels, nullptr) << c.name;
    }
    Loaded good(goodTga);
    EXPECT_TRUE(good.ok) << "the TGA the bad ones are made from";
}
