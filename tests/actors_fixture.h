// Small worlds for the human, item, set-up and catalogue tests: boxes put
// straight into the block table, and files written to a fresh temp folder.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/humans.h"
#include "world/blocks.h"
#include "world/items.h"

namespace actorstest {

// An axis-aligned box, world units. Corners 0..3 the top ring, 4..7 the bottom.
inline Block Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    Block b{};
    const float xs[8] = {x0, x1, x1, x0, x0, x1, x1, x0};
    const float zs[8] = {z0, z0, z1, z1, z0, z0, z1, z1};
    for (int c = 0; c < 8; c++) {
        b.cornerX[c] = xs[c] * 10.0f;
        b.cornerY[c] = (c < 4 ? y1 : y0) * 10.0f;
        b.cornerZ[c] = zs[c] * 10.0f;
    }
    return b;
}

// A slab whose top rises along +x: from height h0 at x0 to h1 at x1.
inline Block Ramp(float x0, float x1, float z0, float z1, float h0, float h1, float bottom) {
    Block b = Box(x0, bottom, z0, x1, h1, z1);
    b.cornerY[0] = h0 * 10.0f;  // x0 side of the top ring
    b.cornerY[3] = h0 * 10.0f;
    return b;
}

inline void UseBlocks(const std::vector<Block>& list) {
    blockCount = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); i++) blocks[i] = list[i];
    DeriveBlockGeometry();
}

// A floor 1 unit thick whose top is at y = 0, 40 units square around the origin.
inline Block Floor() { return Box(-20, -1, -20, 20, 0, 20); }

inline void ClearWorld() {
    ClearHumans();
    ClearWeaponItems();
    ClearMapObjects();
    for (int32_t& t : stepTimers) t = 0;
    playerIndex = -1;
    UseBlocks({});
}

inline std::string TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const auto folder = std::filesystem::temp_directory_path() /
                        ("torvane_actors_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

inline void Append(std::vector<uint8_t>& out, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + size);
}

inline std::vector<uint8_t> BlockFile(const std::vector<Block>& list) {
    std::vector<uint8_t> out(BlockTextureCount * BlockTextureNameSize, 0);
    const int16_t count = static_cast<int16_t>(list.size());
    Append(out, &count, sizeof count);
    for (const Block& b : list) Append(out, &b, sizeof b);
    return out;
}

// A point as stored: position in world units here, tenths in the file.
struct PointSpec {
    float x, y, z, angle;
    int type, param1, param2, id;
};

inline std::vector<uint8_t> PointFile(const std::vector<PointSpec>& list) {
    std::vector<uint8_t> out;
    const int16_t count = static_cast<int16_t>(list.size());
    Append(out, &count, sizeof count);
    for (const PointSpec& p : list) {
        const float xyz[4] = {p.x * 10.0f, p.y * 10.0f, p.z * 10.0f, p.angle};
        const int8_t bytes[4] = {static_cast<int8_t>(p.type), static_cast<int8_t>(p.param1),
                                 static_cast<int8_t>(p.param2), static_cast<int8_t>(p.id)};
        Append(out, xyz, sizeof xyz);
        Append(out, bytes, sizeof bytes);
    }
    return out;
}

// Runs the current directory from folder for the life of the object.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

}  // namespace actorstest
