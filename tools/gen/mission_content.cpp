// A mission description (content/.../<base>.json) into the point file's
// records. Points are named in the source; the ids that links use are handed
// out here: 0 to the player, -100, -110, -120 to the starts of the three event
// chains, and every other point a distinct id of its own.
#include <cstring>
#include <map>

#include "map_content.h"

namespace gen {

namespace {

constexpr int DescriptionPointType = 4;  // a type the game does not act on: read only through links
constexpr int IdleDelaySeconds = 120;    // a chain with no end waits here for good
// Chain c's first step gets chainStartIds[c]; HandOutIds skips these three so no other point takes
// them.
const int chainStartIds[3] = {-100, -110, -120};

// A point with its links still by name.
struct Pending {
    MissionPoint p;
    std::string name;
    std::string link1, link2;  // empty: the parameter is a plain number
    int fixedId = 1;           // 0 the player, a chain start id, or 1: hand one out
};

// Points in reading order, which is also the order ids are handed out and records written, plus
// each name's index and the count of player humans.
struct MissionReader {
    ContentReader& r;
    std::vector<Pending> points;
    std::map<std::string, std::string> aliases;  // a path's name -> its first point
    std::map<std::string, size_t> byName;
    int players = 0;
};

float Radians(float degrees) { return degrees * Pi / 180.0f; }

// A name already used by a point or a path alias is reported, but the point is still added and the
// later index wins in byName.
void AddPoint(MissionReader& m, Pending p, const std::string& where) {
    if (!p.name.empty()) {
        if (m.byName.count(p.name) || m.aliases.count(p.name)) ContentError(m.r, where, "name \"" + p.name + "\" used twice");
        m.byName[p.name] = m.points.size();
    }
    m.points.push_back(p);
}

Pending MakePoint(int type, Vec3 at, float angle, int param1, int param2) {
    Pending p;
    p.p = {at, angle, type, param1, param2, 0};
    return p;
}

// A weapon by its name in the weapon table, or a number.
int WeaponId(MissionReader& m, const Json& value, const std::string& where) {
    // Integers pass unchecked; a string must match the table exactly, e.g. "M4" gives 9; anything
    // else is reported and gives 0.
    if (value.is_number_integer()) return value.get<int>();
    static const char* const names[23] = {"NONE", "MP5", "PSG1", "M92F", "GLOCK18 SEMI", "DESERT EAGLE", "MAC10",
                                          "UMP", "P90", "M4", "AK47", "AUG", "M249", "GRENADE", "MP5SD", "CASE",
                                          "GLOCK18 FULL", "M1911", "GLOCK17", "M1", "FAMAS", "MK23", "MK23 SD"};
    for (int i = 0; value.is_string() && i < 23; i++)
        if (value.get<std::string>() == names[i]) return i;
    ContentError(m.r, where, "unknown weapon " + value.dump());
    return 0;
}

int ObjectKind(MissionReader& m, const std::string& name, const std::string& where) {
    static const char* const kinds[13] = {"can", "pc", "pc2", "pc3", "pc_w", "pc2_w", "pc3_w",
                                          "chair", "cardboard box", "pc_sw", "pc_d", "cone", "add-on"};
    for (int i = 0; i < 13; i++)
        if (name == kinds[i]) return i;
    ContentError(m.r, where, "unknown object kind \"" + name + "\"");
    return 0;
}

int MovementKind(MissionReader& m, const std::string& name, const std::string& where) {
    static const char* const kinds[7] = {"walk", "run", "guard", "follow", "hold", "wait", "grenade"};
    for (int i = 0; i < 7; i++)
        if (name == kinds[i]) return i;
    ContentError(m.r, where, "unknown movement kind \"" + name + "\"");
    return 0;
}

// Each key becomes an unplaced description point holding the human type in param1 and team in
// param2, reached only through humans naming it as "who".
void ReadPeople(MissionReader& m, const Json& people) {
    for (auto it = people.begin(); it != people.end(); ++it) {
        std::string where = "people " + it.key();
        int type = static_cast<int>(NumberField(m.r, it.value(), "type", 0, where));
        int team = static_cast<int>(NumberField(m.r, it.value(), "team", 0, where));
        if (type < 0 || type > 42) ContentError(m.r, where, "human type outside 0 to 42");
        Pending p = MakePoint(DescriptionPointType, {0, 0, 0}, 0, type, team);
        p.name = it.key();
        AddPoint(m, p, where);
    }
}

void ReadPathPoint(MissionReader& m, const Json& entry, const std::string& name, const std::string& next,
                   const std::string& where) {
    Vec3 at{0, 0, 0};
    if (entry.contains("at")) Position(m.r, entry["at"], &at, where);
    float angle = Radians(NumberField(m.r, entry, "facing", 0, where));
    Pending p;
    if (entry.contains("branch")) {
        const Json& to = entry["branch"];
        if (!to.is_array() || to.size() != 2 || !to[0].is_string() || !to[1].is_string()) {
            ContentError(m.r, where, "\"branch\" needs two names");
            return;
        }
        p = MakePoint(8, at, angle, 0, 0);
        p.link1 = to[0].get<std::string>(), p.link2 = to[1].get<std::string>();
    } else {
        std::string kindName = TextField(m.r, entry, "kind", where);
        p = MakePoint(3, at, angle, MovementKind(m, kindName.empty() ? "walk" : kindName, where), 0);
        std::string follow = TextField(m.r, entry, "follow", where);
        // A follow point (kind index 3) links param2 to whom it follows instead of the next point,
        // so it leaves the path.
        p.link2 = p.p.param1 == 3 ? follow : next;
        if (p.p.param1 == 3 && follow.empty()) ContentError(m.r, where, "a follow point names whom to follow");
    }
    p.name = name;
    AddPoint(m, p, where);
}

// A path: its points in order, each going on to the next; the last goes back
// to the first ("loop"), on to another point ("then") or stays (itself).
void ReadPaths(MissionReader& m, const Json& paths) {
    for (auto it = paths.begin(); it != paths.end(); ++it) {
        const Json& path = it.value();
        std::string where = "path " + it.key();
        if (!path.contains("points") || !path["points"].is_array() || path["points"].empty()) {
            ContentError(m.r, where, "has no points");
            continue;
        }
        const Json& list = path["points"];
        std::vector<std::string> names;
        for (size_t i = 0; i < list.size(); i++) {
            std::string own = TextField(m.r, list[i], "name", where);
            // Unnamed points take the path key and their index, e.g. path "east" point 2 becomes
            // "east.2".
            names.push_back(own.empty() ? it.key() + "." + std::to_string(i) : own);
        }
        std::string then = TextField(m.r, path, "then", where);
        // With neither loop nor then, the last point names itself and stays: in a three-point path
        // east.2 links to east.2.
        std::string last = FlagField(path, "loop") ? names.front() : (then.empty() ? names.back() : then);
        for (size_t i = 0; i < list.size(); i++)
            ReadPathPoint(m, list[i], names[i], i + 1 < list.size() ? names[i + 1] : last, where + " point " + std::to_string(i));
        // A link naming the path reaches its first point, unless a point already holds that name.
        if (!m.byName.count(it.key())) m.aliases[it.key()] = names.front();
    }
}

void ReadHumans(MissionReader& m, const Json& humans) {
    for (size_t i = 0; i < humans.size(); i++) {
        const Json& h = humans[i];
        std::string where = "human " + std::to_string(i);
        Vec3 at{0, 0, 0};
        Position(m.r, h.contains("at") ? h["at"] : Json(), &at, where);
        // Type 6 when unarmed, else 1; param1 is later resolved from "who" and param2 from "path".
        Pending p = MakePoint(FlagField(h, "unarmed") ? 6 : 1, at, Radians(NumberField(m.r, h, "facing", 0, where)), 0, 0);
        p.link1 = TextField(m.r, h, "who", where);
        p.link2 = TextField(m.r, h, "path", where);
        if (p.link1.empty() || p.link2.empty()) ContentError(m.r, where, "needs \"who\" and \"path\"");
        p.name = TextField(m.r, h, "name", where);
        // The player takes the fixed id 0; exactly one is required afterwards.
        if (FlagField(h, "player")) p.fixedId = 0, m.players++;
        AddPoint(m, p, where);
    }
}

void ReadWeapons(MissionReader& m, const Json& weapons) {
    for (size_t i = 0; i < weapons.size(); i++) {
        const Json& w = weapons[i];
        std::string where = "weapon " + std::to_string(i);
        Vec3 at{0, 0, 0};
        Position(m.r, w.contains("at") ? w["at"] : Json(), &at, where);
        float angle = Radians(NumberField(m.r, w, "facing", 0, where));
        Pending p;
        // Two weapons under "either" give type 7 with both ids; otherwise type 2 with one weapon
        // and shots, which must fit one byte.
        if (w.contains("either") && w["either"].is_array() && w["either"].size() == 2) {
            p = MakePoint(7, at, angle, WeaponId(m, w["either"][0], where), WeaponId(m, w["either"][1], where));
        } else {
            int shots = static_cast<int>(NumberField(m.r, w, "shots", 0, where));
            if (shots < 0 || shots > 255) ContentError(m.r, where, "shots outside 0 to 255");
            p = MakePoint(2, at, angle, WeaponId(m, w.contains("weapon") ? w["weapon"] : Json(), where), shots);
        }
        AddPoint(m, p, where);
    }
}

void ReadObjects(MissionReader& m, const Json& objects) {
    for (size_t i = 0; i < objects.size(); i++) {
        const Json& o = objects[i];
        std::string where = "object " + std::to_string(i);
        Vec3 at{0, 0, 0};
        Position(m.r, o.contains("at") ? o["at"] : Json(), &at, where);
        // Only an explicit boolean false clears it; a missing key or a non-boolean such as 0
        // leaves floor set.
        bool floor = !(o.contains("floor") && o["floor"].is_boolean() && !o["floor"].get<bool>());
        Pending p = MakePoint(5, at, Radians(NumberField(m.r, o, "facing", 0, where)),
                              ObjectKind(m, TextField(m.r, o, "kind", where), where), floor ? 1 : 0);
        p.name = TextField(m.r, o, "name", where);
        AddPoint(m, p, where);
    }
}

// One step of a chain: a single key naming the event, its value the target
// (a name) or number; "at" places the arrival events.
Pending ReadEvent(MissionReader& m, const Json& step, const std::string& where) {
    struct Kind {
        const char* key;
        int type;
        char value;  // 'n' a name, '#' a number, '-' nothing
    };
    static const Kind kinds[] = {{"success", 10, '-'}, {"failure", 11, '-'}, {"await death", 12, 'n'},
                                 {"await arrival", 13, 'n'}, {"release", 14, 'n'}, {"await object gone", 15, 'n'},
                                 {"await case", 16, 'n'}, {"delay", 17, '#'}, {"message", 18, '#'},
                                 {"make team zero", 19, 'n'}};
    Vec3 at{0, 0, 0};
    if (step.contains("at")) Position(m.r, step["at"], &at, where);
    // Keys are tried in table order and only the first present counts, so a step with both "delay"
    // and "message" is a delay.
    for (const Kind& k : kinds) {
        if (!step.contains(k.key)) continue;
        Pending p = MakePoint(k.type, at, 0, 0, 0);
        if (k.value == 'n') p.link1 = TextField(m.r, step, k.key, where);
        if (k.value == '#') p.p.param1 = static_cast<int>(NumberField(m.r, step, k.key, 0, where));
        // Arrival (13) and case (16) events need a place; others without "at" sit at the origin.
        if ((k.type == 13 || k.type == 16) && !step.contains("at")) ContentError(m.r, where, "an arrival needs \"at\"");
        return p;
    }
    ContentError(m.r, where, "names no event");
    // An unknown step still becomes a delay of 0, so step numbering and next links stay intact.
    return MakePoint(17, at, 0, 0, 0);
}

void ReadChains(MissionReader& m, const Json& chains) {
    if (chains.size() > 3) ContentError(m.r, "chains", "more than three chains");
    for (size_t c = 0; c < chains.size() && c < 3; c++) {
        const Json& steps = chains[c];
        std::string prefix = "chain " + std::to_string(c);
        if (!steps.is_array() || steps.empty()) {
            ContentError(m.r, prefix, "has no steps");
            continue;
        }
        for (size_t i = 0; i < steps.size(); i++) {
            Pending p = ReadEvent(m, steps[i], prefix + " step " + std::to_string(i));
            p.name = prefix + "." + std::to_string(i);
            // Success and failure end the chain with no next link; every other step names the next
            // step, and the last such step the idle delay added below.
            p.link2 = p.p.type == 10 || p.p.type == 11 ? "" : prefix + "." + std::to_string(i + 1);
            if (i == 0) p.fixedId = chainStartIds[c];
            AddPoint(m, p, prefix);
        }
        int lastType = m.points.back().p.type;
        if (lastType != 10 && lastType != 11) {  // a chain with no end idles on a delay of its own
            Pending idle = MakePoint(17, {0, 0, 0}, 0, IdleDelaySeconds, 0);
            idle.name = prefix + "." + std::to_string(steps.size());
            idle.link2 = idle.name;
            AddPoint(m, idle, prefix);
        }
    }
}

// Ids 1..127, then -1 down to -128, never 0 or a chain start id.
bool HandOutIds(MissionReader& m) {
    int next = 1;
    for (Pending& p : m.points) {
        if (p.fixedId != 1) {
            p.p.id = p.fixedId;
            continue;
        }
        while (next == 0 || next == -100 || next == -110 || next == -120) next = next > 0 ? next + 1 : next - 1;
        if (next < -128) {
            ContentError(m.r, "", "more points than distinct ids");
            return false;
        }
        p.p.id = next;
        // After 127 counting turns negative: 127 + 125 = 252 ids in all, each fitting the signed
        // byte EncodePointFile writes.
        next = next == 127 ? -1 : (next > 0 ? next + 1 : next - 1);
    }
    return true;
}

int ResolveLink(MissionReader& m, const std::string& name, const std::string& where) {
    // A path's name stands for its first point; any other name is looked up as written.
    std::string target = m.aliases.count(name) ? m.aliases[name] : name;
    auto found = m.byName.find(target);
    if (found == m.byName.end()) {
        ContentError(m.r, where, "names no point \"" + name + "\"");
        // The param becomes 0, the player's id.
        return 0;
    }
    return m.points[found->second].p.id;
}

void ResolveLinks(MissionReader& m) {
    for (size_t i = 0; i < m.points.size(); i++) {
        Pending& p = m.points[i];
        std::string where = p.name.empty() ? "point " + std::to_string(i) : p.name;
        if (!p.link1.empty()) p.p.param1 = ResolveLink(m, p.link1, where);
        if (!p.link2.empty()) p.p.param2 = ResolveLink(m, p.link2, where);
    }
}

void ReadMessages(ContentReader& r, const Json& document, MissionFiles& mission) {
    if (!document.contains("messages")) return;
    for (const Json& line : document["messages"]) {
        std::string text = line.is_string() ? line.get<std::string>() : "";
        // size() counts bytes of the UTF-8 text.
        if (text.empty() || text.size() > 72) ContentError(r, "messages", "a line is empty or longer than 72 characters");
        mission.messages.push_back(text);
    }
    if (mission.messages.size() > 16) ContentError(r, "messages", "more than 16 lines");
}

void ReadBriefing(ContentReader& r, const Json& document, MissionFiles& mission) {
    if (!document.contains("briefing")) return;
    const Json& b = document["briefing"];
    if (!b.contains("pictures") || !b["pictures"].is_array() || b["pictures"].empty() || b["pictures"].size() > 2) {
        ContentError(r, "briefing", "needs one or two pictures");
        return;
    }
    for (const Json& p : b["pictures"]) mission.pictures.push_back(p.is_string() ? p.get<std::string>() : "");
    int sky = static_cast<int>(NumberField(r, b, "sky", 0, "briefing"));
    if (sky < 0 || sky > 5) ContentError(r, "briefing", "sky outside 0 to 5");
    // Three CRLF lines head the file: first picture, the second or "!" when there is none, then
    // the sky digit; pictures ["a"] with sky 2 give a, !, 2.
    std::string text = mission.pictures[0] + "\r\n" + (mission.pictures.size() > 1 ? mission.pictures[1] : "!") + "\r\n";
    text += static_cast<char>('0' + sky);
    text += "\r\n";
    std::string body;
    if (b.contains("text"))
        for (const Json& line : b["text"]) body += (line.is_string() ? line.get<std::string>() : "") + "\r\n";
    // The limit covers the body with its CRLFs, not the header.
    if (body.size() > 799) ContentError(r, "briefing", "text longer than 799 bytes");
    mission.briefing = text + body;
}

}  // namespace

// Only errors added after errorsBefore fail the mission. Reading order (people, paths, humans,
// weapons, objects, chains) fixes record and id order, and path aliases exist before later names
// are checked. Links resolve only after ids are handed out; if ids run out they keep the values
// read. Points are copied out even when errors were found.
bool ReadMissionDescription(ContentReader& r, const Json& document, MissionFiles& mission) {
    size_t errorsBefore = r.errors.size();
    MissionReader m{r, {}, {}, {}, 0};
    auto list = [&document](const char* key) { return document.contains(key) ? document[key] : Json::array(); };
    if (document.contains("people")) ReadPeople(m, document["people"]);
    if (document.contains("paths")) ReadPaths(m, document["paths"]);
    ReadHumans(m, list("humans"));
    ReadWeapons(m, list("weapons"));
    ReadObjects(m, list("objects"));
    ReadChains(m, list("chains"));
    if (m.players != 1) ContentError(r, "humans", "needs exactly one human marked \"player\"");
    if (m.points.size() > 200) ContentError(r, "", std::to_string(m.points.size()) + " points, more than 200");
    if (HandOutIds(m)) ResolveLinks(m);
    for (const Pending& p : m.points) mission.points.push_back(p.p);
    ReadMessages(r, document, mission);
    ReadBriefing(r, document, mission);
    return r.errors.size() == errorsBefore;
}

// The count as two little-endian bytes, then 20 bytes a point: x, y, z times 10 and the angle as
// floats in host byte order, then type, param1, param2 and id as one signed byte each; three
// points give 2 + 60 = 62 bytes.
std::vector<uint8_t> EncodePointFile(const std::vector<MissionPoint>& points) {
    std::vector<uint8_t> b;
    int16_t count = static_cast<int16_t>(points.size());
    b.push_back(static_cast<uint8_t>(count & 0xFF)), b.push_back(static_cast<uint8_t>((count >> 8) & 0xFF));
    for (const MissionPoint& p : points) {
        float fields[4] = {p.at.x * 10.0f, p.at.y * 10.0f, p.at.z * 10.0f, p.angle};
        for (float& f : fields) {
            uint8_t bytes[4];
            std::memcpy(bytes, &f, 4);
            b.insert(b.end(), bytes, bytes + 4);
        }
        // Only the low byte is kept, so id -100 is written as 0x9C.
        for (int v : {p.type, p.param1, p.param2, p.id}) b.push_back(static_cast<uint8_t>(static_cast<int8_t>(v)));
    }
    return b;
}

// Every line, the last included, ends with a newline; no messages give empty text.
std::string EncodeMessageFile(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& line : messages) text += line + "\n";
    return text;
}

}  // namespace gen
