// Vector operations shared by the world, the humans and the AI.
// Angles are radians; heading 0 looks along +z and grows toward +x, positive
// pitch lifts +z toward +y, roll turns +y toward +x.
#pragma once

struct Vector3 {
    float x, y, z;  // world units unless the caller says otherwise
};

// Divides by the length; a zero-length vector is left unchanged.
void Normalize(Vector3* v);
// acos(a . b) for unit vectors, radians; 0 when a . b lies outside -1..1.
float AngleBetween(Vector3 a, Vector3 b);
// Rotates the pair by t radians: a' = a cos t + b sin t, b' = b cos t - a sin t.
// A pair that is exactly (0, 0) is left alone.
void RotatePair(float* a, float* b, float t);
// RotatePair (x, y, t1), then (y, z, t2), then (x, z, t3): body axes to world axes.
void RotateRollPitchYaw(Vector3* v, float t1, float t2, float t3);
// RotatePair (x, z, t1), then (y, z, t2), then (x, y, t3).
void RotateYawPitchRoll(Vector3* v, float t1, float t2, float t3);
// atan2(a, b): sine goes with a, cosine with b; 0 when both are exactly 0.
float Atan2Safe(float a, float b);
// Brings the angle into -pi..pi on a grid of hundredths of a degree.
void WrapAngle(float* angle);
// Rotates v by angle radians about axis (any length).
void RotateAroundAxis(Vector3* v, Vector3 axis, float angle);
