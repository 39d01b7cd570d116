// The game font (font slot 0): see CreateGameFont in graphics.h, and
// DrawFontText / DrawFontTextCentred in draw2d.h.
#pragma once

void ReleaseGameFont();
int GameFontLoaded();
const char* GameFontFile();  // the face's file, "" when no font is loaded
