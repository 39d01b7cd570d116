// Our DDS reader: crafted files of each format, broken files, and the corpus.
#include <gtest/gtest.h>

#include <cstdio>

#include "render/images.h"
#include "render_test_files.h"

namespace {

constexpr uint32_t FourCCFlag = 0x4, RgbFlag = 0x40, AlphaFlag = 0x1;

// This builds the 128-byte header: the magic, a header size of 124 (the "bad header size" case
// swaps it for 100), height at 12 and width at 16. Then comes the pixel format, whose flags,
// four-character code, bit count and four channel masks sit at offsets 80 to 104. The caller
// appends the pixel data.
Bytes DdsHeader(uint32_t width, uint32_t height, uint32_t pixelFlags, const char* fourCC, uint32_t bits,
                uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    Bytes h(128, 0);
    std::memcpy(h.data(), "DDS ", 4);
    Put32(h, 4, 124);
    Put32(h, 8, 0x1007);
    Put32(h, 12, height);
    Put32(h, 16, width);
    Put32(h, 76, 32);
    Put32(h, 80, pixelFlags);
    if (fourCC) std::memcpy(h.data() + 84, fourCC, 4);
    Put32(h, 88, bits);
    Put32(h, 92, r);
    Put32(h, 96, g);
    Put32(h, 100, b);
    Put32(h, 104, a);
    Put32(h, 108, 0x1000);
    return h;
}

// The constructor decodes and the destructor frees whatever the result, so a failed decode must
// leave an image that FreeImage accepts. At assumes four bytes per pixel, row after row.
struct Decoded {
    int ok;
    DecodedImage image;
    Decoded(const Bytes& b) { ok = DecodeDds(b.data(), b.size(), &image); }
    ~Decoded() { FreeImage(&image); }
    const uint8_t* At(int x, int y) const { return image.pixels + (y * image.width + x) * 4; }
};

void ExpectPixel(const Decoded& d, int x, int y, int r, int g, int b, int a, const char* what) {
    const uint8_t* p = d.At(x, y);
    EXPECT_EQ(p[0], r) << what;
    EXPECT_EQ(p[1], g) << what;
    EXPECT_EQ(p[2], b) << what;
    EXPECT_EQ(p[3], a) << what;
}

}  // namespace

TEST(RenderDds, Dxt1FourColourAndOneBitAlphaBlocks) {
    // An 8 × 4 picture is two 4 × 4 blocks of 8 bytes each, side by side. So x 0 to 3 come from
    // block 0 and x 4 to 7 come from block 1.
    Bytes f = DdsHeader(8, 4, FourCCFlag, "DXT1", 0, 0, 0, 0, 0);
    // Block 0: c0 red > c1 blue, four-colour mode; texels 0..3 take indices 0,1,2,3.
    Bytes block0 = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0, 0, 0};
    // Block 1: c0 blue <= c1 red: three colours and transparent black (index 3).
    Bytes block1 = {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0, 0, 0};
    f.insert(f.end(), block0.begin(), block0.end());
    f.insert(f.end(), block1.begin(), block1.end());
    Decoded d(f);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.image.width, 8);
    ExpectPixel(d, 0, 0, 255, 0, 0, 255, "c0");
    ExpectPixel(d, 1, 0, 0, 0, 255, 255, "c1");
    // The interpolation is in integers: 2 × 255 / 3 = 170 and 255 / 3 = 85. In three-colour mode
    // the midpoint is 255 / 2 = 127.
    ExpectPixel(d, 2, 0, 170, 0, 85, 255, "2/3 c0 + 1/3 c1");
    ExpectPixel(d, 3, 0, 85, 0, 170, 255, "1/3 c0 + 2/3 c1");
    ExpectPixel(d, 6, 0, 127, 0, 127, 255, "half way");
    ExpectPixel(d, 7, 0, 0, 0, 0, 0, "transparent black");
    // Rows 1 to 3 of both blocks have all-zero index bits, so every texel there takes c0, which
    // for block 1 is blue.
    ExpectPixel(d, 4, 1, 0, 0, 255, 255, "row 1 index 0");
}

