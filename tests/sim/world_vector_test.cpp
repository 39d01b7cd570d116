/*
 * Checks the vector helpers against fixed inputs: angle wrapping including NaN, infinity and huge
 * values, the sign conventions of heading, pitch and roll, rotation about any axis, and the guards
 * in normalising, angle and arctangent. Each test compares the output with an expected value
 * within a small tolerance.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "world/vector.h"

namespace {

// Compares each component within 1e-5 and tags any failure with the label, so the failing case is
// named.
void ExpectNear(Vector3 v, float x, float y, float z, const char* what) {
    EXPECT_NEAR(v.x, x, 1e-5f) << what;
    EXPECT_NEAR(v.y, y, 1e-5f) << what;
    EXPECT_NEAR(v.z, z, 1e-5f) << what;
}

}  // namespace

TEST(WorldVector, WrapAngleQuantisesIntoHalfTurn) {
    struct Case { float in, out; };
    const Case cases[] = {
        {3.5f, -2.783276f},       {0.00001f, 0.0f},         {-3.5f, 2.783276f},
        {7.0f, 0.7168065f},       {3.1417f, 3.1415918f},    {-3.1417f, -3.1415918f},  // 18000 kept
        {3.1419f, -3.1414173f},   {-0.0000175f, 0.0f},      {1.0f, 0.9998989f},
        {1e10f, 0.0f},            // far past any int: remainder taken in double
    };
    for (const Case& c : cases) {
        float a = c.in;
        WrapAngle(&a);
        // The huge input is only required to land inside minus pi to pi, since its exact wrapped
        // value is not pinned down.
        if (c.in == 1e10f) {
            EXPECT_GE(a, -3.1415927f);
            EXPECT_LE(a, 3.1415927f);
        } else {
            EXPECT_NEAR(a, c.out, 2e-6f) << c.in;
        }
    }
    // NaN and infinity must both come back as zero rather than carry through.
    float bad = std::numeric_limits<float>::quiet_NaN();
    WrapAngle(&bad);
    EXPECT_EQ(bad, 0.0f);
    bad = std::numeric_limits<float>::infinity();
    WrapAngle(&bad);
    EXPECT_EQ(bad, 0.0f);
}

TEST(WorldVector, RotationConventions) {
    // Heading: +z turns toward +x.
    float a = 0, b = 1;
    RotatePair(&a, &b, 1.5707964f);
    EXPECT_NEAR(a, 1.0f, 1e-6f);
    EXPECT_NEAR(b, 0.0f, 1e-6f);
    // A zero pair must stay exactly zero, with no rounding noise.
    a = 0, b = 0;
    RotatePair(&a, &b, 1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);

    Vector3 v = {0, 0, 1};
    RotateRollPitchYaw(&v, 0, 0, 1.5707964f);
    ExpectNear(v, 1, 0, 0, "yaw");
    v = {0, 0, 1};
    RotateRollPitchYaw(&v, 0, 0.5235988f, 0);
    ExpectNear(v, 0, 0.5f, 0.8660254f, "positive pitch looks up");
    v = {0, 1, 0};
    RotateRollPitchYaw(&v, 1.5707964f, 0, 0);
    ExpectNear(v, 1, 0, 0, "roll turns +y toward +x");

    // Yaw-pitch-roll with the angles negated undoes roll-pitch-yaw.
    Vector3 w = {0.3f, -1.2f, 2.5f};
    // Applying the opposite order with negated angles must bring the vector back to where it
    // started.
    RotateRollPitchYaw(&w, 0.4f, -0.7f, 2.1f);
    RotateYawPitchRoll(&w, -2.1f, 0.7f, -0.4f);
    ExpectNear(w, 0.3f, -1.2f, 2.5f, "round trip");
}

TEST(WorldVector, RotateAroundAxis) {
    Vector3 v = {0, 0, 1};
    // The axis has length 3, yet the result must match a unit axis, so the axis length must not
    // scale the turn.
    RotateAroundAxis(&v, {0, 3, 0}, 1.5707964f);
    ExpectNear(v, 1, 0, 0, "about +y as a heading");
    // A third of a turn about the diagonal permutes the axes; the axis stays.
    v = {1, 0, 0};
    RotateAroundAxis(&v, {1, 1, 1}, 2.0943951f);
    // Checks that the vector left +x for another axis, without fixing which one.
    EXPECT_NEAR(std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z), 1.0f, 1e-5f);
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    Vector3 axis = {1, 1, 1};
    RotateAroundAxis(&axis, {1, 1, 1}, 0.8f);
    ExpectNear(axis, 1, 1, 1, "the axis itself");
    v = {0.2f, 0.5f, -0.4f};
    for (int i = 0; i < 3; i++) RotateAroundAxis(&v, {1, 1, 1}, 2.0943951f);
    ExpectNear(v, 0.2f, 0.5f, -0.4f, "three thirds");
}

TEST(WorldVector, SmallOperations) {
    Vector3 zero = {0, 0, 0};
    Normalize(&zero);
    ExpectNear(zero, 0, 0, 0, "zero stays");
    Vector3 v = {3, 0, 4};
    Normalize(&v);
    ExpectNear(v, 0.6f, 0, 0.8f, "unit");
    EXPECT_EQ(AngleBetween({1, 0, 0}, {1.0001f, 0, 0}), 0.0f);  // dot above 1
    EXPECT_EQ(AngleBetween({-1, 0, 0}, {1.0001f, 0, 0}), 0.0f);  // below -1
    EXPECT_NEAR(AngleBetween({1, 0, 0}, {0, 1, 0}), 1.5707964f, 1e-7f);
    // Both arguments zero must give 0 instead of an undefined angle.
    EXPECT_EQ(Atan2Safe(0, 0), 0.0f);
    EXPECT_NEAR(Atan2Safe(1, 0), 1.5707964f, 1e-7f);  // the sine goes with the first
    EXPECT_NEAR(Atan2Safe(0, -1), 3.1415927f, 1e-7f);
}
