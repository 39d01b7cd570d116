// Our .x reader: text, binary and compressed files keep the file's vertices in
// order and one subset per material; broken files are refused; BlendMeshes.
#include <gtest/gtest.h>

#include <fstream>

#include "render/graphics.h"
#include "render/xfile.h"
#include "render_test_files.h"

namespace {

// Five vertices; a quad (material 1) and a triangle (material 0), inside a
// frame that moves everything up by 10.
const char* textMesh = R"(xof 0303txt 0032
template Vector { <3D82AB5E-62DA-11cf-AB39-0020AF71E433> FLOAT x; FLOAT y; FLOAT z; }
// a comment
Frame Root {
  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,10,0,1;; }
  Mesh Body {
    5;
    0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;, 0.0;1.0;0.0;, 2.0;2.0;2.0;;
    2;
    4;0,1,2,3;, 3;1,4,2;;
    MeshNormals { 1; 0;0;1;; 2; 4;0,0,0,0;, 3;0,0,0;; }
    MeshTextureCoords { 5; 0.0;0.0;, 1.0;0.0;, 1.0;1.0;, 0.0;1.0;, 0.5;0.5;; }
    MeshMaterialList { 2; 2; 1, 0;;
      Material Red { 1.0;0.0;0.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; TextureFilename { "a.bmp"; } }
      { Red }
    }
  }
}
)";

// Parsed parses in its constructor and calls FreeXMesh in its destructor on every path, failed
// parses included; ok keeps ParseXFile's return value.
struct Parsed {
    int ok;
    XMeshData mesh;
    explicit Parsed(const Bytes& b) { ok = ParseXFile(b.data(), b.size(), &mesh); }
    // The string form copies the characters into Bytes and parses them the same way.
    explicit Parsed(const std::string& s) : Parsed(Bytes(s.begin(), s.end())) {}
    ~Parsed() { FreeXMesh(&mesh); }
};

// One mesh is checked whatever its form: five vertices, two materials, and three triangles,
// because the quad splits into two.
void ExpectTheTestMesh(const Parsed& p, const char* form) {
    ASSERT_TRUE(p.ok) << form;
    ASSERT_EQ(p.mesh.vertexCount, 5) << form;
    EXPECT_EQ(p.mesh.materialCount, 2u) << form;
    EXPECT_EQ(p.mesh.triangleCount, 3) << form;
    EXPECT_EQ(p.mesh.subsetTriangles[0], 1) << form;
    EXPECT_EQ(p.mesh.subsetTriangles[1], 2) << form;
    // Vertices are five floats each, with position first and u at index 3; the fifth starts at
    // offset 20, and (2, 2, 2) moved up by 10 gives y = 12.
    const float* v4 = p.mesh.vertices + 4 * 5;  // the fifth vertex, moved by the frame
    EXPECT_FLOAT_EQ(v4[0], 2.0f) << form;
    EXPECT_FLOAT_EQ(v4[1], 12.0f) << form;
    EXPECT_FLOAT_EQ(v4[3], 0.5f) << form;
    const float* v1 = p.mesh.vertices + 1 * 5;
    EXPECT_FLOAT_EQ(v1[0], 1.0f) << form;
    EXPECT_FLOAT_EQ(v1[3], 1.0f) << form;
    // Subset 0 is the triangle (1, 4, 2); subset 1 the quad as a fan.
    const uint32_t want[9] = {1, 4, 2, 0, 1, 2, 0, 2, 3};
    // Indices are stored subset by subset, so the material 0 triangle comes before the material 1
    // quad.
    for (int i = 0; i < 9; i++) EXPECT_EQ(p.mesh.indices[i], want[i]) << form << " index " << i;
}

// Binary tokens for the same mesh (no frame: the mesh at the top level).
struct BinaryWriter {
    Bytes b;
    // Each token id is written as 16 bits, low byte first.
    void Token(int t) { b.push_back(uint8_t(t)), b.push_back(uint8_t(t >> 8)); }
    void Dword(uint32_t v) { Put32(b, b.size(), v); }
    // A name is token 1, then its length as a dword, then its characters with no terminator.
    void Name(const std::string& s) { Token(1), Dword(uint32_t(s.size())), Append(b, s); }
    void Ints(std::initializer_list<uint32_t> v) {
        Token(6), Dword(uint32_t(v.size()));
        for (uint32_t x : v) Dword(x);
    }
    // Each float is stored as its 32-bit pattern, matching the 0032 float size in the header.
    void Floats(std::initializer_list<float> v) {
        Token(7), Dword(uint32_t(v.size()));
        for (float x : v) {
            uint32_t bits;
            std::memcpy(&bits, &x, 4);
            Dword(bits);
        }
    }
};

