// The world drawers on a real OpenGL context: weapons on the ground, map
// objects, the parts of a human, and the field of view of the sights. Each
// part is a flat square mesh put in the slot the drawer must use, so a pixel
// ahead of the camera tells whether (and where) it was drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "actors/camera.h"
#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "base/program.h"
#include "platform/platform.h"
#include "render/device.h"
#include "render/graphics.h"
#include "render/scene.h"
#include "render_display_support.h"
#include "screens/screens.h"
#include "world/blocks.h"
#include "world/mission_settings.h"
#include "world/items.h"
#include "screens/setup.h"
#include "render/block_lists.h"
#include "render/skins.h"

namespace {

using rendertest::LoadSquare;
using rendertest::Pixel;
using rendertest::picture;

constexpr uint32_t Clear = 0x0F0F0Fu;  // clear and fog colour with sky 0
constexpr uint32_t Red = 0xC02010u;
constexpr int SkinSlot = 20;

// The colour seen through the linear fog (start 5, end 70) at that depth.
uint32_t Fogged(uint32_t rgb, float depth) {
    float f = (70.0f - depth) / 65.0f;
    uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        float c = float((rgb >> shift) & 255) * f + float((Clear >> shift) & 255) * (1.0f - f);
        out |= uint32_t(c + 0.5f) << shift;
    }
    return out;
}

// Channels within 1 of each other (fog and filtering round their own way).
::testing::AssertionResult Near(uint32_t seen, uint32_t wanted) {
    for (int shift = 0; shift <= 16; shift += 8) {
        int a = int((seen >> shift) & 255), b = int((wanted >> shift) & 255);
        if (a - b > 1 || b - a > 1)
            return ::testing::AssertionFailure() << std::hex << "pixel " << seen << ", wanted " << wanted;
    }
    return ::testing::AssertionSuccess();
}

void LoadColour(int slot, uint32_t rgb) {
    std::string path = rendertest::WriteBmp("colour" + std::to_string(slot) + ".bmp", 4, [&](int, int) { return rgb; });
    LoadTexture(slot, path.c_str(), 1);
}

class RenderScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ready = rendertest::StartDisplay(false);
    }
    static void TearDownTestSuite() { rendertest::StopDisplay(); }
    void SetUp() override {
        if (!ready) GTEST_SKIP() << "no display or no OpenGL 3.3";
        ReleaseMeshes();
        ClearHumans();
        ClearWeaponItems();
        ClearMapObjects();
        for (int t = 0; t < BlockTextureCount; t++) blockVertexLists[t] = -1;
        for (int8_t& slot : skinTextureSlot) slot = -1;
        playerIndex = -1;
        firstPersonView = 1;
        drawOwnBody = 0;
        aimMode = 0;
        cameraX = cameraY = cameraZ = cameraYaw = cameraPitch = cameraRoll = 0.0f;
        screenVars.screenState = Playing;
        missionSettings.skyIndex = 0;
    }
    // A playing frame, read back.
    static void Frame() {
        RenderFrame();
        ASSERT_TRUE(DeviceReadPicture(picture));
    }
    static inline int ready = 0;
};

}  // namespace

TEST_F(RenderScene, WeaponItemLiesAtItsPositionWithItsWeaponsModel) {
    const WeaponSpec& mp5 = weaponSpecs[1];
    LoadSquare(mp5.modelMesh, 1.0f);
    LoadColour(mp5.modelTexture, Red);
    ASSERT_GE(CreateWeaponItem(1.5f, 0.0f, 5.0f, 0.0f, 1, 30, 60, 0.0f, 0.0f, 0.0f), 0);
    Frame();
    // 1.5 units right at depth 5: 320 + 1.5 / 5 x 1.1773 x 320 = 433; the
    // square (side 0.75 at this scale) spans 28 pixels either way.
    EXPECT_TRUE(Near(Pixel(433, 240), Red));
    EXPECT_TRUE(Near(Pixel(433 + 20, 240), Red));
    EXPECT_TRUE(Near(Pixel(433 + 36, 240), Clear));
    EXPECT_TRUE(Near(Pixel(320, 240), Clear));
}

// A free entry (weapon 0) or an id outside the weapon table must not draw the
// "NONE" row's model slot (mesh 0, an upper body).
TEST_F(RenderScene, NoModelForAFreeItemOrAnIdOutsideTheTable) {
    LoadSquare(0, 4.0f);
    LoadColour(0, Red);
    for (int8_t weapon : {int8_t(0), int8_t(-3), int8_t(WeaponCount), int8_t(100)}) {
        ClearWeaponItems();
        weaponItems[0] = WeaponItem{0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, weapon, 0, 0, 0};
        Frame();
        EXPECT_TRUE(Near(Pixel(320, 240), Clear)) << "weapon " << int(weapon);
    }
}

