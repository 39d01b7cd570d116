// The mission check: findings, one a line, and whether any would break or spoil the mission.
#pragma once

#include <string>
#include <vector>

#include "map_tool.h"

struct Finding {
    std::string file;
    std::string where;  // "point N", "block N" or "" for the whole file
    std::string text;
    int serious;        // breaks or spoils the mission
};

struct MissionFiles {
    std::string label;        // what the findings about the mission itself name
    std::string blockPath;    // as the game opens them
    std::string pointPath;
    std::string messagePath;
    std::string textureFolder;  // the block map's folder, textures are looked up there
    int hasAddOnObject;       // object kind 12 can appear
};

void AddFinding(std::vector<Finding>* findings, const std::string& file, const std::string& where,
                const std::string& text, int serious);
// Block file: length, count, faces. Leaves the map in the game's tables; 1
// when the game could load it.
int CheckBlockFile(const MissionFiles& mission, std::vector<Finding>* findings);
// Point file and message file; uses the map in the tables when mapLoaded.
void CheckPointFile(const MissionFiles& mission, int mapLoaded, std::vector<Finding>* findings);
