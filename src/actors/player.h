// Player control: keys and mouse to the player's controls, the view toggles and
// the development keys.
#pragma once

#include <cstdint>

extern int firstPersonView;  // 1 first-person view, 0 third person
extern int hudMode;          // 0, 1 or 2: the HUD layout
extern int drawOwnBody;      // 1: the player's own body drawn also in first-person view
extern int8_t mouseDeltaX;   // this frame's mouse movement, -127..127; + turns left
extern int8_t mouseDeltaY;   // + raises the pitch

// Rebuilds the player's controls; does nothing to controls when there is no player.
void UpdatePlayerControl();

// Sets the mission up again from its files (the screens provide it).
void RestartMission();
