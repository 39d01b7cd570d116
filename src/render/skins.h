// The human skins of the mission in texture slots 20..29.
#pragma once

#include <cstdint>

// Per skin number: the texture slot holding it this mission, -1 when not loaded.
extern int8_t skinTextureSlot[30];

// Loads the skins of the humans created, first come first served, ten at most.
void LoadMissionSkins();
