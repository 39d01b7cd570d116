// The briefing: reads the mission's briefing text and pictures, and with them the
// settings a mission needs besides its map and points (sky, flags, add-on files).
#pragma once

#include "render/slots.h"
#include "world/mission_settings.h"

constexpr int BriefingTextSize = 800;   // at most 799 bytes and the terminator
constexpr int AddOnTextSize = 128;      // at most 127 characters

extern char briefingText[BriefingTextSize];
extern char addOnDisplayName[AddOnTextSize];
extern char addOnBlockPath[AddOnTextSize];  // backslash paths from the .mif file
extern char addOnPointPath[AddOnTextSize];
extern int briefingOpenFailed;  // 1 when the last OpenBriefing could not read its file

// Opens the briefing of selectedMission on the list shown (addOnList). A file
// that cannot be opened shows "briefing data open failed" and stops the program.
void OpenBriefing();
// Reads an add-on object description: model, texture, size, durability, sound,
// launch speed of object kind 12. A missing file leaves the object empty.
void LoadAddOnObject(const char* path);
