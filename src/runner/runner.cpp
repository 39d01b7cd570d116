/*
 * Drives a game run from the command line around the game loop. ParseRunnerOptions fills
 * runnerOptions from argv. RunnerOpen then loads any input script, takes what the options leave
 * out from a record's header, fixes the seed, and opens the record and trace files. Each frame is
 * bracketed by RunnerBeforeFrame, which injects the scripted input and samples for the record, and
 * RunnerAfterFrame, which counts the frame, records, times, screenshots and traces it, and clears
 * running at the frame limit. RunnerClose prints the timings and finishes the record, trace and
 * dump, so the calls must come in that order.
 */
#include "runner/runner.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/shell.h"
#include "platform/platform.h"
#include "render/graphics.h"
#include "render/render_timing.h"
#include "runner/input_script.h"
#include "runner/record.h"
#include "runner/state.h"

// A record's add-on path is read into ScriptHeader.addOnFile and copied whole into the option's
// buffer by TakeFromRecord, so the two sizes must match.
static_assert(ScriptPathMax == RunnerPathMax, "a record's add-on path must fit the option");

// ParseRunnerOptions resets to these same defaults.
RunnerOptions runnerOptions = {0, 0, 0, 0, -1, "", "", "", "", "", 0, 0, {}};
// Counts completed frames: 0 before the first, and raised in RunnerAfterFrame. While frame n runs,
// it still holds n-1.
int runnerFrame;

const char* const runnerUsage =
    "usage: torvane [options]\n"
    "  --headless            no window, sound or drawing (needs --frames)\n"
    "  --frames N            stop after N frames\n"
    "  --seed S              seed the random generator with S instead of the clock\n"
    "  --mission ROW         start standard mission ROW (0-64) directly\n"
    "  --addon FILE          start the add-on mission FILE (.mif) directly\n"
    "  --input FILE          input script: '<frame> down|up <KEY>', '<frame> mouse <dx> <dy>',\n"
    "                        '<frame> cursor <x> <y>'; or a record, whose seed, mission and\n"
    "                        frames stand in for the options not given\n"
    "  --trace FILE          one JSON state per frame (JSON Lines)\n"
    "  --dump FILE           one JSON state after the last frame\n"
    "  --record FILE         write the game's input as an input script, with the seed and\n"
    "                        mission on top: --input FILE replays it exactly\n"
    "  --screenshot N:FILE   save the picture presented in frame N as PNG (repeatable)\n"
    "  --timing              print the frame period, RenderFrame and the frame's work (mean, worst)\n"
    "  --help                this text\n";

namespace {

// Null when --trace was not given.
FILE* traceFile;
uint32_t previousFrameEnd;
uint64_t periodSum;
uint32_t periodWorst;
int periodCount;
int64_t frameStartMicros;  // the frame's work: from its start to its picture presented
int64_t workSum, workWorst;
int workCount;

// Measures the time from one frame's end to the next, in PlatformTime units (printed as ms). The
// first frame has no frame before it and is skipped. Unsigned subtraction survives the timer
// wrapping: previous 4294967290 and now 6 give a period of 12.
void MeasureFramePeriod() {
    uint32_t now = PlatformTime();
    if (runnerFrame > 1) {
        uint32_t period = now - previousFrameEnd;
        periodSum += period;
        if (period > periodWorst) periodWorst = period;
        periodCount++;
    }
    previousFrameEnd = now;
}

// Only drawn frames count: their work ends when RenderFrame has presented.
void MeasureFrameWork() {
    // A frame that did not draw leaves lastEndMicros from an earlier frame, which is before this
    // frame's start.
    if (renderTiming.lastEndMicros < frameStartMicros) return;
    int64_t work = renderTiming.lastEndMicros - frameStartMicros;
    workSum += work;
    if (work > workWorst) workWorst = work;
    workCount++;
}

// The same rule as the script parser: the whole text must be a decimal number within [low, high].
int ParseNumber(const char* text, long low, long high, long* out) {
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end || errno || value < low || value > high) return 0;
    *out = value;
    return 1;
}

int CopyPath(char* to, const char* from) {
    // An empty path or one of RunnerPathMax characters or more (no room for the NUL) is refused.
    if (!from[0] || std::strlen(from) >= RunnerPathMax) return 0;
    std::strcpy(to, from);
    return 1;
}

// "N:FILE" into the next screenshot request.
int AddScreenshot(const char* value) {
    RunnerOptions& o = runnerOptions;
    const char* colon = std::strchr(value, ':');
    // At most 10 characters may come before the colon, which keeps them inside frameText. The
    // split is at the first colon, so "5:C:\shot.png" asks for frame 5 and file "C:\shot.png".
    if (!colon || o.screenshotCount >= ScreenshotMax || colon - value > 10) return 0;
    char frameText[12];
    std::memcpy(frameText, value, size_t(colon - value));
    frameText[colon - value] = 0;
    long frame = 0;
    if (!ParseNumber(frameText, 1, 2000000000L, &frame)) return 0;
    ScreenshotRequest& r = o.screenshots[o.screenshotCount];
    if (!CopyPath(r.file, colon + 1)) return 0;
    r.frame = int(frame);
    // The count grows only once both the frame and the file have passed their checks.
    o.screenshotCount++;
    return 1;
}

