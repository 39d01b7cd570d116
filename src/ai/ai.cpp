#include "ai/ai.h"

// The AI is not built yet.
void UpdateAi(int) {}
