// check: a mission's files as the game will read them.
#include "map_check.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "world/blocks.h"

namespace {

constexpr size_t MifPathLimit = 127;  // characters of a path line the game keeps
// ReadMifLines stops after this many lines; indexes 2, 3 and 6 are the ones used below.
constexpr int MifLinesNeeded = 7;

// As mission set-up opens an add-on's files: split at the last backslash,
// directory + "\\" + file name; a path with no backslash is read from the
// current folder as it stands.
std::string GamePathOf(const std::string& line, std::string* folder) {
    // "maps\\x\\temp.bd1" gives folder "maps\\x\\" and the same path rebuilt, while "temp.bd1"
    // gives an empty folder. Only backslashes split the path; forward slashes stay in the file
    // name part.
    size_t cut = line.rfind('\\');
    if (cut == std::string::npos) {
        *folder = "";
        return line;
    }
    *folder = line.substr(0, cut) + "\\";
    return *folder + line.substr(cut + 1);
}

std::string MessagePathOf(const std::string& pointPath) {
    // Replaces the last three characters, so "a.pd1" becomes "a.msg". A path shorter than three
    // characters gives an empty path.
    if (pointPath.size() < 3) return "";
    return pointPath.substr(0, pointPath.size() - 3) + "msg";
}

// Returns 0 only when the file cannot be opened. A short file still returns 1, just with fewer
// lines.
int ReadMifLines(const std::string& path, std::vector<std::string>* lines) {
    FILE* file = OpenGameFile(path.c_str(), "r");
    if (file == nullptr) return 0;
    std::string line;
    int c;
    while (lines->size() < MifLinesNeeded && (c = std::fgetc(file)) != EOF) {
        if (c == '\n') {
            // A carriage return before each newline is dropped, so CRLF line ends give the same
            // paths as LF.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines->push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    // A last line without a newline still counts.
    if (!line.empty() && lines->size() < MifLinesNeeded) lines->push_back(line);
    std::fclose(file);
    return 1;
}

// One of the mif's path lines, and where the game looks for it.
std::string MifPath(const std::string& mif, const std::string& line, int number, std::string* folder,
                    std::vector<Finding>* findings) {
    // The long line is only reported; the full line is still used for the path.
    if (line.size() > MifPathLimit) {
        AddFinding(findings, mif, "line " + std::to_string(number),
                   "path longer than 127 characters: the game cuts it and misreads the lines after it", 1);
    }
    return GamePathOf(line, folder);
}

int MissionFromMif(const std::string& mif, MissionFiles* mission, std::vector<Finding>* findings) {
    std::vector<std::string> lines;
    mission->label = mif;
    if (!ReadMifLines(mif, &lines)) {
        AddFinding(findings, mif, "", "cannot be opened", 1);
        return 0;
    }
    if (lines.size() < MifLinesNeeded) {
        AddFinding(findings, mif, "", "has " + std::to_string(lines.size()) + " lines; names, file paths, sky, flags and object lines are needed", 1);
        if (lines.size() < 4) return 0;
    }
    std::string pointFolder;
    // The block map's folder becomes the texture folder; the point file's folder is discarded.
    mission->blockPath = MifPath(mif, lines[2], 3, &mission->textureFolder, findings);
    mission->pointPath = MifPath(mif, lines[3], 4, &pointFolder, findings);
    mission->messagePath = MessagePathOf(mission->pointPath);
    mission->hasAddOnObject = lines.size() >= 7 && !lines[6].empty() && lines[6][0] != '!';
    return 1;
}

MissionFiles MissionFromFolder(std::string folder, const std::string& base) {
    // A separator is added only when missing, so "m" and "m/" give the same paths.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += "/";
    MissionFiles mission;
    mission.label = folder + base;
    // The block map is always temp.bd1 in the folder; only the point file takes the base name.
    mission.blockPath = folder + "temp.bd1";
    mission.pointPath = folder + base + ".pd1";
    mission.messagePath = MessagePathOf(mission.pointPath);
    mission.textureFolder = folder;
    mission.hasAddOnObject = 0;  // kind 12 comes only with an add-on mission's description
    return mission;
}

void PrintFindings(const std::vector<Finding>& findings) {
    for (const Finding& f : findings) {
        std::string where = f.where.empty() ? "" : f.where + ": ";
        std::printf("%s: %s%s%s\n", f.file.c_str(), where.c_str(), f.serious ? "" : "note: ", f.text.c_str());
    }
}

}  // namespace

void AddFinding(std::vector<Finding>* findings, const std::string& file, const std::string& where,
                const std::string& text, int serious) {
    findings->push_back({file, where, text, serious});
}

int RunCheck(int argc, char** argv) {
    if (argc != 1 && argc != 2) return ToolUsage;
    std::vector<Finding> findings;
    MissionFiles mission;
    int usable = 1;
    if (argc == 1) {
        usable = MissionFromMif(argv[0], &mission, &findings);
    } else {
        mission = MissionFromFolder(argv[0], argv[1]);
    }
    if (usable) {
        // The point file is checked even when the map failed to load; mapLoaded tells it whether
        // the tables hold this map.
        int mapLoaded = CheckBlockFile(mission, &findings);
        CheckPointFile(mission, mapLoaded, &findings);
    }
    PrintFindings(findings);
    // Notes never fail the run. Any serious finding makes the exit status ToolFailed.
    for (const Finding& f : findings) {
        if (f.serious) return ToolFailed;
    }
    return ToolOk;
}
