// Paths and text lines: the one way every loader joins a folder to a file name
// and reads a line of a text file.
#pragma once

#include <cstdio>

constexpr int GamePathSize = 512;  // a joined path, terminator included

// out = folder + fileName; 0 (out undefined) when it does not fit GamePathSize.
int JoinPath(char* out, const char* folder, const char* fileName);

// One character as text-mode reading gives it: CR LF reads as one LF.
int ReadTextChar(FILE* f);
// Reads a line as text-mode reading does: a carriage return right before a line
// feed is dropped, the line feed is kept; at most size - 1 characters. Returns the
// number of characters read (a NUL byte counts), 0 at the end of the file.
int ReadTextLine(FILE* f, char* line, int size);
// A whole line into line (at most size - 1 characters; the rest of a longer line
// is skipped so the next field stays on its own line). Keeps the line feed.
// 0 at the end of the file.
int ReadWholeLine(FILE* f, char* line, int size);
// Removes one line feed at the end of the text.
void StripNewline(char* text);