TEST_F(RenderScene, MapObjectsStandingAndFlyingButNotFreeOrOfAnUnknownKind) {
    const ObjectKind& can = objectKinds[0];
    LoadSquare(can.meshSlot, 1.0f);
    LoadColour(can.textureSlot, Red);
    struct Case {
        int8_t durability, kind;
        uint32_t expected;
    };
    const Case cases[] = {{6, 0, Red}, {-10, 0, Red}, {0, 0, Clear}, {6, ObjectKindCount, Clear}, {6, -1, Clear}};
    for (const Case& c : cases) {
        ClearMapObjects();
        mapObjects[3] = MapObject{0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0, 0, 0, 0, 0, c.durability, c.kind};
        Frame();
        EXPECT_TRUE(Near(Pixel(320, 240), c.expected)) << "durability " << int(c.durability) << ", kind " << int(c.kind);
    }
}

namespace {

// One human of type 0 (skin 0, upper body mesh 38) standing 5 units ahead,
// facing away, holding the weapon given.
Human& PlaceHuman(int weapon) {
    Human& h = humans[0];
    h = Human{};
    h.posY = -1.0f;
    h.posZ = 5.0f;
    h.state = Active;
    h.type = 0;
    h.weaponId[0] = int8_t(weapon);
    return h;
}

}  // namespace

// Each part alone in its mesh slot: torso (38) and legs at rest (1) in the
// skin, arms (8 two-handed, 27 empty hands) in the skin, the weapon model
// (MP5: mesh 11) in its own texture; mesh 0 stands for "NONE"'s model.
TEST_F(RenderScene, HumanPartsOwnBodyAndEmptyHands) {
    constexpr uint32_t Skin = 0x30A040u;
    LoadColour(SkinSlot, Skin);
    LoadColour(weaponSpecs[1].modelTexture, Red);
    LoadColour(0, Red);
    skinTextureSlot[humanTypes[0].skin] = SkinSlot;
    struct Case {
        const char* what;
        int meshSlot, isPlayer, ownBody, weapon;
        uint32_t expected;
    };
    const Case cases[] = {
        {"torso seen by another", 38, 0, 0, 1, Skin},
        {"own torso, body shown", 38, 1, 1, 1, Clear},
        {"legs seen by another", 1, 0, 0, 1, Skin},
        {"own legs, body shown", 1, 1, 1, 1, Clear},
        {"own arms, body shown", 8, 1, 1, 1, Skin},
        {"own arms, body hidden", 8, 1, 0, 1, Clear},
        {"weapon in hand", 11, 0, 0, 1, Fogged(Red, 5.35f)},
        {"own weapon, body shown", 11, 1, 1, 1, Fogged(Red, 5.35f)},
        {"empty hand: no model", 0, 0, 0, 0, Clear},
        {"id outside the table: no model", 0, 0, 0, 100, Clear},
        {"id outside the table: empty-hand arms", 27, 0, 0, 100, Skin},
    };
    for (const Case& c : cases) {
        ReleaseMeshes();
        LoadSquare(c.meshSlot, 4.0f);
        PlaceHuman(c.weapon);
        playerIndex = c.isPlayer ? 0 : -1;
        drawOwnBody = c.ownBody;
        Frame();
        EXPECT_TRUE(Near(Pixel(320, 240), c.expected)) << c.what;
    }
}

// A square of side 0.75 ten units ahead spans 14 pixels either way at 65
// degrees, 34 at 30 (scope) and 68 at 15 (sniper scope); fog dims it a little.
TEST_F(RenderScene, SightsNarrowTheViewOnlyWhenAimingInFirstPerson) {
    LoadSquare(weaponSpecs[1].modelMesh, 1.0f);
    LoadColour(weaponSpecs[1].modelTexture, Red);
    CreateWeaponItem(0.0f, 0.0f, 10.0f, 0.0f, 1, 0, 0, 0.0f, 0.0f, 0.0f);
    constexpr int Psg1 = 2, Aug = 11;
    struct Case {
        int weapon, aiming, firstPerson;
        uint32_t at345, at370;
    };
    const uint32_t red = Fogged(Red, 10.0f);
    const Case cases[] = {{Psg1, 1, 1, red, red},     {Aug, 1, 1, red, Clear}, {Psg1, 0, 1, Clear, Clear},
                          {Psg1, 1, 0, Clear, Clear}, {1, 1, 1, Clear, Clear}};
    for (const Case& c : cases) {
        Human& player = PlaceHuman(c.weapon);
        player.posZ = -20.0f;  // behind the camera
        playerIndex = 0;
        aimMode = c.aiming;
        firstPersonView = c.firstPerson;
        Frame();
        EXPECT_TRUE(Near(Pixel(320, 240), red));
        EXPECT_TRUE(Near(Pixel(345, 240), c.at345)) << "weapon " << c.weapon << " aiming " << c.aiming << " view " << c.firstPerson;
        EXPECT_TRUE(Near(Pixel(370, 240), c.at370)) << "weapon " << c.weapon << " aiming " << c.aiming << " view " << c.firstPerson;
    }
}
