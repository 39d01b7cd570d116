// Player control: keys and mouse to the player's controls.
#pragma once

void UpdatePlayerControl();
