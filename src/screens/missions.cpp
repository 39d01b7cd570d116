// The standard mission table and the add-on catalogue.
#include "screens/missions.h"

#include <cstring>

#include "platform/platform.h"

// folder, point base, probes, dark, list name, display name
const MissionRow missionTable[MissionTableRows] = {
    {"./data/map0/",  "tr",   "0", "0", "TRAINING YARD",    "TRAINING YARD training"},
    {"./data/map5/",  "ext",  "0", "0", "UNDERGROUND_EXT",  "UNDERGROUND extermination"},
    {"./data/map1/",  "ext",  "0", "0", "BUILDING_EXT",     "BUILDING extermination"},
    {"./data/map2/",  "ext",  "0", "0", "SNOW BASE_EXT",    "SNOW BASE extermination"},
    {"./data/map4/",  "ext",  "0", "0", "MBASE_EXT",        "MILITARY BASE extermination"},
    {"./data/map7/",  "ext",  "0", "0", "WAREHOUSE_EXT",    "WAREHOUSE AREA extermination"},
    {"./data/map9/",  "ext",  "0", "0", "DUEL_EXT",         "DUEL extermination"},
    {"./data/map6/",  "ext",  "0", "0", "STATION_EXT",      "SUBWAY STATION extermination"},
    {"./data/map13/", "ext",  "0", "0", "MAZE_EXT",         "MAZE extermination"},
    {"./data/map14/", "ext",  "0", "0", "RUINS_EXT",        "RUINS extermination"},
    {"./data/map8/",  "ext",  "0", "0", "URBAN_EXT",        "URBAN extermination"},
    {"./data/map5/",  "ext2", "0", "0", "UNDERGROUND_EXT2", "UNDERGROUND extermination2"},
    {"./data/map12/", "ext",  "0", "0", "TUNNEL_EXT",       "TUNNEL extermination"},
    {"./data/map8/",  "def",  "0", "0", "URBAN_DEF",        "URBAN defend target"},
    {"./data/map3/",  "ext",  "0", "0", "DTOWN_EXT",        "DESERT TOWN extermination"},
    {"./data/map8/",  "def2", "0", "0", "URBAN_DEF2",       "URBAN defend target2"},
    {"./data/map7/",  "kt",   "0", "0", "WAREHOUSE_KT",     "WAREHOUSE AREA kill the target"},
    {"./data/map14/", "re",   "0", "0", "RUINS_RE",         "RUINS release"},
    {"./data/map16/", "cap",  "0", "0", "RELIC_CAP",        "RELIC capture"},
    {"./data/map4/",  "de",   "0", "0", "MBASE_DE",         "MILITARY BASE destroy"},
    {"./data/map14/", "cap",  "0", "0", "RUINS_CAP",        "RUINS capture"},
    {"./data/map3/",  "kt",   "0", "0", "DTOWN_KT",         "DESERT TOWN kill the target"},
    {"./data/map2/",  "re",   "0", "0", "SNOW BASE_RE",     "SNOW BASE release"},
    {"./data/map5/",  "def",  "0", "0", "UNDERGROUND_DEF",  "UNDERGROUND defend target"},
    {"./data/map12/", "ext2", "0", "0", "TUNNEL_EXT2",      "TUNNEL extermination2"},
    {"./data/map16/", "def",  "0", "0", "RELIC_DEF",        "RELIC defend target"},
    {"./data/map8/",  "kt",   "0", "0", "URBAN_KT",         "URBAN kill the target"},
    {"./data/map10/", "kt",   "0", "0", "ALLEY_KT",         "ALLEY kill the target"},
    {"./data/map6/",  "kt",   "0", "0", "STATION_KT",       "SUBWAY STATION kill the target"},
    {"./data/map7/",  "def",  "0", "0", "WAREHOUSE_DEF",    "WAREHOUSE AREA defend target"},
    {"./data/map8/",  "kt2",  "0", "0", "URBAN_KT2",        "URBAN kill the target2"},
    {"./data/map15/", "def",  "0", "0", "OFFICE_DEF",       "OFFICE defend target"},
    {"./data/map8/",  "cap",  "0", "0", "URBAN_CAP",        "URBAN capture"},
    {"./data/map10/", "ext",  "0", "1", "ALLEY_EXT",        "ALLEY extermination"},
    {"./data/map12/", "esc",  "0", "1", "TUNNEL_ESC",       "TUNNEL escape"},
    {"./data/map13/", "cap",  "0", "1", "MAZE_CAP",         "MAZE capture"},
    {"./data/map7/",  "def2", "0", "0", "WAREHOUSE_DEF2",   "WAREHOUSE AREA defend target2"},
    {"./data/map14/", "de",   "0", "0", "RUINS_DE",         "RUINS destroy"},
    {"./data/map8/",  "kt3",  "0", "0", "URBAN_KT3",        "URBAN kill the target3"},
    {"./data/map9/",  "ext2", "0", "0", "DUEL_EXT2",        "DUEL extermination2"},
    {"./data/map16/", "ext",  "0", "0", "RELIC_EXT",        "RELIC extermination"},
    {"./data/map2/",  "def",  "0", "0", "SNOW BASE_DEF",    "SNOW BASE defend target"},
    {"./data/map1/",  "kt",   "0", "0", "BUILDING_KT",      "BUILDING kill the target"},
    {"./data/map13/", "esc",  "0", "1", "MAZE_ESC",         "MAZE escape"},
    {"./data/map10/", "ext2", "0", "0", "ALLEY_EXT2",       "ALLEY extermination2"},
    {"./data/map4/",  "esc",  "0", "0", "MBASE_ESC",        "MILITARY BASE escape"},
    {"./data/map3/",  "def",  "0", "0", "DTOWN_DEF",        "DESERT TOWN defend target"},
    {"./data/map15/", "kt",   "0", "0", "OFFICE_KT",        "OFFICE kill the target"},
    {"./data/map1/",  "def",  "0", "0", "BUILDING_DEF",     "BUILDING defend target"},
    {"./data/map15/", "kt2",  "0", "0", "OFFICE_KT2",       "OFFICE kill the target2"},
    {"./data/map4/",  "cap",  "0", "0", "MBASE_CAP",        "MILITARY BASE capture"},
    {"./data/map12/", "kt",   "0", "0", "TUNNEL_KT",        "TUNNEL kill the target"},
    {"./data/map15/", "re",   "0", "0", "OFFICE_RE",        "OFFICE release"},
    {"./data/map8/",  "kt4",  "0", "0", "URBAN_KT4",        "URBAN kill the target4"},
    {"./data/map5/",  "ext3", "0", "0", "UNDERGROUND_EXT3", "UNDERGROUND extermination3"},
    {"./data/map11/", "ext",  "1", "0", "SCHOOL_EXT",       "SCHOOL extermination"},
    {"./data/map11/", "ext2", "1", "0", "SCHOOL_EXT2",      "SCHOOL extermination2"},
    {"./data/map11/", "de",   "1", "0", "SCHOOL_DE",        "SCHOOL destroy"},
    {"./data/map2/",  "demo", "0", "0", "DEMO1",            "SNOW BASE demo"},
    {"./data/map8/",  "demo", "0", "0", "DEMO2",            "URBAN demo"},
    {"./data/map7/",  "demo", "0", "0", "DEMO3",            "WAREHOUSE AREA demo"},
    {"./data/map4/",  "demo", "0", "0", "DEMO4",            "MILITARY BASE demo"},
    {"./data/map5/",  "demo", "0", "0", "DEMO5",            "UNDERGROUND demo"},
    {"./data/map16/", "demo", "0", "0", "DEMO6",            "RELIC demo"},
    {"./data/map10/", "op",   "0", "0", "OPENING",          "ALLEY opening"},
};

