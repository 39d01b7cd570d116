#include "actors/humans.h"

int playerIndex = -1;

// Humans are not built yet.
void UpdateHumans() {}
int PlayerWeaponHasNoSight() { return 1; }
int PlayerIsReloading() { return 0; }
void ApplyBareHandsArmPose() {}
