// The simulation's one way to put a line of text on the screen: the HUD
// provides it. Position and character cell in pixels of the 640 x 480
// picture; colour as red, green, blue bytes.
#pragma once

void QueueScreenMessage(const char* text, int x, int y, int glyphWidth, int glyphHeight,
                        int red, int green, int blue);
