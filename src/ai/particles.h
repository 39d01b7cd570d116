// Particles, wall marks and noise events.
#pragma once

void UpdateParticles();
void UpdateWallMarks();
