// The human table and human movement.
#pragma once

extern int playerIndex;  // the human the player controls, -1 for none

void UpdateHumans();
// Player-dependent parts of the common frame step: 1 when the weapon in the
// player's hand has no sight, 1 when the player is reloading.
int PlayerWeaponHasNoSight();
int PlayerIsReloading();
void ApplyBareHandsArmPose();
