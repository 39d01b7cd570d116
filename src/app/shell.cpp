/*
 * Starts the program, runs it and stops it. GameMain loads config.dat and opens the window, then
 * calls StartUp, RunMessageLoop and ShutDown in that order. StartUp seeds the random generator,
 * loads sound, graphics, meshes and add-on missions, and resets the screen state. It then either
 * shows the opening or hands over to the mission the runner asked for. The pacing counters defined
 * here are shared through shell.h with the frame functions declared there.
 */
#include "app/shell.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "actors/camera.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "base/config.h"
#include "base/random.h"
#include "app/resources.h"
#include "platform/platform.h"
#include "render/graphics.h"
#include "render/hud.h"
#include "runner/runner.h"
#include "screens/direct_start.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "sound/sound.h"
#include "world/blocks.h"
#include "world/mission_settings.h"
#include "screens/setup.h"
#include "render/block_lists.h"

// Globals start at zero, which shell.h reads as "before the first frame".
uint32_t lastFrameTime;
int32_t frameSlack;
int frameTally;
uint32_t rateWindowStart;

// Only EventDestroy has an effect: clearing running ends RunMessageLoop after this turn. Other
// kinds were already applied by PeekPlatformEvent.
int MainWindowProc(int eventKind) {
    if (eventKind == EventDestroy) running = 0;
    return 1;
}

static int CreateMainWindow() { return CreatePlatformWindow("Torvane", ScreenWidth, ScreenHeight, gameConfig.fullScreen); }

int GameMain() {
    // The cause goes to standard error with the working folder, because the relative name is
    // looked up there; if getcwd fails, a fixed phrase stands in.
    if (!LoadConfig("config.dat")) {
        ShowMessage("error", "config data open failed");
        char folder[512];
        ExplainFailure("cannot read config.dat in %s (write one with torvane-config init)",
                       getcwd(folder, sizeof folder) ? folder : "the current folder");
        return 0;
    }
    // Without a window no frame could ever run: fail rather than spin forever.
    if (!CreateMainWindow()) {
        ShowMessage("error", "window creation failed");
        ExplainFailure("%s", PlatformErrorText());
        return 0;
    }
    if (!StartUp()) return 0;
    RunMessageLoop();
    ShutDown();
    return 1;
}

// Puts the program on the opening screen from its first frame with a fixed camera pose; the values
// are used as given.
static void StartOpening() {
    screenVars.screenState = Opening;
    screenVars.screenCounter = 0;
    screenVars.menuFade = 0;  // the remembered list row
    playerIndex = -1;
    cameraX = -0.5f;
    cameraY = 5.8f;
    cameraZ = 2.9f;
    cameraYaw = -2.0245814f;
    cameraPitch = 0.2094395f;
    cameraRoll = 0.0f;
}

int StartUp() {
    // A runner seed makes every draw repeat from run to run; otherwise the seed is the wall clock
    // in seconds.
    SeedRandom(runnerOptions.hasSeed ? runnerOptions.seed : uint32_t(std::time(nullptr)));
    if (!LoadSoundLibrary()) {
        ShowMessage("error", "dll load failed");
        // An empty platform error means the library opened but a lookup came back empty, so the
        // fallback names a missing entry.
        ExplainFailure("the sound library: %s", PlatformErrorText()[0] ? PlatformErrorText() : "libezds.so lacks one of its entries");
        return 0;
    }
    if (!CreateGraphics()) {
        ReleaseGraphics();
        return 0;
    }
    CreateGameFont(0, 18);
    LoadFixedMeshes();
    if (gameConfig.soundOn) {
        // soundOn is rewritten to what really happened, so a failed SoundInit leaves it 0 and
        // neither LoadSounds nor ShutDown's SoundEnd runs.
        gameConfig.soundOn = uint8_t(SoundInit() ? 1 : 0);
        if (gameConfig.soundOn) LoadSounds();
    }
    ScanAddOnMissions();
    SortAddOnMissions();
    ClearScreenVariables();
    screenVars.addOnList = 0;
    screenVars.otherListTop = 0;
    ShowSystemCursor(0);
    ClearScreenMessages();
    hudMode = 0;
    drawOwnBody = 0;
    screenVars.selectedMission = 64;
    missionSettings.skyIndex = 1;
    // Order matters: StartOpening sets the opening state first, and StartMissionDirectly runs
    // after it, so a runner mission overrides that state.
    if (!RunnerStartsMission()) StartMission(-1);
    StartOpening();
    if (RunnerStartsMission()) StartMissionDirectly(runnerOptions.missionRow, runnerOptions.addOnFile);
    return 1;
}

void ShutDown() {
    ShowSystemCursor(1);
    if (gameConfig.soundOn) SoundEnd();
    UnloadSoundLibrary();
    ReleaseMeshes();
    ReleaseBlockMap();
    ReleaseGraphics();
}

void RunMessageLoop() {
    // A fatal load error during start-up has already asked the program to end.
    running = fatalErrorShown ? 0 : 1;
    RunnerLoopStarts();
    while (running) {
        // Only one event is taken per turn, and a frame runs only when none is waiting, so a burst
        // of events is drained before the next frame.
        int event = PeekPlatformEvent();
        if (event != EventNone) {
            MainWindowProc(event);
        } else if (IsForegroundWindow()) {
            RunnerBeforeFrame();
            RunFrame();
            RunnerAfterFrame();
        } else {
            PlatformSleep(1);  // in the background: stand still without burning a core
        }
    }
}
