// The point file (.pd1): humans, weapons, objects, AI paths and event chains;
// and the message file (.msg) whose lines the mission events show.
#pragma once

#include <cstdint>

constexpr int MaxMapPoints = 200;
constexpr int PointRecordBytes = 20;
constexpr int EventChainCount = 3;
constexpr int MissionMessageCount = 16;
constexpr int MissionMessageSize = 73;  // NUL-terminated, at most 72 characters

// Point types the game acts on (other values are kept, and reachable by links).
enum PointTypeCode : int {
    HumanStartPoint = 1,         // param1 -> description point, param2 -> first path point
    WeaponPoint = 2,             // param1 weapon id, param2 shots (unsigned byte)
    PathPoint = 3,               // param1 movement kind, param2 -> next point
    ObjectPoint = 5,             // param1 object kind, param2 nonzero: put on the floor
    HumanStartUnarmedPoint = 6,  // as HumanStartPoint, weapon not in hand
    RandomWeaponPoint = 7,       // param1, param2: the two weapon ids
    BranchPoint = 8,             // param1, param2 -> the two next points
    FirstEventPoint = 10,        // 10..19: param2 -> next event point
    LastEventPoint = 19,
};

// Ids in param3 that start event chains 0, 1, 2.
constexpr int EventChainStartIds[EventChainCount] = {-100, -110, -120};

struct MapPoint {
    float x, y, z;    // world units (file value x 0.1)
    float angle;      // heading, radians
    int16_t pointType;
    int16_t param1;   // a point index after loading when it is a link
    int16_t param2;   // a point index after loading when it is a link
    int16_t param3;   // the id from the file; set-up stores a human or object index
};

extern MapPoint mapPoints[MaxMapPoints];
extern int mapPointCount;                    // 0..200
extern int32_t eventCursors[EventChainCount];  // point index, -1 for no chain
extern char missionMessages[MissionMessageCount][MissionMessageSize];
extern int32_t currentMessage;               // message on screen, -1 for none

// Reads folder + fileName, resolves links, sets the event cursors and loads the
// message file beside it: 1, or 0 when the file cannot be opened (or is short,
// or has a negative count), and then the tables keep their contents.
int LoadPointFile(const char* folder, const char* fileName);
// Reads up to 16 lines of at most 72 characters: 1, or 0 for a missing file,
// which gives no messages (and no message is shown for it).
int LoadMessageFile(const char* path);

// The loader's steps, also used by the map tool: reads a whole point file into
// the tables and resolves links and cursors (1), or changes nothing (0).
int ReadPointFile(const char* path);
// Whether param1 / param2 of a point of this type is a link to a point.
int PointParam1IsLink(int pointType);
int PointParam2IsLink(int pointType);
