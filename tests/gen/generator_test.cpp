// The generated data set: every fixed file the game loads is there and reads
// back, the leg key frames blend, the HUD's glyph cells are drawn, the models
// stand at the sizes the game draws them, and two runs give the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "generate.h"
#include "readback.h"

namespace {

namespace fs = std::filesystem;

// mkdtemp rewrites the trailing XXXXXX in place, so the pattern is copied into a writable,
// nul-terminated buffer. A failure gives an empty string, which every caller asserts against
// before generating.
std::string MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "torvane-gen-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? std::string(made) : std::string();
}

// The whole data set is generated once per suite into a fresh temporary folder. Every test reads
// the files back from folder, and teardown deletes them.
class GeneratedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = MakeTempFolder();
        ASSERT_FALSE(folder.empty());
        // GenerateAll reports success with 0; with any other value the suite's tests have no data
        // to read.
        ASSERT_EQ(gen::GenerateAll(folder), 0);
    }
    static void TearDownTestSuite() {
        // The error_code overload keeps a failed removal from throwing during teardown.
        std::error_code error;
        fs::remove_all(folder, error);
    }
    // Checks use EXPECT rather than ASSERT because the helper returns a value. A file that is
    // missing or does not parse is reported with its path, and the mesh still comes back (possibly
    // empty), so the caller's own checks then fail too.
    static gen::Mesh Mesh(const std::string& path) {
        std::string text;
        gen::Mesh mesh;
        EXPECT_TRUE(gen::ReadFileText(folder + "/" + path, text)) << path;
        EXPECT_TRUE(gen::ParseXMesh(text, mesh)) << path;
        return mesh;
    }
    static std::string folder;
};

std::string GeneratedData::folder;

// Every fixed texture and mesh file of the resource tables, the skins and the skies.
const char* const fixedPictures[] = {
    "data/scope.dds", "data/model/weapon/psg1.bmp", "data/smoke.dds", "data/mflash.dds", "data/blood.dds",
    "mods/yakkyou.dds", "data/model/weapon/mp5.bmp", "data/model/weapon/glock18.bmp", "mods/vesk/bullet.bmp",
    "data/model/weapon/m92f.bmp", "data/char.dds", "data/title.dds", "data/model/weapon/grenade.bmp",
    "data/model/weapon/ak47.bmp", "data/model/weapon/mp5sd.bmp", "data/model/weapon/p90.bmp",
    "data/model/weapon/m249.bmp", "data/model/weapon/m4.bmp", "data/model/weapon/ump.bmp",
    "data/model/weapon/mac10.bmp", "data/article/can.bmp", "data/model/weapon/case.bmp", "data/model/weapon/cg.bmp",
    "data/article/pc.bmp", "data/article/isu.bmp", "data/model/weapon/glock17.bmp", "data/article/dan.bmp",
    "data/model/weapon/de.bmp", "data/model/weapon/aug.bmp", "data/article/pc_sw.bmp", "data/article/pc_d.bmp",
    "data/model/weapon/m1.bmp", "data/model/weapon/famas.bmp", "data/model/weapon/mk23.bmp", "data/article/cone.bmp",
    "data/model/soldier_black.bmp", "data/model/soldier_green.bmp", "data/model/soldier_white.bmp",
    "data/model/hage.bmp", "data/model/soldier_violet.bmp", "data/model/soldier_blue.bmp", "data/model/robot.bmp",
    "data/model/gs.bmp", "data/model/soldier0.bmp", "data/model/police.bmp", "data/model/riiman.bmp",
    "data/model/syatu.bmp", "data/model/islam.bmp", "data/model/woman.bmp", "data/model/civ1.bmp",
    "data/model/civ2.bmp", "data/model/civ3.bmp", "data/model/soldier1.bmp", "data/model/soldier2.bmp",
    "data/model/zombie1.bmp", "data/model/zombie2.bmp", "data/model/zombie3.bmp", "data/model/zombie4.bmp",
    "data/model/riiman_g.bmp", "data/model/riiman_k.bmp", "data/model/islam2.bmp", "data/model/riiman_b.bmp",
    "data/model/syatu2.bmp", "data/model/soldier3.bmp", "data/model/quessa.bmp", "data/sky/sky1.bmp",
    "data/sky/sky2.bmp", "data/sky/sky3.bmp", "data/sky/sky4.bmp", "data/sky/sky5.bmp",
};

