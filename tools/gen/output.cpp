/*
 * Writes generated files under an OutputFolder root. Each writer turns its data into bytes (BMP,
 * DDS, X text, or a WAV built here) and hands them to WriteBytes. WriteBytes makes the folders,
 * writes the file and bumps either `written` or `failures`. Errors go to stderr and are counted,
 * never thrown, so one bad file does not stop the others.
 */
#include "output.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "basics.h"

namespace gen {

void WriteBytes(OutputFolder& out, const std::string& relativePath, const std::vector<uint8_t>& bytes) {
    std::filesystem::path path = std::filesystem::path(out.root) / relativePath;
    std::error_code error;
    // A failure here is not checked; it shows up as fopen failing.
    std::filesystem::create_directories(path.parent_path(), error);
    FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "torvane-gen: cannot write %s\n", path.string().c_str());
        out.failures++;
        return;
    }
    // An empty vector is not passed to fwrite, and 0 written still equals its size, so an empty
    // file counts as written.
    size_t done = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    // fclose is checked because buffered data may only fail to reach the file when it is flushed
    // there.
    if (std::fclose(file) != 0 || done != bytes.size()) {
        std::fprintf(stderr, "torvane-gen: short write to %s\n", path.string().c_str());
        out.failures++;
        return;
    }
    out.written++;
}

void WriteText(OutputFolder& out, const std::string& relativePath, const std::string& text) {
    WriteBytes(out, relativePath, std::vector<uint8_t>(text.begin(), text.end()));
}

void WriteBmp(OutputFolder& out, const std::string& relativePath, const Image& image) {
    WriteBytes(out, relativePath, EncodeBmp(image));
}

void WriteDds(OutputFolder& out, const std::string& relativePath, const Image& image) {
    WriteBytes(out, relativePath, EncodeDds(image));
}

void WriteMesh(OutputFolder& out, const std::string& relativePath, const Mesh& mesh) {
    WriteText(out, relativePath, EncodeX(mesh));
}

static void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; i++) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

static void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

void WriteWav(OutputFolder& out, const std::string& relativePath, const std::vector<float>& samples, int sampleRate) {
    // Two bytes per mono sample: 1000 samples give 2000 data bytes and a RIFF size of 2036,
    // counting the 36 header bytes after the size field.
    uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * 2;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF"), Put32(b, 36 + dataBytes), PutTag(b, "WAVE");
    PutTag(b, "fmt "), Put32(b, 16);
    Put32(b, 1u | (1u << 16));  // PCM, one channel
    // The byte rate is the sample rate times the 2-byte block.
    Put32(b, static_cast<uint32_t>(sampleRate)), Put32(b, static_cast<uint32_t>(sampleRate) * 2);
    Put32(b, 2u | (16u << 16));  // block align 2, 16 bits
    PutTag(b, "data"), Put32(b, dataBytes);
    for (float s : samples) {
        float c = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
        // Clamping and scaling by 32767 map -1 to -32767, so -32768 never occurs; the two bytes go
        // out low first.
        int v = static_cast<int>(std::lround(c * 32767.0f));
        b.push_back(static_cast<uint8_t>(v & 0xFF));
        b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    WriteBytes(out, relativePath, b);
}

}  // namespace gen
