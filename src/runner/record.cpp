// A record is written from what the frames consumed, not from raw window events:
// the keys as sampled (so a tap shows as a press and, a frame later, its release)
// and the cursor as the frame found it. Replaying those lines rebuilds the same
// key arrays and cursor at every sampling, in a window or headless.
#include "runner/record.h"

#include <cstdio>
#include <cstring>

#include "base/keys.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "runner/input_script.h"

namespace {

FILE* recordFile;
char recordBuffer[1 << 16];  // stdio's buffer, given so that recording never allocates
uint8_t recordedKeys[256];   // the key array as the last recorded frame sampled it
int endX, endY;              // the cursor when the previous frame ended (or start-up did)
int sampledX, sampledY;      // the cursor when this frame began
int sampledCaptured;         // the mouse moved relatively while this frame's input came in
int wroteThisFrame;

void WriteKey(int frame, int key, int down) {
    const char* name = VirtualKeyName(key);
    if (name) std::fprintf(recordFile, "%d %s %s\n", frame, down ? "down" : "up", name);
    else std::fprintf(recordFile, "%d %s 0x%02X\n", frame, down ? "down" : "up", key);
    wroteThisFrame = 1;
}

// Relative while captured (as the player moved the mouse), else where it points.
// A move larger than one script line holds is split over several.
void WriteCursor(int frame) {
    if (sampledX == endX && sampledY == endY) return;
    wroteThisFrame = 1;
    if (!sampledCaptured) {
        std::fprintf(recordFile, "%d cursor %d %d\n", frame, sampledX, sampledY);
        return;
    }
    constexpr long Step = 100000;  // the script's bound on one move
    long dx = long(sampledX) - endX, dy = long(sampledY) - endY;
    while (dx || dy) {
        const long x = dx > Step ? Step : dx < -Step ? -Step : dx;
        const long y = dy > Step ? Step : dy < -Step ? -Step : dy;
        std::fprintf(recordFile, "%d mouse %ld %ld\n", frame, x, y);
        dx -= x;
        dy -= y;
    }
}

}  // namespace

int RecordOpen(const char* file, uint32_t seed, int missionRow, const char* addOnFile, char* error,
               size_t errorSize) {
    // A line break in the path would end its header line early.
    if (addOnFile && std::strpbrk(addOnFile, "\r\n"))
        return std::snprintf(error, errorSize, "an add-on path with a line break cannot be recorded"), 0;
    recordFile = std::fopen(file, "wb");
    if (!recordFile) return std::snprintf(error, errorSize, "cannot write record %s", file), 0;
    std::setvbuf(recordFile, recordBuffer, _IOFBF, sizeof recordBuffer);
    std::memset(recordedKeys, 0, sizeof recordedKeys);
    std::fprintf(recordFile, "# torvane record %d\n", RecordVersion);
    std::fputs("# replay: torvane --input THIS_FILE (seed, mission and frames are taken from here)\n", recordFile);
    std::fprintf(recordFile, "# seed %u\n", unsigned(seed));
    if (addOnFile && addOnFile[0]) std::fprintf(recordFile, "# addon %s\n", addOnFile);
    else if (missionRow >= 0) std::fprintf(recordFile, "# mission %d\n", missionRow);
    else std::fprintf(recordFile, "# mission none\n");
    std::fflush(recordFile);
    return 1;
}

void RecordLoopStarts() {
    if (recordFile) GetCursorPosition(&endX, &endY);
}

void RecordBeforeFrame() {
    if (!recordFile) return;
    GetCursorPosition(&sampledX, &sampledY);
    sampledCaptured = MouseIsCaptured();
}

void RecordAfterFrame(int frame) {
    if (!recordFile) return;
    wroteThisFrame = 0;
    // Code 0 is no key: never down, and no script can name it.
    for (int key = 1; key < 256; key++) {
        const int now = keyNow[key] & 0x80, before = recordedKeys[key] & 0x80;
        if (now != before) WriteKey(frame, key, now != 0);
    }
    std::memcpy(recordedKeys, keyNow, sizeof recordedKeys);
    WriteCursor(frame);
    GetCursorPosition(&endX, &endY);
    // A crash or a killed run still leaves the record up to its last input.
    if (wroteThisFrame) std::fflush(recordFile);
}

void RecordClose(int frames) {
    if (!recordFile) return;
    if (frames > 0) std::fprintf(recordFile, "# frames %d\n", frames);
    std::fclose(recordFile);
    recordFile = nullptr;
}