// The sky dome and the bullet are the two entries the outward-facing test does not treat as
// ordinary solids.
const char* const fixedMeshes[] = {
    "data/model/up0.x", "data/model/leg.x", "data/model/run01.x", "data/model/run02.x", "data/model/run03.x",
    "data/model/run04.x", "data/model/run05.x", "data/model/run06.x", "data/model/arm01.x", "data/model/arm02.x",
    "data/model/weapon/psg1.x", "data/model/weapon/mp5.x", "mods/vesk/bullet.x", "data/model/weapon/m92f.x",
    "data/model/weapon/mac10.x", "data/model/weapon/p90.x", "data/model/weapon/glock18.x", "data/model/walk01.x",
    "data/model/walk02.x", "data/model/walk03.x", "data/model/walk04.x", "data/model/weapon/de.x",
    "data/model/weapon/aug.x", "data/model/weapon/grenade.x", "data/model/weapon/ak47.x", "data/model/weapon/mp5sd.x",
    "data/sky/sky.x", "data/model/arm00.x", "data/model/weapon/m249.x", "data/model/weapon/m4.x",
    "data/model/weapon/ump.x", "data/model/up1.x", "data/model/weapon/case.x", "data/model/up2.x",
    "data/model/weapon/cg.x", "data/model/up3.x", "data/model/up4.x", "data/article/can.x", "data/model/up5.x",
    "data/article/pc.x", "data/article/pc2.x", "data/article/pc3.x", "data/article/pc_w.x", "data/article/pc2_w.x",
    "data/article/pc3_w.x", "data/article/isu.x", "data/article/dan.x", "data/model/weapon/m1.x",
    "data/model/weapon/famas.x", "data/model/weapon/mk23.x", "data/model/weapon/mk23sd.x", "data/article/cone.x",
};

// Each name is looked for as data/sound/<name>.wav in the generated folder.
const char* const soundNames[] = {"bang1", "bang2", "bang3", "bang4", "hit1", "hit2", "hit3",
                                  "bang",  "hyu",   "ka",    "can",   "cco",  "dan",  "bang5"};

