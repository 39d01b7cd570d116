#include "world/setup.h"

// Mission set-up is not built yet: nothing is loaded.
void StartMission(int) {}
