#include "actors/bullets.h"

// Bullets are not built yet.
void UpdateBullets() {}
