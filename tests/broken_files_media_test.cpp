// Broken pictures, meshes and sounds through the game's own entry points
// (LoadTexture, LoadMesh, the sound library's load): each is silent, leaves its
// slot empty or holding a picture of the file's own size, and never crashes,
// hangs or allocates what the file only claims.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "render/graphics.h"
#include "render/resources.h"
#include "render/slots.h"
#include "sound/sound.h"
#include "world_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 4) b.resize(at + 4);
    for (int i = 0; i < 4; i++) b[at + i] = uint8_t(v >> (8 * i));
}
void PutBig16(Bytes& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
void PutBig32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + i] = uint8_t(v >> (24 - 8 * i));
}

// 24-bit BMP, 2 x 2, bottom-up.
Bytes Bmp() {
    Bytes f(54, 0);
    f[0] = 'B', f[1] = 'M';
    Put32(f, 2, 54 + 16);
    Put32(f, 10, 54);
    Put32(f, 14, 40);
    Put32(f, 18, 2);
    Put32(f, 22, 2);
    Put32(f, 26, 1 | 24 << 16);
    Put32(f, 34, 16);
    for (int i = 0; i < 16; i++) f.push_back(uint8_t(i * 15));
    return f;
}

// Uncompressed 32-bit TGA, 2 x 2, top-left origin.
Bytes Tga() {
    Bytes f(18, 0);
    f[2] = 2;
    Put16(f, 12, 2);
    Put16(f, 14, 2);
    f[16] = 32;
    f[17] = 8 | 0x20;
    for (int i = 0; i < 16; i++) f.push_back(uint8_t(i * 9));
    return f;
}

// RGBA PNG, 1 x 1.
Bytes Png() {
    return {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
            0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
            0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05,
            0x00, 0x01, 0xFF, 0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42,
            0x60, 0x82};
}
constexpr size_t PngWidthAt = 16;

// A PNG whose header claims width x height, with the header's check sum made right.
Bytes PngOfSize(uint32_t width, uint32_t height) {
    Bytes f = Png();
    PutBig32(f, PngWidthAt, width);
    PutBig32(f, PngWidthAt + 4, height);
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 12; i < 29; i++) {  // chunk type and data
        crc ^= f[i];
        for (int k = 0; k < 8; k++) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    PutBig32(f, 29, ~crc);
    return f;
}

// Baseline greyscale JPEG, 8 x 8, one block of all-zero coefficients: Huffman
// tables of a single one-bit code each (DC category 0, AC end of block).
Bytes Jpeg() {
    Bytes f = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
    f.insert(f.end(), 64, 1);
    const Bytes rest = {
        0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00,  // 8 x 8, one component
        0xFF, 0xC4, 0x00, 0x14, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00,  // DC table 0
        0xFF, 0xC4, 0x00, 0x14, 0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00,  // AC table 0
        0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00,                    // scan
        0x3F,                                                                          // bits 0 0, then padding
        0xFF, 0xD9};
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}
constexpr size_t JpegHeightAt = 7 + 64 + 5;

// Uncompressed A8R8G8B8 DDS, 2 x 2.
Bytes Dds() {
    Bytes f(128, 0);
    std::memcpy(f.data(), "DDS ", 4);
    Put32(f, 4, 124);
    Put32(f, 8, 0x1007);
    Put32(f, 12, 2);
    Put32(f, 16, 2);
    Put32(f, 76, 32);
    Put32(f, 80, 0x41);
    Put32(f, 88, 32);
    Put32(f, 92, 0xFF0000);
    Put32(f, 96, 0xFF00);
    Put32(f, 100, 0xFF);
    Put32(f, 104, 0xFF000000u);
    Put32(f, 108, 0x1000);
    for (int i = 0; i < 16; i++) f.push_back(uint8_t(i * 7));
    return f;
}

struct Picture {
    const char* name;
    Bytes (*make)();
    int width, height;
    size_t header;  // bytes before the first pixel
};
const Picture pictures[] = {
    {"BMP", Bmp, 2, 2, 54}, {"TGA", Tga, 2, 2, 18}, {"PNG", Png, 1, 1, 41},
    {"JPEG", Jpeg, 8, 8, 7 + 64 + 13 + 2 * 22 + 10}, {"DDS", Dds, 2, 2, 128},
};

