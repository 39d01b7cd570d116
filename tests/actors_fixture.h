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
#include "world_fixture.h"

namespace actorstest {

using worldtest::PointSpec;
using worldtest::UseBlocks;
using worldtest::WriteText;

// An axis-aligned box, world units. Corners 0..3 the top ring, 4..7 the bottom.
inline Block Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    return worldtest::MakeBox(x0, y0, z0, x1, y1, z1);
}

// A slab whose top rises along +x: from height h0 at x0 to h1 at x1.
inline Block Ramp(float x0, float x1, float z0, float z1, float h0, float h1, float bottom) {
    Block b = Box(x0, bottom, z0, x1, h1, z1);
    b.cornerY[0] = h0 * 10.0f;  // x0 side of the top ring
    b.cornerY[3] = h0 * 10.0f;
    return b;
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

inline std::string TempFolder() { return worldtest::TestFolder(); }
inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) { worldtest::WriteFile(path, bytes); }
inline std::vector<uint8_t> BlockFile(const std::vector<Block>& list) { return worldtest::BlockFileBytes(list); }
inline std::vector<uint8_t> PointFile(const std::vector<PointSpec>& list) { return worldtest::PointFileBytes(list); }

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
