// The camera: position and angles of the view, world units and radians.
#pragma once

#include "base/d3dmath.h"

extern float cameraX, cameraY, cameraZ;
extern float cameraYaw, cameraPitch, cameraRoll;
// Built by SetViewTransform from the globals above; the renderer sets it on the device.
extern Matrix viewMatrix;

// Places the camera at or behind the player's eyes; circles above a dead player.
void UpdateCamera();
// Builds viewMatrix (left-handed look-at) from the camera globals.
void SetViewTransform();
