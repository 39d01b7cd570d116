// Player control: the configured keys and the mouse to the player's requests,
// the view toggles, the restart key and the development keys.
#include "actors/player.h"

#include "actors/humans.h"
#include "actors/weapons.h"
#include "base/config.h"
#include "base/keys.h"
#include "base/program.h"
#include "platform/platform.h"
#include "platform/vkeys.h"

int firstPersonView = 1;
int hudMode = 0;
int drawOwnBody = 0;
int8_t mouseDeltaX = 0;
int8_t mouseDeltaY = 0;

namespace {

// Binding numbers: the fields of the configuration record.
enum Binding : int {
    BindLookUp = 0,
    BindWalk = 8,
    BindJump = 9,
    BindReload = 10,
    BindDrop = 11,
    BindAim = 12,
    BindFireMode = 13,
    BindChangeWeapon = 14,
    BindFirstWeapon = 15,
    BindSecondWeapon = 16,
    BindFire = 17,
};

// Bindings 0..8 in order: the bit each sets while its key is held.
const uint16_t heldBits[9] = {LookUp, LookDown, TurnLeft, TurnRight, Forward,
                              Backward, StrafeLeft, StrafeRight, Walk};

int BoundHeld(int binding) { return KeyHeld(BoundKeyCode(KeyBinding(binding))); }
int BoundPressed(int binding) { return KeyPressed(BoundKeyCode(KeyBinding(binding))); }

uint16_t ReadControls(const Human& p) {
    uint16_t c = 0;
    for (int b = BindLookUp; b <= BindWalk; b++)
        if (BoundHeld(b)) c |= heldBits[b];
    if (BoundPressed(BindJump)) c |= Jump;
    if (BoundPressed(BindReload)) c |= Reload;
    if (BoundPressed(BindDrop)) c |= DropWeapon;
    // Semi-automatic weapons and blows act once per press.
    const int onPress = weaponSpecs[WeaponInHand(p)].semiAuto == 1 || HumanKindOf(p) == KindMelee;
    if (onPress ? BoundPressed(BindFire) : BoundHeld(BindFire)) c |= Fire;
    if (BoundPressed(BindFirstWeapon) && p.activeSlot == 1) c |= SwitchWeapon;
    if (BoundPressed(BindSecondWeapon) && p.activeSlot == 0) c |= SwitchWeapon;
    if (BoundPressed(BindChangeWeapon)) c |= SwitchWeapon;
    if (BoundPressed(BindFireMode)) c |= ToggleFireMode;
    return c;
}

// Development aids: rise, refill, cycle the weapon in hand, take over another human.
void DevelopmentKeys() {
    Human* p = PlayerHuman();
    if (p != nullptr) {
        const int slot = p->activeSlot & 1;
        if (KeyHeld(VK_F5) && KeyHeld(VK_RETURN)) {
            p->posY += 0.4f;
            p->velY = 0.0f;
        }
        if (KeyHeld(VK_F6) && KeyPressed(VK_RETURN))
            p->reserve[slot] = static_cast<uint8_t>(p->reserve[slot] + WeaponSpecOf(p->weaponId[slot]).capacity);
        if (KeyHeld(VK_F7) && KeyPressed(VK_LEFT))
            p->weaponId[slot] = static_cast<int8_t>((ValidWeaponId(p->weaponId[slot]) + 1) % WeaponCount);
        if (KeyHeld(VK_F7) && KeyPressed(VK_RIGHT))
            p->weaponId[slot] = static_cast<int8_t>((ValidWeaponId(p->weaponId[slot]) + WeaponCount - 1) % WeaponCount);
    }
    if (KeyHeld(VK_F8) && KeyPressed(VK_LEFT)) playerIndex = playerIndex + 1 >= HumanCount ? 0 : playerIndex + 1;
    if (KeyHeld(VK_F8) && KeyPressed(VK_RIGHT)) playerIndex = playerIndex - 1 < 0 ? HumanCount - 1 : playerIndex - 1;
}

void FunctionKeys() {
    if (KeyPressed(VK_F1)) firstPersonView = 1 - firstPersonView;
    if (KeyPressed(VK_F2)) hudMode = hudMode + 1 == 3 ? 0 : hudMode + 1;
    if (KeyPressed(VK_F12)) RestartMission();  // the later keys act on the new player
    DevelopmentKeys();
    if (KeyPressed(VK_HOME)) drawOwnBody ^= 1;
}

int LimitDelta(int d) { return d > 127 ? 127 : d < -127 ? -127 : d; }

// The cursor goes back to the middle every frame; its offset is this frame's motion.
void MouseLook() {
    int x = 0;
    int y = 0;
    GetCursorPosition(&x, &y);
    mouseDeltaX = static_cast<int8_t>(LimitDelta(ScreenWidth / 2 - x));
    const int dy = gameConfig.invertMouseY ? y - ScreenHeight / 2 : ScreenHeight / 2 - y;
    mouseDeltaY = static_cast<int8_t>(LimitDelta(dy));
    SetCursorPosition(ScreenWidth / 2, ScreenHeight / 2);
}

}  // namespace

void UpdatePlayerControl() {
    Human* p = PlayerHuman();
    if (p != nullptr) p->controls = ReadControls(*p);
    if (BoundPressed(BindAim)) aimMode = 1 - aimMode;
    FunctionKeys();
    MouseLook();
}
