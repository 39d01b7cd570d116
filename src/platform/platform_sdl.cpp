// The SDL2 backend (a real window with an OpenGL context) and the headless one.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/vkeys.h"

namespace {

// The backend stays BackendWindow until PlatformStart records the one asked for; every later call
// branches on it.
int backend = BackendWindow;
int started;
int videoStarted;
int modalBoxes;  // off unless the program turns them on: tests never wait on a dialog
SDL_Window* window;
SDL_GLContext glContext;
// Cleared on focus loss and set again on focus gain or when a window is made; IsForegroundWindow
// reads it.
int windowFocused;
// While set, mouse motion arrives as relative deltas and WarpSystemPointer does nothing.
int mouseCaptured;

// Window pixels to the 640 x 480 picture (they differ only in full screen).
void ToPicture(int* x, int* y) {
    int w = ScreenWidth, h = ScreenHeight;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // The w > 0 guard keeps a zero size from dividing. Example: a 1280 x 960 full-screen window
    // turns x 640 into 640 * 640 / 1280 = 320.
    if (w > 0 && w != ScreenWidth) *x = *x * ScreenWidth / w;
    if (h > 0 && h != ScreenHeight) *y = *y * ScreenHeight / h;
}

// Any other button maps to 0, and ApplyEvent drops it.
int ButtonKey(int button) {
    if (button == SDL_BUTTON_LEFT) return VK_LBUTTON;
    if (button == SDL_BUTTON_RIGHT) return VK_RBUTTON;
    if (button == SDL_BUTTON_MIDDLE) return VK_MBUTTON;
    return 0;
}

int ApplyWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            windowFocused = 1;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys released while away would never be seen going up.
            windowFocused = 0;
            // Only keys is cleared, not wentDown, so a tap latched before focus went still reads
            // once at the next sampling.
            std::memset(platformInput.keys, 0, sizeof platformInput.keys);
            break;
        // Closing the window is reported like SDL_QUIT; the window is not destroyed here.
        case SDL_WINDOWEVENT_CLOSE:
            return EventDestroy;
        default:
            break;
    }
    return EventOther;
}

// Turns one SDL event into injected key or cursor state, and returns EventDestroy for quit or
// window close, EventOther otherwise.
int ApplyEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return EventDestroy;
        case SDL_WINDOWEVENT:
            return ApplyWindowEvent(e.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int vk = VirtualKeyFromScancode(e.key.keysym.scancode);
            // Scancodes with no virtual key are ignored. Auto-repeat arrives as further KEYDOWN
            // events, which InjectKey takes as a key still held.
            if (vk) InjectKey(vk, e.type == SDL_KEYDOWN);
            return EventOther;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int vk = ButtonKey(e.button.button);
            if (vk) InjectKey(vk, e.type == SDL_MOUSEBUTTONDOWN);
            return EventOther;
        }
        case SDL_MOUSEMOTION:
            // Captured motion adds raw relative deltas, unscaled and unbounded; free motion sets
            // the absolute position scaled to the picture.
            if (mouseCaptured) {
                InjectMouseMotion(e.motion.xrel, e.motion.yrel);
            } else {
                int x = e.motion.x, y = e.motion.y;
                ToPicture(&x, &y);
                InjectCursor(x, y);
            }
            return EventOther;
        default:
            return EventOther;
    }
}

}  // namespace

// Always returns 1. Headless starts the manual clock at 1 and never touches SDL; the window
// backend switches to the real clock and starts SDL video and events.
int PlatformStart(int whichBackend) {
    backend = whichBackend;
    started = 1;
    if (backend == BackendHeadless) {
        UseManualClock(1);
        return 1;
    }
    UseRealClock();
    // Without a display the window cannot be made later; that is reported then,
    // after config.dat has been read, as on any machine.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "display: %s\n", SDL_GetError());
        return 1;
    }
    // Left at 0 on failure, so CreatePlatformWindow, PeekPlatformEvent and ShowSystemCursor all
    // see no video.
    videoStarted = 1;
    return 1;
}

void PlatformStop() {
    // The GL context goes before its window, and SDL_Quit runs only if SDL_Init succeeded.
    DestroyGraphicsContext();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (videoStarted) SDL_Quit();
    videoStarted = 0;
    started = 0;
}

int PlatformBackendInUse() { return backend; }

int PlatformHasDisplay() { return backend == BackendWindow && videoStarted; }

int CreatePlatformWindow(const char* title, int width, int height, int fullScreen) {
    // Headless reports success without a window, so PlatformWindowExists stays 0.
    if (backend == BackendHeadless) return 1;
    if (!videoStarted) {
        SetPlatformError("no display: the video system is not started");
        return 0;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // These attributes are set before SDL_CreateWindow, which uses them for the window's OpenGL
    // context: 3.3 core, double buffered, 24-bit depth.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(title, 0, 0, width, height, flags);
    if (!window) {
        SetPlatformError("the window could not be created: %s", SDL_GetError());
        return 0;
    }
    windowFocused = 1;  // a new window is raised and takes focus
    SDL_RaiseWindow(window);
    return 1;
}

int PlatformWindowExists() { return window != nullptr; }

int PeekPlatformEvent() {
    // Handles at most one queued event per call; EventNone when headless, without video, or when
    // the queue is empty.
    if (backend == BackendHeadless || !videoStarted) return EventNone;
    SDL_Event e;
    if (!SDL_PollEvent(&e)) return EventNone;
    return ApplyEvent(e);
}

// A headless run always counts as in the foreground.
int IsForegroundWindow() { return backend == BackendHeadless ? 1 : (window && windowFocused); }

int CreateGraphicsContext() {
    if (!window) return 0;
    // The context is made once and reused; later calls only make it current again.
    if (!glContext) glContext = SDL_GL_CreateContext(window);
    if (!glContext) {
        SetPlatformError("no OpenGL 3.3 core context: %s", SDL_GetError());
        return 0;
    }
    SDL_GL_MakeCurrent(window, glContext);
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
    return 1;
}

void DestroyGraphicsContext() {
    if (glContext) SDL_GL_DeleteContext(glContext);
    glContext = nullptr;
}

void SwapWindowBuffers() {
    if (window && glContext) SDL_GL_SwapWindow(window);
}

void GetDrawableSize(int* width, int* height) {
    *width = ScreenWidth;
    *height = ScreenHeight;
    // Without a window the size stays 640 x 480.
    if (window) SDL_GL_GetDrawableSize(window, width, height);
}

void SetMouseCaptured(int captured) {
    // The value is normalised to 0 or 1, so a repeated call with another non-zero value changes
    // nothing. The flag is kept even with no window, but relative mode is then not switched.
    captured = captured ? 1 : 0;
    if (captured == mouseCaptured) return;
    mouseCaptured = captured;
    if (window) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

int MouseIsCaptured() { return mouseCaptured; }

void ShowSystemCursor(int show) {
    if (videoStarted) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void WarpSystemPointer(int x, int y) {
    if (!window || mouseCaptured) return;
    int w = ScreenWidth, h = ScreenHeight;
    SDL_GetWindowSize(window, &w, &h);
    // The inverse of ToPicture: picture x 320 in a 1280-wide window warps to 640.
    SDL_WarpMouseInWindow(window, x * w / ScreenWidth, y * h / ScreenHeight);
}

void SetMessageBoxesModal(int modal) { modalBoxes = modal; }

void PlatformMessageBox(const char* caption, const char* text) {
    // A dialog appears only when modal boxes are on and a window backend is in use. If SDL cannot
    // show it, the text falls through to stderr.
    if (modalBoxes && backend == BackendWindow) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr) == 0) return;
    }
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
}
