// Time spent drawing: the runner's --timing report reads it. Microseconds of
// a steady clock; nothing here touches the game's own 1 ms timer.
#pragma once

#include <cstdint>

struct RenderTiming {
    int frames;            // RenderFrame calls that drew (none headless)
    int64_t sumMicros;     // their total time, clearing to presenting
    int64_t worstMicros;
    int64_t lastEndMicros; // when the last one finished
};

extern RenderTiming renderTiming;

int64_t RenderClockMicros();
void CountRenderTime(int64_t startMicros);
