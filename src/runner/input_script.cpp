#include "runner/input_script.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/vkeys.h"

// The first inputEventCount entries are valid, and after a successful parse they are in frame
// order.
InputEvent inputEvents[InputEventMax];
int inputEventCount;
ScriptHeader scriptHeader;

namespace {

// A line of LineMax characters or more is refused, so a header line of "# addon " plus a full
// ScriptPathMax path still fits.
constexpr int LineMax = 1024;  // room for a record's add-on path
// LoadInputScript reads one byte past this limit so that it can tell an oversized file from one
// that is exactly this size.
constexpr int ScriptBytesMax = 16 << 20;

// The whole word must be a decimal number within [low, high], or 0 is returned and out is left
// untouched. For example, "12x", "" and an overflowing number (errno set) all fail, and "-5" fails
// when low is 1.
int ParseInteger(const char* word, long low, long high, int* out) {
    if (!word) return 0;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(word, &end, 10);
    if (end == word || *end || errno || value < low || value > high) return 0;
    *out = int(value);
    return 1;
}

// Splits line into at most 5 words; returns their count (6 means too many).
int SplitWords(char* line, char** words) {
    // strtok cuts line in place, so the words point into the caller's buffer. strtok also keeps
    // hidden state, so one split must finish before another starts.
    int count = 0;
    for (char* word = std::strtok(line, " \t\r"); word; word = std::strtok(nullptr, " \t\r")) {
        // Stops as soon as a sixth word appears. Callers only need to know that there are too many
        // words, not how many.
        if (count == 5) return 6;
        words[count++] = word;
    }
    return count;
}

// "# torvane record N" on the first line makes the script a record of version N.
int ParseRecordMark(const char* line, const char** why) {
    const char* mark = "# torvane record";
    const size_t markLength = std::strlen(mark);
    // A first line without the mark is not an error: the script is simply a plain one, and
    // ParseLine then sees the line.
    if (std::strncmp(line, mark, markLength) != 0) return 1;
    // The mark must end with a blank or the end of the line, so "# torvane records" is an ordinary
    // comment.
    if (line[markLength] != ' ' && line[markLength] != '\t' && line[markLength] != 0) return 1;
    int version = 0;
    char* end = nullptr;
    long value = std::strtol(line + markLength, &end, 10);
    while (*end == ' ' || *end == '\t' || *end == '\r') end++;
    // Anything after the number other than trailing blanks or CR leaves version 0, and so does a
    // missing number. For example, "# torvane record" alone parses no digits and is refused, while
    // "# torvane record 1\r" gives version 1.
    if (*end == 0 && value > 0 && value < 1000000) version = int(value);
    if (version != RecordVersion) {
        // The buffer is static so that the pointer stored in *why stays valid after the function
        // returns.
        static char message[96];
        std::snprintf(message, sizeof message, "a record of another version (this program replays version %d)",
                      RecordVersion);
        return *why = message, 0;
    }
    scriptHeader.isRecord = 1;
    return 1;
}

// One header comment of a record; other comments are left alone.
int ParseHeaderLine(char* line, const char** why) {
    // Runs before ParseInputScript strips comments, and only for lines whose first character is
    // '#'. The key is the first word after '#', and the value is the rest of the line, inner
    // spaces included. Keys it does not know are accepted and ignored.
    if (line[0] != '#') return 1;
    char* value = line + 1;
    while (*value == ' ') value++;
    char* key = value;
    while (*value && *value != ' ') value++;
    if (*value) *value++ = 0;
    while (*value == ' ') value++;
    // Lines are split only at '\n', so a CRLF file leaves a '\r' that would otherwise end up in
    // the value.
    if (char* cr = std::strchr(value, '\r')) *cr = 0;
    ScriptHeader& h = scriptHeader;
    if (!std::strcmp(key, "seed")) {
        errno = 0;
        char* end = nullptr;
        unsigned long long seed = std::strtoull(value, &end, 10);
        // strtoull accepts a leading '-' and negates the number, so the sign is checked
        // separately. The range is 0 to 4294967295, and "4294967296" is refused.
        if (end == value || *end || errno || value[0] == '-' || seed > 4294967295ULL) return *why = "bad seed", 0;
        h.hasSeed = 1;
        h.seed = uint32_t(seed);
    } else if (!std::strcmp(key, "mission")) {
        if (!std::strcmp(value, "none")) h.missionRow = -1;
        else if (!ParseInteger(value, 0, 64, &h.missionRow)) return *why = "bad mission (a row from 0 to 64, or none)", 0;
    } else if (!std::strcmp(key, "addon")) {
        // The path must be non-empty and leave room for its NUL in addOnFile.
        if (!value[0] || std::strlen(value) >= sizeof h.addOnFile) return *why = "bad add-on file", 0;
        std::strcpy(h.addOnFile, value);
    } else if (!std::strcmp(key, "frames")) {
        if (!ParseInteger(value, 1, 2000000000L, &h.frames)) return *why = "bad frame count", 0;
    }
    return 1;
}

// Returns 1 with an event, 2 for a blank line, or 0 with a reason in *why. Comments have already
// been cut off. For example, "30 mouse 5 -3" gives frame 30, kind InputMouse, a 5 and b -3.
int ParseLine(char* line, InputEvent* event, const char** why) {
    char* words[5];
    int count = SplitWords(line, words);
    if (count == 0) return 2;  // blank
    if (count == 6) return *why = "too many words", 0;
    if (!ParseInteger(words[0], 1, 1000000000L, &event->frame)) return *why = "frame must be a number from 1", 0;
    if (count < 2) return *why = "missing event (down, up, mouse or cursor)", 0;
    const char* verb = words[1];
    if (!std::strcmp(verb, "down") || !std::strcmp(verb, "up")) {
        if (count != 3) return *why = "expected: <frame> down|up <KEY>", 0;
        event->kind = !std::strcmp(verb, "down") ? InputKeyDown : InputKeyUp;
        event->a = VirtualKeyFromName(words[2]);
        event->b = 0;
        // A key name counts as known only when the lookup gives a code above 0.
        if (event->a <= 0) return *why = "unknown key name", 0;
        return 1;
    }
    if (!std::strcmp(verb, "mouse") || !std::strcmp(verb, "cursor")) {
        if (count != 4) return *why = "expected two numbers", 0;
        event->kind = !std::strcmp(verb, "mouse") ? InputMouse : InputCursor;
        if (!ParseInteger(words[2], -100000, 100000, &event->a) || !ParseInteger(words[3], -100000, 100000, &event->b))
            return *why = "expected two numbers", 0;
        return 1;
    }
    return *why = "unknown event (down, up, mouse or cursor)", 0;
}

}  // namespace

