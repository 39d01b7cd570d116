// Starting one mission straight from the command line, skipping the opening and the list.
#pragma once

// row 0..64 of the standard table, or addOnFile (a .mif path) when row is -1:
// the briefing is opened and the mission started as a click on the briefing does.
// Returns 1 when the mission was started.
int StartMissionDirectly(int row, const char* addOnFile);
// The add-on's index in the catalogue, entering it (with its list name) when no
// entry opens the same file; -1 when its path does not fit an entry or the
// catalogue is full.
int AddOnIndex(const char* file);
