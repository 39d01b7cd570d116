#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "base/random.h"
#include "world/collision.h"
#include "world_fixture.h"

using worldtest::MakeBox;

TEST(WorldCollision, PointInsideOnlyStrictlyBehindAllFaces) {
    worldtest::UseBlocks({MakeBox(0, 0, 0, 2, 2, 2)});
    struct Case { float x, y, z; int inside; const char* what; };
    const Case cases[] = {
        {1, 1, 1, 1, "middle"},          {0.001f, 1, 1, 1, "just inside"},
        {1, 2, 1, 0, "top face centre"}, {1, 2, 0.3f, 0, "on the top plane"},
        {0, 1, 1, 0, "on the -x plane"}, {0, 0, 0, 0, "corner"},
        {3, 1, 1, 0, "outside"},         {1, -0.001f, 1, 0, "just below"},
    };
    for (const Case& c : cases) EXPECT_EQ(PointInBlocks(c.x, c.y, c.z), c.inside) << c.what;
}

TEST(WorldCollision, SegmentReportsEntryFacesOnly) {
    worldtest::UseBlocks({MakeBox(5, 0, 0, 6, 2, 2), MakeBox(0, 0, 0, 2, 2, 2)});
    Vector3 hit = {-7, -7, -7};
    // Through both blocks: the nearer entry, in block 1, face 5 (-x).
    EXPECT_EQ(SegmentFirstHit({-1, 1, 1}, {10, 1, 1}, &hit), 1 * 6 + 5);
    EXPECT_NEAR(hit.x, 0.0f, 1e-5f);
    EXPECT_NEAR(hit.y, 1.0f, 1e-5f);
    EXPECT_EQ(SegmentBlocked({-1, 1, 1}, {10, 1, 1}), 1);
    // Leaving block 1 through +x and then entering block 0.
    EXPECT_EQ(SegmentFirstHit({1, 1, 1}, {10, 1, 1}, &hit), 0 * 6 + 5);
    EXPECT_NEAR(hit.x, 5.0f, 1e-5f);
    // Leaving only: nothing.
    EXPECT_EQ(SegmentFirstHit({1, 1, 1}, {3, 1, 1}, &hit), -1);
    EXPECT_EQ(SegmentBlocked({1, 1, 1}, {3, 1, 1}), 0);
    // From above onto the top face; stopping short of it.
    EXPECT_EQ(SegmentFirstHit({1, 5, 1}, {1, 1, 1}, nullptr), 6 + 0);
    EXPECT_EQ(SegmentFirstHit({1, 5, 1}, {1, 2.5f, 1}, nullptr), -1);
    // A zero-length segment never hits and leaves the hit point alone.
    hit = {-7, -7, -7};
    EXPECT_EQ(SegmentFirstHit({1, 1, 1}, {1, 1, 1}, &hit), -1);
    EXPECT_EQ(hit.x, -7.0f);
    EXPECT_EQ(SegmentBlocked({-1, 1, 1}, {-1, 1, 1}), 0);
}

TEST(WorldCollision, EqualDistancesKeepLowerBlock) {
    worldtest::UseBlocks({MakeBox(0, 0, 0, 2, 2, 2), MakeBox(0, 0, 0, 2, 2, 2)});
    EXPECT_EQ(SegmentFirstHit({-1, 1, 1}, {3, 1, 1}, nullptr), 5);
    // Two faces of one block met at the same point (an edge): the lower face.
    EXPECT_EQ(SegmentFirstHit({-1, 3, 1}, {1, 1, 1}, nullptr), 0);
}

