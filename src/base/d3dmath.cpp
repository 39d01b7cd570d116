/*
 * Builds and combines 4 x 4 matrices with the D3DX formulas in row-vector form, so a point is
 * multiplied on the left. The builders overwrite their output, mostly starting from
 * MatrixIdentity. MatrixMultiply composes them, with the left operand applied first.
 * TransformPoint applies the result to a point with an implicit w of 1.
 */
#include "base/d3dmath.h"

#include <cmath>
#include <cstring>

void MatrixIdentity(Matrix* out) {
    std::memset(out, 0, sizeof *out);
    for (int i = 0; i < 4; i++) out->m[i][i] = 1.0f;
}

void MatrixPerspectiveFovLH(Matrix* out, float fovY, float aspect, float zNear, float zFar) {
    // yScale is the cotangent of half the vertical field of view; x is also divided by aspect.
    float yScale = 1.0f / std::tan(fovY / 2.0f);
    std::memset(out, 0, sizeof *out);
    out->m[0][0] = yScale / aspect;
    out->m[1][1] = yScale;
    // After the divide by w (w = z through m[2][3]), depth maps near to 0 and far to 1. Example,
    // near 1 and far 101: m22 = 1.01 and m32 = -1.01, so z = 1 gives 0 and z = 101 gives 101/101 =
    // 1.
    out->m[2][2] = zFar / (zFar - zNear);
    out->m[2][3] = 1.0f;
    out->m[3][2] = -zNear * zFar / (zFar - zNear);
}

namespace {

void Subtract(const float a[3], const float b[3], float out[3]) {
    for (int i = 0; i < 3; i++) out[i] = a[i] - b[i];
}

void Cross(const float a[3], const float b[3], float out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

float Dot(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A zero vector stays zero, as D3DXVec3Normalize leaves it.
void NormalizeVector(float v[3]) {
    float length = std::sqrt(Dot(v, v));
    // A zero length returns early, so no division by zero happens.
    if (length == 0.0f) return;
    for (int i = 0; i < 3; i++) v[i] /= length;
}

}  // namespace

void MatrixLookAtLH(Matrix* out, const float eye[3], const float at[3], const float up[3]) {
    float zAxis[3], xAxis[3], yAxis[3];
    Subtract(at, eye, zAxis);
    NormalizeVector(zAxis);
    // x = up x forward; if up is parallel to the view direction it comes out zero and stays zero.
    Cross(up, zAxis, xAxis);
    NormalizeVector(xAxis);
    // Already unit length, since z and x are unit and perpendicular.
    Cross(zAxis, xAxis, yAxis);
    MatrixIdentity(out);
    for (int i = 0; i < 3; i++) {
        // The axes go in as columns, making the rotation the inverse of the camera's basis.
        out->m[i][0] = xAxis[i];
        out->m[i][1] = yAxis[i];
        out->m[i][2] = zAxis[i];
    }
    // Moves the eye to the origin: each translation entry is minus the eye's coordinate along that
    // axis.
    out->m[3][0] = -Dot(xAxis, eye);
    out->m[3][1] = -Dot(yAxis, eye);
    out->m[3][2] = -Dot(zAxis, eye);
}

void MatrixTranslation(Matrix* out, float x, float y, float z) {
    MatrixIdentity(out);
    out->m[3][0] = x;
    out->m[3][1] = y;
    out->m[3][2] = z;
}

void MatrixScaling(Matrix* out, float x, float y, float z) {
    MatrixIdentity(out);
    out->m[0][0] = x;
    out->m[1][1] = y;
    out->m[2][2] = z;
}

void MatrixRotationX(Matrix* out, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    MatrixIdentity(out);
    out->m[1][1] = c;
    out->m[1][2] = s;
    out->m[2][1] = -s;
    out->m[2][2] = c;
}

void MatrixRotationY(Matrix* out, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    MatrixIdentity(out);
    out->m[0][0] = c;
    // Row-vector signs: (1, 0, 0) turned by 90 degrees becomes (0, 0, -1).
    out->m[0][2] = -s;
    out->m[2][0] = s;
    out->m[2][2] = c;
}

void MatrixRotationZ(Matrix* out, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    MatrixIdentity(out);
    out->m[0][0] = c;
    out->m[0][1] = s;
    out->m[1][0] = -s;
    out->m[1][1] = c;
}

// Roll about z first, then pitch about x, then yaw about y.
void MatrixRotationYawPitchRoll(Matrix* out, float yaw, float pitch, float roll) {
    Matrix z, x, y, zx;
    MatrixRotationZ(&z, roll);
    MatrixRotationX(&x, pitch);
    MatrixRotationY(&y, yaw);
    MatrixMultiply(&zx, &z, &x);
    MatrixMultiply(out, &zx, &y);
}

void MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b) {
    // Building into a temporary lets out be the same matrix as a or b.
    Matrix result;
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            float sum = 0.0f;
            for (int k = 0; k < 4; k++) sum += a->m[r][k] * b->m[k][c];
            result.m[r][c] = sum;
        }
    }
    *out = result;
}

void TransformPoint(const Matrix* mat, const float in[3], float out[4]) {
    for (int c = 0; c < 4; c++) {
        // w is returned without dividing by it.
        out[c] = in[0] * mat->m[0][c] + in[1] * mat->m[1][c] + in[2] * mat->m[2][c] + mat->m[3][c];
    }
}
