// What the mission list needs from the human table and the catalogue.
#include "screens/screens.h"

// The human table and the catalogue are not built yet: the camera stays where it
// is and no row has a name.
void MenuCameraFollow(int) {}
int ListRowNameLength(int) { return 0; }
