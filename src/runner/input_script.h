// Input scripts: one event a line, "<frame> down|up <KEY>", "<frame> mouse <dx> <dy>",
// "<frame> cursor <x> <y>"; "#" starts a comment.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int InputEventMax = 65536;
constexpr int ScriptPathMax = 512;
// The format of recorded games ("# torvane record 1" on their first line); a
// record of another version is refused rather than replayed differently.
constexpr int RecordVersion = 1;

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

// What a record's header comment lines ("# seed S", "# mission ROW|none",
// "# addon FILE", "# frames N") say about the run that made it. Read only in a
// script whose first line is "# torvane record N"; other comments are ignored.
struct ScriptHeader {
    int isRecord;
    int hasSeed;
    uint32_t seed;
    int missionRow;  // -1: the opening (or an add-on)
    char addOnFile[ScriptPathMax];
    int frames;      // 0: not known
};

extern ScriptHeader scriptHeader;

// Parses text (NUL-terminated). Returns 1, or 0 with "line N: why" in error.
int ParseInputScript(const char* text, char* error, size_t errorSize);
int LoadInputScript(const char* path, char* error, size_t errorSize);
// Applies the events of one frame, in script order.
void ApplyInputEvents(int frame);