int ParseInputScript(const char* text, char* error, size_t errorSize) {
    inputEventCount = 0;
    // No record, no seed, mission row -1, no add-on and 0 frames (frames not known).
    scriptHeader = ScriptHeader{0, 0, 0, -1, "", 0};
    int lineNumber = 0;
    const char* p = text;
    while (*p) {
        lineNumber++;
        const char* end = std::strchr(p, '\n');
        size_t length = end ? size_t(end - p) : std::strlen(p);
        char line[LineMax];
        // The check comes before the copy, so line always holds its NUL within the buffer.
        if (length >= sizeof line) {
            std::snprintf(error, errorSize, "line %d: line too long", lineNumber);
            return 0;
        }
        std::memcpy(line, p, length);
        line[length] = 0;
        const char* why = "";
        int result = lineNumber == 1 ? ParseRecordMark(line, &why) : 1;
        if (result && scriptHeader.isRecord && lineNumber > 1) result = ParseHeaderLine(line, &why);
        InputEvent event{};
        // Cutting at the first '#' turns a header line into a blank one and drops trailing notes,
        // so "10 down A # jump" keeps three words.
        if (char* hash = std::strchr(line, '#')) *hash = 0;
        if (result) result = ParseLine(line, &event, &why);
        if (result == 0) {
            std::snprintf(error, errorSize, "line %d: %s", lineNumber, why);
            return 0;
        }
        // Result 2 (a blank line) adds nothing.
        if (result == 1) {
            if (inputEventCount >= InputEventMax) {
                std::snprintf(error, errorSize, "line %d: more than %d events", lineNumber, InputEventMax);
                return 0;
            }
            inputEvents[inputEventCount++] = event;
        }
        // Without a final '\n', p lands on the terminating NUL and the loop ends.
        p = end ? end + 1 : p + length;
    }
    // Frame order; events of one frame keep the script's order.
    std::stable_sort(inputEvents, inputEvents + inputEventCount,
                     [](const InputEvent& x, const InputEvent& y) { return x.frame < y.frame; });
    return 1;
}

// Not reentrant: the text buffer is static, so that a large script needs no stack or heap.
int LoadInputScript(const char* path, char* error, size_t errorSize) {
    FILE* file = std::fopen(path, "rb");
    if (!file) {
        std::snprintf(error, errorSize, "cannot open input script %s", path);
        return 0;
    }
    static char text[ScriptBytesMax + 1];
    size_t got = std::fread(text, 1, ScriptBytesMax + 1, file);
    std::fclose(file);
    if (got > ScriptBytesMax) {
        std::snprintf(error, errorSize, "input script %s is larger than %d bytes", path, ScriptBytesMax);
        return 0;
    }
    text[got] = 0;
    // An embedded NUL byte would silently cut the script short, so any such byte rejects the file.
    if (std::strlen(text) != got) {
        std::snprintf(error, errorSize, "input script %s is not text", path);
        return 0;
    }
    char why[200];
    // The parser's "line N: why" is wrapped as "path: line N: why".
    if (!ParseInputScript(text, why, sizeof why)) {
        std::snprintf(error, errorSize, "%s: %s", path, why);
        return 0;
    }
    return 1;
}

// Needs the frame-sorted table from ParseInputScript. A frame with no events injects nothing.
void ApplyInputEvents(int frame) {
    // Events are sorted: find the first of this frame by binary search.
    const InputEvent* first = std::lower_bound(inputEvents, inputEvents + inputEventCount, frame,
                                               [](const InputEvent& e, int f) { return e.frame < f; });
    for (const InputEvent* e = first; e < inputEvents + inputEventCount && e->frame == frame; e++) {
        switch (e->kind) {
            case InputKeyDown: InjectKey(e->a, 1); break;
            case InputKeyUp: InjectKey(e->a, 0); break;
            case InputMouse: InjectMouseMotion(e->a, e->b); break;
            case InputCursor: InjectCursor(e->a, e->b); break;
            // Kinds outside the four known ones are skipped.
            default: break;
        }
    }
}
