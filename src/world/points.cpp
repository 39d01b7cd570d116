/*
 * Reads a point file into a staging array and converts tenths to world units. It then turns link
 * parameters into point indices and finds where each event chain starts. The message loader
 * separately fills up to sixteen fixed-size lines.
 */
#include "world/points.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "base/text.h"
#include "platform/platform.h"

// Records are read by fread straight into structs, so the in-memory byte order must match the
// stored one.
static_assert(std::endian::native == std::endian::little, "point records are read as stored");

MapPoint mapPoints[MaxMapPoints];
int mapPointCount = 0;
int32_t eventCursors[EventChainCount] = {-1, -1, -1};
char missionMessages[MissionMessageCount][MissionMessageSize];
int32_t currentMessage = -1;

namespace {

constexpr int MessageLineChars = MissionMessageSize - 1;

struct PointRecord {
    float x, y, z;  // tenths of world units
    float angle;    // radians
    int8_t pointType, param1, param2, id;
};
// Guards against padding, since each record is read as 20 raw bytes.
static_assert(sizeof(PointRecord) == PointRecordBytes, "point record layout");

// A point file is read whole into here first, so a broken file changes nothing.
PointRecord fileRecords[MaxMapPoints];

int ReadPointRecords(FILE* file, int* count) {
    int16_t stored = 0;
    if (std::fread(&stored, sizeof stored, 1, file) != 1) return 0;
    if (stored < 0) return 0;
    *count = stored > MaxMapPoints ? MaxMapPoints : stored;
    if (*count == 0) return 1;
    return std::fread(fileRecords, PointRecordBytes, *count, file) == static_cast<size_t>(*count);
}

MapPoint ConvertRecord(const PointRecord& r) {
    // Positions are stored in tenths: a stored x of 35.0 becomes 3.5.
    return {r.x * 0.1f, r.y * 0.1f, r.z * 0.1f, r.angle, r.pointType, r.param1, r.param2, r.id};
}

// The index of the first point carrying the id, or the id itself when none does.
int16_t ResolveLink(int16_t id) {
    for (int i = 0; i < mapPointCount; i++) {
        if (mapPoints[i].param3 == id) return static_cast<int16_t>(i);
    }
    return id;
}

void ResolveLinks() {
    for (int i = 0; i < mapPointCount; i++) {
        MapPoint& p = mapPoints[i];
        // Only param1 and param2 change here, while ResolveLink matches param3, so resolving
        // earlier points does not affect later lookups.
        if (PointParam1IsLink(p.pointType)) p.param1 = ResolveLink(p.param1);
        if (PointParam2IsLink(p.pointType)) p.param2 = ResolveLink(p.param2);
    }
}

// The later of two points with the same start id wins.
void FindEventChainStarts() {
    for (int c = 0; c < EventChainCount; c++) eventCursors[c] = -1;
    for (int i = 0; i < mapPointCount; i++) {
        for (int c = 0; c < EventChainCount; c++) {
            // There is no break, so a later point with the same start id overwrites the cursor.
            if (mapPoints[i].param3 == EventChainStartIds[c]) eventCursors[c] = i;
        }
    }
}

// Up to 72 characters, stopping after a line feed; 0 at the end of the file.
int ReadMessageLine(FILE* file, char* line) {
    const int length = ReadTextLine(file, line, MessageLineChars + 1);
    StripNewline(line);
    return length > 0;
}

}  // namespace

int PointParam1IsLink(int pointType) {
    if (pointType == HumanStartPoint || pointType == HumanStartUnarmedPoint || pointType == BranchPoint) return 1;
    if (pointType < FirstEventPoint || pointType > LastEventPoint) return 0;
    // Event types 10, 11, 17 and 18 keep param1 as a plain value.
    return pointType != 10 && pointType != 11 && pointType != 17 && pointType != 18;
}

int PointParam2IsLink(int pointType) {
    if (pointType == HumanStartPoint || pointType == HumanStartUnarmedPoint) return 1;
    if (pointType == PathPoint || pointType == BranchPoint) return 1;
    return pointType >= FirstEventPoint && pointType <= LastEventPoint;
}

int ReadPointFile(const char* path) {
    FILE* file = OpenGameFile(path, "rb");
    if (file == nullptr) return 0;
    int count = 0;
    int complete = ReadPointRecords(file, &count);
    std::fclose(file);
    if (!complete) return 0;
    // The tables change only after a complete read. mapPointCount is set before the link and
    // cursor passes because their loops use it.
    for (int i = 0; i < count; i++) mapPoints[i] = ConvertRecord(fileRecords[i]);
    mapPointCount = count;
    ResolveLinks();
    FindEventChainStarts();
    return 1;
}

int LoadMessageFile(const char* path) {
    currentMessage = -1;
    // Messages are cleared before opening, so a missing file leaves no lines.
    std::memset(missionMessages, 0, sizeof missionMessages);
    FILE* file = path != nullptr ? OpenGameFile(path, "r") : nullptr;
    if (file == nullptr) return 0;
    for (int i = 0; i < MissionMessageCount; i++) {
        // Reading stops at sixteen lines or at the first empty read.
        if (!ReadMessageLine(file, missionMessages[i])) break;
    }
    std::fclose(file);
    return 1;
}
