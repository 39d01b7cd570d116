// The HUD, the on-screen message queue and the mission message: everything the
// playing screen draws flat over the world, and the messages every screen shows.
#pragma once

#include <cstdint>

#include "world/events.h"          // currentMessage, currentMessageTimer
#include "world/screen_message.h"  // QueueScreenMessage, provided here

constexpr int ScreenMessageCount = 5;
constexpr int ScreenMessageTextSize = 64;  // at most 63 characters and the terminator
constexpr int ScreenMessageLife = 126;     // frames a message is drawn
constexpr int MissionMessageLife = 166;    // frames the mission message is shown

struct ScreenMessage {
    float x, y;                          // pixels, top-left of the first glyph
    float cellWidth, cellHeight;         // pixels per glyph
    char text[ScreenMessageTextSize];    // glyph codes, zero-terminated
    uint8_t red, green, blue;
    int16_t timer = -1;                  // frames since it was queued; -1 a free slot
};

extern ScreenMessage screenMessages[ScreenMessageCount];
void TickScreenMessages();   // once a frame: timers + 1, a slot past its life is freed
void ClearScreenMessages();  // every slot free
void DrawScreenMessages();
int ScreenMessageAlpha(int timer);  // fading in over 32 frames and out over the last 30
void TickMissionMessage();   // on the playing screen: the mission message's timer
void DrawMissionMessage();   // centred in the font, with its shadow

// Black over the whole picture with the alpha given (nothing at 0).
void DrawBlackOver(int alpha);
// The very last thing of every screen: white with the configured brightness.
void DrawBrightnessOverlay();

// The playing screen's layer up to its fades (the screen messages and the
// brightness overlay come after it): dark mission, sights, wall blackout, the
// HUD of hudMode, the action word, the slow-down warning, sight lines and
// crosshair, the turning weapon, the mission message, the hit flash, the fades.
void DrawPlayingLayer();

// Parts of the playing layer, by the player's record.
uint32_t HealthColour(int hitPoints, int alpha);  // ARGB
const char* HealthWord(int hitPoints);            // "FINE", "CAUTION", "DANGER", "DEAD"
// S of the crosshair: the player's spread above the weapon's floor (spreadMin),
// never below 0.
int CrosshairSpread(int recoilSpread, int moveSpread, int weapon);
// 1 when the crosshair is drawn for the weapon in hand in this view and aim.
int CrosshairShown(int weapon, int firstPerson, int aiming);
