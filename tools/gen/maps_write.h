// Maps and missions from their readable sources in content/.
#pragma once

#include <string>

#include "output.h"

namespace gen {

// Where the sources are: the project's content/ folder, fixed at build time.
std::string DefaultContentFolder();
// Writes data/mapN/ missions, briefing plans and addon/ from `contentFolder`.
// Mistakes in the sources are printed and counted as failures.
void WriteMapsAndMissions(OutputFolder& out, const std::string& contentFolder);

}  // namespace gen