TEST(RenderDds, Dxt3ExplicitAndDxt5InterpolatedAlpha) {
    Bytes colour = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};  // white everywhere
    Bytes dxt3 = DdsHeader(4, 4, FourCCFlag, "DXT3", 0, 0, 0, 0, 0);
    Bytes alpha3 = {0x0F, 0xF0, 0, 0, 0, 0, 0, 0x80};  // texel 0: 15, texel 1: 0 ... texel 15: 8
    alpha3[1] = 0x5A;                                    // texels 2, 3: 10, 5
    dxt3.insert(dxt3.end(), alpha3.begin(), alpha3.end());
    dxt3.insert(dxt3.end(), colour.begin(), colour.end());
    Decoded d3(dxt3);
    ASSERT_TRUE(d3.ok);
    // DXT3 alpha is 4 bits widened by 17: 15 → 255, 10 → 170, 5 → 85 and 8 → 136.
    EXPECT_EQ(d3.At(0, 0)[3], 255);
    EXPECT_EQ(d3.At(1, 0)[3], 0);
    EXPECT_EQ(d3.At(2, 0)[3], 170);
    EXPECT_EQ(d3.At(3, 0)[3], 85);
    EXPECT_EQ(d3.At(3, 3)[3], 136);

    Bytes dxt5 = DdsHeader(4, 4, FourCCFlag, "DXT5", 0, 0, 0, 0, 0);
    // a0 200 > a1 60: eight levels; texel 0 index 0, texel 1 index 1, texel 2 index 2.
    Bytes alpha5 = {200, 60, 0b10001000, 0, 0, 0, 0, 0};
    dxt5.insert(dxt5.end(), alpha5.begin(), alpha5.end());
    dxt5.insert(dxt5.end(), colour.begin(), colour.end());
    Decoded d5(dxt5);
    ASSERT_TRUE(d5.ok);
    EXPECT_EQ(d5.At(0, 0)[3], 200);
    EXPECT_EQ(d5.At(1, 0)[3], 60);
    // Index 2 in eight-level mode is (6 × a0 + a1) / 7 = (1200 + 60) / 7 = 180.
    EXPECT_EQ(d5.At(2, 0)[3], (6 * 200 + 60) / 7);
    EXPECT_EQ(d5.At(0, 0)[0], 255);
}

TEST(RenderDds, UncompressedFormatsByChannelMasks) {
    struct Case {
        const char* name;
        uint32_t flags, bits, r, g, b, a;
        Bytes pixel;
        int want[4];
    };
    // Each pixel is read as a little-endian word and split by the masks into RGBA order. For
    // A8R8G8B8 the bytes 30 20 10 80 form 0x80102030, giving R 0x10, G 0x20, B 0x30 and A 0x80.
    // Without AlphaFlag, alpha is 255. For A4R4G4B4 the word 0x700F gives alpha 7 × 17 = 119 and
    // blue 255.
    const Case cases[] = {
        {"A8R8G8B8", RgbFlag | AlphaFlag, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000u, {0x30, 0x20, 0x10, 0x80}, {0x10, 0x20, 0x30, 0x80}},
        {"X8R8G8B8", RgbFlag, 32, 0xFF0000, 0xFF00, 0xFF, 0, {0x30, 0x20, 0x10, 0x00}, {0x10, 0x20, 0x30, 255}},
        {"R8G8B8", RgbFlag, 24, 0xFF0000, 0xFF00, 0xFF, 0, {0x30, 0x20, 0x10}, {0x10, 0x20, 0x30, 255}},
        {"R5G6B5", RgbFlag, 16, 0xF800, 0x7E0, 0x1F, 0, {0xFF, 0x07}, {0, 255, 255, 255}},
        {"A1R5G5B5", RgbFlag | AlphaFlag, 16, 0x7C00, 0x3E0, 0x1F, 0x8000, {0x00, 0xFC}, {255, 0, 0, 255}},
        {"A4R4G4B4", RgbFlag | AlphaFlag, 16, 0xF00, 0xF0, 0xF, 0xF000, {0x0F, 0x70}, {0, 0, 255, 119}},
    };
    for (const Case& c : cases) {
        Bytes f = DdsHeader(1, 1, c.flags, nullptr, c.bits, c.r, c.g, c.b, c.a);
        f.insert(f.end(), c.pixel.begin(), c.pixel.end());
        Decoded d(f);
        ASSERT_TRUE(d.ok) << c.name;
        ExpectPixel(d, 0, 0, c.want[0], c.want[1], c.want[2], c.want[3], c.name);
    }
}

