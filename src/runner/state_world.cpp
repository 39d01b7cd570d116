#include "runner/state_world.h"

// The world tables are not built yet: nothing to add.
void WriteWorldState(JsonWriter*) {}
