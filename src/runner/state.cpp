/*
 * Turns the game's current state into one line of JSON for traces and dumps. WriteState emits one
 * object with the frame, screen, mission and player fields, a nested camera object, and then the
 * world's keys, which WriteWorldState adds inside that same open object. WriteStateLine fills one
 * shared writer with it and copies it out as a whole line.
 */
#include "runner/state.h"

#include "actors/camera.h"
#include "actors/humans.h"
#include "app/shell.h"
#include "runner/runner.h"
#include "runner/state_world.h"
#include "screens/screens.h"
#include "world/events.h"
#include "world/mission_settings.h"

namespace {

// Reused by every WriteStateLine call, which resets it first.
JsonWriter stateWriter;

void WriteCamera(JsonWriter* w) {
    JsonKey(w, "camera");
    JsonBeginObject(w);
    JsonKeyFloat(w, "cameraX", cameraX);
    JsonKeyFloat(w, "cameraY", cameraY);
    JsonKeyFloat(w, "cameraZ", cameraZ);
    JsonKeyFloat(w, "cameraYaw", cameraYaw);
    JsonKeyFloat(w, "cameraPitch", cameraPitch);
    JsonKeyFloat(w, "cameraRoll", cameraRoll);
    JsonEndObject(w);
}

}  // namespace

void WriteState(JsonWriter* w) {
    JsonBeginObject(w);
    JsonKeyInt(w, "frame", runnerFrame);
    JsonKeyInt(w, "screenState", screenVars.screenState);
    JsonKeyInt(w, "missionResult", missionResult);
    JsonKeyInt(w, "missionFrames", missionFrames);
    JsonKeyInt(w, "playerIndex", playerIndex);
    JsonKeyInt(w, "aimMode", aimMode);
    JsonKeyInt(w, "skyIndex", missionSettings.skyIndex);
    WriteCamera(w);
    WriteWorldState(w);
    JsonEndObject(w);
}

void WriteStateLine(FILE* file) {
    JsonReset(&stateWriter);
    WriteState(&stateWriter);
    // An overflowed writer holds incomplete JSON, so a fixed error object is written in its place.
    if (stateWriter.overflow) {
        std::fputs("{\"error\":\"state too large\"}\n", file);
        return;
    }
    std::fwrite(stateWriter.text, 1, size_t(stateWriter.length), file);
    std::fputc('\n', file);
    std::fflush(file);
}
