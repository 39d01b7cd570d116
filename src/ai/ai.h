// The AI of computer-controlled humans.
#pragma once

void UpdateAi(int mode);
