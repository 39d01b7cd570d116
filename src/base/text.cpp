/*
 * Joins paths with a length check and reads lines, folding CR LF to LF as text mode does; the line
 * readers go through ReadTextChar.
 */
#include "base/text.h"

#include <cstring>

int JoinPath(char* out, const char* folder, const char* fileName) {
    const int length = std::snprintf(out, GamePathSize, "%s%s", folder, fileName);
    // A negative result or a truncated path both return 0.
    return length >= 0 && length < GamePathSize;
}

int ReadTextChar(FILE* f) {
    const int c = std::fgetc(f);
    if (c != '\r') return c;
    const int next = std::fgetc(f);
    if (next == '\n') return '\n';
    // A lone CR is returned as is, and the character after it is pushed back for the next read.
    if (next != EOF) std::ungetc(next, f);
    return c;
}

int ReadTextLine(FILE* f, char* line, int size) {
    int n = 0;
    while (n < size - 1) {
        const int c = ReadTextChar(f);
        if (c == EOF) break;
        line[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    // With size 1 the line becomes empty; with size 0 nothing is written.
    if (size > 0) line[n] = 0;
    return n;
}

int ReadWholeLine(FILE* f, char* line, int size) {
    const int n = ReadTextLine(f, line, size);
    if (n == 0) return 0;
    if (line[n - 1] == '\n') return 1;
    for (int c = std::fgetc(f); c != EOF && c != '\n'; c = std::fgetc(f)) {}
    return 1;
}

void StripNewline(char* text) {
    const size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n') text[n - 1] = 0;
}