class BrokenMedia : public ::testing::Test {
protected:
    void SetUp() override { folder = worldtest::TestFolder(); }
    void TearDown() override {
        ReleaseTexture(AddOnObjectTextureSlot);
        LoadMesh(nullptr, AddOnObjectMeshSlot);
    }
    std::string Write(const std::string& name, const Bytes& bytes) {
        worldtest::WriteFile(folder + name, bytes);
        return folder + name;
    }
    // Loads into the add-on object's slot, which a good picture filled first:
    // a refused file must leave it empty, an accepted one hold its own size.
    int LoadPicture(const Bytes& bytes, int width, int height, const std::string& what) {
        const Bytes good = Bmp();
        LoadTexture(AddOnObjectTextureSlot, Write("good.bmp", good).c_str(), 0);
        EXPECT_TRUE(TextureLoaded(AddOnObjectTextureSlot)) << what;
        const int loaded = LoadTexture(AddOnObjectTextureSlot, Write("picture", bytes).c_str(), 0);
        EXPECT_EQ(loaded, TextureLoaded(AddOnObjectTextureSlot)) << what;
        if (loaded) {
            EXPECT_EQ(textureTable[AddOnObjectTextureSlot].width, width) << what;
            EXPECT_EQ(textureTable[AddOnObjectTextureSlot].height, height) << what;
        }
        return loaded;
    }
    std::string folder;
};

TEST_F(BrokenMedia, EveryPictureFormatReadsWholeAndSurvivesEveryCut) {
    for (const Picture& p : pictures) {
        const Bytes whole = p.make();
        EXPECT_EQ(LoadPicture(whole, p.width, p.height, p.name), 1) << p.name << " as written";
        for (size_t length = 0; length < whole.size(); length++) {
            const std::string what = std::string(p.name) + " cut at " + std::to_string(length);
            const int loaded = LoadPicture(Bytes(whole.begin(), whole.begin() + long(length)), p.width, p.height, what);
            // Headers are never guessed at: a picture cut before its first pixel is refused.
            if (length < p.header) {
                EXPECT_EQ(loaded, 0) << what;
            }
        }
    }
}

struct AbsurdPicture {
    const char* name;
    Bytes (*make)();
    void (*spoil)(Bytes&);
};

// Loads each; every one must be refused without building a picture of the
// claimed size (the process's peak memory stays far below it).
void ExpectRefusedCheaply(const AbsurdPicture* cases, size_t count, const std::string& folder) {
    for (size_t i = 0; i < count; i++) {
        const AbsurdPicture& c = cases[i];
        Bytes f = c.make();
        c.spoil(f);
        worldtest::WriteFile(folder + "absurd", f);
        struct rusage before {};
        getrusage(RUSAGE_SELF, &before);
        EXPECT_EQ(LoadTexture(AddOnObjectTextureSlot, (folder + "absurd").c_str(), 0), 0) << c.name;
        EXPECT_FALSE(TextureLoaded(AddOnObjectTextureSlot)) << c.name;
        struct rusage after {};
        getrusage(RUSAGE_SELF, &after);
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64L * 1024) << c.name << ": peak memory grew by KB";
    }
}

// Sizes no picture of the game has, claimed by headers of a few bytes.
TEST_F(BrokenMedia, PicturesWithAbsurdSizesAreRefused) {
    const AbsurdPicture cases[] = {
        {"BMP 0x7FFFFFFF square", Bmp, [](Bytes& f) { Put32(f, 18, 0x7FFFFFFF), Put32(f, 22, 0x7FFFFFFF); }},
        {"BMP of height -2^31", Bmp, [](Bytes& f) { Put32(f, 22, 0x80000000u); }},
        {"BMP 9000 x 1", Bmp, [](Bytes& f) { Put32(f, 18, 9000), Put32(f, 22, 1); }},
        {"BMP zero width", Bmp, [](Bytes& f) { Put32(f, 18, 0); }},
        {"PNG 0x7FFFFFFF square", Png, [](Bytes& f) { f = PngOfSize(0x7FFFFFFF, 0x7FFFFFFF); }},
        {"PNG 9000 x 1", Png, [](Bytes& f) { f = PngOfSize(9000, 1); }},
        {"PNG 0 x 0", Png, [](Bytes& f) { f = PngOfSize(0, 0); }},
        {"JPEG 0 x 8", Jpeg, [](Bytes& f) { PutBig16(f, JpegHeightAt, 0); }},
        {"DDS 0x7FFFFFFF square", Dds, [](Bytes& f) { Put32(f, 12, 0x7FFFFFFF), Put32(f, 16, 0x7FFFFFFF); }},
        {"DDS 20000 square", Dds, [](Bytes& f) { Put32(f, 12, 20000), Put32(f, 16, 20000); }},
    };
    ExpectRefusedCheaply(cases, std::size(cases), folder);
}

