#include "world/vector.h"

void Normalize(Vector3*) {}
float AngleBetween(Vector3, Vector3) { return 0.0f; }
void RotatePair(float*, float*, float) {}
void RotateRollPitchYaw(Vector3*, float, float, float) {}
void RotateYawPitchRoll(Vector3*, float, float, float) {}
float Atan2Safe(float, float) { return 0.0f; }
void WrapAngle(float*) {}
void RotateAroundAxis(Vector3*, Vector3, float) {}