// Runs after the frame has been presented. Several requests for one frame are all saved, and a
// failed save is reported without stopping the run.
void TakeScreenshots() {
    for (int i = 0; i < runnerOptions.screenshotCount; i++) {
        const ScreenshotRequest& r = runnerOptions.screenshots[i];
        if (r.frame != runnerFrame) continue;
        // Headless runs draw nothing: there is no picture to save.
        if (PlatformBackendInUse() == BackendHeadless) continue;
        if (!SaveScreenshot(r.file)) std::fprintf(stderr, "torvane: could not save the screenshot %s\n", r.file);
    }
}

// One option with its value (value may be null for flags). 1 ok, 0 bad.
int ApplyOption(const char* name, const char* value, char* error, size_t errorSize) {
    RunnerOptions& o = runnerOptions;
    long number = 0;
    if (!std::strcmp(name, "--frames")) {
        if (!value || !ParseNumber(value, 1, 2000000000L, &number)) return std::snprintf(error, errorSize, "--frames needs a whole number from 1"), 0;
        o.frames = int(number);
    } else if (!std::strcmp(name, "--seed")) {
        if (!value || !ParseNumber(value, 0, 4294967295L, &number)) return std::snprintf(error, errorSize, "--seed needs a whole number from 0 to 4294967295"), 0;
        o.hasSeed = 1;
        o.seed = uint32_t(number);
    } else if (!std::strcmp(name, "--mission")) {
        if (!value || !ParseNumber(value, 0, 64, &number)) return std::snprintf(error, errorSize, "--mission needs a row from 0 to 64"), 0;
        o.missionRow = int(number);
    } else if (!std::strcmp(name, "--addon")) {
        if (!value || !CopyPath(o.addOnFile, value)) return std::snprintf(error, errorSize, "--addon needs a file"), 0;
    } else if (!std::strcmp(name, "--input")) {
        if (!value || !CopyPath(o.inputFile, value)) return std::snprintf(error, errorSize, "--input needs a file"), 0;
    } else if (!std::strcmp(name, "--trace")) {
        if (!value || !CopyPath(o.traceFile, value)) return std::snprintf(error, errorSize, "--trace needs a file"), 0;
    } else if (!std::strcmp(name, "--dump")) {
        if (!value || !CopyPath(o.dumpFile, value)) return std::snprintf(error, errorSize, "--dump needs a file"), 0;
    } else if (!std::strcmp(name, "--record")) {
        if (!value || !CopyPath(o.recordFile, value)) return std::snprintf(error, errorSize, "--record needs a file"), 0;
    } else if (!std::strcmp(name, "--screenshot")) {
        if (!value || !AddScreenshot(value)) return std::snprintf(error, errorSize, "--screenshot needs N:FILE with a frame N from 1 (at most %d)", ScreenshotMax), 0;
    } else {
        return std::snprintf(error, errorSize, "unknown option %s", name), 0;
    }
    return 1;
}

}  // namespace

// A repeated option overrides the earlier one, except --screenshot, which adds a request each
// time.
int ParseRunnerOptions(int argc, char** argv, char* error, size_t errorSize) {
    runnerOptions = RunnerOptions{0, 0, 0, 0, -1, "", "", "", "", "", 0, 0, {}};
    error[0] = 0;
    for (int i = 1; i < argc; i++) {
        const char* name = argv[i];
        if (!std::strcmp(name, "--headless")) {
            runnerOptions.headless = 1;
            continue;
        }
        if (!std::strcmp(name, "--timing")) {
            runnerOptions.timing = 1;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!ApplyOption(name, value, error, errorSize)) return 0;
        // Skips the word that was taken as the value.
        i++;
    }
    // A record's frame count can stand in for --frames: checked once it is read.
    if (runnerOptions.headless && !runnerOptions.frames && !runnerOptions.inputFile[0])
        return std::snprintf(error, errorSize, "--headless needs --frames"), 0;
    if (runnerOptions.missionRow >= 0 && runnerOptions.addOnFile[0])
        return std::snprintf(error, errorSize, "--mission and --addon exclude each other"), 0;
    return 1;
}

namespace {

// Both paths, exactly as given (scripts and records are the user's files, not
// game data), name one existing file.
int SameFile(const char* a, const char* b) {
    // Both files must exist, so a record file that has not been created yet never matches.
    // Comparing device and inode catches different spellings of one file, such as relative and
    // absolute paths.
    struct stat statA, statB;
    if (stat(a, &statA) != 0 || stat(b, &statB) != 0) return 0;
    return statA.st_dev == statB.st_dev && statA.st_ino == statB.st_ino;
}

// What the options leave out, a record's header supplies.
void TakeFromRecord() {
    RunnerOptions& o = runnerOptions;
    const ScriptHeader& h = scriptHeader;
    // A plain script changes no options.
    if (!h.isRecord) return;
    if (!o.hasSeed && h.hasSeed) {
        o.hasSeed = 1;
        o.seed = h.seed;
    }
    // Mission and add-on are taken together, and only when neither option was given. An add-on
    // forces the row back to -1, even if the record also holds a mission line.
    if (o.missionRow < 0 && !o.addOnFile[0]) {
        o.missionRow = h.missionRow;
        std::memcpy(o.addOnFile, h.addOnFile, sizeof o.addOnFile);
        if (o.addOnFile[0]) o.missionRow = -1;
    }
    // A record without a "# frames" line leaves 0 here.
    if (!o.frames) o.frames = h.frames;
}

}  // namespace

