// The mission catalogue: the standard table and the add-on missions.
#pragma once

void ScanAddOnMissions();
void SortAddOnMissions();
extern int addOnCount;
