// Player control from keys and the mouse, and the playing camera.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "actors/camera.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "actors_fixture.h"
#include "base/config.h"
#include "base/keys.h"
#include "base/program.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "sim_entries.h"
#include "world/vector.h"

using namespace actorstest;

namespace {

// Binding bytes: indices into the key code table.
constexpr uint8_t KeyUp = 0, KeyDown = 1, KeyLeft = 2, KeyRight = 3, KeySpace = 17;
// These bytes fill the bindings in SetUp, and Code turns one into the key code a test presses.
constexpr uint8_t KeyMouseLeft = 18, KeyA = 32, KeyD = 35, KeyE = 36, KeyQ = 48, KeyR = 49, KeyS = 50,
                  KeyW = 54, KeyX = 55, Key1 = 23, Key2 = 24, KeyG = 38, KeyC = 34;

class Player : public ::testing::Test {
protected:
    void SetUp() override {
        ClearWorld();
        UseBlocks({Floor()});
        // Zeroing the config leaves only the bindings and mouse speed set below.
        std::memset(&gameConfig, 0, sizeof gameConfig);
        const uint8_t bindings[KeyBindingCount] = {KeyUp, KeyDown, KeyLeft, KeyRight, KeyW, KeyS,
                                                   KeyA, KeyD, KeyE, KeySpace, KeyR, KeyG,
                                                   KeyQ, KeyX, KeyC, Key1, Key2, KeyMouseLeft};
        // The copy relies on the bindings being the first KeyBindingCount bytes of gameConfig, in
        // this action order.
        std::memcpy(&gameConfig, bindings, sizeof bindings);
        gameConfig.mouseSpeed = 50;
        // Both key arrays start clear, so the first Keys call sees every listed key as newly
        // pressed.
        std::memset(keyNow, 0, sizeof keyNow);
        std::memset(keyPrev, 0, sizeof keyPrev);
        aimMode = 0;
        hudMode = 0;
        firstPersonView = 1;
        drawOwnBody = 0;
        playerIndex = CreateHuman(0, 0, 0, 0, 9, 1, -1, -1, -1);  // M92F, MP5 in hand
    }
    // One frame of key state: keys listed are down, everything else up.
    void Keys(std::initializer_list<int> down) {
        // Copying the current state into keyPrev before rebuilding keyNow lets the control code
        // tell a new press from a held key.
        std::memcpy(keyPrev, keyNow, sizeof keyNow);
        std::memset(keyNow, 0, sizeof keyNow);
        for (int k : down) keyNow[k] = 0x80;
        // Re-centring the cursor each frame gives a zero mouse delta, since the cursor test shows
        // the centre is 320, 240.
        SetCursorPosition(320, 240);
        UpdatePlayerControl();
    }
    uint16_t Controls() { return humans[playerIndex].controls; }
};

int Code(uint8_t binding) { return BoundKeyCode(binding); }

// The first frame sets held and pressed requests alike; the same keys one frame later keep only
// the held ones.
TEST_F(Player, HeldAndPressedBindings) {
    Keys({Code(KeyW), Code(KeyA), Code(KeyE), Code(KeySpace), Code(KeyR)});
    EXPECT_EQ(Controls(), Forward | StrafeLeft | Walk | Jump | Reload);
    Keys({Code(KeyW), Code(KeyA), Code(KeyE), Code(KeySpace), Code(KeyR)});
    EXPECT_EQ(Controls(), Forward | StrafeLeft | Walk) << "pressed bindings last one frame";
    Keys({});
    EXPECT_EQ(Controls(), 0);
}

TEST_F(Player, SemiAutomaticAndMeleeFireOnlyOnThePress) {
    struct Case {
        const char* name;
        int type;
        int slot;
        bool everyFrame;
    };
    const Case cases[] = {
        {"MP5", 9, 1, true},
        {"M92F", 9, 0, false},
        {"zombie", 29, 1, false},
    };
    for (const Case& c : cases) {
        ClearHumans();
        playerIndex = CreateHuman(0, 0, 0, 0, c.type, 1, -1, -1, -1);
        humans[playerIndex].activeSlot = static_cast<int8_t>(c.slot);
        // An empty frame first makes the button a new press on the next one.
        Keys({});
        Keys({VK_LBUTTON});
        EXPECT_TRUE(Controls() & Fire) << c.name;
        Keys({VK_LBUTTON});
        EXPECT_EQ((Controls() & Fire) != 0, c.everyFrame) << c.name;
    }
}

TEST_F(Player, WeaponKeys) {
    Keys({Code(Key1)});
    // Type 9 starts with slot 1 in hand, so key 1 asks for a switch and key 2 does not.
    EXPECT_TRUE(Controls() & SwitchWeapon) << "first weapon while slot 1 is in hand";
    Keys({});
    Keys({Code(Key2)});
    EXPECT_FALSE(Controls() & SwitchWeapon) << "second weapon already in hand";
    humans[playerIndex].activeSlot = 0;
    Keys({});
    Keys({Code(Key1)});
    EXPECT_FALSE(Controls() & SwitchWeapon);
    Keys({});
    Keys({Code(KeyC), Code(Key2)});
    // Both switch keys in one frame set the one SwitchWeapon bit, so they cannot swap twice.
    EXPECT_EQ(Controls(), SwitchWeapon) << "both in one frame: one swap";
    Keys({});
    Keys({Code(KeyX), Code(KeyG)});
    EXPECT_EQ(Controls(), ToggleFireMode | DropWeapon);
}

TEST_F(Player, AimAndViewToggles) {
    Keys({Code(KeyQ)});
    EXPECT_EQ(aimMode, 1);
    Keys({Code(KeyQ)});
    EXPECT_EQ(aimMode, 1) << "held: no second toggle";
    for (int n = 0; n < 3; n++) {
        Keys({});
        Keys({VK_F2});
        // F2 cycles hudMode 0, 1, 2 and back to 0, one step per press.
        EXPECT_EQ(hudMode, (n + 1) % 3);
    }
    // F1 and HOME together leave third-person view with the own body drawn.
    Keys({VK_F1, VK_HOME});
    EXPECT_EQ(firstPersonView, 0);
    EXPECT_EQ(drawOwnBody, 1);
}

// The restart key asks the screens to set the mission up again, once per press.
TEST_F(Player, RestartKeyAsksForTheMissionOnce) {
    const int before = restartsRequested;
    Keys({VK_F12});
    Keys({VK_F12});
    EXPECT_EQ(restartsRequested, before + 1);
}

TEST_F(Player, MouseDeltaIsLimitedAndTheCursorReturns) {
    std::memcpy(keyPrev, keyNow, sizeof keyNow);
    // Against the centre 320, 240, x = 120 is 200 left, clipped to 127, and down 10 gives -10:
    // left and up are positive.
    SetCursorPosition(120, 250);  // 200 left, 10 down
    UpdatePlayerControl();
    EXPECT_EQ(mouseDeltaX, 127);
    EXPECT_EQ(mouseDeltaY, -10);
    int x = 0, y = 0;
    GetCursorPosition(&x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    gameConfig.invertMouseY = 1;
    // Up 140 is clipped to 127 and, inverted, reported as -127; right 10 gives -10.
    SetCursorPosition(330, 100);
    UpdatePlayerControl();
    EXPECT_EQ(mouseDeltaX, -10);
    EXPECT_EQ(mouseDeltaY, -127) << "inverted: moving up lowers the view";
}

TEST_F(Player, DevelopmentKeys) {
    Human& p = humans[playerIndex];
    p.weaponId[1] = 22;
    p.magazine[1] = 7;
    p.reserve[1] = 9;
    Keys({VK_F7});
    // The arrow counts as a press while the F key is still held from the frame before.
    Keys({VK_F7, VK_LEFT});
    EXPECT_EQ(p.weaponId[1], 0) << "22 wraps to NONE";
    EXPECT_EQ(p.magazine[1], 7);
    EXPECT_EQ(p.reserve[1], 9);
    Keys({VK_F7});
    Keys({VK_F7, VK_RIGHT});
    EXPECT_EQ(p.weaponId[1], 22);
    p.weaponId[1] = 10;  // AK47, capacity 250
    Keys({VK_F6});
    Keys({VK_F6, VK_RETURN});
    // Adding the AK47's capacity of 250 to a reserve of 9 is kept to 8 bits: 259 becomes 3.
    EXPECT_EQ(p.reserve[1], (9 + 250) % 256);
    Keys({VK_F5, VK_RETURN});
    Keys({VK_F5, VK_RETURN});
    EXPECT_NEAR(p.posY, 0.8f, 1e-6f) << "rises while both are held";
    // F8 with an arrow moves playerIndex through the slots, wrapping 95 to 0 and back.
    playerIndex = 95;
    Keys({VK_F8});
    Keys({VK_F8, VK_LEFT});
    EXPECT_EQ(playerIndex, 0);
    Keys({VK_F8});
    Keys({VK_F8, VK_RIGHT});
    EXPECT_EQ(playerIndex, 95);
}

// The player is type 9 at yaw 0.4 and pitch 0.2; switching view out and back resets the offsets,
// and the camera angles are zeroed so each test sees only what its own updates set.
class Camera : public ::testing::Test {
protected:
    void SetUp() override {
        ClearWorld();
        UseBlocks({Floor()});
        std::memset(keyNow, 0, sizeof keyNow);
        playerIndex = CreateHuman(0, 0, 0, 0.4f, 9, 1, -1, -1, -1);
        humans[playerIndex].pitch = 0.2f;
        // The view offsets reset only on a change of view: make one.
        firstPersonView = 0;
        UpdateCamera();
        firstPersonView = 1;
        UpdateCamera();
        cameraYaw = cameraPitch = 0.0f;
    }
    Human& P() { return humans[playerIndex]; }
};

TEST_F(Camera, FirstPersonSitsJustInFrontOfTheEyes) {
    UpdateCamera();
    EXPECT_EQ(cameraYaw, 0.4f);
    EXPECT_EQ(cameraPitch, 0.2f);
    // The camera sits 0.01 along the view direction from an eye point 1.9 up: x = sin(yaw)
    // cos(pitch), y = sin(pitch), z = cos(yaw) cos(pitch).
    EXPECT_NEAR(cameraX, 0.01f * std::sin(0.4f) * std::cos(0.2f), 1e-6f);
    EXPECT_NEAR(cameraY, 1.9f + 0.01f * std::sin(0.2f), 1e-6f);
    EXPECT_NEAR(cameraZ, 0.01f * std::cos(0.4f) * std::cos(0.2f), 1e-6f);
    keyNow[VK_NUMPAD0 + 4] = 0x80;
    UpdateCamera();
    EXPECT_EQ(cameraYaw, 0.4f) << "the keypad does nothing in first person";
}

TEST_F(Camera, ThirdPersonEasesBehindAndAboveAndSwings) {
    UpdateCamera();
    firstPersonView = 0;
    P().yaw = 0.0f;
    P().pitch = 0.0f;
    cameraYaw = cameraPitch = 0.0f;
    UpdateCamera();
    // The pitch eases toward -20 degrees (0.34906578) and is there within 100 frames.
    EXPECT_NEAR(cameraPitch, -0.34906578f * 0.2f, 1e-6f) << "20% of the way in one frame";
    for (int f = 0; f < 100; f++) UpdateCamera();
    EXPECT_NEAR(cameraPitch, -0.34906578f, 1e-5f);
    // Once settled, the camera sits at (0, 0.3, -1.4) from the eye point, turned by that pitch.
    Vector3 offset{0.0f, 0.3f, -1.4f};
    RotateRollPitchYaw(&offset, 0.0f, -0.34906578f, 0.0f);
    EXPECT_NEAR(cameraY, 1.9f + offset.y, 1e-4f);
    EXPECT_NEAR(cameraZ, offset.z, 1e-4f);
    keyNow[VK_NUMPAD0 + 4] = 0x80;
    for (int f = 0; f < 100; f++) UpdateCamera();
    const float swung = cameraYaw;
    UpdateCamera();
    EXPECT_NEAR(cameraYaw - swung, 0.034906577f, 1e-4f) << "2 degrees a frame once eased";
}

TEST_F(Camera, ThirdPersonStopsBeforeAWall) {
    // The wall spans z from -3.5 to -0.5, so the pulled-back camera is held 0.05 in front of it.
    UseBlocks({Floor(), Box(-5, 0, -0.5f - 3, 5, 5, -0.5f)});  // a wall 0.5 behind
    firstPersonView = 0;
    P().yaw = 0.0f;
    P().pitch = 0.0f;
    for (int f = 0; f < 100; f++) UpdateCamera();
    EXPECT_NEAR(cameraZ, -0.45f, 1e-4f) << "0.05 in front of the wall";
    EXPECT_GT(cameraY, 1.9f);
}

TEST_F(Camera, CirclesAndLooksDownAfterDeath) {
    UpdateCamera();
    P().state = Dead;
    P().pitch = 0.0f;
    // The first update after death already forces third-person view; the circling and downward
    // look settle over the next 200 frames.
    UpdateCamera();
    EXPECT_EQ(firstPersonView, 0);
    for (int f = 0; f < 200; f++) UpdateCamera();
    const float yawBefore = cameraYaw;
    UpdateCamera();
    EXPECT_NEAR(cameraYaw - yawBefore, 0.017453289f, 2e-3f) << "1 degree a frame";
    EXPECT_NEAR(cameraPitch, -1.5707963f, 0.03f) << "straight down, within a degree or two";
}

TEST(ViewTransform, LooksAlongTheCameraAngles) {
    cameraX = 1;
    cameraY = 2;
    cameraZ = 3;
    cameraYaw = 1.570796f;  // along +x
    cameraPitch = cameraRoll = 0.0f;
    SetViewTransform();
    // The camera at (1, 2, 3) looks along +x, so (2, 2, 3) is one unit straight ahead: view space
    // puts forward on +z.
    const float ahead[3] = {2, 2, 3};
    float out[4];
    TransformPoint(&viewMatrix, ahead, out);
    EXPECT_NEAR(out[0], 0.0f, 1e-5f);
    EXPECT_NEAR(out[1], 0.0f, 1e-5f);
    EXPECT_NEAR(out[2], 1.0f, 1e-5f) << "one unit in front in view space";
}

}  // namespace
