// The single simulation random generator: uniform integers 0..32767.
// Never draw twice in one expression: the order of draws is part of the rules.
#pragma once

#include <cstdint>

void SeedRandom(uint32_t seed);
int RandomNumber();
