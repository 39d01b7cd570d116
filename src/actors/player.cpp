#include "actors/player.h"

// Player control is not built yet.
void UpdatePlayerControl() {}