// Sides SDL2_image would take: each header of a few dozen bytes once cost 0.4
// to 1.6 GB and seconds, because the surface was built before our limit was
// checked; the side is now read from the header first.
TEST_F(BrokenMedia, PictureHeadersClaimingHugeSizesCostNothing) {
    const AbsurdPicture cases[] = {
        {"BMP 20000 square", Bmp, [](Bytes& f) { Put32(f, 18, 20000), Put32(f, 22, 20000); }},
        {"TGA 20000 square", Tga, [](Bytes& f) { Put16(f, 12, 20000), Put16(f, 14, 20000); }},
        {"PNG 20000 square", Png, [](Bytes& f) { f = PngOfSize(20000, 20000); }},
        {"JPEG 20000 square", Jpeg, [](Bytes& f) { PutBig16(f, JpegHeightAt, 20000), PutBig16(f, JpegHeightAt + 2, 20000); }},
    };
    ExpectRefusedCheaply(cases, std::size(cases), folder);
}

// Files that are no picture at all, in every place the game takes one from.
TEST_F(BrokenMedia, NoPictureAtAll) {
    std::filesystem::create_directories(folder + "folder.bmp");
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing", folder + "none.bmp"},
        {"empty", Write("empty.bmp", {})},
        {"a folder", folder + "folder.bmp"},
        {"wrong magic", Write("magic.bmp", [] { Bytes f = Bmp(); f[0] = 'X'; return f; }())},
        {"DDS magic on BMP bytes", Write("dds.bmp", [] { Bytes f = Bmp(); std::memcpy(f.data(), "DDS ", 4); return f; }())},
        {"an empty path", ""},
    };
    for (const Case& c : cases) {
        LoadTexture(AddOnObjectTextureSlot, Write("good.bmp", Bmp()).c_str(), 0);
        EXPECT_EQ(LoadTexture(AddOnObjectTextureSlot, c.path.c_str(), 0), 0) << c.name;
        EXPECT_FALSE(TextureLoaded(AddOnObjectTextureSlot)) << c.name;
    }
    EXPECT_EQ(LoadTexture(AddOnObjectTextureSlot, nullptr, 0), 0);
    EXPECT_EQ(LoadTexture(TextureSlotCount, Write("good.bmp", Bmp()).c_str(), 0), 0) << "a slot past the table";
    EXPECT_EQ(LoadTexture(-1, (folder + "good.bmp").c_str(), 0), 0);
}

