// One frame: sample the keys, run the current screen's work, the common tail.
#include "actors/bullets.h"
#include "actors/camera.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "ai/ai.h"
#include "ai/grenades.h"
#include "ai/particles.h"
#include "base/config.h"
#include "base/keys.h"
#include "app/shell.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "render/graphics.h"
#include "render/hud.h"
#include "render/scene.h"
#include "screens/screen_layer.h"
#include "screens/screens.h"
#include "world/events.h"
#include "world/items.h"

namespace {

// The opening screen runs the AI, humans, bullets and effects as in play, without player control,
// grenades, map objects or the camera.
void OpeningWork() {
    UpdateAi(1);
    UpdateParticles();
    if (gameConfig.bloodEffects) UpdateWallMarks();
    UpdateHumans();
    UpdateBullets();
    UpdateWeaponItems();
    OpeningStep();
}

void MissionSelectWork() {
    UpdateAi(1);
    UpdateHumans();
    MissionSelectStep();
}

// Player control comes before the AI in each frame. Mission events and missionFrames advance only
// while missionResult is 0.
void PlayingWork() {
    UpdatePlayerControl();
    UpdateAi(1);
    UpdateParticles();
    if (gameConfig.bloodEffects) UpdateWallMarks();
    UpdateHumans();
    UpdateGrenades();
    UpdateBullets();
    UpdateWeaponItems();
    UpdateMapObjects();
    UpdateCamera();
    TickMissionMessage();
    ApplyBareHandsArmPose();
    if (missionResult == 0) {
        UpdateMissionEvents(0);
        missionFrames++;
    }
    PlayingStep();
}

// Briefing and Result run only their own step. Any other state does nothing.
void ScreenWork() {
    switch (screenVars.screenState) {
        case Opening: OpeningWork(); break;
        case MissionSelect: MissionSelectWork(); break;
        case Briefing: BriefingStep(); break;
        case Playing: PlayingWork(); break;
        case Result: ResultStep(); break;
        default: break;
    }
}

}  // namespace

void RunFrame() {
    // During play the mouse turns the view without limit; on menus it points.
    SetMouseCaptured(screenVars.screenState == Playing);
    // Keys are sampled before the screen work and CommonFrameStep read them.
    SampleKeyboard();
    ScreenWork();
    TickScreenMessages();
    CommonFrameStep();
    DrawFrame();
    PaceFrame();
    CountFrameRate();
}

void CommonFrameStep() {
    frameCount++;
    if (playerIndex == -1 || PlayerWeaponHasNoSight()) aimMode = 0;
    unsigned speed = gameConfig.mouseSpeed;
    if (playerIndex != -1 && PlayerIsReloading()) {
        aimMode = 0;
        mouseSensitivity = float(speed * 0.01);
    } else {
        // For example, a mouseSpeed of 50 gives 0.5 normally and 0.3 while aiming. Reloading drops
        // aiming and uses the full rate.
        mouseSensitivity = aimMode ? float(speed * 0.006) : float(speed * 0.01);
    }
    // Escape on the mission select screen stops the game and skips the rest of this step. On any
    // other screen it returns to mission select.
    if (KeyPressed(VK_ESCAPE)) {
        if (screenVars.screenState == MissionSelect) {
            running = 0;
            return;
        }
        EnterMissionSelect();
    }
}

// With frameSkip on, every frame whose frameCount is a multiple of 3 is not drawn, though its work
// still runs.
int FrameIsDrawn() { return !(gameConfig.frameSkip && frameCount % 3 == 0); }

// The world of the screen, then its 2D layer over it.
void DrawFrame() {
    if (!FrameIsDrawn() || !BeginFrame()) return;
    DrawWorld();
    DrawScreenLayer();
    EndFrame();
}

void PaceFrame() {
    uint32_t now = PlatformTime();
    // Time left in the period since the last frame. It is computed unsigned and then cast, so a
    // timer wraparound still gives a small signed value.
    int32_t spare = int32_t(lastFrameTime - now + FramePeriodMs);
    if (spare > 0) {
        // Spare time that keeps the banked slack under one period is saved instead of waited out.
        // Otherwise the frame sleeps coarsely, leaving 2 ms, then waits exactly until the
        // deadline.
        if (frameSlack + spare < int32_t(FramePeriodMs)) {
            frameSlack += spare;
        } else {
            if (spare >= 10) PlatformSleep(uint32_t(spare - 2));
            PlatformWaitUntil(lastFrameTime + FramePeriodMs);
        }
    } else if (lastFrameTime != 0) {
        frameSlack += spare;
        if (frameSlack < -30) frameSlack = -30;
    }
    lastFrameTime = PlatformTime();
}

void CountFrameRate() {
    frameTally++;
    // framesPerSecond is the count of frames in each window of at least 1000 ms.
    if (PlatformTime() >= rateWindowStart + 1000) {
        framesPerSecond = frameTally;
        frameTally = 0;
        rateWindowStart = PlatformTime();
    }
}
