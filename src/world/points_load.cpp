// Loading a mission's points: the point file, then the message file beside it.
#include <cstring>

#include "base/text.h"
#include "world/points.h"

int LoadPointFile(const char* folder, const char* fileName) {
    char path[GamePathSize];
    if (!JoinPath(path, folder, fileName) || !ReadPointFile(path)) return 0;
    // The message file's path is the point file's with its last three
    // characters replaced; a path shorter than that has no message file.
    const size_t length = std::strlen(path);
    if (length < 3) {
        LoadMessageFile(nullptr);
        return 1;
    }
    std::memcpy(path + length - 3, "msg", 3);
    LoadMessageFile(path);
    return 1;
}