Bytes BinaryMesh() {
    BinaryWriter w;
    Append(w.b, "xof 0303bin 0032");
    // Token 0x0a opens a block and 0x0b closes it, as their pairing throughout this writer shows.
    w.Name("Header"), w.Token(0x0a), w.Ints({1, 0, 1}), w.Token(0x0b);
    w.Name("Mesh"), w.Name("Body"), w.Token(0x0a);
    w.Ints({5});
    // With no frame here, positions are already moved up by 10, so the fifth vertex is (2, 12, 2),
    // as in the text form.
    w.Floats({0, 10, 0, 1, 10, 0, 1, 11, 0, 0, 11, 0, 2, 12, 2});
    // One integer list holds the face count, then each face's corner count and corners: 4 (0, 1,
    // 2, 3), then 3 (1, 4, 2).
    w.Ints({2, 4, 0, 1, 2, 3, 3, 1, 4, 2});
    w.Name("MeshTextureCoords"), w.Token(0x0a), w.Ints({5}), w.Floats({0, 0, 1, 0, 1, 1, 0, 1, 0.5f, 0.5f}), w.Token(0x0b);
    // Two materials and two faces: face 0 uses material 1 and face 1 uses material 0, then a block
    // refers to Red by name.
    w.Name("MeshMaterialList"), w.Token(0x0a), w.Ints({2, 2, 1, 0});
    w.Token(0x0a), w.Name("Red"), w.Token(0x0b);
    w.Token(0x0b);
    w.Token(0x0b);
    return w.b;
}

// A compressed file of stored deflate blocks, split in two blocks.
Bytes Compressed(const std::string& plainText, const char* format) {
    // The first 16 characters are the header; the new header keeps "xof 0303", puts the given
    // format in bytes 8 to 11, and keeps the float size.
    std::string body = plainText.substr(16);
    Bytes f;
    Append(f, plainText.substr(0, 8) + format + plainText.substr(12, 4));
    // The dword at offset 16 is the size of the whole plain file, header included.
    Put32(f, 16, uint32_t(plainText.size()));
    size_t half = body.size() / 2;
    for (int part = 0; part < 2; part++) {
        std::string piece = part == 0 ? body.substr(0, half) : body.substr(half);
        uint16_t n = uint16_t(piece.size());
        // Per block: the piece's size in 16 bits, then the count of bytes that follow (2 for CK, 5
        // for the deflate header, plus the piece), the CK mark, and a final stored deflate block
        // with LEN and its one's complement NLEN; n is 16 bits, so each piece must stay under
        // 65536 bytes.
        Bytes block = {uint8_t(n), uint8_t(n >> 8), uint8_t(piece.size() + 7), uint8_t((piece.size() + 7) >> 8), 'C', 'K',
                       1, uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)};
        Append(block, piece);
        f.insert(f.end(), block.begin(), block.end());
    }
    return f;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
    std::string path = (std::filesystem::temp_directory_path() / ("torvane_render_" + name)).string();
    // Binary mode writes the text unchanged, with no newline conversion.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

TEST(RenderXFile, TextBinaryAndCompressedFormsGiveTheSameMesh) {
    ExpectTheTestMesh(Parsed(std::string(textMesh)), "text");
    ExpectTheTestMesh(Parsed(BinaryMesh()), "binary");
    ExpectTheTestMesh(Parsed(Compressed(textMesh, "tzip")), "compressed text");
}

TEST(RenderXFile, BrokenFilesAreRefused) {
    const std::string text = textMesh;
    struct Case {
        const char* name;
        std::string from, to;
    };
    const Case cases[] = {
        {"face index past the vertices", "3;1,4,2;;", "3;1,5,2;;"},
        {"negative face index", "3;1,4,2;;", "3;1,-1,2;;"},
        {"huge vertex count", "    5;\n", "    4000000000;\n"},
        {"huge face count", "    2;\n    4;", "    99999999;\n    4;"},
        {"material index past the list", "2; 2; 1, 0;;", "2; 2; 2, 0;;"},
        // Not a number where a count or an index is read: refused, never converted.
        {"vertex count nan", "    5;\n", "    nan;\n"},
        {"face count nan", "    2;\n    4;", "    nan;\n    4;"},
        {"corner count nan", "4;0,1,2,3;,", "nan;0,1,2,3;,"},
        {"face index nan", "3;1,4,2;;", "3;1,nan,2;;"},
        {"material count nan", "2; 2; 1, 0;;", "nan; 2; 1, 0;;"},
        {"material index nan", "2; 2; 1, 0;;", "2; 2; nan, 0;;"},
        {"vertex count infinite", "    5;\n", "    inf;\n"},
        {"unclosed frame", "  }\n}\n", "  }\n"},
        {"bad magic", "xof ", "xog "},
        {"unknown format", "txt ", "abc "},
    };
    for (const Case& c : cases) {
        std::string broken = text;
        // The match is asserted so that an edit to textMesh fails loudly instead of silently
        // testing an unbroken file.
        size_t at = broken.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        broken.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(Parsed(broken).ok) << c.name;
    }
    // Every cut of each form is read or refused without a read past its end.
    for (const Bytes& whole : {Bytes(text.begin(), text.end()), BinaryMesh(), Compressed(text, "tzip")}) {
        // Every prefix, from empty to one byte short, is copied into its own vector and parsed; a
        // prefix that happens to parse must still yield vertices.
        for (size_t keep = 0; keep < whole.size(); keep++) {
            Bytes cut(whole.begin(), whole.begin() + long(keep));
            Parsed p(cut);
            if (p.ok) {
                EXPECT_GT(p.mesh.vertexCount, 0);
            }
        }
    }
}

