// The matrix functions against the D3DX formulas (left-handed, row vectors).
#include <gtest/gtest.h>

#include <cmath>

#include "base/d3dmath.h"

namespace {

void ExpectMatrix(const Matrix& m, const float (&want)[4][4], const char* name) {
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) EXPECT_NEAR(m.m[r][c], want[r][c], 1e-5f) << name << " [" << r << "][" << c << "]";
}

}  // namespace

TEST(RenderMath, ProjectionMapsNearAndFarToZeroAndOne) {
    Matrix p;
    // 0.017453289 converts degrees to radians, so this is a 65 degree vertical field of view with
    // a 4:3 aspect, near plane 0.1 and far plane 80.
    MatrixPerspectiveFovLH(&p, 65.0f * 0.017453289f, 1.3333334f, 0.1f, 80.0f);
    float yScale = 1.0f / std::tan(65.0f * 0.017453289f / 2.0f);
    // The expected entries are x scale = yScale / aspect, z scale = far / (far - near) = 80 / 79.9
    // with a 1 that copies view z into w, and a z offset of -near * far / (far - near) in the last
    // row.
    const float want[4][4] = {{yScale / 1.3333334f, 0, 0, 0}, {0, yScale, 0, 0},
                              {0, 0, 80.0f / 79.9f, 1}, {0, 0, -0.1f * 80.0f / 79.9f, 0}};
    ExpectMatrix(p, want, "PerspectiveFovLH");
    const float nearPoint[3] = {0, 0, 0.1f}, farPoint[3] = {0, 0, 80.0f};
    float out[4];
    // TransformPoint writes all four components, so depth is z / w; at z = 0.1 the scale and
    // offset cancel, giving 0 / 0.1, and at z = 80, z' = 80 * (80 - 0.1) / 79.9 = 80 = w, giving
    // 1.
    TransformPoint(&p, nearPoint, out);
    EXPECT_NEAR(out[2] / out[3], 0.0f, 1e-6f);
    TransformPoint(&p, farPoint, out);
    EXPECT_NEAR(out[2] / out[3], 1.0f, 1e-6f);
}

TEST(RenderMath, RotationsFollowTheD3dxSigns) {
    Matrix m;
    // Sine and cosine of the same 0.5 radians feed all three expected matrices; in the row-vector
    // layout X has +s in row 1 column 2, and Y has -s in row 0 column 2.
    float s = std::sin(0.5f), c = std::cos(0.5f);
    MatrixRotationX(&m, 0.5f);
    const float x[4][4] = {{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}};
    ExpectMatrix(m, x, "RotationX");
    MatrixRotationY(&m, 0.5f);
    const float y[4][4] = {{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}};
    ExpectMatrix(m, y, "RotationY");
    MatrixRotationZ(&m, 0.5f);
    const float z[4][4] = {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ExpectMatrix(m, z, "RotationZ");
    // Yaw turns +z toward +x: a point ahead goes to the right.
    const float ahead[3] = {0, 0, 1};
    float out[4];
    // 1.5707964 is pi / 2 as a float, so (0, 0, 1) times the Y matrix gives x = z * sin = 1.
    MatrixRotationY(&m, 1.5707964f);
    TransformPoint(&m, ahead, out);
    EXPECT_NEAR(out[0], 1.0f, 1e-6f);
}

TEST(RenderMath, YawPitchRollIsRollThenPitchThenYaw) {
    Matrix ypr, z, x, y, zx, want;
    // Yaw 0.3 is about Y, pitch -0.7 about X and roll 1.1 about Z; with row vectors the product Z
    // * X * Y applies roll first.
    MatrixRotationYawPitchRoll(&ypr, 0.3f, -0.7f, 1.1f);
    MatrixRotationZ(&z, 1.1f);
    MatrixRotationX(&x, -0.7f);
    MatrixRotationY(&y, 0.3f);
    // MatrixMultiply(out, a, b) gives out = a * b, so a row vector meets a before b.
    MatrixMultiply(&zx, &z, &x);
    MatrixMultiply(&want, &zx, &y);
    ExpectMatrix(ypr, want.m, "YawPitchRoll");
}

TEST(RenderMath, ScalingTranslationAndMultiplyOrder) {
    Matrix s, t, st;
    MatrixScaling(&s, 2, 3, 4);
    MatrixTranslation(&t, 10, 20, 30);
    MatrixMultiply(&st, &s, &t);  // scale first, then move
    const float p[3] = {1, 1, 1};
    float out[4];
    // (1, 1, 1) is scaled to (2, 3, 4) and then moved by (10, 20, 30), giving (12, 23, 34) with w
    // left at 1.
    TransformPoint(&st, p, out);
    EXPECT_FLOAT_EQ(out[0], 12);
    EXPECT_FLOAT_EQ(out[1], 23);
    EXPECT_FLOAT_EQ(out[2], 34);
    EXPECT_FLOAT_EQ(out[3], 1);
}

TEST(RenderMath, LookAtPutsTheTargetOnThePositiveZAxis) {
    Matrix v;
    const float eye[3] = {1, 2, 3}, at[3] = {1, 2, 13}, up[3] = {0, 1, 0};
    // Eye (1, 2, 3) looking along +z with up +y keeps the world axes, so only the last row
    // changes, to the negated eye.
    MatrixLookAtLH(&v, eye, at, up);
    const float want[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-1, -2, -3, 1}};
    ExpectMatrix(v, want, "LookAtLH");
    // Looking along +x: +x ahead becomes view +z, world -z becomes view +x (left-handed).
    const float eye2[3] = {0, 0, 0}, at2[3] = {5, 0, 0};
    MatrixLookAtLH(&v, eye2, at2, up);
    const float ahead[3] = {5, 0, 0}, side[3] = {0, 0, -1};
    float out[4];
    TransformPoint(&v, ahead, out);
    EXPECT_NEAR(out[2], 5.0f, 1e-6f);
    TransformPoint(&v, side, out);
    // The view x axis is up cross forward = (0, 1, 0) x (1, 0, 0) = (0, 0, -1), so the point (0,
    // 0, -1) has view x = 1.
    EXPECT_NEAR(out[0], 1.0f, 1e-6f);
}
