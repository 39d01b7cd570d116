// Weapons lying on the ground and breakable map objects.
#pragma once

void UpdateWeaponItems();
void UpdateMapObjects();
