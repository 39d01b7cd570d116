// Shared between the platform's own files only.
#pragma once

#include <cstdint>

struct PlatformInputState {
    uint8_t keys[256];      // by virtual-key code, 0x80 = down
    uint8_t wentDown[256];  // 0x80 = went down since the last sampling (a tap shows for one frame)
    int cursorX;        // client coordinates of the 640 x 480 picture
    int cursorY;
};

extern PlatformInputState platformInput;

// Moves the real pointer when it is free (not captured); nothing headless.
void WarpSystemPointer(int x, int y);
// Virtual-key code of an SDL scancode, 0 for keys the game does not know.
int VirtualKeyFromScancode(int scancode);
// Records why a platform call failed, printf-style, for PlatformErrorText.
void SetPlatformError(const char* format, ...);
