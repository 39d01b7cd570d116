// The camera: position and angles of the view, world units and radians.
#pragma once

extern float cameraX, cameraY, cameraZ;
extern float cameraYaw, cameraPitch, cameraRoll;

void UpdateCamera();
