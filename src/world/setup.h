// Mission set-up: clears the tables and builds a mission from its files.
#pragma once

// -1: set up row selectedMission of the standard table as a demo;
// 0: set up selectedMission of the list shown as a mission to play.
void StartMission(int mode);
