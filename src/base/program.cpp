/*
 * Defines the shared program flags and the two failure reports. ShowMessage builds the text in a
 * 256-byte buffer, marks fatalErrorShown for the "error" caption, then shows the box.
 * ExplainFailure writes one prefixed line to standard error.
 */
#include "base/program.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

int running;
int fatalErrorShown;
int frameCount;
int aimMode;
float mouseSensitivity;
int framesPerSecond;

void ShowMessage(const char* caption, const char* text, ...) {
    char buffer[256];
    // Text with no "%" or "\" goes through "%s", so it is never read as a format.
    if (std::strchr(text, '%') || std::strchr(text, '\\')) {
        va_list args;
        va_start(args, text);
        std::vsnprintf(buffer, sizeof buffer, text, args);
        va_end(args);
    } else {
        std::snprintf(buffer, sizeof buffer, "%s", text);
    }
    // This flag makes RunMessageLoop start with running at 0.
    if (std::strcmp(caption, "error") == 0) fatalErrorShown = 1;
    PlatformMessageBox(caption, buffer);
}

void ExplainFailure(const char* format, ...) {
    char buffer[768];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::fprintf(stderr, "torvane: %s\n", buffer);
}
