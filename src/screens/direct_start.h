// Starting one mission straight from the command line, skipping the opening and the list.
#pragma once

// row 0..64 of the standard table, or addOnFile (a .mif path) when row is -1:
// the briefing is opened and the mission started as a click on the briefing does.
// Returns 1 when the mission was started.
int StartMissionDirectly(int row, const char* addOnFile);
