// The human table: the player's human and every computer-driven one, their types,
// creation, and the per-frame movement that turns requests into motion.
#pragma once

#include <cstdint>

constexpr int HumanCount = 96;
constexpr int HumanTypeCount = 43;
constexpr int HumanSkinCount = 30;
constexpr int HumanProbeCount = 7;  // collision cache slots per human

enum HumanState : uint8_t {
    Free = 0,
    Dead = 1,
    Active = 2,
    Reloading = 3,
    Dying = 4,
    ChangingWeapon = 5,
};

// Requests of one frame, written by player control and the AI, read by movement.
enum ControlBits : uint16_t {
    LookUp = 0x0001,
    LookDown = 0x0002,
    TurnLeft = 0x0004,
    TurnRight = 0x0008,
    Forward = 0x0010,
    Backward = 0x0020,
    StrafeLeft = 0x0040,
    StrafeRight = 0x0080,
    Jump = 0x0100,
    Fire = 0x0200,
    Reload = 0x0400,
    SwitchWeapon = 0x0800,
    DropWeapon = 0x1000,
    Walk = 0x2000,
    ToggleFireMode = 0x4000,
};

enum HumanKind : int16_t {
    KindOrdinary = 0,
    KindRobot = 1,
    KindMelee = 2,
};

// Positions in world units (y up, feet), angles in radians, speeds per frame.
struct Human {
    float posX, posY, posZ;   // soles of the feet
    float yaw;                // 0 along +z, growing toward +x; accumulates, never wrapped
    float bodyTilt;           // 0 alive; grows while dying (positive = falling backward)
    float pitch;              // aim elevation, positive up
    float armKick;            // extra elevation of arms and weapon; halved every frame
    float legYaw;             // heading of the legs (drawing only)
    float velY;
    float velX, velZ;
    float turnSpeed;          // yaw change per frame from the turn requests
    float pitchSpeed;
    int8_t animFrame;         // 0 standing, 1..12 running, 13..20 walking
    int8_t animTick;
    uint8_t animMode;         // 0 standing, 1 running, 2 walking
    uint8_t state;            // HumanState
    uint8_t stateTimer;       // frames since the state began; wraps at 256
    int8_t type;              // row of humanTypes
    int8_t team;
    int16_t hitPoints;
    int8_t activeSlot;        // 0 or 1: the weapon slot in hand
    int8_t fireCooldown;      // frames
    int8_t recoilSpread;      // 0.15-degree steps
    int8_t moveSpread;        // 0.15-degree steps, this frame
    int8_t weaponId[2];       // per slot; 0 empty
    uint8_t magazine[2];
    uint8_t reserve[2];
    uint16_t controls;        // ControlBits of this frame
    int8_t aiLevel;           // 0..5; 0 the AI leaves the human alone
    int16_t pathPoint;        // point index the AI heads for
    int16_t hitDirection;     // whole degrees toward the last hit's source; -180 none
};

struct HumanType {
    int16_t skin;             // 0..29, humanSkinFiles
    int16_t torsoMesh;        // mesh slot of the upper body
    int16_t startHitPoints;
    int16_t startAiLevel;
    int16_t startWeapon0;
    int16_t startWeapon1;
    int16_t kind;             // HumanKind
};

extern Human humans[HumanCount];
extern const HumanType humanTypes[HumanTypeCount];
extern const char* const humanSkinFiles[HumanSkinCount];
extern int32_t stepTimers[HumanCount];  // frames without jumping or stepping up; not reset per mission
extern int playerIndex;  // the human the player controls, -1 for none

// Returns the slot, or -1 when every slot is used or the type is not a row of
// humanTypes (nothing is created then). weapon -1 takes the type's default.
int CreateHuman(float x, float y, float z, float yaw, int type, int team, int weapon0,
                int weapon1, int pathPoint);
void ClearHumans();

// The player's record, or nullptr when playerIndex names no slot of the table.
Human* PlayerHuman();
// Alive: able to act or be hurt (Active, Reloading, ChangingWeapon).
int HumanAlive(const Human& h);
// The weapon id in the hand, 0 for an id outside the weapon table.
int WeaponInHand(const Human& h);
// The type's kind; an out-of-table type counts as ordinary.
int HumanKindOf(const Human& h);

void UpdateHumans();
// Player-dependent parts of the common frame step: 1 when there is no player or
// the weapon in the player's hand has no sight; 1 when the player is reloading.
int PlayerWeaponHasNoSight();
int PlayerIsReloading();
// While the player holds nothing (empty-hands arms) the arms hang at 70 degrees down.
void ApplyBareHandsArmPose();
