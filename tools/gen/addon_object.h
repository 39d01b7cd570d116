// The object of the sample add-on mission: its model, picture and sound.
#pragma once

#include <string>

#include "output.h"

namespace gen {

// drum.x, drum.bmp, drum.wav and a briefing picture of the drum into
// `folder` ("addon/depot/").
void WriteAddOnObject(OutputFolder& out, const std::string& folder);

}  // namespace gen
