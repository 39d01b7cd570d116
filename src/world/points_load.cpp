// Loading a mission's points for play: the point file, then the message file beside it.
#include <cstdio>
#include <cstring>

#include "base/program.h"
#include "world/points.h"

namespace {

constexpr int PathSize = 512;

int JoinPath(char* out, const char* folder, const char* fileName) {
    int length = std::snprintf(out, PathSize, "%s%s", folder, fileName);
    return length >= 0 && length < PathSize;
}

}  // namespace

void LoadPointFile(const char* folder, const char* fileName) {
    char path[PathSize];
    if (!JoinPath(path, folder, fileName) || !ReadPointFile(path)) {
        ShowMessage("error", "point data open failed");
        running = 0;
        return;
    }
    // The message file's path is the point file's with its last three
    // characters replaced; a path shorter than that has no message file.
    size_t length = std::strlen(path);
    if (length < 3) {
        LoadMessageFile(nullptr);
        return;
    }
    std::memcpy(path + length - 3, "msg", 3);
    LoadMessageFile(path);
}