// Number of filled entries at the front of addOnNames and addOnPaths; slots at or past it may
// still hold text from an earlier scan or from a skipped file.
int addOnCount = 0;
// Index i here and index i in addOnPaths describe the same add-on, so every reordering must move
// both arrays together.
char addOnNames[MaxAddOns][AddOnNameSize];
char addOnPaths[MaxAddOns][AddOnPathSize];

// Reads up to the first character that is not a digit, so trailing text is ignored: "  -42abc"
// gives -42, and "+" or "x" gives 0. Only spaces and tabs are skipped, and at most one sign is
// taken.
int ParseLineNumber(const char* line) {
    while (*line == ' ' || *line == '\t') line++;
    int sign = 1;
    if (*line == '+' || *line == '-') sign = *line++ == '-' ? -1 : 1;
    long value = 0;
    while (*line >= '0' && *line <= '9') {
        // Once value reaches 100000000, further digits are consumed but dropped, so it never
        // exceeds 999999999 and fits an int; "12345678901" parses to 123456789.
        if (value < 100000000) value = value * 10 + (*line - '0');  // no overflow on junk
        line++;
    }
    return static_cast<int>(sign * value);
}

// Without a backslash the directory is empty and the file is the whole path. a\b\c.mif gives a\b
// and c.mif, and \x gives an empty directory and x; neither output keeps the separating backslash.
void SplitPath(const char* path, char* directory, char* file, int outSize) {
    const char* slash = std::strrchr(path, '\\');
    const char* name = slash ? slash + 1 : path;
    const int dirLength = slash ? static_cast<int>(slash - path) : 0;
    if (directory && outSize > 0) {
        // Clamps the copy so the terminator still fits: with outSize 4, a 10-character directory
        // keeps its first 3.
        const int n = dirLength < outSize - 1 ? dirLength : outSize - 1;
        std::memcpy(directory, path, static_cast<size_t>(n));
        directory[n] = 0;
    }
    if (file && outSize > 0) std::snprintf(file, static_cast<size_t>(outSize), "%s", name);
}

