// Mission set-up: clears the tables and builds a mission from its files.
#pragma once

#include <cstdint>

constexpr int SkyTextureSlot = 35;
constexpr int FirstSkinSlot = 20;  // skins of the mission in texture slots 20..29
constexpr int SkinSlotCount = 10;

// Per skin number: the texture slot holding it this mission, -1 when not loaded.
extern int8_t skinTextureSlot[30];
// 1 when the last StartMission's block or point file could not be read (its
// message was shown and running cleared): start-up must end the program even
// though the main loop sets running again when it begins.
extern int missionLoadFailed;

// -1: set up row selectedMission of the standard table as a demo;
// 0: set up selectedMission of the list shown as a mission to play.
void StartMission(int mode);
// Loads the skins of the humans created, first come first served, ten at most.
void LoadMissionSkins();
