// Opening a briefing: a standard briefing file or an add-on mission file.
#include "screens/briefing.h"

#include <cstdio>
#include <cstring>

#include "base/program.h"
#include "base/text.h"
#include "platform/platform.h"
#include "render/graphics.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "sound/sound.h"
#include "world/items.h"

char briefingText[BriefingTextSize];
char addOnDisplayName[AddOnTextSize];
char addOnBlockPath[AddOnTextSize];
char addOnPointPath[AddOnTextSize];
int briefingOpenFailed = 0;

namespace {

constexpr int LongLineSize = 256;  // lines 5..9 and the object description

// fogColours has six rows: anything else shows the first.
int CheckedSky(int value) { return value >= 0 && value < SkyCount ? value : 0; }

// A line of a standard briefing file: the bytes before the line feed, without a
// carriage return if one ends them (files with bare line feeds read right too).
void ReadBinaryLine(FILE* f, char* line, int size) {
    line[0] = 0;
    ReadWholeLine(f, line, size);
    StripNewline(line);
    const size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\r') line[n - 1] = 0;  // a lone CR before the end of the file
}

void LoadPicture(int slot, const char* path) {
    ReleaseTexture(slot);
    LoadTexture(slot, path, 0);
}

void ReadRestOfFile(FILE* f) {
    const size_t n = std::fread(briefingText, 1, BriefingTextSize - 1, f);
    briefingText[n] = 0;
}

// what: the file that could not be read, for the English line on standard error.
void BriefingOpenFailed(const char* what) {
    briefingOpenFailed = 1;
    ShowMessage("error", "briefing data open failed");
    ExplainFailure("cannot read the briefing %s", what);
    running = 0;
}

void OpenStandardBriefing(int row) {
    if (row < 0 || row >= MissionTableRows) return BriefingOpenFailed("of a mission row outside the table");
    const MissionRow& m = missionTable[row];
    char path[LongLineSize + 32];
    std::snprintf(path, sizeof path, "%s%s.txt", m.folder, m.pointFileBase);
    FILE* f = OpenGameFile(path, "rb");
    if (!f) return BriefingOpenFailed(path);
    char line[LongLineSize];
    ReadBinaryLine(f, line, sizeof line);
    std::snprintf(path, sizeof path, "./data/briefing/%s.bmp", line);
    LoadPicture(FirstPictureSlot, path);
    ReadBinaryLine(f, line, sizeof line);
    if (line[0] != '!') {
        screenVars.screenCounter = 1;
        std::snprintf(path, sizeof path, "./data/briefing/%s.bmp", line);
        LoadPicture(SecondPictureSlot, path);
    }
    const int digit = std::fgetc(f);
    missionSettings.skyIndex = CheckedSky(digit == EOF ? 0 : digit - '0');
    int c = std::fgetc(f);  // the end of the sky line: CR LF, or LF alone
    if (c == '\r') c = std::fgetc(f);
    if (c != '\n' && c != EOF) std::ungetc(c, f);
    ReadRestOfFile(f);
    std::fclose(f);
    missionSettings.extraBodyProbes = m.probesFlag[0] != '0';
    missionSettings.darkMission = m.darkFlag[0] == '1';
}

void ReadTextField(FILE* f, char* field) {
    field[0] = 0;
    ReadWholeLine(f, field, AddOnTextSize);
    StripNewline(field);
}

int ReadNumberLine(FILE* f) {
    char line[LongLineSize] = "";
    ReadWholeLine(f, line, sizeof line);
    return ParseLineNumber(line);
}

void ReadAddOnBriefingText(FILE* f) {
    int n = 0;
    while (n < BriefingTextSize - 1) {
        const int length = ReadTextLine(f, briefingText + n, BriefingTextSize - n);
        if (length == 0) break;
        n += length;
    }
    briefingText[n] = 0;
}

void OpenAddOnBriefing(int index) {
    if (index < 0 || index >= addOnCount) return BriefingOpenFailed("of an add-on outside the list");
    FILE* f = OpenGameFile(addOnPaths[index], "rb");
    if (!f) return BriefingOpenFailed(addOnPaths[index]);
    char line[LongLineSize] = "";
    ReadWholeLine(f, line, sizeof line);  // the list name, known from the scan
    ReadTextField(f, addOnDisplayName);
    ReadTextField(f, addOnBlockPath);
    ReadTextField(f, addOnPointPath);
    missionSettings.skyIndex = CheckedSky(ReadNumberLine(f));
    const int flags = ReadNumberLine(f);
    missionSettings.extraBodyProbes = flags & 1;
    missionSettings.darkMission = (flags >> 1) & 1;
    line[0] = 0;
    ReadWholeLine(f, line, sizeof line);
    if (line[0] != '!') {
        StripNewline(line);
        LoadAddOnObject(line);
    }
    line[0] = 0;
    ReadWholeLine(f, line, sizeof line);
    StripNewline(line);
    LoadPicture(FirstPictureSlot, line);
    line[0] = 0;
    ReadWholeLine(f, line, sizeof line);
    if (line[0] != '!') {
        screenVars.screenCounter = 1;
        StripNewline(line);
        LoadPicture(SecondPictureSlot, line);
    }
    ReadAddOnBriefingText(f);
    std::fclose(f);
}

}  // namespace

void LoadAddOnObject(const char* path) {
    LoadMesh(nullptr, AddOnObjectMeshSlot);  // no file: the slot is left empty
    ReleaseTexture(AddOnObjectTextureSlot);
    SoundRelease(AddOnSoundId);
    FILE* f = OpenGameFile(path, "rb");
    if (!f) return;
    char line[LongLineSize] = "";
    ObjectKind& k = objectKinds[AddOnObjectKind];
    ReadWholeLine(f, line, sizeof line);
    StripNewline(line);
    LoadMesh(line, AddOnObjectMeshSlot);
    line[0] = 0;
    ReadWholeLine(f, line, sizeof line);
    StripNewline(line);
    LoadTexture(AddOnObjectTextureSlot, line, 0);
    k.size = static_cast<uint8_t>(ReadNumberLine(f));
    k.baseDurability = static_cast<int8_t>(ReadNumberLine(f));
    line[0] = 0;
    ReadWholeLine(f, line, sizeof line);
    StripNewline(line);
    SoundLoad(line, AddOnSoundId);
    k.launchSpeed = static_cast<int8_t>(ReadNumberLine(f));
    std::fclose(f);
}

void OpenBriefing() {
    screenVars.menuFade = screenVars.screenCounter;  // the list's first visible row
    screenVars.screenState = Briefing;
    screenVars.screenCounter = 0;
    briefingOpenFailed = 0;
    if (screenVars.addOnList == 0) OpenStandardBriefing(screenVars.selectedMission);
    else OpenAddOnBriefing(screenVars.selectedMission);
}
