#include "ai/particles.h"

// Particles and wall marks are not built yet.
void UpdateParticles() {}
void UpdateWallMarks() {}
