#include "screens/direct_start.h"

// The catalogue and briefings are not built yet.
int StartMissionDirectly(int, const char*) { return 0; }
