// The program's spine: entry, start-up and shut-down, the main loop and the frame.
#pragma once

#include <cstdint>

#include "base/program.h"

extern uint32_t lastFrameTime;  // ms, end of the previous frame's pacing; 0 before the first
extern int32_t frameSlack;      // ms, pacing balance, -30..29
extern int frameTally;          // frames counted in the current second
extern uint32_t rateWindowStart;

constexpr uint32_t FramePeriodMs = 30;

// Entry: returns 1 after a normal end, 0 when configuration or start-up failed.
int GameMain();
int StartUp();
void ShutDown();
void RunMessageLoop();
// One message: returns 1 (handled as the window procedure does).
int MainWindowProc(int eventKind);
void RunFrame();
void CommonFrameStep();
void DrawFrame();
int FrameIsDrawn();  // 0 on the frames the frame-skip option drops
void PaceFrame();
void CountFrameRate();