// The zone masks only skip work: on a random map every query gives the same
// answer as with every block in every zone.
TEST(WorldCollision, ZoneCullingNeverChangesResults) {
    SeedRandom(7);
    std::vector<Block> list;
    for (int i = 0; i < 60; i++) {
        float x = static_cast<float>(RandomNumber() % 80) - 40.0f;
        float z = static_cast<float>(RandomNumber() % 80) - 40.0f;
        float w = 1.0f + static_cast<float>(RandomNumber() % 8);
        float h = 1.0f + static_cast<float>(RandomNumber() % 4);
        list.push_back(MakeBox(x, 0, z, x + w, h, z + w));
    }
    worldtest::UseBlocks(list);
    std::vector<float> probes;
    for (int i = 0; i < 600 * 6; i++) probes.push_back(static_cast<float>(RandomNumber() % 1000) * 0.1f - 50.0f);
    auto run = [&](std::vector<int>* out) {
        for (size_t i = 0; i + 6 <= probes.size(); i += 6) {
            const float* p = &probes[i];
            Vector3 a = {p[0], p[1] * 0.05f, p[2]}, b = {p[3], p[4] * 0.05f, p[5]};
            Vector3 near = {a.x + p[3] * 0.02f, a.y, a.z + p[5] * 0.02f};  // often in one zone cell
            out->push_back(PointInBlocks(a.x, a.y, a.z));
            out->push_back(SegmentFirstHit(a, b, nullptr));
            out->push_back(SegmentFirstHit(a, near, nullptr));
            out->push_back(SegmentBlocked(a, near));
        }
    };
    std::vector<int> culled, full;
    run(&culled);
    std::memset(blockZoneMaskX, 0x0F, sizeof blockZoneMaskX);
    std::memset(blockZoneMaskZ, 0x0F, sizeof blockZoneMaskZ);
    run(&full);
    EXPECT_EQ(culled, full);
    int hits = 0;
    for (size_t i = 1; i < culled.size(); i += 4) hits += culled[i] != -1;
    EXPECT_GT(hits, 50);  // the map is not empty space
}

TEST(WorldCollision, FindBlockAtReportsHighestBlockAndItsEntryFace) {
    worldtest::UseBlocks({MakeBox(0, 0, 0, 2, 2, 2), MakeBox(1, 0, 0, 3, 2, 2)});
    const int slot = 123;
    uint8_t face = 9;
    // Outside, left of both blocks: the -x faces reject and are remembered.
    EXPECT_EQ(FindBlockAt(-0.5f, 1, 1, slot, &face), -1);
    EXPECT_EQ(face, 9);
    EXPECT_EQ(FindBlockAt(0.5f, 1, 1, slot, &face), 0);
    EXPECT_EQ(face, 5);
    EXPECT_EQ(FindBlockAt(1.5f, 1, 1, slot, &face), 1);
    EXPECT_EQ(face, 5);
    // A slot that never saw the point outside reports the cache's start value.
    EXPECT_EQ(FindBlockAt(1.5f, 1, 1, slot + 1, &face), 1);
    EXPECT_EQ(face, entryFaceCache[1][slot + 1]);
}

TEST(WorldCollision, SlotOutsideCacheIsNeverUsed) {
    worldtest::UseBlocks({MakeBox(0, 0, 0, 2, 2, 2)});
    static uint8_t before[MaxBlocks][EntryFaceSlots];
    std::memcpy(before, entryFaceCache, sizeof before);
    const int slots[] = {-1, EntryFaceSlots, 100000, -100000};
    for (int slot : slots) {
        uint8_t face = 9;
        EXPECT_EQ(FindBlockAt(5, 1, 1, slot, &face), -1);
        EXPECT_EQ(FindBlockAt(1, 1, 1, slot, &face), 0) << slot;
        EXPECT_EQ(face, 0) << slot;
        float x = 1, y = 1, z = 1;
        EXPECT_EQ(SlideOutOfBlocks(1, 1, 1, &x, &y, &z, -1, 1, 1, slot, 0), 1);
    }
    EXPECT_EQ(std::memcmp(before, entryFaceCache, sizeof before), 0);
}

namespace {

struct Slide {
    int result;
    float x, y, z;
};

// Moves from prev to pos with the probe at pos, after one frame outside so the
// slot remembers the face the probe came through.
Slide SlideFrom(Vector3 prev, Vector3 pos, int slot, uint8_t mode) {
    float px = prev.x, py = prev.y, pz = prev.z;
    EXPECT_EQ(SlideOutOfBlocks(px, py, pz, &px, &py, &pz, px, py, pz, slot, mode), 0);
    Slide s = {0, pos.x, pos.y, pos.z};
    s.result = SlideOutOfBlocks(pos.x, pos.y, pos.z, &s.x, &s.y, &s.z, prev.x, prev.y, prev.z, slot, mode);
    return s;
}

}  // namespace

