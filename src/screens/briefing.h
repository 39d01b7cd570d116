// The briefing: reads the mission's briefing text and pictures, and with them the
// settings a mission needs besides its map and points (sky, flags, add-on files).
#pragma once

constexpr int BriefingTextSize = 800;   // at most 799 bytes and the terminator
constexpr int AddOnTextSize = 128;      // at most 127 characters
constexpr int SkyCount = 6;
constexpr int FirstPictureSlot = 42;    // texture slots of the two pictures
constexpr int SecondPictureSlot = 43;
constexpr int AddOnObjectMeshSlot = 62;
constexpr int AddOnObjectTextureSlot = 58;

extern char briefingText[BriefingTextSize];
extern int extraBodyProbes;  // 0/1: two more body probes for humans
extern int darkMission;      // 0/1: blue-black overlay over the playing screen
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
