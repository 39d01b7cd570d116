// The frame and the 3D world of each screen.
#include "render/scene.h"

#include "actors/camera.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "base/config.h"
#include "base/program.h"
#include "render/device.h"
#include "render/draw2d.h"
#include "render/graphics.h"
#include "render/render_timing.h"
#include "render/resources.h"
#include "base/screen.h"
#include "world/blocks.h"
#include "render/skins.h"
#include "world/vector.h"
#include "render/block_lists.h"
#include "world/mission_settings.h"

const uint8_t fogColours[FogColourCount][3] = {
    {15, 15, 15}, {60, 90, 80}, {25, 25, 30}, {10, 20, 30}, {30, 10, 10}, {90, 55, 40},
};

// Standing, the running cycle (key frames and in-between meshes alternating),
// then the walking cycle.
const int legPoses[LegPoseCount] = {1, 56, 2, 51, 3, 52, 4, 53, 5, 54, 6, 55, 7, 50, 17, 47, 18, 48, 19, 49, 20};

namespace {

constexpr float DegreesToRadians = 0.017453289f;
constexpr float ModelTurn = 3.141592f;  // models face -z

void SetProjection(float fovDegrees) {
    Matrix projection;
    MatrixPerspectiveFovLH(&projection, fovDegrees * DegreesToRadians, 1.3333334f, 0.1f, 80.0f);
    DeviceSetProjection(&projection);
}

int PlayerSightKind() {
    const Human* player = PlayerHuman();
    return player ? WeaponSpecOf(WeaponInHand(*player)).sightKind : 0;
}

void FrameFog() {
    DeviceSetFog(1);
    if (screenVars.screenState == Playing && missionSettings.skyIndex >= 0 && missionSettings.skyIndex < FogColourCount) {
        DeviceSetFogColour(fogColours[missionSettings.skyIndex][0], fogColours[missionSettings.skyIndex][1], fogColours[missionSettings.skyIndex][2]);
    } else {
        DeviceSetFogColour(10, 10, 10);
    }
}

void DrawSkyBehindBlocks();

void DrawOpeningWorld() {
    DeviceSetFog(0);
    DrawSkyBehindBlocks();
    DeviceClear(0, 0);
    DrawBlocks();
    DrawHumans();
    DrawBullets();
    DrawWeaponItems();
    if (gameConfig.bloodEffects) DrawMarks();
    DrawParticles();
}

void DrawPlayingWorld() {
    if (missionSettings.skyIndex != 0) {
        DeviceSetFog(0);
        DrawSkyBehindBlocks();
        DeviceClear(0, 0);
        DeviceSetFog(1);
    }
    DrawBlocks();
    DrawHumans();
    DrawGrenades();
    DrawBullets();
    DrawWeaponItems();
    DrawMapObjects();
    if (gameConfig.bloodEffects) DrawMarks();
    DrawParticles();
}

}  // namespace

float FieldOfViewDegrees(int aiming, int firstPerson, int sightKind) {
    if (aiming != 1 || firstPerson != 1) return 65.0f;
    if (sightKind == 2) return 15.0f;
    if (sightKind == 1) return 30.0f;
    return 65.0f;
}

// OpenGL has no lost device: presenting always succeeds. The reset path of the
// frame stays for a device that can be lost, and reports 1 only then.
int PresentFrame() {
    DevicePresent();
    return 0;
}

namespace {

int64_t frameStartMicros;

}  // namespace

int BeginFrame() {
    if (!DeviceActive()) return 0;
    frameStartMicros = RenderClockMicros();
    DeviceClear(1, ArgbColour(255, 15, 15, 15));
    FrameFog();
    SetProjection(FieldOfViewDegrees(aimMode, firstPersonView, PlayerSightKind()));
    SetViewTransform();
    DeviceSetView(&viewMatrix);
    return 1;
}

void EndFrame() {
    if (PresentFrame()) ShowMessage("ERROR", "Resetに失敗しました");
    CountRenderTime(frameStartMicros);
}

void RenderFrame() {
    if (!BeginFrame()) return;
    DrawWorld();
    EndFrame();
}

void DrawWorld() {
    if (screenVars.screenState == Opening) DrawOpeningWorld();
    if (screenVars.screenState == MissionSelect) {
        DrawBlocks();
        DrawHumans();
    }
    if (screenVars.screenState == Playing) DrawPlayingWorld();
    DeviceSetFog(0);  // the screen's 2D layer follows (DrawFrame)
}

// The dome moves with the camera and is drawn before everything else.
void DrawSky() {
    DrawMesh(cameraX, cameraY, cameraZ, 0.0f, 0.0f, 0.0f, 20.0f, SkyTextureSlot, SkyMeshSlot);
}

