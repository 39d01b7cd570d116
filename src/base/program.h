// The program's shared flags and its one way of reporting a fatal problem.
#pragma once

extern int running;             // 1 while the main loop runs; loaders above the simulation clear it
extern int fatalErrorShown;     // a message box with caption "error" was shown
extern int frameCount;          // incremented once per frame
extern int aimMode;             // 0 or 1: aiming through sights or scope
extern float mouseSensitivity;  // mouse turning factor, degrees per unit of mouse movement
extern int framesPerSecond;     // frames counted in the last complete second; 0 before the first

// Modal message. With a "%" or "\" in text it is formatted with the further
// arguments, else copied; at most 255 characters are shown.
void ShowMessage(const char* caption, const char* text, ...);
// Besides the message box of a fatal error: one English line on standard error
// with the cause ("torvane: " + the formatted text), so a player on Linux learns
// why the program stops.
void ExplainFailure(const char* format, ...);
