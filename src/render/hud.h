// The HUD, the on-screen message queue and the text of every screen.
#pragma once

#include "world/screen_message.h"  // QueueScreenMessage, provided here

void ClearScreenMessages();
void TickScreenMessages();
void TickMissionMessage();
