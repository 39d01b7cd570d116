// The game's state as one JSON object a line, for traces and dumps.
#pragma once

#include <cstdio>

#include "runner/json_writer.h"

void WriteState(JsonWriter* w);
void WriteStateLine(FILE* file);
