/*
 * Checks that a vertex buffer can be created, locked and released.
 */
#include <gtest/gtest.h>
#include "render/graphics.h"
TEST(Smoke, VertexBufferRoundTrip) {
    int h = CreateVertexBuffer(144);
    ASSERT_GE(h, 0);
    EXPECT_NE(LockVertexBuffer(h), nullptr);
    ReleaseVertexBuffer(h);
}