// Walks both strings together and stops at the first folded bytes that differ, so "Abc" against
// "abd" gives 1 at 'c' < 'd'. A terminator 0 is smaller than any ASCII character, so "ab" sorts
// before "abc".
int CompareNames(const char* a, const char* b) {
    for (int i = 0;; i++) {
        signed char ca = static_cast<signed char>(a[i]);
        signed char cb = static_cast<signed char>(b[i]);
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<signed char>(ca + 32);
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<signed char>(cb + 32);
        if (ca < cb) return 1;
        if (ca > cb) return 2;
        // Reached only when the folded bytes are equal, so a 0 here means both names ended
        // together.
        if (ca == 0) return 0;
    }
}

// Reads the list name; 0 when the file cannot be opened or read (a folder).
static int ReadAddOnName(const char* path, char* name) {
    FILE* f = OpenGameFile(path, "rb");
    if (!f) return 0;
    // Cleared first so that a file with nothing to read leaves an empty name, instead of text an
    // earlier file left in this slot.
    name[0] = 0;
    ReadTextLine(f, name, AddOnNameSize);
    // The error flag is read before fclose, since the stream cannot be queried after it is closed.
    const int failed = std::ferror(f);
    std::fclose(f);
    StripNewline(name);
    return !failed;
}

// Rebuilds the catalogue from scratch on each call. A file claims slot addOnCount only when its
// path fits and its name is read, so a skipped file's name slot is reused by the next file. Once
// 64 entries are filled, the remaining scanned files are ignored.
void ScanAddOnMissions() {
    addOnCount = 0;
    const int found = ScanDirectory("addon", ".mif");
    for (int i = 0; i < found && addOnCount < MaxAddOns; i++) {
        char path[AddOnPathSize];
        const int length = std::snprintf(path, sizeof path, ".\\addon\\%s", ScannedName(i));
        // snprintf returns the length it wanted: 64 or more means the path was cut short, and a
        // negative value means it failed.
        if (length < 0 || length >= AddOnPathSize) continue;  // would not fit its entry
        if (!ReadAddOnName(path, addOnNames[addOnCount])) continue;
        // Copies the whole 64-byte buffer, which is exactly one entry, so the terminated path
        // always fits.
        std::memcpy(addOnPaths[addOnCount], path, sizeof path);
        addOnCount++;
    }
}

// Insertion sort over indices: order[] ends up holding, for each sorted position, the old slot of
// its name, and then both arrays are rewritten through it. With names b, a, b: i=0 gives [0]; at
// i=1, a sorts before b, giving [1,0]; at i=2, b is not before b, so it stays last: [1,0,2].
void SortAddOnMissions() {
    int order[MaxAddOns];
    for (int i = 0; i < addOnCount; i++) {
        int j = i;
        // The strict test (result 1 only) stops at an equal name, which keeps equal names in their
        // scanned order.
        while (j > 0 && CompareNames(addOnNames[i], addOnNames[order[j - 1]]) == 1) {
            order[j] = order[j - 1];
            j--;
        }
        order[j] = i;
    }
    // Snapshots of both arrays are needed because writing slot i in place could overwrite a source
    // that a later order[] entry still reads.
    char names[MaxAddOns][AddOnNameSize];
    char paths[MaxAddOns][AddOnPathSize];
    std::memcpy(names, addOnNames, sizeof names);
    std::memcpy(paths, addOnPaths, sizeof paths);
    for (int i = 0; i < addOnCount; i++) {
        std::memcpy(addOnNames[i], names[order[i]], AddOnNameSize);
        std::memcpy(addOnPaths[i], paths[order[i]], AddOnPathSize);
    }
}
