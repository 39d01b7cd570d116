// The on-screen message queue (credits, mission announcements), the mission
// message line and the brightness overlay.
#include <cstring>

#include "base/config.h"
#include "platform/platform.h"
#include "render/draw2d.h"
#include "render/hud.h"
#include "world/points.h"

// A timer of -1 marks a free slot.
ScreenMessage screenMessages[ScreenMessageCount];

// Takes the first free slot and drops the message when all are busy; a null text is stored empty,
// and long text is cut to ScreenMessageTextSize - 1 characters with its terminator forced.
void QueueScreenMessage(float x, float y, float cellWidth, float cellHeight, const char* text, uint8_t red,
                        uint8_t green, uint8_t blue) {
    for (ScreenMessage& m : screenMessages) {
        if (m.timer != -1) continue;
        m.x = x;
        m.y = y;
        m.cellWidth = cellWidth;
        m.cellHeight = cellHeight;
        std::strncpy(m.text, text ? text : "", ScreenMessageTextSize - 1);
        m.text[ScreenMessageTextSize - 1] = 0;
        m.red = red;
        m.green = green;
        m.blue = blue;
        m.timer = 0;
        return;
    }
}

void TickScreenMessages() {
    for (ScreenMessage& m : screenMessages) {
        if (m.timer == -1) continue;
        m.timer++;
        if (m.timer > ScreenMessageLife) m.timer = -1;
    }
}

void ClearScreenMessages() {
    for (ScreenMessage& m : screenMessages) m.timer = -1;
}

// Fades in 8 per frame, holds at 255, then fades out 8 per frame: timer 10 gives 80, 50 gives 255,
// 100 gives 223.
int ScreenMessageAlpha(int timer) {
    if (timer < 32) return 8 * timer;
    if (timer < 96) return 255;
    return 255 - 8 * (timer - 96);
}

void DrawScreenMessages() {
    for (const ScreenMessage& m : screenMessages) {
        if (m.timer == -1) continue;
        uint32_t colour = ArgbColour(ScreenMessageAlpha(m.timer), m.red, m.green, m.blue);
        DrawText2D(m.text, GlyphSheetSlot, m.x, m.y, m.cellWidth, m.cellHeight, colour);
    }
}

void TickMissionMessage() {
    // -1 means no mission message is showing.
    if (currentMessage == -1) return;
    currentMessageTimer++;
    if (currentMessageTimer > MissionMessageLife) currentMessage = -1;
}

// Faint while it appears and for its last frames.
void DrawMissionMessage() {
    if (currentMessage < 0 || currentMessage >= MissionMessageCount) return;
    const char* line = missionMessages[currentMessage];
    // Full strength on frames 4 through 162; otherwise, frame 2 for example, the shadow drops to
    // 100 and the text to 130.
    int n = currentMessageTimer, full = n >= 4 && n <= 162;
    // The black copy, with each numeric argument one larger, is drawn first so the white line
    // covers it as a shadow.
    DrawFontTextCentred(line, 1, 341, 641, ArgbColour(full ? 200 : 100, 0, 0, 0), 0);
    DrawFontTextCentred(line, 0, 340, 640, ArgbColour(full ? 255 : 130, 255, 255, 255), 0);
}

void DrawBlackOver(int alpha) {
    if (alpha > 0) FillRect(0, 0, ScreenWidth, ScreenHeight, 0, 0, 0, alpha);
}

void DrawBrightnessOverlay() {
    // The setting times 5, masked to 0..255: 10 gives 50, 52 gives 4.
    if (gameConfig.brightness != 0) FillRect(0, 0, ScreenWidth, ScreenHeight, 255, 255, 255, (gameConfig.brightness * 5) & 255);
}
