#include "world/items.h"

// Weapon items and map objects are not built yet.
void UpdateWeaponItems() {}
void UpdateMapObjects() {}
