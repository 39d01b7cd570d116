// Input scripts: one event a line, "<frame> down|up <KEY>", "<frame> mouse <dx> <dy>",
// "<frame> cursor <x> <y>"; "#" starts a comment.
#pragma once

#include <cstddef>

constexpr int InputEventMax = 65536;

enum InputEventKind : int {
    InputKeyDown = 0,
    InputKeyUp = 1,
    InputMouse = 2,
    InputCursor = 3,
};

struct InputEvent {
    int frame;  // from 1
    int kind;
    int a;      // key code, dx or x
    int b;      // dy or y
};

extern InputEvent inputEvents[InputEventMax];
extern int inputEventCount;

// Parses text (NUL-terminated). Returns 1, or 0 with "line N: why" in error.
int ParseInputScript(const char* text, char* error, size_t errorSize);
int LoadInputScript(const char* path, char* error, size_t errorSize);
// Applies the events of one frame, in script order.
void ApplyInputEvents(int frame);
