// The 2D layer of every screen, drawn over its world at the end of the frame.
#pragma once

constexpr int ResultLineCount = 5;
constexpr int ResultLineSize = 64;

// The current screen's layer, then the screen messages and the brightness overlay.
void DrawScreenLayer();
// The result screen's statistics as shown: time, rounds fired, rounds on
// target, accuracy, kills and head shots.
void FormatResultLines(char lines[ResultLineCount][ResultLineSize]);
