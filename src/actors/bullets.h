// Bullets in flight and their hits.
#pragma once

void UpdateBullets();
