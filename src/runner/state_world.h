// The world's part of the runner's JSON state: points, tables and counters.
#pragma once

#include "runner/json_writer.h"

// Writes the world fields as keys of the state object already open in w.
void WriteWorldState(JsonWriter* w);
