// Mission set-up: clears the tables and builds a mission from its files, with
// the textures, skins and sky it needs.
#pragma once

// 1 when the last StartMission's block or point file could not be read (its
// message was shown and running cleared): start-up must end the program even
// though the main loop sets running again when it begins.
extern int missionLoadFailed;

// -1: set up row selectedMission of the standard table as a demo;
// 0: set up selectedMission of the list shown as a mission to play.
void StartMission(int mode);
// The map of folder + fileName with its textures and vertex lists; a file that
// cannot be read shows "block data open failed" and stops the program.
void LoadMissionBlockMap(const char* folder, const char* fileName);
// The points and messages of folder + fileName; a file that cannot be read
// shows "point data open failed" and stops the program.
void LoadMissionPointFile(const char* folder, const char* fileName);
