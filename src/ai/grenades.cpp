#include "ai/grenades.h"

// Grenades are not built yet.
void UpdateGrenades() {}
