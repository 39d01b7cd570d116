// Pictures of the weapons and the map objects.
#pragma once

#include "output.h"

namespace gen {

void WriteWeaponPictures(OutputFolder& out);
void WriteObjectPictures(OutputFolder& out);

}  // namespace gen