TEST(RenderXFile, CorpusFilesParseOrAreRefusedCleanly) {
    if (!CorpusPresent("x"))
        GTEST_SKIP() << "needs the corpus folder " << CorpusFolder("x") << " beside the repository";
    struct Expect {
        const char* file;
        int ok;
    };
    const Expect known[] = {
        {"dxsdk_tiger.x", 1}, {"dxsdk_ball.x", 1}, {"dxsdk_vinestart.x", 1}, {"dxsdk_heli.x", 1},
        {"dxsdk_quad.x", 1},  {"assimp_test_cube_compressed.x", 1}, {"dxsdk_rock.x", 1},
        {"assimp_empty.x", 0},
    };
    // Files listed in known must give the pinned result, and any file that loads needs at least
    // one vertex and one material.
    for (const std::string& path : CorpusFiles("x")) {
        XMeshData mesh;
        int ok = LoadXFile(path.c_str(), &mesh);
        std::string name = std::filesystem::path(path).filename().string();
        for (const Expect& e : known) {
            if (name == e.file) {
                EXPECT_EQ(ok, e.ok) << name;
            }
        }
        if (ok) {
            EXPECT_GT(mesh.vertexCount, 0) << name;
            EXPECT_GT(mesh.materialCount, 0u) << name;
        }
        // FreeXMesh runs after failed loads as well.
        FreeXMesh(&mesh);
    }
}

TEST(RenderXFile, TigerKeepsTheFilesVertexCount) {
    if (!CorpusPresent("x"))
        GTEST_SKIP() << "needs the corpus folder " << CorpusFolder("x") << " beside the repository";
    XMeshData mesh;
    ASSERT_TRUE(LoadXFile((CorpusFolder("x") + "/dxsdk_tiger.x").c_str(), &mesh));
    EXPECT_EQ(mesh.vertexCount, 303);  // "Mesh Body1 { 303;"
    EXPECT_EQ(mesh.materialCount, 1u);
    FreeXMesh(&mesh);
}

TEST(RenderBlendMeshes, MidpointsAndAShorterB) {
    std::string a = textMesh, b = textMesh;
    // B's fifth vertex becomes (4, 6, 2), which is (4, 16, 2) after the frame.
    b.replace(b.find("2.0;2.0;2.0;;"), 13, "4.0;6.0;2.0;;");
    std::string shortB = textMesh;  // four vertices: the fifth of A is copied
    shortB.replace(shortB.find("    5;\n"), 7, "    4;\n");
    shortB.erase(shortB.find(", 2.0;2.0;2.0;;"), 14);  // the list now ends at the fourth vertex
    // With only four vertices, the triangle's index 4 becomes 3 so that it stays in range.
    shortB.replace(shortB.find("3;1,4,2;;"), 9, "3;1,3,2;;");
    // Meshes load by slot number: A in 17, B in 18 and the short B in 19.
    LoadMesh(WriteTemp("a.x", a).c_str(), 17);
    LoadMesh(WriteTemp("b.x", b).c_str(), 18);
    LoadMesh(WriteTemp("short.x", shortB).c_str(), 19);
    ASSERT_EQ(MeshVertexCount(17), 5);
    ASSERT_EQ(MeshVertexCount(19), 4);
    BlendMeshes(17, 18, 47, 0.5f);
    ASSERT_EQ(MeshVertexCount(47), 5);
    EXPECT_EQ(MeshMaterialCount(47), 2u);
    // At 0.5 the blend is the midpoint: x = (2 + 4) / 2 = 3, and u stays 0.5 because both meshes
    // agree.
    EXPECT_FLOAT_EQ(MeshVertices(47)[4 * 5 + 0], 3.0f);
    EXPECT_FLOAT_EQ(MeshVertices(47)[4 * 5 + 1], 14.0f);  // (12 + 16) / 2
    EXPECT_FLOAT_EQ(MeshVertices(47)[4 * 5 + 3], 0.5f);
    BlendMeshes(17, 19, 48, 0.5f);
    ASSERT_EQ(MeshVertexCount(48), 5);
    EXPECT_FLOAT_EQ(MeshVertices(48)[4 * 5 + 0], 2.0f);  // past the end of B: A's own
    // Slot 60 is never loaded.
    BlendMeshes(17, 60, 49, 0.5f);                       // an empty B: a copy of A
    EXPECT_EQ(MeshVertexCount(49), 5);
    BlendMeshes(60, 17, 50, 0.5f);  // an empty A: nothing
    EXPECT_FALSE(MeshLoaded(50));
    // A failed load leaves slot 17 empty, not holding its old mesh.
    LoadMesh("./no/such/file.x", 17);
    EXPECT_FALSE(MeshLoaded(17));
    ReleaseMeshes();
    for (int slot = 0; slot < MeshSlotCount; slot++) EXPECT_FALSE(MeshLoaded(slot)) << slot;
}
