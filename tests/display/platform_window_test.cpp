// The SDL backend under a real (virtual) display: the window, key and button
// state built from events, and closing the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "app/shell.h"
#include "platform/platform.h"
#include "platform/vkeys.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    // Starts the window backend and opens a 640 x 480 window, then empties the event queue so that
    // the only events a test reads are the ones it pushes.
    void SetUp() override {
        ASSERT_EQ(PlatformStart(BackendWindow), 1);
        ASSERT_EQ(CreatePlatformWindow("Torvane", 640, 480, 0), 1) << SDL_GetError();
        ClearInjectedInput();
        while (PeekPlatformEvent() != EventNone) {
        }
    }
    void TearDown() override { PlatformStop(); }

    // SDL_PushEvent takes a non-const pointer, so the const event is pushed through a local copy.
    static void Push(const SDL_Event& e) {
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
    }
    // Reads every queued event; it returns EventDestroy if any event read was EventDestroy and
    // EventNone otherwise, so key, button and motion events change state without being reported.
    static int Drain() {
        int last = EventNone, kind;
        while ((kind = PeekPlatformEvent()) != EventNone) last = kind == EventDestroy ? kind : last;
        return last;
    }
};

TEST_F(WindowTest, ClientAreaIsSixForFortyByFourEighty) {
    int w = 0, h = 0;
    GetDrawableSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_TRUE(IsForegroundWindow());
}

// Each scancode maps to its virtual-key slot: W to 'W', keypad 4 to VK_NUMPAD0 + 4, F8 to VK_F8,
// and the right button to VK_RBUTTON. A held key reads 0x80, and a released one reads 0.
TEST_F(WindowTest, KeyAndButtonEventsBuildTheKeyArray) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_W;
    Push(e);
    e.key.keysym.scancode = SDL_SCANCODE_KP_4;
    Push(e);
    e.key.keysym.scancode = SDL_SCANCODE_F8;
    Push(e);
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_RIGHT;
    Push(b);
    Drain();
    uint8_t keys[256];
    ReadKeyboardState(keys);
    EXPECT_EQ(keys[int('W')], 0x80);
    EXPECT_EQ(keys[VK_NUMPAD0 + 4], 0x80);
    EXPECT_EQ(keys[VK_F8], 0x80);
    EXPECT_EQ(keys[VK_RBUTTON], 0x80);
    e.type = SDL_KEYUP;
    e.key.keysym.scancode = SDL_SCANCODE_W;
    Push(e);
    Drain();
    ReadKeyboardState(keys);
    EXPECT_EQ(keys[int('W')], 0);
}

// A tap: the window system delivers the down and the up before the next frame.
// The key array reads down once, then up; a key still held stays down.
TEST_F(WindowTest, AKeyOrButtonTappedBetweenTwoFramesReadsDownOnce) {
    SDL_Event e{};
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_Event b{};
    b.button.button = SDL_BUTTON_LEFT;
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        e.type = type;
        Push(e);
    }
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        b.type = type;
        Push(b);
    }
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_W;
    Push(e);
    Drain();
    uint8_t keys[256];
    ReadKeyboardState(keys);
    // The first read after a queued down-and-up still reports Escape and the left button as down.
    EXPECT_EQ(keys[VK_ESCAPE], 0x80);
    EXPECT_EQ(keys[VK_LBUTTON], 0x80);
    EXPECT_EQ(keys[int('W')], 0x80);
    // The second read clears the tapped key and button, while W, never released, stays 0x80.
    ReadKeyboardState(keys);
    EXPECT_EQ(keys[VK_ESCAPE], 0);
    EXPECT_EQ(keys[VK_LBUTTON], 0);
    EXPECT_EQ(keys[int('W')], 0x80);
}

// Uncaptured, the cursor takes the event's absolute x and y. Captured, the relative motion is
// added to the set position: 320 + 7 = 327 and 240 - 3 = 237.
TEST_F(WindowTest, MotionMovesTheCursorAbsoluteOnMenusRelativeInPlay) {
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 100;
    m.motion.y = 50;
    m.motion.xrel = 7;
    m.motion.yrel = -3;
    Push(m);
    Drain();
    int x, y;
    GetCursorPosition(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    SetMouseCaptured(1);
    SetCursorPosition(320, 240);
    Push(m);
    Drain();
    GetCursorPosition(&x, &y);
    EXPECT_EQ(x, 327);
    EXPECT_EQ(y, 237);
    // Releases the capture so that mouse state is not left captured when TearDown stops the
    // platform.
    SetMouseCaptured(0);
}

// SDL_QUIT comes out of Drain as EventDestroy, and MainWindowProc handles it by clearing the
// global running flag.
TEST_F(WindowTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    running = 1;
    MainWindowProc(Drain());
    EXPECT_EQ(running, 0);
}

}  // namespace
