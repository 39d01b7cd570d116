// The whole free data set: every fixed model, picture and sound of the game
// folder, written under one output folder.
#pragma once

#include <string>

namespace gen {

// Writes data/, mods/ and addon/ under `outputFolder`; returns the number of
// files that could not be written.
int GenerateAll(const std::string& outputFolder);

}  // namespace gen
