// check, point file part: links, event chains, value ranges, budgets, and
// humans or weapons placed inside blocks.
#include <cstring>

#include "map_check.h"
#include "platform/platform.h"
#include "world/blocks.h"
#include "world/collision.h"
#include "world/points.h"

namespace {

// Ranges of the tables the points index (humans, weapons, objects, messages,
// AI movement kinds) and the budgets of the tables they fill.
constexpr int HumanTypeCount = 43;
constexpr int WeaponCount = 23;
constexpr int ObjectKindCount = 13;
// AddOnObjectKind is one below ObjectKindCount, so CheckObject's range check accepts it and only
// the mission's add-on flag decides.
constexpr int AddOnObjectKind = 12;
constexpr int MovementKindCount = 7;
constexpr int FollowKind = 3;
// CheckBudgets compares whole-file totals against these three budgets.
constexpr int HumanBudget = 96;
constexpr int WeaponBudget = 200;
constexpr int ObjectBudget = 40;

// One decoded record: ReadPoints fills the coordinates from the record's first 12 bytes and the
// four small fields from bytes 16 to 19, each sign-extended from one byte, so ids and params lie
// in -128 to 127.
struct RawPoint {
    float x, y, z;  // tenths of world units
    int type, param1, param2, id;
};

// State shared by every check of one file: the mission for paths and the add-on flag, the decoded
// points, whether a block map is loaded, and the list every report is appended to.
struct PointCheck {
    const MissionFiles* mission;
    std::vector<RawPoint> points;
    int mapLoaded;
    std::vector<Finding>* findings;
};

// Findings name a point by its index in the file, not by its id, since ids may repeat or be
// absent.
void Report(PointCheck& c, int index, const std::string& text, int serious) {
    AddFinding(c.findings, c.mission->pointPath, "point " + std::to_string(index), text, serious);
}

// The index of the first point carrying the id, as the loader links, or -1.
int FindId(const PointCheck& c, int id) {
    // The scan stops at the first match, so later points that repeat an id are never the target of
    // a link.
    for (size_t i = 0; i < c.points.size(); i++) {
        if (c.points[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

int IsHumanStart(int type) { return type == HumanStartPoint || type == HumanStartUnarmedPoint; }
int IsEvent(int type) { return type >= FirstEventPoint && type <= LastEventPoint; }

// The linked point's index, or -1 after reporting a link that names no point.
int Link(PointCheck& c, int index, const char* what, int id, int serious) {
    // Every link goes through here, so each unresolved id is reported once per referring field, at
    // the caller's severity.
    int target = FindId(c, id);
    if (target == -1) Report(c, index, std::string(what) + " id " + std::to_string(id) + " names no point", serious);
    return target;
}

void CheckRange(PointCheck& c, int index, const char* what, int value, int count) {
    // Accepts 0 to count-1; with count 7, both 7 and -1 are reported, always at severity 1.
    if (value >= 0 && value < count) return;
    Report(c, index, std::string(what) + " " + std::to_string(value) + " outside 0 to " + std::to_string(count - 1), 1);
}

void CheckNotInBlock(PointCheck& c, int index, const char* what, float lift) {
    const RawPoint& p = c.points[static_cast<size_t>(index)];
    // Coordinates are stored in tenths, so a stored x of 125 tests 12.5 world units; lift is added
    // to y after scaling. Without a loaded map nothing is tested or reported.
    if (c.mapLoaded && PointInBlocks(p.x * 0.1f, p.y * 0.1f + lift, p.z * 0.1f)) {
        Report(c, index, std::string(what) + " placed inside a block", 1);
    }
}

void CheckHuman(PointCheck& c, int i) {
    const RawPoint& p = c.points[static_cast<size_t>(i)];
    // param1 names the description point, whose own param1 holds the human type; the type is only
    // range checked when that link resolves.
    int description = Link(c, i, "description point", p.param1, 1);
    if (description != -1) CheckRange(c, i, "human type", static_cast<int8_t>(c.points[static_cast<size_t>(description)].param1), HumanTypeCount);
    // A missing path point is only a note (severity 0): the human is still set up and simply does
    // not move.
    if (FindId(c, p.param2) == -1) Report(c, i, "path point id " + std::to_string(p.param2) + " names no point: the human stays where it is", 0);
    CheckNotInBlock(c, i, "human", 0.01f);  // set-up lifts humans by 0.01
}

void CheckWeapon(PointCheck& c, int i) {
    const RawPoint& p = c.points[static_cast<size_t>(i)];
    CheckRange(c, i, "weapon id", p.param1, WeaponCount);
    // A random weapon point carries a second weapon id in param2, so both ids are range checked.
    if (p.type == RandomWeaponPoint) CheckRange(c, i, "weapon id", p.param2, WeaponCount);
    // Only plain weapon points get the note about id 0; a random point with 0 in param1 passes.
    if (p.type == WeaponPoint && p.param1 == 0) Report(c, i, "weapon id 0 (NONE): nothing lies here", 0);
    CheckNotInBlock(c, i, "weapon", 0.0f);
}

void CheckPath(PointCheck& c, int i) {
    const RawPoint& p = c.points[static_cast<size_t>(i)];
    CheckRange(c, i, "movement kind", p.param1, MovementKindCount);
    int next = Link(c, i, "next point", p.param2, 1);
    // The follow rule applies only when param1 equals FollowKind and the next link resolved; other
    // kinds accept any existing point as next.
    if (p.param1 == FollowKind && next != -1 && !IsHumanStart(c.points[static_cast<size_t>(next)].type)) {
        Report(c, i, "follows point " + std::to_string(next) + ", which is not a human's start", 1);
    }
}

void CheckObject(PointCheck& c, int i) {
    const RawPoint& p = c.points[static_cast<size_t>(i)];
    CheckRange(c, i, "object kind", p.param1, ObjectKindCount);
    // Kind 12 passes the range check above, so this test is the only one that catches a mission
    // without the description.
    if (p.param1 == AddOnObjectKind && !c.mission->hasAddOnObject) {
        Report(c, i, "object kind 12 needs an add-on object description, and the mission names none: nothing appears", 1);
    }
}

// What an event's param1 must name: 'h' a human's start, 'o' an object point,
// 'p' any point, 0 a plain number.
char EventTarget(int type) {
    // Every other type yields 0, and CheckEvent then resolves no target for it.
    switch (type) {
        case 12: case 13: case 16: case 19: return 'h';
        case 15: return 'o';
        case 14: return 'p';
        default: return 0;
    }
}

void CheckEvent(PointCheck& c, int i) {
    const RawPoint& p = c.points[static_cast<size_t>(i)];
    char want = EventTarget(p.type);
    // target stays -1 both when no link is wanted and when the link failed, so the kind tests
    // below are skipped in either case.
    int target = want ? Link(c, i, "event target", p.param1, 1) : -1;
    if (target != -1 && want == 'h' && !IsHumanStart(c.points[static_cast<size_t>(target)].type)) {
        Report(c, i, "event target point " + std::to_string(target) + " is not a human's start", 1);
    }
    if (target != -1 && want == 'o' && c.points[static_cast<size_t>(target)].type != ObjectPoint) {
        Report(c, i, "event target point " + std::to_string(target) + " is not an object point", 1);
    }
    // Type 18 uses param1 as a message number, not a point id; missionMessages was filled by
    // LoadMessageFile before any point was checked.
    if (p.type == 18) {
        CheckRange(c, i, "message number", p.param1, MissionMessageCount);
        // The bounds are tested again because CheckRange only reports and does not stop, and an
        // out-of-range number would index past the message table.
        if (p.param1 >= 0 && p.param1 < MissionMessageCount && missionMessages[p.param1][0] == '\0') {
            Report(c, i, "message " + std::to_string(p.param1) + " is an empty line", 0);
        }
    }
    // Types 10 and 11 have no next event, so their param2 is never followed; every other event
    // must name an existing event point.
    if (p.type == 10 || p.type == 11) return;  // the chain ends here
    int next = Link(c, i, "next event", p.param2, 1);
    if (next != -1 && !IsEvent(c.points[static_cast<size_t>(next)].type)) {
        Report(c, i, "next event point " + std::to_string(next) + " is not an event point: the chain stops there", 1);
    }
}

void CheckChainStarts(PointCheck& c) {
    // A chain whose start id no point carries is not reported; the inner loop keeps the last point
    // carrying the id, not the first.
    for (int chain = 0; chain < EventChainCount; chain++) {
        int start = -1;
        for (size_t i = 0; i < c.points.size(); i++) {
            if (c.points[i].id == EventChainStartIds[chain]) start = static_cast<int>(i);
        }
        if (start != -1 && !IsEvent(c.points[static_cast<size_t>(start)].type)) {
            Report(c, start, "starts event chain " + std::to_string(chain) + " but is not an event point", 1);
        }
    }
}

void CheckBudgets(PointCheck& c) {
    int humans = 0, weapons = 0, objects = 0;
    for (const RawPoint& p : c.points) {
        // Each comparison adds 1 for a matching point and 0 otherwise.
        humans += IsHumanStart(p.type);
        weapons += p.type == WeaponPoint || p.type == RandomWeaponPoint;
        objects += p.type == ObjectPoint;
    }
    const std::string& file = c.mission->pointPath;
    // These findings are about the whole file, so the place argument is empty.
    if (humans > HumanBudget) AddFinding(c.findings, file, "", std::to_string(humans) + " human points, more than 96: the rest are not created", 1);
    if (weapons > WeaponBudget) AddFinding(c.findings, file, "", std::to_string(weapons) + " weapon points, more than 200", 1);
    if (objects > ObjectBudget) AddFinding(c.findings, file, "", std::to_string(objects) + " object points, more than 40: the rest are not created", 1);
}

void CheckPoint(PointCheck& c, int i) {
    int type = c.points[static_cast<size_t>(i)].type;
    // The type tests are independent, so a point goes through every checker whose test it meets.
    if (IsHumanStart(type)) CheckHuman(c, i);
    if (type == WeaponPoint || type == RandomWeaponPoint) CheckWeapon(c, i);
    if (type == PathPoint) CheckPath(c, i);
    if (type == ObjectPoint) CheckObject(c, i);
    if (type == BranchPoint) {
        // Both params of a branch point must name existing points; the types of those points are
        // not checked.
        Link(c, i, "branch point", c.points[static_cast<size_t>(i)].param1, 1);
        Link(c, i, "branch point", c.points[static_cast<size_t>(i)].param2, 1);
    }
    if (IsEvent(type)) CheckEvent(c, i);
}

// The records the game reads, or none after reporting why it refuses the file.
int ReadPoints(const std::string& path, const std::vector<uint8_t>& bytes, std::vector<RawPoint>* points,
               std::vector<Finding>* findings) {
    LayoutReport r = PointFileLayout(bytes);
    // Under two bytes there is no count, and a negative count also rejects the file; no points are
    // returned either way.
    if (bytes.size() < 2 || r.storedCount < 0) {
        AddFinding(findings, path, "", bytes.size() < 2 ? "has no point count: the game refuses it"
                                                        : "negative point count " + std::to_string(r.storedCount) + ": the game refuses it", 1);
        return 0;
    }
    // Only up to MaxMapPoints records are read, so a larger count needs just that many records
    // present and is then reported rather than refused.
    int needed = r.storedCount > MaxMapPoints ? MaxMapPoints : r.storedCount;
    // Counts complete records after the 2-byte count; a trailing partial record is left out.
    int held = static_cast<int>((bytes.size() - 2) / PointRecordBytes);
    if (held < needed) {
        AddFinding(findings, path, "", "count " + std::to_string(r.storedCount) + " announces more points than the file holds (" +
                   std::to_string(held) + "): the game refuses it", 1);
        return 0;
    }
    // The two notes exclude each other: trailing bytes are only reported when the count was not
    // clipped.
    if (r.storedCount > MaxMapPoints) AddFinding(findings, path, "", "count " + std::to_string(r.storedCount) + " above 200: points 200 and later are ignored", 1);
    else if (r.extra > 0) AddFinding(findings, path, "", std::to_string(r.extra) + " bytes after the last point are ignored", 0);
    for (int i = 0; i < needed; i++) {
        // Records start right after the 2-byte count; bytes 12 to 15 of each record are not read
        // here.
        const uint8_t* at = bytes.data() + 2 + static_cast<size_t>(i) * PointRecordBytes;
        RawPoint p;
        // memcpy avoids unaligned float reads and takes the bytes in the machine's own order.
        std::memcpy(&p.x, at, 4), std::memcpy(&p.y, at + 4, 4), std::memcpy(&p.z, at + 8, 4);
        p.type = static_cast<int8_t>(at[16]), p.param1 = static_cast<int8_t>(at[17]);
        p.param2 = static_cast<int8_t>(at[18]), p.id = static_cast<int8_t>(at[19]);
        points->push_back(p);
    }
    return 1;
}

}  // namespace

void CheckPointFile(const MissionFiles& mission, int mapLoaded, std::vector<Finding>* findings) {
    FileBytes file = ReadWholeFile(mission.pointPath);
    if (!file.ok) {
        AddFinding(findings, mission.pointPath, "", "cannot be opened", 1);
        return;
    }
    PointCheck c = {&mission, {}, mapLoaded, findings};
    // When the file is refused nothing else runs, so no chain or budget checks are made on it.
    if (!ReadPoints(mission.pointPath, file.bytes, &c.points, findings)) return;
    // The game's own reader fills the message lines the events show.
    LoadMessageFile(mission.messagePath.empty() ? nullptr : mission.messagePath.c_str());
    // The per-point loop runs only after LoadMessageFile, because CheckEvent reads missionMessages
    // for type 18; an empty message path is passed as null.
    for (size_t i = 0; i < c.points.size(); i++) CheckPoint(c, static_cast<int>(i));
    CheckChainStarts(c);
    CheckBudgets(c);
}
