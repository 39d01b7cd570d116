// The runner: command-line options for players, add-on authors and tests.
// Without options the program is the plain game.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int RunnerPathMax = 512;
constexpr int ScreenshotMax = 16;

struct ScreenshotRequest {
    int frame;
    char file[RunnerPathMax];
};

struct RunnerOptions {
    int headless;
    int frames;         // stop after this many frames; 0 = no limit
    int hasSeed;
    uint32_t seed;
    int missionRow;     // -1 unless --mission
    char addOnFile[RunnerPathMax];
    char inputFile[RunnerPathMax];
    char traceFile[RunnerPathMax];
    char dumpFile[RunnerPathMax];
    char recordFile[RunnerPathMax];
    int timing;         // print the frame period's mean and worst at the end
    int screenshotCount;
    ScreenshotRequest screenshots[ScreenshotMax];
};

extern RunnerOptions runnerOptions;
extern int runnerFrame;  // frames run so far

extern const char* const runnerUsage;

// Returns 1 when the options are good; else 0 with a message in error.
int ParseRunnerOptions(int argc, char** argv, char* error, size_t errorSize);
// Loads the input script (a record's header supplies the seed, mission and
// frames the options leave out), settles the seed (the clock's when none is
// given), opens the trace and the record; 0 with a message on failure.
int RunnerOpen(char* error, size_t errorSize);
// A mission to start directly instead of the opening demo.
int RunnerStartsMission();
// Start-up is done and the first frame is next.
void RunnerLoopStarts();
void RunnerBeforeFrame();
void RunnerAfterFrame();
void RunnerClose();
