#include "screens/briefing.h"

// Briefings are not built yet.
void OpenBriefing() {}
