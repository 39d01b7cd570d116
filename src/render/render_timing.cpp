/*
 * Times each drawn frame with a steady microsecond clock: CountRenderTime, given a start read from
 * RenderClockMicros, adds the frame to renderTiming's count, total and worst.
 */
#include "render/render_timing.h"

#include <chrono>

RenderTiming renderTiming;

int64_t RenderClockMicros() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

void CountRenderTime(int64_t startMicros) {
    int64_t end = RenderClockMicros();
    int64_t spent = end - startMicros;
    renderTiming.frames++;
    renderTiming.sumMicros += spent;
    if (spent > renderTiming.worstMicros) renderTiming.worstMicros = spent;
    renderTiming.lastEndMicros = end;
}
