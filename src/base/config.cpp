#include "base/config.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

GameConfig gameConfig;

// Binding index to virtual-key code.
const uint8_t KeyCodeTable[KeyCodeTableSize] = {
    0x26, 0x28, 0x25, 0x27,                                      // arrows: up, down, left, right
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,  // keypad 0..9
    0x08, 0x0D, 0x09, 0x20,                                      // back, return, tab, space
    0x01, 0x02,                                                  // left and right mouse buttons
    0x10, 0x11,                                                  // shift, control
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39,  // digits
    0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D,  // A..M
    0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A,  // N..Z
    0xBF, 0xBA, 0xBB, 0xBD, 0xC0, 0xDB, 0xDD, 0xE2, 0xDC, 0xBC, 0xBE, 0xDE,        // punctuation
    0x6A, 0x6F, 0x6B, 0x6D, 0x6E,                                // keypad * / + - .
};

int LoadConfig(const char* fileName) {
    FILE* file = std::fopen(fileName, "rb");
    if (!file) return 0;
    // One read of the whole record; a short file leaves the rest as it was. A
    // read that fails (a folder of that name) is no file at all.
    GameConfig read = gameConfig;
    const size_t got = std::fread(&read, 1, ConfigFileSize, file);
    const int failed = std::ferror(file);
    std::fclose(file);
    if (failed) return 0;
    std::memcpy(&gameConfig, &read, got);
    return 1;
}

int BoundKeyCode(uint8_t binding) {
    // Past the table a binding is unbound: code 0 is never down.
    if (binding >= KeyCodeTableSize) return 0;
    return KeyCodeTable[binding];
}

uint8_t KeyBinding(int action) {
    if (action < 0 || action >= KeyBindingCount) return 0xFF;
    return reinterpret_cast<const uint8_t*>(&gameConfig)[action];
}