TEST(WorldCollision, SlideAlongWalls) {
    worldtest::UseBlocks({MakeBox(0, -1, -5, 2, 3, 5)});
    // Straight into the wall: stays where it was.
    Slide s = SlideFrom({-0.5f, 0, 0}, {0.5f, 0, 0}, 10, 0);
    EXPECT_EQ(s.result, 1);
    EXPECT_NEAR(s.x, -0.5f, 1e-5f);
    EXPECT_NEAR(s.z, 0.0f, 1e-5f);
    // 45 degrees into the wall: a third of the move, along the wall.
    s = SlideFrom({-0.5f, 0, 0}, {0.1f, 0, 0.6f}, 11, 0);
    EXPECT_EQ(s.result, 1);
    float moved = std::hypot(s.x + 0.5f, s.z);
    EXPECT_NEAR(moved, std::hypot(0.6f, 0.6f) / 3.0f, 1e-4f);
    EXPECT_LT(s.x, 0.0f);
    EXPECT_GT(s.z, 0.25f);
    // Not inside: nothing changes.
    s = SlideFrom({-1.5f, 0, 0}, {-0.5f, 0, 0}, 12, 0);
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.x, -0.5f);
}

TEST(WorldCollision, SlideHeightModes) {
    // A floor: moving down and forward into it at 45 degrees lifts y a little.
    worldtest::UseBlocks({MakeBox(-5, -1, -5, 5, 0, 5)});
    Slide free = SlideFrom({0, 0.3f, 0}, {0.5f, -0.2f, 0}, 20, 0);
    EXPECT_GT(free.y, -0.2f);
    Slide capped = SlideFrom({0, 0.3f, 0}, {0.5f, -0.2f, 0}, 21, 1);
    EXPECT_EQ(capped.y, -0.2f);
    EXPECT_EQ(capped.x, free.x);

    // A wall and a post beside it: the slide would end in the post, so it is
    // undone; mode 2 still sets the requested height.
    worldtest::UseBlocks({MakeBox(0, -1, -5, 2, 3, 5), MakeBox(-0.3f, -1, 0.2f, -0.1f, 3, 1)});
    Slide reverted = SlideFrom({-0.2f, 0, 0}, {0.4f, 0.1f, 0.6f}, 22, 2);
    EXPECT_EQ(reverted.result, 1);
    EXPECT_EQ(reverted.x, -0.2f);
    EXPECT_EQ(reverted.z, 0.0f);
    EXPECT_EQ(reverted.y, 0.1f);
}

// The face test decides by the sign of a dot product away from the face
// planes; right at them it must still agree with the angle rule itself.
TEST(WorldCollision, FaceTestAgreesWithAngleRuleNearPlanes) {
    Block tilted = MakeBox(0, 0, 0, 2, 2, 2);
    for (int c = 0; c < 8; c++) {
        tilted.cornerX[c] += tilted.cornerY[c] * 0.37f + tilted.cornerZ[c] * 0.11f;
        tilted.cornerY[c] += tilted.cornerX[c] * 0.23f;
    }
    worldtest::UseBlocks({tilted});
    auto angleRule = [](Vector3 p) {
        for (int f = 0; f < 6; f++) {
            Vector3 u = {faceCentres[f][0] - p.x, faceCentres[f][1] - p.y, faceCentres[f][2] - p.z};
            Normalize(&u);
            if (AngleBetween(u, {faceNormals[f][0], faceNormals[f][1], faceNormals[f][2]}) > 1.570796f) return 0;
        }
        return 1;
    };
    SeedRandom(3);
    const float offsets[] = {0.0f, 1e-8f, 1e-7f, 3e-7f, 6e-7f, 1e-6f, 3e-6f, 1e-4f};
    int inside = 0, mismatches = 0;
    for (int i = 0; i < 20000; i++) {
        int f = RandomNumber() % 6;
        const int* d = faceCorners[f];
        float s = static_cast<float>(RandomNumber()) / 32767.0f, t = static_cast<float>(RandomNumber()) / 32767.0f;
        Vector3 p = {0, 0, 0};
        float w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
        for (int k = 0; k < 4; k++) {
            p.x += w[k] * blocks[0].cornerX[d[k]] * 0.1f;
            p.y += w[k] * blocks[0].cornerY[d[k]] * 0.1f;
            p.z += w[k] * blocks[0].cornerZ[d[k]] * 0.1f;
        }
        float offset = offsets[RandomNumber() % 8] * (RandomNumber() % 2 ? 1.0f : -1.0f);
        p = {p.x + offset * faceNormals[f][0], p.y + offset * faceNormals[f][1], p.z + offset * faceNormals[f][2]};
        int fast = PointInBlocks(p.x, p.y, p.z);
        inside += fast;
        mismatches += fast != angleRule(p);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(inside, 1000);
}
