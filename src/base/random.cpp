#include "base/random.h"

// A linear congruential generator with 15-bit output: small, fast, and the same
// sequence on every machine for a given seed, which replays rely on.
static uint32_t randomState = 1;

void SeedRandom(uint32_t seed) { randomState = seed; }

int RandomNumber() {
    randomState = randomState * 214013u + 2531011u;
    return int((randomState >> 16) & 0x7FFF);
}
