// The human table, the human types and creation.
#include "actors/humans.h"

#include <cstring>

#include "actors/weapons.h"

// Zeroing the table sets every state to Free (0), so a cleared slot is an unused one.
Human humans[HumanCount];
// One entry per slot of humans, same index.
int32_t stepTimers[HumanCount];
// No player until a slot index is stored here; PlayerHuman treats any value outside
// 0..HumanCount-1 as no player.
int playerIndex = -1;

// skin, torsoMesh, startHitPoints, startAiLevel, startWeapon0, startWeapon1, kind
const HumanType humanTypes[HumanTypeCount] = {
    { 0, 38,   1, 4, 21,  8, KindOrdinary},  //  0 soldier_black: MK23, P90
    { 0, 38,   1, 4, 21,  2, KindOrdinary},  //  1 soldier_black: MK23, PSG1
    { 1,  0,   1, 3,  3,  6, KindOrdinary},  //  2 soldier_green: M92F, MAC10
    { 1,  0,   1, 3,  3, 10, KindOrdinary},  //  3 soldier_green: M92F, AK47
    { 1,  0,   1, 3,  3,  2, KindOrdinary},  //  4 soldier_green: M92F, PSG1
    { 2,  0,   1, 3,  4,  7, KindOrdinary},  //  5 soldier_white: GLOCK18 SEMI, UMP
    { 2,  0,   1, 3,  4,  2, KindOrdinary},  //  6 soldier_white: GLOCK18 SEMI, PSG1
    { 3,  0,   1, 4,  4,  0, KindOrdinary},  //  7 hage: GLOCK18 SEMI
    { 4,  0,   1, 4, 22, 14, KindOrdinary},  //  8 soldier_violet: MK23 SD, MP5SD
    { 5, 38,   1, 3,  3,  1, KindOrdinary},  //  9 soldier_blue: M92F, MP5
    { 6,  0, 200, 5,  6, 12, KindRobot},     // 10 robot: MAC10, M249
    { 7, 31,   1, 2, 18,  0, KindOrdinary},  // 11 gs: GLOCK17
    { 7,  0,   1, 2,  5,  0, KindOrdinary},  // 12 gs: DESERT EAGLE
    {23,  0,   1, 1,  0,  0, KindOrdinary},  // 13 riiman_g
    { 9, 33,   1, 2,  3,  0, KindOrdinary},  // 14 police: M92F
    {10,  0,   1, 1,  0,  0, KindOrdinary},  // 15 riiman
    {11,  0,   1, 1, 17,  0, KindOrdinary},  // 16 syatu: M1911
    {12,  0,   1, 2, 17, 10, KindOrdinary},  // 17 islam: M1911, AK47
    {13, 35,   1, 1,  0,  0, KindOrdinary},  // 18 woman
    {14,  0,   1, 1,  0,  0, KindOrdinary},  // 19 civ1
    {15,  0,   1, 1,  0,  0, KindOrdinary},  // 20 civ2
    {16,  0,   1, 1,  0,  0, KindOrdinary},  // 21 civ3
    {11, 31,   1, 1,  0,  0, KindOrdinary},  // 22 syatu
    {14, 31,   1, 1,  0,  0, KindOrdinary},  // 23 civ1
    {15, 31,   1, 1,  0,  0, KindOrdinary},  // 24 civ2
    {16, 31,   1, 1,  0,  0, KindOrdinary},  // 25 civ3
    { 8, 36,   1, 3,  5,  9, KindOrdinary},  // 26 soldier0: DESERT EAGLE, M4
    {17, 36,   1, 3,  5, 12, KindOrdinary},  // 27 soldier1: DESERT EAGLE, M249
    {18, 36,   1, 3, 13, 10, KindOrdinary},  // 28 soldier2: GRENADE, AK47
    {19,  0, 100, 1,  0,  0, KindMelee},     // 29 zombie1
    {20,  0, 100, 1,  0,  0, KindMelee},     // 30 zombie2
    {21,  0, 100, 1,  0,  0, KindMelee},     // 31 zombie3
    {22, 35, 100, 1,  0,  0, KindMelee},     // 32 zombie4
    {24,  0,   1, 1,  0,  0, KindOrdinary},  // 33 riiman_k
    {24, 31,   1, 2, 17,  0, KindOrdinary},  // 34 riiman_k: M1911
    {25,  0,   1, 2, 17,  0, KindOrdinary},  // 35 islam2: M1911
    {26,  0,   1, 1,  0,  0, KindOrdinary},  // 36 riiman_b
    {26, 31,   1, 2, 18,  0, KindOrdinary},  // 37 riiman_b: GLOCK17
    {27, 31,   1, 2,  6,  0, KindOrdinary},  // 38 syatu2: MAC10
    {28,  0,   1, 4,  5, 20, KindOrdinary},  // 39 soldier3: DESERT EAGLE, FAMAS
    {28, 31,   1, 4, 21,  0, KindOrdinary},  // 40 soldier3: MK23
    {29,  0,   1, 1,  0,  0, KindOrdinary},  // 41 quessa
    {29, 31,   1, 5, 22,  0, KindOrdinary},  // 42 quessa: MK23 SD
};

