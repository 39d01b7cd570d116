// The 2D layers of the screens drawn on a real OpenGL context over a plain
// grey picture, with one of two made-up glyph sheets: every cell solid white
// (a glyph shows exactly its colour), or cell c solid (c, 255 - c, 40) so that
// a white glyph's middle tells which code was drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actors/humans.h"
#include "actors/player.h"
#include "actors/weapons.h"
#include "base/config.h"
#include "base/keys.h"
#include "base/program.h"
#include "base/screen.h"
#include "platform/platform.h"
#include "render/device.h"
#include "render/graphics.h"
#include "render/hud.h"
#include "render/resources.h"
#include "render_display_support.h"
#include "screens/screen_layer.h"
#include "world/blocks.h"
#include "world/events.h"
#include "world/mission_settings.h"
#include "world/points.h"

namespace layertest {

using rendertest::Pixel;
using rendertest::picture;

constexpr int Grey = 100;
constexpr uint32_t Background = 0x646464u;

inline uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// src over dst with alpha 0..255, per channel.
inline uint32_t Blend(uint32_t dst, uint32_t src, int alpha) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int d = int((dst >> shift) & 255), s = int((src >> shift) & 255);
        out |= uint32_t((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
    }
    return out;
}

// Channels within the tolerance (blending rounds its own way at each layer).
inline ::testing::AssertionResult Near(uint32_t seen, uint32_t wanted, int tolerance = 2) {
    for (int shift = 0; shift <= 16; shift += 8) {
        int a = int((seen >> shift) & 255), b = int((wanted >> shift) & 255);
        if (a - b > tolerance || b - a > tolerance)
            return ::testing::AssertionFailure() << std::hex << "pixel " << seen << ", wanted " << wanted;
    }
    return ::testing::AssertionSuccess();
}

inline void LoadWhiteSheet() {
    std::string path = rendertest::WriteBmp("white_glyphs.bmp", 16, [](int, int) { return 0xFFFFFFu; });
    LoadTexture(GlyphSheetSlot, path.c_str(), 1);
}

inline void LoadCodeSheet() {
    std::string path = rendertest::WriteBmp("code_glyphs.bmp", 128, [](int x, int y) {
        uint32_t c = uint32_t(y / 8 * 16 + x / 8);
        return c << 16 | (255 - c) << 8 | 40;
    });
    LoadTexture(GlyphSheetSlot, path.c_str(), 1);
}

// The codes of count white glyphs read at their middles from the code sheet;
// '?' where a middle is not a cell's colour.
inline std::string ReadGlyphs(float x, float y, float w, float h, int count) {
    std::string text;
    for (int i = 0; i < count; i++) {
        uint32_t p = Pixel(int(x + w * float(i) + w / 2), int(y + h / 2));
        int c = int(p >> 16);
        text += p == (uint32_t(c) << 16 | uint32_t(255 - c) << 8 | 40) ? char(c) : '?';
    }
    return text;
}

// A 1 x 1 texture of the colour and alpha given in the slot.
inline void LoadPlainTexture(int slot, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    ReleaseTexture(slot);
    const uint8_t rgba[4] = {r, g, b, a};
    textureTable[slot] = TextureSlot{1, 1, 1, DeviceCreateTexture(rgba, 1, 1, 1)};
}

class LayerDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ready = rendertest::StartDisplay(true);
    }
    static void TearDownTestSuite() { rendertest::StopDisplay(); }
    void SetUp() override {
        if (!ready) GTEST_SKIP() << "no display or no OpenGL 3.3";
        ClearScreenVariables();
        ClearScreenMessages();
        ClearHumans();
        ReleaseMeshes();
        for (int slot : {TitleTextureSlot, FirstPictureSlot, SecondPictureSlot}) LoadPlainTexture(slot, 0, 0, 0, 0);
        LoadPlainTexture(ScopeTextureSlot, 0, 0, 0, 0);
        LoadWhiteSheet();
        gameConfig = GameConfig{};
        missionSettings = MissionSettings{};
        missionResult = 0;
        missionFrames = 0;
        framesPerSecond = 33;
        frameCount = 0;
        aimMode = 0;
        firstPersonView = 1;
        hudMode = 0;
        playerIndex = -1;
        currentMessage = -1;
        blockCount = 0;
        DeriveBlockGeometry();
        keyNow[1] = keyPrev[1] = 0;  // VK_LBUTTON
        InjectCursor(0, 0);
    }
    // The layer of the screen given over the grey picture, read back.
    static void Draw(int screen) {
        screenVars.screenState = screen;
        DeviceSetFog(0);  // as the world leaves it
        DeviceClear(1, 0xFF000000u | Background);
        DrawScreenLayer();
        ASSERT_TRUE(DeviceReadPicture(picture));
    }
    // The playing screen with the fade-in over and the player as given.
    static Human& Player(int weapon, int hitPoints = 100) {
        Human& p = humans[0];
        p = Human{};
        p.state = Active;
        p.hitPoints = int16_t(hitPoints);
        p.weaponId[0] = int8_t(weapon);
        p.magazine[0] = 30;
        p.reserve[0] = 90;
        p.recoilSpread = int8_t(WeaponSpecOf(weapon).spreadMin);
        p.hitDirection = -180;
        playerIndex = 0;
        screenVars.screenCounter = 256;
        return p;
    }
    static inline int ready = 0;
};

}  // namespace layertest