// The order matters. The script is read before TakeFromRecord, the headless check waits for the
// record's frame count, the seed is fixed before RecordOpen writes it, and the overwrite check
// comes before fopen "wb" truncates the file.
int RunnerOpen(char* error, size_t errorSize) {
    runnerFrame = 0;
    // Without --input, no events are left from an earlier parse.
    inputEventCount = 0;
    if (runnerOptions.inputFile[0] && !LoadInputScript(runnerOptions.inputFile, error, errorSize)) return 0;
    TakeFromRecord();
    if (runnerOptions.headless && !runnerOptions.frames)
        return std::snprintf(error, errorSize, "--headless needs --frames (the input script is no record that ends)"), 0;
    // The clock's seed is fixed here, so that a record can name it.
    if (!runnerOptions.hasSeed) {
        runnerOptions.hasSeed = 1;
        // The clock's seconds are truncated to 32 bits.
        runnerOptions.seed = uint32_t(std::time(nullptr));
    }
    if (runnerOptions.recordFile[0] && runnerOptions.inputFile[0] &&
        SameFile(runnerOptions.recordFile, runnerOptions.inputFile))
        return std::snprintf(error, errorSize, "--record %s would overwrite the input script", runnerOptions.recordFile), 0;
    if (runnerOptions.recordFile[0] && !RecordOpen(runnerOptions.recordFile, runnerOptions.seed, runnerOptions.missionRow,
                                                    runnerOptions.addOnFile, error, errorSize))
        return 0;
    if (runnerOptions.traceFile[0]) {
        traceFile = std::fopen(runnerOptions.traceFile, "wb");
        if (!traceFile) return std::snprintf(error, errorSize, "cannot write trace %s", runnerOptions.traceFile), 0;
    }
    // A player sees dialogs; automated runs never stop on one.
    SetMessageBoxesModal(runnerOptions.frames || runnerOptions.headless ? 0 : 1);
    return 1;
}

int RunnerStartsMission() { return runnerOptions.missionRow >= 0 || runnerOptions.addOnFile[0]; }

void RunnerLoopStarts() { RecordLoopStarts(); }

// Events are numbered from 1, so the frame about to run is runnerFrame + 1, the same number
// RecordAfterFrame will write for it. Injecting before RecordBeforeFrame means a run that records
// while replaying records the scripted input too.
void RunnerBeforeFrame() {
    if (runnerOptions.timing) frameStartMicros = RenderClockMicros();
    ApplyInputEvents(runnerFrame + 1);
    RecordBeforeFrame();
}

void RunnerAfterFrame() {
    // Counting first makes the frame number passed to the record, screenshots and limit start at
    // 1.
    runnerFrame++;
    RecordAfterFrame(runnerFrame);
    if (runnerOptions.timing) {
        MeasureFramePeriod();
        MeasureFrameWork();
    }
    TakeScreenshots();
    if (traceFile) WriteStateLine(traceFile);
    // With --frames 100, the loop stops after the frame that brings runnerFrame to 100.
    if (runnerOptions.frames && runnerFrame >= runnerOptions.frames) running = 0;
}

void RunnerClose() {
    if (runnerOptions.timing && periodCount > 0)
        std::printf("frame period over %d frames: mean %.2f ms, worst %u ms\n", periodCount,
                    double(periodSum) / periodCount, periodWorst);
    if (runnerOptions.timing && renderTiming.frames > 0)
        std::printf("RenderFrame over %d frames: mean %.2f ms, worst %.2f ms\n", renderTiming.frames,
                    double(renderTiming.sumMicros) / renderTiming.frames / 1000.0, double(renderTiming.worstMicros) / 1000.0);
    if (runnerOptions.timing && workCount > 0)
        std::printf("frame work (start to presented) over %d frames: mean %.2f ms, worst %.2f ms\n", workCount,
                    double(workSum) / workCount / 1000.0, double(workWorst) / 1000.0);
    // The record ends with the number of frames actually run, so replaying it stops at the same
    // point.
    RecordClose(runnerFrame);
    if (traceFile) std::fclose(traceFile);
    traceFile = nullptr;
    // The dump holds the state after the last frame, written once at close. A failed open is
    // reported and ends RunnerClose.
    if (runnerOptions.dumpFile[0]) {
        FILE* dump = std::fopen(runnerOptions.dumpFile, "wb");
        if (!dump) {
            std::fprintf(stderr, "cannot write dump %s\n", runnerOptions.dumpFile);
            return;
        }
        WriteStateLine(dump);
        std::fclose(dump);
    }
}
