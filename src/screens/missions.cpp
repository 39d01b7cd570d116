#include "screens/missions.h"

int addOnCount = 0;

// The catalogue is not built yet: no add-on missions.
void ScanAddOnMissions() {}
void SortAddOnMissions() {}
