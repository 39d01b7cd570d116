// Weapon, grenade, case and bullet-tracer models, and their texture layout.
#pragma once

#include "mesh.h"
#include "output.h"

namespace gen {

// Weapon pictures are 64 by 64 with four vertical bands of material.
enum WeaponBand { BandBody, BandFurniture, BandMetal, BandAccent };
UvRect WeaponBandUv(WeaponBand band);

void WriteWeaponModels(OutputFolder& out);

}  // namespace gen
