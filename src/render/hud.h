// The HUD, the on-screen message queue and the text of every screen.
#pragma once

void ClearScreenMessages();
void QueueScreenMessage(const char* text, int x, int y, int glyphWidth, int glyphHeight,
                        int red, int green, int blue);
void TickScreenMessages();
void TickMissionMessage();
