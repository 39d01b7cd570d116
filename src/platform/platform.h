// The game's view of the operating system: one window, its events, key and mouse
// state, time, message boxes, files and the sound library. Two backends: SDL2 (a
// real window with an OpenGL context) and headless (no window; input comes from
// the runner's script, time from a manual clock). Nothing outside platform/ and
// render/ sees SDL or OpenGL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

enum PlatformBackend : int {
    BackendWindow = 0,
    BackendHeadless = 1,
};

// What the main loop takes from the event queue, one at a time.
enum PlatformEventKind : int {
    EventNone = 0,
    EventDestroy = 1,  // the window was closed
    EventOther = 2,    // anything else (already applied to key, mouse and focus state)
};

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// ---- lifetime -------------------------------------------------------------
int PlatformStart(int backend);  // 1 on success
void PlatformStop();
int PlatformBackendInUse();
int PlatformHasDisplay();  // 1 when a real window can be (or has been) shown

// ---- the main window ------------------------------------------------------
// Client area width x height; fullScreen nonzero takes the whole screen.
int CreatePlatformWindow(const char* title, int width, int height, int fullScreen);
int PlatformWindowExists();
// Takes one pending event and applies it (keys, buttons, motion, focus).
// Returns its kind, or EventNone when nothing was waiting.
int PeekPlatformEvent();
int IsForegroundWindow();  // the window has input focus

// OpenGL context of the main window (render/ only).
int CreateGraphicsContext();
void DestroyGraphicsContext();
void SwapWindowBuffers();
void GetDrawableSize(int* width, int* height);

// ---- keys and mouse -------------------------------------------------------
// 256 bytes indexed by virtual-key code; bit 0x80 set means down. A key pressed
// and released since the last call reads as down (once): call it once a frame.
void ReadKeyboardState(uint8_t* keys);
// Cursor in client coordinates of the 640 x 480 picture.
void GetCursorPosition(int* x, int* y);
void SetCursorPosition(int x, int y);
// While captured, motion is relative: the view can turn without limit.
void SetMouseCaptured(int captured);
int MouseIsCaptured();
void ShowSystemCursor(int show);

// Input injected by the runner's script or by tests; counts as real input.
void InjectKey(int virtualKey, int down);
void InjectMouseMotion(int dx, int dy);
void InjectCursor(int x, int y);
void ClearInjectedInput();

// ---- time -----------------------------------------------------------------
uint32_t PlatformTime();  // milliseconds
// Why the last platform call that failed did so, in English (the SDL or dynamic
// loader's error, the file); "" when nothing has failed.
const char* PlatformErrorText();
void PlatformSleep(uint32_t ms);
// Returns once PlatformTime() is at least target (compared unsigned, as the
// frame pacing compares): the thread sleeps to that millisecond instead of
// spinning on the clock.
void PlatformWaitUntil(uint32_t target);
// The manual clock: time moves only when told to, or by sleeping and spinning
// (a spin turn is 1 ms). The headless backend always uses it.
void UseManualClock(uint32_t startMs);
void UseRealClock();
void AdvanceManualClock(uint32_t ms);
int ManualClockInUse();

// ---- message box ----------------------------------------------------------
// Modal when a display is available, otherwise "CAPTION: text" on standard error.
void PlatformMessageBox(const char* caption, const char* text);
// Off by default (tests, automated runs): only the game as played turns them on.
void SetMessageBoxesModal(int modal);

// ---- files ----------------------------------------------------------------
// Data paths use "\" and ignore case; this finds the file as it is on disk.
// Returns 1 and the path in out when it exists, else 0 (out holds the path with
// "/" separators).
int ResolveGamePath(const char* path, char* out, size_t outSize);
FILE* OpenGameFile(const char* path, const char* mode);
// 1 when both paths, resolved as OpenGameFile resolves them, name one existing
// file (same device and inode), whatever their spelling.
int SameGameFile(const char* a, const char* b);

// Directory scan: the names (not paths) in folder ending in suffix (ignoring
// case), in byte order of the names.
constexpr int DirectoryScanMax = 1024;
int ScanDirectory(const char* folder, const char* suffix);  // returns the count
const char* ScannedName(int index);

// ---- the sound library ----------------------------------------------------
// Opened from the program's own folder only.
void* OpenProgramLibrary(const char* fileName);
void* FindLibrarySymbol(void* library, const char* name);
void CloseProgramLibrary(void* library);
// The folder of the running program, ending in "/".
const char* ProgramFolder();