// Meshes through LoadMesh: a file that is refused leaves the slot empty, even
// when a mesh was in it before.
TEST_F(BrokenMedia, BrokenMeshesLeaveTheSlotEmpty) {
    const std::string good =
        "xof 0303txt 0032\nMesh {\n 3;\n 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;;\n 1;\n 3;0,1,2;;\n}\n";
    const std::string goodPath = Write("good.x", Bytes(good.begin(), good.end()));
    std::filesystem::create_directories(folder + "folder.x");
    const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    Bytes hugeCompressed = text("xof 0303tzip0032");
    Put32(hugeCompressed, 16, 0xFFFFFFFFu);  // the whole file's size once inflated
    Bytes hugeBlock = text("xof 0303bzip0032");
    Put32(hugeBlock, 16, 100);
    hugeBlock.insert(hugeBlock.end(), {0xFF, 0xFF, 0xFF, 0xFF, 'C', 'K', 0x03, 0x00});
    Bytes hugeList = text("xof 0303bin 0032");
    hugeList.insert(hugeList.end(), {1, 0, 4, 0, 0, 0, 'M', 'e', 's', 'h', 0x0a, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0});
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing", folder + "none.x"},
        {"empty", Write("empty.x", {})},
        {"a folder", folder + "folder.x"},
        {"wrong magic", Write("magic.x", text("xog" + good.substr(3)))},
        {"cut inside the vertices", Write("cut.x", text(good.substr(0, 40)))},
        {"a vertex count past every table", Write("count.x", text("xof 0303txt 0032\nMesh {\n 2147483647;\n 0.0;0.0;0.0;;\n}\n"))},
        {"compressed, claiming 4 GB inflated", Write("inflated.x", hugeCompressed)},
        {"compressed, a block of 64 KB claimed in 8 bytes", Write("block.x", hugeBlock)},
        {"binary, a list of 2^32 - 1 integers", Write("list.x", hugeList)},
        {"bytes of a picture", Write("picture.x", Bmp())},
    };
    for (const Case& c : cases) {
        LoadMesh(goodPath.c_str(), AddOnObjectMeshSlot);
        ASSERT_TRUE(MeshLoaded(AddOnObjectMeshSlot)) << c.name;
        LoadMesh(c.path.c_str(), AddOnObjectMeshSlot);
        EXPECT_FALSE(MeshLoaded(AddOnObjectMeshSlot)) << c.name;
        EXPECT_EQ(MeshMaterialCount(AddOnObjectMeshSlot), 0u) << c.name;
        EXPECT_EQ(MeshVertices(AddOnObjectMeshSlot), nullptr) << c.name;
    }
    // Numbers no mesh has, in the positions and texture coordinates: taken as
    // they are or refused, never read past the file.
    const char* const numbers[] = {"nan", "inf", "-inf", "1e39", "-1e-50"};
    for (const char* n : numbers) {
        const std::string odd = "xof 0303txt 0032\nMesh {\n 3;\n " + std::string(n) + ";0.0;0.0;, 1.0;" + n +
                                ";0.0;, 0.0;1.0;0.0;;\n 1;\n 3;0,1,2;;\n MeshTextureCoords { 3; " + n + ";0.0;, 1.0;" +
                                n + ";, 0.0;1.0;; }\n}\n";
        LoadMesh(Write("odd.x", text(odd)).c_str(), AddOnObjectMeshSlot);
        if (MeshLoaded(AddOnObjectMeshSlot)) {
            EXPECT_EQ(MeshVertexCount(AddOnObjectMeshSlot), 3) << n;
        }
    }
    LoadMesh(goodPath.c_str(), MeshSlotCount);  // a slot past the table: nothing
    LoadMesh(goodPath.c_str(), -1);
}

// The sound library as the game loads it (from beside its own program; for
// this test program, a link to the one built for the game), started on a dummy
// audio device. Sounds go through the game's SoundLoad; the library's DSplay
// tells whether a sound's slot holds anything.
class SoundLibrary {
public:
    SoundLibrary() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string link = std::string(ProgramFolder()) + "libezds.so";
        std::error_code ignored;  // another test program may have made it already
        std::filesystem::create_symlink(std::string(TORVANE_GAME_DIR) + "/libezds.so", link, ignored);
        if (!LoadSoundLibrary()) return;
        library = dlopen(link.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!library) return;
        init = reinterpret_cast<int (*)(void*)>(dlsym(library, "DSinit"));
        play = reinterpret_cast<int (*)(int, int, int)>(dlsym(library, "DSplay"));
    }
    // The library stays mapped: the leak check at exit can then still name the audio libraries.
    ~SoundLibrary() {
        SoundEnd();
        UnloadSoundLibrary();
    }
    void* library = nullptr;
    int (*init)(void*) = nullptr;
    int (*play)(int, int, int) = nullptr;
    int load(const char* path, int id) { return SoundLoad(path, id); }
};

// 16-bit mono PCM at 22050 Hz, 8 samples.
Bytes Wav() {
    Bytes f(44, 0);
    std::memcpy(f.data(), "RIFF", 4);
    Put32(f, 4, 36 + 16);
    std::memcpy(f.data() + 8, "WAVEfmt ", 8);
    Put32(f, 16, 16);
    Put16(f, 20, 1);
    Put16(f, 22, 1);
    Put32(f, 24, 22050);
    Put32(f, 28, 44100);
    Put16(f, 32, 2);
    Put16(f, 34, 16);
    std::memcpy(f.data() + 36, "data", 4);
    Put32(f, 40, 16);
    for (int i = 0; i < 16; i++) f.push_back(uint8_t(i * 16));
    return f;
}

