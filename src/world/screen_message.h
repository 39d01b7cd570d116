// The simulation's one way to put a line of text on the screen: the HUD
// provides it. Position and glyph cell in pixels of the 640 x 480 picture;
// colour as red, green, blue bytes.
#pragma once

#include <cstdint>

// Into the first free slot of the message queue with timer 0; dropped when all
// five are showing. A longer text keeps its first 63 characters.
void QueueScreenMessage(float x, float y, float cellWidth, float cellHeight, const char* text, uint8_t red,
                        uint8_t green, uint8_t blue);