// Indexed by HumanType::skin, so the order of these paths must match the skin numbers used in
// humanTypes.
const char* const humanSkinFiles[HumanSkinCount] = {
    "./data/model/soldier_black.bmp", "./data/model/soldier_green.bmp",
    "./data/model/soldier_white.bmp", "./data/model/hage.bmp",
    "./data/model/soldier_violet.bmp", "./data/model/soldier_blue.bmp",
    "./data/model/robot.bmp",         "./data/model/gs.bmp",
    "./data/model/soldier0.bmp",      "./data/model/police.bmp",
    "./data/model/riiman.bmp",        "./data/model/syatu.bmp",
    "./data/model/islam.bmp",         "./data/model/woman.bmp",
    "./data/model/civ1.bmp",          "./data/model/civ2.bmp",
    "./data/model/civ3.bmp",          "./data/model/soldier1.bmp",
    "./data/model/soldier2.bmp",      "./data/model/zombie1.bmp",
    "./data/model/zombie2.bmp",       "./data/model/zombie3.bmp",
    "./data/model/zombie4.bmp",       "./data/model/riiman_g.bmp",
    "./data/model/riiman_k.bmp",      "./data/model/islam2.bmp",
    "./data/model/riiman_b.bmp",      "./data/model/syatu2.bmp",
    "./data/model/soldier3.bmp",      "./data/model/quessa.bmp",
};

// Leaves playerIndex and stepTimers as they are; only the human records are zeroed.
void ClearHumans() { std::memset(humans, 0, sizeof humans); }

// Returns the lowest free index, so new humans fill the table from the front.
static int FirstFreeHuman() {
    for (int i = 0; i < HumanCount; i++)
        if (humans[i].state == Free) return i;
    return -1;
}

static void ArmSlot(Human& h, int slot, int weapon) {
    // ValidWeaponId turns an id outside the weapon table into 0, so the capacity lookup below
    // always indexes a real row.
    const int id = ValidWeaponId(weapon);
    // The magazine starts full and the reserve at twice the capacity, wrapped to 8 bits.
    const int capacity = weaponSpecs[id].capacity;
    h.weaponId[slot] = static_cast<int8_t>(id);
    h.magazine[slot] = static_cast<uint8_t>(capacity);
    h.reserve[slot] = static_cast<uint8_t>((2 * capacity) % 256);  // 250 gives 244 on purpose
}

// Defaults are filled in before a slot is looked for; a failed call changes nothing in the table.
int CreateHuman(float x, float y, float z, float yaw, int type, int team, int weapon0,
                int weapon1, int pathPoint) {
    // Checked first because the type's row is read for the default weapons.
    if (type < 0 || type >= HumanTypeCount) return -1;
    const HumanType& t = humanTypes[type];
    if (weapon0 == -1) weapon0 = t.startWeapon0;
    if (weapon1 == -1) weapon1 = t.startWeapon1;
    const int i = FirstFreeHuman();
    if (i < 0) return -1;
    Human& h = humans[i];
    // Wipes the old record, so speeds, timers, animation, cooldowns and spreads all start at 0;
    // only the fields set below differ.
    h = Human{};
    h.posX = x;
    h.posY = y;
    h.posZ = z;
    h.yaw = yaw;
    // -30 degrees: with pitch positive up, a new human aims 30 degrees below level.
    h.pitch = -0.5235987f;
    // Legs start facing the same way as the body.
    h.legYaw = yaw;
    h.state = Active;
    h.type = static_cast<int8_t>(type);
    h.team = static_cast<int8_t>(team);
    h.hitPoints = t.startHitPoints;
    // Slot 1 is in hand at creation; for a type whose startWeapon1 is 0 (type 7 has weapon ids 4
    // and 0), the human holds the empty slot.
    h.activeSlot = 1;
    ArmSlot(h, 0, weapon0);
    ArmSlot(h, 1, weapon1);
    h.aiLevel = static_cast<int8_t>(t.startAiLevel);
    h.pathPoint = static_cast<int16_t>(pathPoint);
    // -180 is the no-hit-yet value.
    h.hitDirection = -180;
    return i;
}

Human* PlayerHuman() {
    // The bounds check also covers -1, so callers only need to test for nullptr.
    if (playerIndex < 0 || playerIndex >= HumanCount) return nullptr;
    return &humans[playerIndex];
}

int HumanAlive(const Human& h) {
    // Free, Dead and Dying all count as not alive.
    return h.state == Active || h.state == Reloading || h.state == ChangingWeapon;
}

// The & 1 keeps the slot index at 0 or 1 whatever value activeSlot holds.
int WeaponInHand(const Human& h) { return ValidWeaponId(h.weaponId[h.activeSlot & 1]); }

int HumanKindOf(const Human& h) {
    // A type outside the table counts as KindOrdinary, so humanTypes is never read out of range.
    if (h.type < 0 || h.type >= HumanTypeCount) return KindOrdinary;
    return humanTypes[h.type].kind;
}

int PlayerWeaponHasNoSight() {
    const Human* p = PlayerHuman();
    // No player gives 1 without reading weaponSpecs.
    return p == nullptr || weaponSpecs[WeaponInHand(*p)].sightKind == 0;
}

int PlayerIsReloading() {
    const Human* p = PlayerHuman();
    return p != nullptr && p->state == Reloading;
}

void ApplyBareHandsArmPose() {
    Human* p = PlayerHuman();
    if (p == nullptr) return;
    // Only when the weapon's arm mesh is the empty-hands one.
    if (weaponSpecs[WeaponInHand(*p)].armMesh != EmptyHandsArmMesh) return;
    // Not while reloading, dying or dead.
    if (p->state != Active && p->state != ChangingWeapon) return;
    // -70 degrees minus pitch: since armKick is added to pitch, arms end at -70 degrees whatever
    // the aim; it is set on every call because armKick is halved each frame.
    p->armKick = -1.2217302f - p->pitch;
}