TEST(RenderDds, BrokenFilesAreRefused) {
    // An 8 × 8 DXT1 picture needs 2 × 2 blocks of 8 bytes, which is 32 bytes after the header.
    Bytes good = DdsHeader(8, 8, FourCCFlag, "DXT1", 0, 0, 0, 0, 0);
    good.resize(128 + 4 * 8, 0);
    ASSERT_TRUE(Decoded(good).ok);
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
        size_t keep;
    };
    const Case cases[] = {
        {"truncated data", 0, 0, 128 + 4 * 8 - 1},
        {"header only", 0, 0, 128},
        {"truncated header", 0, 0, 100},
        {"huge width", 16, 0x7FFFFFFF, 0},
        {"huge height", 12, 0xFFFFFFFF, 0},
        {"width just over the data", 16, 12, 0},
        {"zero width", 16, 0, 0},
        {"bad magic", 0, 0x44434241, 0},
        {"bad header size", 4, 100, 0},
        {"cube map", 112, 0xFE00, 0},
        {"volume", 112, 0x200000, 0},
        {"unknown four-cc", 84, 0x30315844, 0},  // "DX10"
    };
    for (const Case& c : cases) {
        Bytes f = good;
        // A case with at and value both zero patches nothing, and keep 0 means no cut. With width
        // 12 the picture needs 3 × 2 blocks, or 48 bytes, but only 32 are present.
        if (c.at || c.value) Put32(f, c.at, c.value);
        if (c.keep) f.resize(c.keep);
        DecodedImage image;
        EXPECT_FALSE(DecodeDds(f.data(), f.size(), &image)) << c.name;
        // A refused file must leave pixels null, so the caller is handed no buffer.
        EXPECT_EQ(image.pixels, nullptr) << c.name;
    }
}

TEST(RenderDds, CorpusFilesDecodeOrAreRefusedCleanly) {
    if (!CorpusPresent("dds"))
        GTEST_SKIP() << "needs the corpus folder " << CorpusFolder("dds") << " beside the repository";
    struct Expect {
        const char* file;
        int ok, width, height;
    };
    const Expect known[] = {
        {"dxsdk_brass.dds", 1, 16, 16},          {"dxsdk_tree01S.dds", 1, 208, 256},
        {"imagedds_BC1_RGB_mips.dds", 1, 129, 66}, {"imagedds_BC3_RGBA_mips.dds", 1, 129, 66},
        {"imagedds_dxt5-simple-odd.dds", 1, 5, 9}, {"magnum_dxt3_63x27.dds", 1, 63, 27},
        {"pillow_hopper_rgb24_mips.dds", 1, 128, 128}, {"dxsdk_SmallTexture.dds", 1, 2, 2},
        {"dxsdk_rainbow.dds", 1, 128, 1},        {"imagedds_wrong_mipcount.dds", 1, 32, 32},
        {"dxsdk_LobbyCube.dds", 0, 0, 0},        {"dxtex_invalid-4319c1b7.dds", 0, 0, 0},
        {"dxtex_invalid-7bf16981.dds", 0, 0, 0}, {"dxtex_unsupported-313ef00a.dds", 0, 0, 0},
    };
    // Only the files named in known have their results checked. Every other corpus file only has
    // to return, and FreeImage runs on each one whatever the result.
    for (const std::string& path : CorpusFiles("dds")) {
        DecodedImage image;
        int ok = LoadImageFile(path.c_str(), &image);
        std::string name = std::filesystem::path(path).filename().string();
        for (const Expect& e : known) {
            if (name != e.file) continue;
            EXPECT_EQ(ok, e.ok) << name;
            if (ok) {
                EXPECT_EQ(image.width, e.width) << name;
                EXPECT_EQ(image.height, e.height) << name;
            }
        }
        FreeImage(&image);
    }
}
