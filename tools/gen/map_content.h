// The readable sources of maps and missions (content/) and what they build:
// block maps, point files, message files and briefings.
#pragma once

#include <string>
#include <vector>

#include "content_json.h"
#include "map_blocks.h"

namespace gen {

// Blocks from a map description; map.textures must already hold the ten
// names unless the description lists its own. False after reporting errors.
bool ReadMapDescription(ContentReader& r, const Json& document, MapBlocks& map);

// One record of a point file, in world units and radians.
struct MissionPoint {
    Vec3 at;
    float angle;
    int type, param1, param2, id;
};

struct MissionFiles {
    std::vector<MissionPoint> points;
    std::vector<std::string> messages;
    std::string briefing;  // the standard briefing file, CR LF lines; empty for add-ons
    std::vector<std::string> pictures;  // briefing picture names, to be found in data/briefing/
};

// A mission description: its people, paths, humans, weapons, objects, event
// chains, messages and briefing. False after reporting errors.
bool ReadMissionDescription(ContentReader& r, const Json& document, MissionFiles& mission);

std::vector<uint8_t> EncodePointFile(const std::vector<MissionPoint>& points);
std::string EncodeMessageFile(const std::vector<std::string>& messages);

}  // namespace gen
