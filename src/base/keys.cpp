#include "base/keys.h"

#include <cstring>

#include "platform/platform.h"

uint8_t keyNow[256];
uint8_t keyPrev[256];

void SampleKeyboard() {
    std::memcpy(keyPrev, keyNow, sizeof keyNow);
    ReadKeyboardState(keyNow);
}

// Code 0 (an unbound key) and codes outside the arrays are never down.
static int Down(const uint8_t* keys, int key) { return key > 0 && key < 256 && (keys[key] & 0x80); }

int KeyHeld(int key) { return Down(keyNow, key) ? 1 : 0; }
int KeyPressed(int key) { return Down(keyNow, key) && !Down(keyPrev, key) ? 1 : 0; }
int KeyReleased(int key) { return !Down(keyNow, key) && Down(keyPrev, key) ? 1 : 0; }
