// Starting one mission from the command line: the briefing is opened and the
// mission set up exactly as the list and a click on the briefing would.
#include "screens/direct_start.h"

#include <cstdio>
#include <cstring>

#include "base/program.h"
#include "platform/platform.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "screens/setup.h"

// Any spelling that opens a listed file ("addon/t.mif", ".\addon\T.MIF", an
// absolute path) finds that file's entry, so it is never listed twice.
int AddOnIndex(const char* file) {
    for (int i = 0; i < addOnCount; i++)
        if (std::strcmp(addOnPaths[i], file) == 0 || SameGameFile(addOnPaths[i], file)) return i;
    if (std::strlen(file) >= AddOnPathSize) return -1;
    if (addOnCount >= MaxAddOns) return -1;
    const int i = addOnCount;
    std::snprintf(addOnPaths[i], AddOnPathSize, "%s", file);
    addOnNames[i][0] = 0;
    if (FILE* f = OpenGameFile(file, "rb")) {
        ReadTextLine(f, addOnNames[i], AddOnNameSize);
        std::fclose(f);
        StripNewline(addOnNames[i]);
    }
    addOnCount++;
    return i;
}

int StartMissionDirectly(int row, const char* addOnFile) {
    if (row < 0) {
        if (addOnFile == nullptr || addOnFile[0] == 0) return 0;
        const int index = AddOnIndex(addOnFile);
        if (index < 0) {
            ShowMessage("error", "add-on path too long or catalogue full: %s", addOnFile);
            return 0;
        }
        screenVars.addOnList = 1;
        screenVars.selectedMission = index;
    } else {
        if (row >= MissionTableRows) return 0;
        screenVars.addOnList = 0;
        screenVars.selectedMission = row;
    }
    screenVars.screenCounter = 0;  // the list's first row, remembered by the briefing
    OpenBriefing();
    if (briefingOpenFailed) return 0;
    StartMission(0);
    return missionLoadFailed ? 0 : 1;
}
