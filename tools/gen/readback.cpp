/*
 * Reads back raw text, the vertex, triangle and texture-coordinate lists of an X text mesh, and
 * uncompressed 24-bit BMP and 32-bit DDS pictures. ParseXMesh pulls numbers in order with
 * NumberReader. The picture readers check the header fields they rely on before copying pixels
 * into an Image. Every reader returns false on anything it does not accept; ParseXMesh may then
 * leave the mesh half filled.
 */
#include "readback.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace gen {

// Reads in 64 KiB chunks until fread returns nothing; the text is cleared only once the file has
// opened.
bool ReadFileText(const std::string& path, std::string& text) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    text.clear();
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return true;
}

namespace {

// Numbers in order, skipping separators; stops at the end of the text.
struct NumberReader {
    const std::string& text;
    size_t at;
    // Skips every character that cannot start a number, then lets strtod read it, exponent
    // included.
    bool Next(double& value) {
        while (at < text.size() && !(std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-' || text[at] == '.')) at++;
        if (at >= text.size()) return false;
        char* end = nullptr;
        value = std::strtod(text.c_str() + at, &end);
        at = static_cast<size_t>(end - text.c_str());
        return true;
    }
};

bool ReadBytes(const std::string& path, std::vector<unsigned char>& bytes) {
    std::string text;
    if (!ReadFileText(path, text)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
}

// Little-endian; callers keep `at` inside the header size they have already checked.
uint32_t Get32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

}  // namespace

// Reads only the first Mesh and MeshTextureCoords blocks: vertex count and positions, face count
// and faces, then one u, v pair per vertex; anything else in the text is ignored.
bool ParseXMesh(const std::string& text, Mesh& mesh) {
    size_t start = text.find("Mesh {");
    size_t uvStart = text.find("MeshTextureCoords {");
    if (start == std::string::npos || uvStart == std::string::npos) return false;
    // Numbers start right after the 6 characters of "Mesh {".
    NumberReader r{text, start + 6};
    double v, x, y, z;
    // Counts above a million are refused before any memory is set aside for them.
    if (!r.Next(v) || v < 0 || v > 1e6) return false;
    mesh.vertices.assign(static_cast<size_t>(v), MeshVertex{});
    for (MeshVertex& vert : mesh.vertices) {
        if (!r.Next(x) || !r.Next(y) || !r.Next(z)) return false;
        vert.position = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    if (!r.Next(v) || v < 0 || v > 1e6) return false;
    mesh.triangles.assign(static_cast<size_t>(v), {0, 0, 0});
    for (auto& t : mesh.triangles) {
        double count, a, b, c;
        // Every face must be a triangle; a single four-index face fails the whole mesh.
        if (!r.Next(count) || count != 3 || !r.Next(a) || !r.Next(b) || !r.Next(c)) return false;
        t = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};
        for (int k : t)
            if (k < 0 || static_cast<size_t>(k) >= mesh.vertices.size()) return false;
    }
    NumberReader uv{text, uvStart + 19};
    // The texture-coordinate count must match the vertex count exactly.
    if (!uv.Next(v) || static_cast<size_t>(v) != mesh.vertices.size()) return false;
    for (MeshVertex& vert : mesh.vertices) {
        if (!uv.Next(x) || !uv.Next(y)) return false;
        vert.u = static_cast<float>(x), vert.v = static_cast<float>(y);
    }
    return true;
}

bool ReadBmpFile(const std::string& path, Image& image) {
    std::vector<unsigned char> b;
    if (!ReadBytes(path, b) || b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    int w = static_cast<int>(Get32(b, 18)), h = static_cast<int>(Get32(b, 22));
    // Only 24-bit pictures up to 4096 on a side are read; a negative height, as in a top-down BMP,
    // is refused.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096 || (b[28] | (b[29] << 8)) != 24) return false;
    // Rows are padded to whole 4-byte words: width 5 gives 15 bytes, padded to 16. Pixel data
    // starts at the offset stored at byte 10.
    size_t row = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3), offset = Get32(b, 10);
    if (offset + row * h > b.size()) return false;
    image = MakeImage(w, h, Colour{0, 0, 0, 1});
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Stored rows run bottom up, so picture row y comes from stored row h-1-y; each
            // pixel's bytes are blue, green, red.
            const unsigned char* p = &b[offset + row * (h - 1 - y) + x * 3];
            PixelAt(image, x, y) = Rgb(p[2], p[1], p[0]);
        }
    return true;
}

bool ReadDdsFile(const std::string& path, Image& image) {
    std::vector<unsigned char> b;
    if (!ReadBytes(path, b) || b.size() < 128 || b[0] != 'D' || b[1] != 'D' || b[2] != 'S') return false;
    // Height is stored before width in this header.
    int h = static_cast<int>(Get32(b, 12)), w = static_cast<int>(Get32(b, 16));
    // Only pictures whose bit count at byte 88 is 32 are read.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096 || Get32(b, 88) != 32) return false;
    if (128 + static_cast<size_t>(w) * h * 4 > b.size()) return false;
    image = MakeImage(w, h, Colour{0, 0, 0, 0});
    for (size_t i = 0; i < image.pixels.size(); i++) {
        const unsigned char* p = &b[128 + i * 4];
        // Pixels are copied in stored order, each as blue, green, red, alpha bytes.
        image.pixels[i] = Rgb(p[2], p[1], p[0], p[3]);
    }
    return true;
}

}  // namespace gen
