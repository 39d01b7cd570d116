// What both backends share: the key and cursor state the events build, the
// injected input, and the clock (real or manual).
#include <time.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/platform_internal.h"

PlatformInputState platformInput;

namespace {

int manualClock;
uint32_t manualNow;

uint32_t RealMilliseconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    return uint32_t(ms);  // wraps like a 32-bit millisecond timer
}

}  // namespace

// A key that went down and up again since the last sampling reads as down this
// once, so its release shows in the following frame: no tap is lost.
void ReadKeyboardState(uint8_t* keys) {
    for (int i = 0; i < 256; i++) keys[i] = uint8_t(platformInput.keys[i] | platformInput.wentDown[i]);
    std::memset(platformInput.wentDown, 0, sizeof platformInput.wentDown);
}

void GetCursorPosition(int* x, int* y) {
    *x = platformInput.cursorX;
    *y = platformInput.cursorY;
}

void SetCursorPosition(int x, int y) {
    platformInput.cursorX = x;
    platformInput.cursorY = y;
    WarpSystemPointer(x, y);
}

void InjectKey(int virtualKey, int down) {
    if (virtualKey < 0 || virtualKey > 255) return;
    // Only a real press latches: auto-repeat of a held key must not delay its release.
    if (down && !platformInput.keys[virtualKey]) platformInput.wentDown[virtualKey] = 0x80;
    platformInput.keys[virtualKey] = down ? 0x80 : 0;
}

void InjectMouseMotion(int dx, int dy) {
    platformInput.cursorX += dx;
    platformInput.cursorY += dy;
}

void InjectCursor(int x, int y) {
    platformInput.cursorX = x;
    platformInput.cursorY = y;
}

void ClearInjectedInput() {
    std::memset(platformInput.keys, 0, sizeof platformInput.keys);
    std::memset(platformInput.wentDown, 0, sizeof platformInput.wentDown);
    platformInput.cursorX = 0;
    platformInput.cursorY = 0;
}

static char platformError[512];

void SetPlatformError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(platformError, sizeof platformError, format, args);
    va_end(args);
}

const char* PlatformErrorText() { return platformError; }

uint32_t PlatformTime() { return manualClock ? manualNow : RealMilliseconds(); }

void PlatformSleep(uint32_t ms) {
    if (manualClock) {
        manualNow += ms;
        return;
    }
    timespec ts{time_t(ms / 1000), long(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

void PlatformWaitUntil(uint32_t target) {
    if (manualClock) {
        if (manualNow < target) manualNow = target;
        return;
    }
    while (RealMilliseconds() < target) {
        // Sleep to the exact start of the target millisecond on the same clock.
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const uint64_t nowMs = uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u;
        const uint64_t wakeMs = nowMs + uint32_t(target - uint32_t(nowMs));
        timespec wake{time_t(wakeMs / 1000), long(wakeMs % 1000) * 1000000L};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr);
    }
}

void UseManualClock(uint32_t startMs) {
    manualClock = 1;
    manualNow = startMs;
}

void UseRealClock() { manualClock = 0; }

void AdvanceManualClock(uint32_t ms) { manualNow += ms; }

int ManualClockInUse() { return manualClock; }
