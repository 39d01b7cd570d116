// 4 x 4 matrices built by the D3DX formulas: left-handed, row vectors
// (a point p becomes p x M), stored row by row as m[row][column].
#pragma once

struct Matrix {
    float m[4][4];
};

void MatrixIdentity(Matrix* out);
void MatrixPerspectiveFovLH(Matrix* out, float fovY, float aspect, float zNear, float zFar);
void MatrixLookAtLH(Matrix* out, const float eye[3], const float at[3], const float up[3]);
void MatrixTranslation(Matrix* out, float x, float y, float z);
void MatrixScaling(Matrix* out, float x, float y, float z);
void MatrixRotationX(Matrix* out, float angle);
void MatrixRotationY(Matrix* out, float angle);
void MatrixRotationZ(Matrix* out, float angle);
void MatrixRotationYawPitchRoll(Matrix* out, float yaw, float pitch, float roll);
// out = a x b (apply a first); out may be a or b.
void MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b);
// The row vector (x, y, z, 1) x M.
void TransformPoint(const Matrix* mat, const float in[3], float out[4]);
