// Key state of this frame and the previous one, and the edge tests on them.
#pragma once

#include <cstdint>

extern uint8_t keyNow[256];
extern uint8_t keyPrev[256];

// Copies keyNow to keyPrev and reads the platform's key state into keyNow.
void SampleKeyboard();
int KeyHeld(int virtualKey);
int KeyPressed(int virtualKey);
int KeyReleased(int virtualKey);
