#include "actors/camera.h"

float cameraX, cameraY, cameraZ;
float cameraYaw, cameraPitch, cameraRoll;

// The playing camera is not built yet.
void UpdateCamera() {}
