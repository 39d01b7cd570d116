#include "render/hud.h"

// The HUD and screen messages are not built yet.
void ClearScreenMessages() {}
void QueueScreenMessage(const char*, int, int, int, int, int, int, int) {}
void TickScreenMessages() {}
void TickMissionMessage() {}
