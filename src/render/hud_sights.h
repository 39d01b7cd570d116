// What the playing layer draws around the view's centre, and the wall blackout.
#pragma once

#include "actors/humans.h"

// Four probes just around the camera: each one inside a block blacks out its
// side of the picture, so a view pressed against a wall never shows its inside.
void DrawWallBlackout();
// Sight lines while aiming in first-person view, then the crosshair.
void DrawSightsAndCrosshair(const Human& player);
// The weapon in hand turning in the lower right corner, the spare one beside it
// (3D drawing with its own view; the depth buffer is cleared for it).
void DrawWeaponDisplay(const Human& player);
