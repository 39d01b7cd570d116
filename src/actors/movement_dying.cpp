// A dying human falls over in 15 frames, away from where the last hit came from.
#include "actors/movement.h"

#include "ai/particles.h"
#include "base/random.h"
#include "world/vector.h"

namespace {

// Draws in the order of the record: position x, z, rotation, size, velocity x, y, z.
void RobotSmoke(const Human& h) {
    Particle p{.y = h.posY + 0.2f, .alpha = 80, .growth = 0.01f, .alphaStep = -1, .life = 80,
               .texture = SmokeTexture};
    p.x = h.posX + (RandomNumber() % 11 - 5) * 0.01f;
    p.z = h.posZ + (RandomNumber() % 11 - 5) * 0.01f;
    p.rotation = RandomTurn();
    p.halfSize = 2.0f + (RandomNumber() % 21 - 10) * 0.1f;
    p.velX = (RandomNumber() % 11 - 5) * 0.01f;
    p.velY = 0.01f + (RandomNumber() % 5 - 2) * 0.01f;
    p.velZ = (RandomNumber() % 11 - 5) * 0.01f;
    AddParticle(p);
}

}  // namespace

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
        if (HumanKindOf(h) == KindRobot)
            for (int k = 0; k < 3; k++) RobotSmoke(h);
    }
}