TEST_F(BrokenMedia, BrokenSoundsLeaveTheirSlotEmpty) {
    SoundLibrary sound;
    ASSERT_NE(sound.library, nullptr) << dlerror();
    ASSERT_TRUE(sound.init && sound.play);
    ASSERT_NE(sound.init(nullptr), 0);
    constexpr int id = 14;
    const Bytes whole = Wav();
    ASSERT_EQ(sound.load(Write("good.wav", whole).c_str(), id), 1);
    EXPECT_EQ(sound.play(id, 50, 0), 1);
    // Cut anywhere, the header or the data chunk claims more than is there: refused.
    for (size_t length = 0; length < whole.size(); length++) {
        ASSERT_EQ(sound.load(Write("good.wav", whole).c_str(), id), 1);
        EXPECT_EQ(sound.load(Write("cut.wav", Bytes(whole.begin(), whole.begin() + long(length))).c_str(), id), 0)
            << "cut at " << length;
        EXPECT_EQ(sound.play(id, 50, 0), 0) << "cut at " << length;
    }
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
        int bytes;  // 2 or 4
    };
    const Case cases[] = {
        {"wrong magic", 0, 0x46464953u, 4},      // "SIFF"
        {"not WAVE", 8, 0x45564158u, 4},         // "XAVE"
        {"format chunk of 4 GB", 16, 0xFFFFFFFFu, 4},
        {"data chunk of 4 GB", 40, 0xFFFFFFFFu, 4},
        {"data chunk of 2 GB", 40, 0x7FFFFFFFu, 4},
        {"data chunk one byte past the end", 40, 17, 4},
        {"no channels", 22, 0, 2},
        {"65535 channels", 22, 0xFFFF, 2},
        {"sample rate 0", 24, 0, 4},
        {"sample rate 4 GHz", 24, 0xFFFFFFFFu, 4},
        {"0 bits a sample", 34, 0, 2},
        {"a format nobody has", 20, 0x1234, 2},
    };
    for (const Case& c : cases) {
        Bytes f = whole;
        if (c.bytes == 2) Put16(f, c.at, c.value);
        else Put32(f, c.at, c.value);
        struct rusage before {};
        getrusage(RUSAGE_SELF, &before);
        const int loaded = sound.load(Write("odd.wav", f).c_str(), id);
        struct rusage after {};
        getrusage(RUSAGE_SELF, &after);
        if (!loaded) {
            EXPECT_EQ(sound.play(id, 50, 0), 0) << c.name;
        }
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256L * 1024) << c.name << ": peak memory grew by KB";
    }
    // A chunk after the samples that claims more than the file holds.
    Bytes trailing = whole;
    for (const char* b = "LIST\xf0\xff\xff\xff"; *b; b++) trailing.push_back(uint8_t(*b));
    trailing.push_back(0);
    EXPECT_EQ(sound.load(Write("trailing.wav", trailing).c_str(), id), 0);
    EXPECT_EQ(sound.load((folder + "none.wav").c_str(), id), 0);
    EXPECT_EQ(sound.play(id, 50, 0), 0) << "a missing file empties the slot";
    EXPECT_EQ(sound.load(Write("empty.wav", {}).c_str(), id), 0);
    EXPECT_EQ(sound.load(Write("good.wav", whole).c_str(), 16), 0) << "an id past the library's table";
}

// Other people's WAVs, some deliberately broken: each is taken or refused
// without a crash or an allocation the size of what it claims, and the plain
// PCM ones are taken.
TEST_F(BrokenMedia, CorpusSoundsAreTakenOrRefusedCheaply) {
    const std::filesystem::path corpus = std::string(TORVANE_SOURCE_DIR) + "/../shared/corpus/wav";
    if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "needs the corpus folder " << corpus;
    SoundLibrary sound;
    ASSERT_NE(sound.library, nullptr) << dlerror();
    ASSERT_NE(sound.init(nullptr), 0);
    const std::vector<std::string> plain = {"dxsdk_bounce.wav", "goaudio_kick.wav", "hound_pcm16_44100_mono.wav",
                                            "hound_pcm8_44100_mono.wav"};
    const std::vector<std::string> broken = {"hound_fuzz_oom-48ae4cd0.wav", "hound_fuzz_crash-b8447179.wav",
                                             "dxtk_fuzz_crash-2fa7e302.wav", "scipy_early_eof.wav"};
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        struct rusage before {};
        getrusage(RUSAGE_SELF, &before);
        const int loaded = sound.load(entry.path().c_str(), 14);
        struct rusage after {};
        getrusage(RUSAGE_SELF, &after);
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64L * 1024) << name << ": peak memory grew by KB";
        if (!loaded) {
            EXPECT_EQ(sound.play(14, 50, 0), 0) << name;
        }
        if (std::find(plain.begin(), plain.end(), name) != plain.end()) {
            EXPECT_EQ(loaded, 1) << name;
        }
        if (std::find(broken.begin(), broken.end(), name) != broken.end()) {
            EXPECT_EQ(loaded, 0) << name;
        }
    }
}

}  // namespace