namespace {

// Every list drawn without blending: its texture and its vertices opaque.
int BlockListsOpaque(const int* vertexLists, int listCount) {
    for (int t = 0; t < listCount; t++) {
        if (vertexLists[t] >= 0 && !(TextureSlotOpaque(t) && VertexBufferOpaque(vertexLists[t]))) return 0;
    }
    return 1;
}

// The sky comes before the blocks and the depth clear, so opaque blocks
// overwrite every pixel they fall on: the sky is textured only where no block
// falls (their coverage marked in the depth buffer first).
void DrawSkyBehindBlocks() {
    if (BlockListsOpaque(blockVertexLists, BlockTextureCount)) {
        DeviceSetDepthPass(CoveragePass);
        DrawBlocks();
        DeviceSetDepthPass(NormalPass);
    }
    DrawSky();
}

}  // namespace

void DrawBlockLists(const int* vertexLists, const int32_t* faceCounts, int listCount) {
    Matrix scale;
    MatrixScaling(&scale, 0.1f, 0.1f, 0.1f);  // block corners are in tenths
    DeviceSetWorld(&scale);
    for (int t = 0; t < listCount; t++) {
        if (vertexLists[t] < 0) continue;
        SetTexture(t);
        DrawVertexBuffer(vertexLists[t], 0, 2 * faceCounts[t]);
    }
}

void DrawBlocks() { DrawBlockLists(blockVertexLists, faceCountByTexture, BlockTextureCount); }

void DrawMeshKeepTexture(float x, float y, float z, float pitch, float yaw, float roll, float scale, int meshSlot) {
    if (!MeshLoaded(meshSlot)) return;
    Matrix scaling, rotation, translation, world;
    MatrixScaling(&scaling, scale, scale, scale);
    MatrixRotationYawPitchRoll(&rotation, yaw, pitch, roll);
    MatrixTranslation(&translation, x, y, z);
    MatrixMultiply(&world, &scaling, &rotation);
    MatrixMultiply(&world, &world, &translation);
    DeviceSetWorld(&world);
    int count = int(MeshMaterialCount(meshSlot));
    for (int subset = 0; subset < count; subset++) DrawSubset(meshSlot, subset);
}

namespace {

Vector3 Rotated(Vector3 v, float pitch, float yaw) {
    RotateRollPitchYaw(&v, 0.0f, pitch, yaw);
    return v;
}

void SetSkinOf(const Human& h) {
    int skin = humanTypes[h.type].skin;
    if (skin >= 0 && skin < HumanSkinCount && skinTextureSlot[skin] != -1) SetTexture(skinTextureSlot[skin]);
}

// Arms at the shoulder, and the weapon in hand placed by its model offset.
void DrawArmsAndWeapon(const Human& h) {
    Vector3 shoulder = Rotated(Vector3{0.0f, 1.6f, 0.0f}, h.bodyTilt, h.yaw);
    float aim = h.pitch + h.armKick + h.bodyTilt;
    int weapon = WeaponInHand(h);
    const WeaponSpec& row = WeaponSpecOf(weapon);
    DrawMeshKeepTexture(h.posX + shoulder.x, h.posY + shoulder.y, h.posZ + shoulder.z, aim, h.yaw + ModelTurn, 0.0f,
                        0.9f, row.armMesh);
    if (weapon == 0) return;
    Vector3 v{row.modelOffset[0] * 0.01f, row.modelOffset[1] * 0.01f, row.modelOffset[2] * 0.01f};
    v = Rotated(v, h.pitch + h.armKick, 0.0f);
    v.y += 1.6f;
    v = Rotated(v, h.bodyTilt, h.yaw);
    DrawMesh(h.posX + v.x, h.posY + v.y, h.posZ + v.z, aim, h.yaw + ModelTurn, 0.0f, row.modelScale * 0.01f,
             row.modelTexture, row.modelMesh);
}

void DrawHuman(int i) {
    const Human& h = humans[i];
    int ownView = i == playerIndex && firstPersonView == 1;
    if (h.state == Free || (ownView && drawOwnBody == 0)) return;
    if (h.type < 0 || h.type >= HumanTypeCount) return;
    SetSkinOf(h);
    if (!ownView) {
        DrawMeshKeepTexture(h.posX, h.posY - 0.02f, h.posZ, h.bodyTilt, h.yaw + ModelTurn, 0.0f, 0.9f,
                            humanTypes[h.type].torsoMesh);
        int pose = h.animFrame >= 0 && h.animFrame < LegPoseCount ? legPoses[h.animFrame] : legPoses[0];
        DrawMeshKeepTexture(h.posX, h.posY, h.posZ, h.bodyTilt, h.legYaw + ModelTurn, 0.0f, 0.9f, pose);
    }
    DrawArmsAndWeapon(h);
}

}  // namespace

// A skin without a texture slot keeps the texture of the previous human.
void DrawHumans() {
    for (int i = 0; i < HumanCount; i++) DrawHuman(i);
}

void DrawMesh(float x, float y, float z, float pitch, float yaw, float roll, float scale, int textureSlot, int meshSlot) {
    SetTexture(textureSlot);
    DrawMeshKeepTexture(x, y, z, pitch, yaw, roll, scale, meshSlot);
}
