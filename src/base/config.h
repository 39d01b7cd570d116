// config.dat: the player's settings, read once at start and never written by the game.
#pragma once

#include <cstdint>

constexpr int ConfigFileSize = 47;
constexpr int KeyBindingCount = 18;
constexpr int KeyCodeTableSize = 75;

// Field order and sizes are the file's; every field is one unsigned byte.
struct GameConfig {
    uint8_t keyLookUp;         // indices into KeyCodeTable
    uint8_t keyLookDown;
    uint8_t keyTurnLeft;
    uint8_t keyTurnRight;
    uint8_t keyForward;
    uint8_t keyBackward;
    uint8_t keyStepLeft;
    uint8_t keyStepRight;
    uint8_t keyWalk;
    uint8_t keyJump;
    uint8_t keyReload;
    uint8_t keyDropWeapon;
    uint8_t keyAim;
    uint8_t keyFireMode;
    uint8_t keyChangeWeapon;
    uint8_t keyFirstWeapon;
    uint8_t keySecondWeapon;
    uint8_t keyFire;
    uint8_t mouseSpeed;        // hundredths: sensitivity = value x 0.01
    uint8_t fullScreen;
    uint8_t soundOn;
    uint8_t bloodEffects;
    uint8_t brightness;        // overlay alpha = low 8 bits of value x 5
    uint8_t invertMouseY;
    uint8_t frameSkip;
    uint8_t crosshairStyle;
    uint8_t reserved[21];
};
static_assert(sizeof(GameConfig) == ConfigFileSize, "config.dat is 47 bytes");

extern GameConfig gameConfig;
extern const uint8_t KeyCodeTable[KeyCodeTableSize];

// Reads fileName into gameConfig: 1 when it could be opened, else 0. A short file
// leaves the rest of the record as it was.
int LoadConfig(const char* fileName);
// The virtual-key code of a binding: 0 (no key) for an index above the table.
int BoundKeyCode(uint8_t binding);
// The binding byte of an action by its offset 0..17 in the record.
uint8_t KeyBinding(int action);
