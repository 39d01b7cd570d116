// A dying human falls over in 15 frames, away from where the last hit came from.
#include "actors/movement.h"

#include "world/vector.h"

void DyingStep(Human& h) {
    h.legYaw = h.yaw;
    float a = h.hitDirection * 0.017453289f - h.yaw;
    WrapAngle(&a);
    if (h.bodyTilt == 0.0f) {
        // Hit from the front: the body falls backward.
        h.bodyTilt = (a > -1.570796f && a < 1.570796f) ? 0.017453289f : -0.017453289f;
    } else {
        const float grow = h.stateTimer * 0.013089966f;
        h.bodyTilt += h.bodyTilt > 0.0f ? grow : -grow;
    }
    h.pitch += h.pitch > 0.0f ? 0.104719736f : -0.104719736f;
    if (h.pitch > 1.570796f) h.pitch = 1.570796f;
    if (h.pitch < -1.570796f) h.pitch = -1.570796f;
    if (h.stateTimer >= 15) {
        h.state = Dead;
        h.stateTimer = 0;
        // A robot gives off three smoke particles here once the particle table exists.
    }
}