// Sums a·(b×c)/6 over the triangles, the signed volume each triangle spans with the origin. Over a
// closed mesh these add up to the enclosed volume, and the sign follows the winding. For example,
// the triangle (1,0,0), (0,1,0), (0,0,1) gives 1/6. The sum is kept in a double so that many small
// terms do not lose precision.
float SignedVolume(const gen::Mesh& m) {
    double v = 0.0;
    for (const auto& t : m.triangles) {
        gen::Vec3 a = m.vertices[t[0]].position, b = m.vertices[t[1]].position, c = m.vertices[t[2]].position;
        v += gen::Dot(a, gen::Cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

// An empty mesh returns the starting value 1e9.
float LowestY(const gen::Mesh& m) {
    float low = 1e9f;
    for (const auto& v : m.vertices) low = std::min(low, v.position.y);
    return low;
}

// An empty mesh returns the starting value -1e9.
float HighestY(const gen::Mesh& m) {
    float high = -1e9f;
    for (const auto& v : m.vertices) high = std::max(high, v.position.y);
    return high;
}

// Each picture is read with the DDS or BMP reader chosen by its extension. Each mesh must have
// triangles and texture coordinates inside [0, 1]. Each sound must be longer than 2000 bytes and
// carry a RIFF header: "RIFF" at byte 0 and "WAVE" at byte 8.
TEST_F(GeneratedData, EveryFixedFileIsWrittenAndReadsBack) {
    for (const char* path : fixedPictures) {
        gen::Image image;
        std::string p = folder + "/" + path;
        bool dds = std::string(path).ends_with(".dds");
        EXPECT_TRUE(dds ? gen::ReadDdsFile(p, image) : gen::ReadBmpFile(p, image)) << path;
        EXPECT_GT(image.width, 0) << path;
    }
    for (const char* path : fixedMeshes) {
        gen::Mesh mesh = Mesh(path);
        EXPECT_GT(mesh.triangles.size(), 0u) << path;
        for (const auto& v : mesh.vertices) EXPECT_TRUE(v.u >= 0.0f && v.u <= 1.0f && v.v >= 0.0f && v.v <= 1.0f) << path;
    }
    for (const char* name : soundNames) {
        std::string text;
        ASSERT_TRUE(gen::ReadFileText(folder + "/data/sound/" + name + ".wav", text)) << name;
        EXPECT_GT(text.size(), 2000u) << name;
        EXPECT_EQ(text.compare(0, 4, "RIFF"), 0) << name;
        EXPECT_EQ(text.compare(8, 4, "WAVE"), 0) << name;
    }
}

// Blending reads vertex i of two frames together. Every run and walk frame therefore needs the
// same vertex count as leg.x and exactly its triangle list. The size is asserted first so the
// triangle comparison only runs on frames of matching size.
TEST_F(GeneratedData, LegKeyFramesShareOneTopology) {
    gen::Mesh rest = Mesh("data/model/leg.x");
    const char* frames[] = {"run01", "run02", "run03", "run04", "run05", "run06", "walk01", "walk02", "walk03", "walk04"};
    for (const char* name : frames) {
        gen::Mesh frame = Mesh(std::string("data/model/") + name + ".x");
        ASSERT_EQ(frame.vertices.size(), rest.vertices.size()) << name;
        EXPECT_EQ(frame.triangles, rest.triangles) << name;
    }
}

// A 512-pixel-wide sheet holds 16 cells of 32 by 32 per row, and code c sits at column c%16, row
// c/16. For example, 'A' (65) is at column 1, row 4, covering x 32..63 and y 128..159. A glyph
// counts as drawn when more than 8 of its pixels have alpha above 0.25.
TEST_F(GeneratedData, HudGlyphCellsAreDrawn) {
    gen::Image sheet;
    ASSERT_TRUE(gen::ReadDdsFile(folder + "/data/char.dds", sheet));
    ASSERT_EQ(sheet.width, 512);
    std::vector<int> codes = {0xBA, 0xBB, 0xBD, 0xBE, 0xD0, 0xD1, 0xD2};
    for (int c = 0xB0; c <= 0xB9; c++) codes.push_back(c);
    for (int c = 0xC0; c <= 0xC9; c++) codes.push_back(c);
    for (int c = 33; c <= 126; c++) codes.push_back(c);
    for (int code : codes) {
        int inked = 0;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) inked += gen::PixelAtClamped(sheet, (code % 16) * 32 + x, (code / 16) * 32 + y).a > 0.25f;
        EXPECT_GT(inked, 8) << "glyph 0x" << std::hex << code;
    }
    // The cell at row 2, column 0 belongs to code 32, the ASCII space, and every pixel in it must
    // be fully transparent.
    for (int y = 0; y < 32; y++)  // a blank stays blank
        for (int x = 0; x < 32; x++) EXPECT_EQ(gen::PixelAtClamped(sheet, x, 64 + y).a, 0.0f);
}

// Solids face outward (positive enclosed volume); the sky dome is seen from inside.
TEST_F(GeneratedData, ModelsFaceOutward) {
    // The bullet is skipped here. The sky is checked separately, with the opposite sign.
    for (const char* path : fixedMeshes) {
        std::string p = path;
        if (p == "data/sky/sky.x" || p == "mods/vesk/bullet.x") continue;
        EXPECT_GT(SignedVolume(Mesh(p)), 0.0f) << path;
    }
    EXPECT_LT(SignedVolume(Mesh("data/sky/sky.x")), 0.0f);
}

// Drawn at scale 0.9 (torso 0.02 lower) a human stands about 2 tall on its
// feet; objects at scale 0.5 stand on the floor from `size` hundredths up.
TEST_F(GeneratedData, ModelsStandAtTheirDrawnSizes) {
    // For up0 to up5 the top of the torso is scaled and lowered as it is drawn. For example, a
    // highest y of 2.2 gives 2.2·0.9−0.02 = 1.96, which is within 0.1 of 2.
    for (int i = 0; i < 6; i++) {
        gen::Mesh up = Mesh("data/model/up" + std::to_string(i) + ".x");
        float top = HighestY(up) * 0.9f - 0.02f;
        EXPECT_NEAR(top, 2.0f, 0.1f) << "up" << i;
    }
    // Once scaled, the lowest point of the legs must lie within 0.02 of y = 0, so the feet meet
    // the floor.
    EXPECT_NEAR(LowestY(Mesh("data/model/leg.x")) * 0.9f, 0.0f, 0.02f);
    struct Kind {
        const char* mesh;
        int size;
    };
    // For example, isu with size 56 needs its lowest y at −1.12, which drawn at scale 0.5 is
    // −0.56, with a tolerance of 0.005.
    const Kind kinds[] = {{"can", 10}, {"pc", 29}, {"pc2", 29}, {"pc3", 29}, {"pc_w", 29}, {"pc2_w", 29},
                          {"pc3_w", 29}, {"isu", 56}, {"dan", 28}, {"cone", 35}};
    for (const Kind& k : kinds)
        EXPECT_NEAR(LowestY(Mesh(std::string("data/article/") + k.mesh + ".x")) * 0.5f, -k.size * 0.01f, 0.005f) << k.mesh;
    EXPECT_LT(HighestY(Mesh("data/sky/sky.x")) * 20.0f, 80.0f);  // inside the far plane
}

// A second, independent generation goes into another temporary folder, and each regular file of
// the first run is compared byte for byte with the file at the same relative path in the second.
TEST_F(GeneratedData, TwoRunsGiveTheSameBytes) {
    std::string second = MakeTempFolder();
    ASSERT_FALSE(second.empty());
    ASSERT_EQ(gen::GenerateAll(second), 0);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // The path relative to the first folder locates the file's counterpart in the second.
        std::string relative = fs::relative(entry.path(), folder).string(), a, b;
        ASSERT_TRUE(gen::ReadFileText(entry.path().string(), a));
        ASSERT_TRUE(gen::ReadFileText(second + "/" + relative, b)) << relative;
        // The comparison is made as a bool so that a mismatch reports only the path, not the
        // contents of both files.
        EXPECT_TRUE(a == b) << relative;
        files++;
    }
    // Requiring more than 300 files keeps an empty or partial generation from passing the
    // comparison trivially.
    EXPECT_GT(files, 300);
    std::error_code error;
    fs::remove_all(second, error);
}

}  // namespace
