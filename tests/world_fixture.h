// Small maps and point files built in the tests themselves.
#pragma once

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/blocks.h"
#include "world/points.h"

namespace worldtest {

// An axis-aligned box from (x0, y0, z0) to (x1, y1, z1), world units, every
// face with the given texture. Corners 0..3 are the top ring, 4..7 the bottom.
inline Block MakeBox(float x0, float y0, float z0, float x1, float y1, float z1, int texture = 0) {
    Block b{};
    const float xs[8] = {x0, x1, x1, x0, x0, x1, x1, x0};
    const float zs[8] = {z0, z0, z1, z1, z0, z0, z1, z1};
    for (int c = 0; c < 8; c++) {
        b.cornerX[c] = xs[c] * 10.0f;
        b.cornerY[c] = (c < 4 ? y1 : y0) * 10.0f;
        b.cornerZ[c] = zs[c] * 10.0f;
    }
    for (int i = 0; i < 24; i++) {
        b.texU[i] = static_cast<float>(i);
        b.texV[i] = static_cast<float>(100 + i);
    }
    for (int f = 0; f < 6; f++) b.faceTexture[f] = texture;
    return b;
}

// Puts the blocks in the table and derives the geometry, as a load does.
inline void UseBlocks(const std::vector<Block>& list) {
    blockCount = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); i++) blocks[i] = list[i];
    DeriveBlockGeometry();
}

// A fresh folder for this test, ending in "/".
inline std::string TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    auto folder = std::filesystem::temp_directory_path() /
                  ("torvane_world_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline void WriteText(const std::string& path, const std::string& text) {
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Bytes that look like nothing: a fixed pseudo-random sequence (NULs, carriage
// returns and line feeds among them), the same for the same seed.
inline std::string JunkBytes(size_t size, uint32_t seed) {
    std::string bytes;
    uint32_t x = seed;
    for (size_t i = 0; i < size; i++) {
        x = x * 1103515245u + 12345u;
        bytes += static_cast<char>(x >> 16);
    }
    return bytes;
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return bytes;
}

// Default count argument: the number of records written.
constexpr int ListSize = INT32_MIN;

// resize and memcpy, not vector::insert: GCC 12 at -O3 warns -Wstringop-overflow, wrongly, on the insert.
inline void Append(std::vector<uint8_t>& out, const void* data, size_t size) {
    const size_t at = out.size();
    out.resize(at + size);
    std::memcpy(out.data() + at, data, size);
}

// A .bd1 image: texture names "tex0.bmp".., the count and the records.
inline std::vector<uint8_t> BlockFileBytes(const std::vector<Block>& list, int count = ListSize) {
    std::vector<uint8_t> out;
    for (int t = 0; t < BlockTextureCount; t++) {
        char name[BlockTextureNameSize] = {};
        std::snprintf(name, sizeof name, "tex%d.bmp", t);
        Append(out, name, sizeof name);
    }
    int16_t stored = static_cast<int16_t>(count == ListSize ? static_cast<int>(list.size()) : count);
    Append(out, &stored, sizeof stored);
    for (const Block& b : list) Append(out, &b, sizeof b);
    return out;
}

// A point as written in the file; position in world units (stored as tenths).
struct PointSpec {
    float x, y, z, angle;
    int type, param1, param2, id;
};

inline std::vector<uint8_t> PointFileBytes(const std::vector<PointSpec>& list, int count = ListSize) {
    std::vector<uint8_t> out;
    int16_t stored = static_cast<int16_t>(count == ListSize ? static_cast<int>(list.size()) : count);
    Append(out, &stored, sizeof stored);
    for (const PointSpec& p : list) {
        float xyz[4] = {p.x * 10.0f, p.y * 10.0f, p.z * 10.0f, p.angle};
        int8_t bytes[4] = {static_cast<int8_t>(p.type), static_cast<int8_t>(p.param1),
                           static_cast<int8_t>(p.param2), static_cast<int8_t>(p.id)};
        Append(out, xyz, sizeof xyz);
        Append(out, bytes, sizeof bytes);
    }
    return out;
}

}  // namespace worldtest
