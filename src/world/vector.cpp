#include "world/vector.h"

#include <cmath>

void Normalize(Vector3* v) {
    float length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    if (length == 0.0f) return;
    v->x /= length;
    v->y /= length;
    v->z /= length;
}

float AngleBetween(Vector3 a, Vector3 b) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z;
    if (dot > 1.0f || dot < -1.0f) return 0.0f;
    return std::acos(dot);
}

// Through radius and angle rather than a rotation matrix, so that results
// round the same way as the motion rules were tuned with.
void RotatePair(float* a, float* b, float t) {
    if (*a == 0.0f && *b == 0.0f) return;
    float radius = std::sqrt(*a * *a + *b * *b);
    float phi = std::atan2(*a, *b);
    *a = radius * std::sin(phi + t);
    *b = radius * std::cos(phi + t);
}

void RotateRollPitchYaw(Vector3* v, float t1, float t2, float t3) {
    RotatePair(&v->x, &v->y, t1);
    RotatePair(&v->y, &v->z, t2);
    RotatePair(&v->x, &v->z, t3);
}

void RotateYawPitchRoll(Vector3* v, float t1, float t2, float t3) {
    RotatePair(&v->x, &v->z, t1);
    RotatePair(&v->y, &v->z, t2);
    RotatePair(&v->x, &v->y, t3);
}

float Atan2Safe(float a, float b) {
    if (a == 0.0f && b == 0.0f) return 0.0f;
    return std::atan2(a, b);
}

// Works in whole hundredths of a degree, so every call also quantises.
// Truncation and remainder are done in double so that a huge accumulated yaw
// cannot overflow an integer; a non-finite angle becomes 0.
void WrapAngle(float* angle) {
    float hundredths = *angle * 5729.579f;
    if (!std::isfinite(hundredths)) {
        *angle = 0.0f;
        return;
    }
    int h = static_cast<int>(std::fmod(std::trunc(static_cast<double>(hundredths)), 36000.0));
    if (h > 18000) h -= 36000;
    if (h < -18000) h += 36000;
    *angle = static_cast<float>(h) * 0.00017453288f;
}

void RotateAroundAxis(Vector3* v, Vector3 axis, float angle) {
    float yaw = Atan2Safe(axis.x, axis.z);
    float tilt = Atan2Safe(std::sqrt(axis.x * axis.x + axis.z * axis.z), axis.y);
    RotatePair(&v->x, &v->z, -yaw);
    RotatePair(&v->z, &v->y, -tilt);
    RotatePair(&v->x, &v->z, angle);
    RotatePair(&v->z, &v->y, tilt);
    RotatePair(&v->x, &v->z, yaw);
}
