// The playing camera: first person at the eyes, third person behind and above,
// circling over the body after death; never inside a block.
#include "actors/camera.h"

#include "actors/humans.h"
#include "actors/player.h"
#include "base/keys.h"
#include "platform/vkeys.h"
#include "world/blocks.h"
#include "world/collision.h"
#include "world/vector.h"

float cameraX, cameraY, cameraZ;
float cameraYaw, cameraPitch, cameraRoll;
Matrix viewMatrix;

namespace {

constexpr float EyeHeight = 1.9f;
constexpr float KeypadSwing = 0.034906577f;     // 2 degrees a frame
constexpr float ThirdPersonPitch = -0.34906578f;  // -20 degrees
constexpr float WallGap = 0.05f;

// Relative to the player's yaw and pitch; reset only when the view mode changes.
float cameraYawOffset = 0.0f;
float cameraPitchOffset = 0.0f;
int lastViewMode = 0;

void CircleOverBody(const Human& p) {
    cameraYawOffset += 0.017453289f;
    firstPersonView = 0;
    float e = cameraPitchOffset + p.pitch;
    WrapAngle(&e);
    if (e > -1.5533427f) cameraPitchOffset -= 0.026179934f;
    if (e < -1.5882493f) cameraPitchOffset += 0.026179934f;
}

void SwingWithKeypad() {
    if (KeyHeld(VK_NUMPAD0 + 4)) cameraYawOffset += KeypadSwing;
    if (KeyHeld(VK_NUMPAD0 + 6)) cameraYawOffset -= KeypadSwing;
    if (KeyHeld(VK_NUMPAD0 + 8)) cameraPitchOffset -= KeypadSwing;
    if (KeyHeld(VK_NUMPAD0 + 5)) cameraPitchOffset += KeypadSwing;
}

// Offset in the camera's own axes from the eye point; stops 0.05 before a wall.
void PlaceFromEye(const Human& p, Vector3 offset) {
    RotateRollPitchYaw(&offset, 0.0f, cameraPitch, cameraYaw);
    const Vector3 head{p.posX, p.posY + EyeHeight, p.posZ};
    const Vector3 wanted{head.x + offset.x, head.y + offset.y, head.z + offset.z};
    Vector3 hit{};
    const int face = SegmentFirstHit(head, wanted, &hit);
    if (face >= 0 && face < MaxBlockFaces) {
        cameraX = hit.x + faceNormals[face][0] * WallGap;
        cameraY = hit.y + faceNormals[face][1] * WallGap;
        cameraZ = hit.z + faceNormals[face][2] * WallGap;
    } else {
        cameraX = wanted.x;
        cameraY = wanted.y;
        cameraZ = wanted.z;
    }
}

}  // namespace

void UpdateCamera() {
    const Human* p = PlayerHuman();
    if (p == nullptr) return;  // no player: the screen places the camera itself
    if (firstPersonView != lastViewMode) {
        lastViewMode = firstPersonView;
        cameraYawOffset = 0.0f;
        cameraPitchOffset = firstPersonView ? 0.0f : ThirdPersonPitch;
    }
    if (p->state == Dead) CircleOverBody(*p);
    else if (firstPersonView) {
        cameraYaw = cameraYawOffset + p->yaw;
        cameraPitch = cameraPitchOffset + p->pitch;
        PlaceFromEye(*p, {0.0f, 0.0f, 0.01f});
        return;
    } else SwingWithKeypad();
    cameraYaw = cameraYaw * 0.8f + (cameraYawOffset + p->yaw) * 0.2f;
    cameraPitch = cameraPitch * 0.8f + (cameraPitchOffset + p->pitch) * 0.2f;
    PlaceFromEye(*p, {0.0f, 0.3f, -1.4f});
}

void SetViewTransform() {
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    RotateRollPitchYaw(&forward, cameraRoll, cameraPitch, cameraYaw);
    RotateRollPitchYaw(&up, cameraRoll, cameraPitch, cameraYaw);
    const float eye[3] = {cameraX, cameraY, cameraZ};
    const float at[3] = {cameraX + forward.x, cameraY + forward.y, cameraZ + forward.z};
    const float upArray[3] = {up.x, up.y, up.z};
    MatrixLookAtLH(&viewMatrix, eye, at, upArray);
}
