// The mission catalogue: the standard mission table and the add-on missions
// found at start-up, with the small text routines their loaders share.
#pragma once

#include <cstdio>

#include "base/text.h"

constexpr int MissionTableRows = 65;
constexpr int StandardMissionCount = 58;  // rows 0..57 are the list
constexpr int FirstDemoRow = 58;          // rows 58..63 run behind the list
constexpr int OpeningRow = 64;
constexpr int MaxAddOns = 64;
constexpr int AddOnNameSize = 32;  // at most 31 characters
constexpr int AddOnPathSize = 64;  // at most 63 characters

struct MissionRow {
    const char* folder;         // ends in "/"
    const char* pointFileBase;  // point file and briefing file base name
    const char* probesFlag;     // first character other than "0": extraBodyProbes
    const char* darkFlag;       // first character "1": darkMission
    const char* listName;
    const char* displayName;
};

extern const MissionRow missionTable[MissionTableRows];

extern int addOnCount;  // 0..64
extern char addOnNames[MaxAddOns][AddOnNameSize];
extern char addOnPaths[MaxAddOns][AddOnPathSize];  // ".\addon\" + file name

// Fills the add-on catalogue from addon\*.mif (first line = list name).
// A file whose path does not fit its entry, or that cannot be read, is skipped.
void ScanAddOnMissions();
// Stable order by CompareNames; paths move with their names.
void SortAddOnMissions();

// 1 when a sorts before b, 2 after, 0 equal: A..Z fold to a..z, then bytes
// compare as signed 8-bit values, so bytes 128..255 sort before ASCII.
int CompareNames(const char* a, const char* b);
// Splits at the last backslash; "/" does not separate. Either output may be
// null; each holds at most outSize - 1 characters.
void SplitPath(const char* path, char* directory, char* file, int outSize);

// A decimal integer with optional leading blanks and sign; 0 without digits.
int ParseLineNumber(const char* line);
