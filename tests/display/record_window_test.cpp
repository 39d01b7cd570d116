// Recording a game played in a window: SDL events (a tap among them) drive the
// frames, and the record, replayed headless by the program, gives the same trace.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "base/config.h"
#include "platform/platform.h"
#include "runner/runner.h"
#include "support/run_program.h"

namespace {

// One event queued for a chosen frame. yrel is read only for mouse motion.
struct Scheduled {
    int frame;  // pushed just before this frame's events are taken
    Uint32 type;
    int code;   // scancode, button, or xrel
    int yrel;
};

// Fills only the fields that the event type uses. Motion carries xrel and yrel only, and its
// absolute position stays 0.
void Push(const Scheduled& s) {
    SDL_Event e{};
    e.type = s.type;
    if (s.type == SDL_KEYDOWN || s.type == SDL_KEYUP) e.key.keysym.scancode = SDL_Scancode(s.code);
    if (s.type == SDL_MOUSEBUTTONDOWN || s.type == SDL_MOUSEBUTTONUP) e.button.button = Uint8(s.code);
    if (s.type == SDL_MOUSEMOTION) {
        e.motion.xrel = s.code;
        e.motion.yrel = s.yrel;
    }
    SDL_PushEvent(&e);
}

// The program's own loop, with events pushed on schedule.
void PlayInWindow(const std::vector<Scheduled>& events) {
    // Start-up loads the sound library from the program's folder: this test's.
    const std::filesystem::path library = std::filesystem::path(ProgramFolder()) / "libezds.so";
    // The link is made only when the folder lacks the library. Its error code is collected but
    // never checked.
    std::error_code ignored;
    if (!std::filesystem::exists(library))
        std::filesystem::create_symlink(std::string(TORVANE_GAME_DIR) + "/libezds.so", library, ignored);
    ASSERT_EQ(LoadConfig("config.dat"), 1);
    ASSERT_EQ(CreatePlatformWindow("Torvane", ScreenWidth, ScreenHeight, 0), 1) << PlatformErrorText();
    ASSERT_EQ(StartUp(), 1);
    running = 1;
    RunnerLoopStarts();
    // next walks the schedule in order, and an entry is pushed only when its frame is the next
    // one. The list must therefore be sorted by frame, because an entry whose frame has passed
    // blocks all the entries after it.
    size_t next = 0;
    // The loop ends when running is cleared, or after 100000 turns, whichever comes first.
    for (int turns = 0; running && turns < 100000; turns++) {
        while (next < events.size() && events[next].frame == runnerFrame + 1) Push(events[next++]);
        int kind;
        while ((kind = PeekPlatformEvent()) != EventNone) MainWindowProc(kind);
        // While the window is not in the foreground, events are still handled but no frame runs,
        // so the runner's frame count does not advance.
        if (!running || !IsForegroundWindow()) continue;
        RunnerBeforeFrame();
        RunFrame();
        RunnerAfterFrame();
    }
    ShutDown();
}

// The working directory moves to the game folder so that relative paths such as config.dat resolve
// there. It is restored before the files are read back.
TEST(RecordWindow, AGamePlayedInAWindowReplaysHeadlessToTheSameTrace) {
    const std::string game = TORVANE_GAME_DIR;
    const std::string folder = MakeTempFolder("record-window") + "/";
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(game.c_str()), 0);
    const std::string rec = folder + "game.rec", a = folder + "a.jsonl";
    const char* argv[] = {"torvane", "--frames", "90", "--seed", "4", "--mission", "27",
                          "--record", rec.c_str(), "--trace", a.c_str()};
    char error[600];
    // The count 11 is the number of entries in argv.
    ASSERT_EQ(ParseRunnerOptions(11, const_cast<char**>(argv), error, sizeof error), 1) << error;
    ASSERT_EQ(RunnerOpen(error, sizeof error), 1) << error;
    ASSERT_EQ(PlatformStart(BackendWindow), 1);
    PlayInWindow({
        {3, SDL_KEYDOWN, SDL_SCANCODE_W, 0},
        {10, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0},
        {10, SDL_MOUSEMOTION, -20, 0},
        {30, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0},
        {45, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0},  // a tap: both before frame 45
        {45, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0},
        {50, SDL_MOUSEMOTION, 35, 4},
        {60, SDL_KEYUP, SDL_SCANCODE_W, 0},
        {70, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0},
        {85, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0},
    });
    RunnerClose();
    PlatformStop();
    ASSERT_EQ(chdir(here), 0);

    const std::string record = ReadWholeFile(rec);
    // Both the down and the up of the tap are pushed before frame 45. The record shows the down at
    // 45 and the up at 46, because the key array reports a tap as down for one frame.
    EXPECT_NE(record.find("\n45 down VK_LBUTTON\n46 up VK_LBUTTON\n"), std::string::npos) << record;
    EXPECT_NE(record.find("\n3 down W\n"), std::string::npos) << record;
    // Replays the record with no window and writes a second trace. The two traces must match byte
    // for byte.
    const ProgramResult replay = RunInFolder(game, "./torvane --headless --input " + rec + " --trace " + folder + "b.jsonl");
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    const std::string recorded = ReadWholeFile(a);
    // The recorded trace has to reach frame 90, the --frames limit.
    EXPECT_NE(recorded.find("\"frame\":90,"), std::string::npos);
    EXPECT_TRUE(ReadWholeFile(folder + "b.jsonl") == recorded) << record;
}

}  // namespace
