// A map description (content/.../map.json) into blocks: each entry of
// "blocks" is one shape (box, ramp, stairs or wall) with its textures.
#include "map_content.h"

#include <algorithm>
#include <cmath>

namespace gen {

namespace {

// Carries the reader used for error reports, the map being filled and the document's default tile
// size, which each shape may override.
struct MapReader {
    ContentReader& r;
    MapBlocks& map;
    float tile;
};

// Stored names carry ".bmp", so the plain name is matched with that suffix added. An unknown name
// is reported and falls back to slot 0 so reading can go on.
int TextureSlot(MapReader& m, const std::string& name, const std::string& where) {
    for (int i = 0; i < MapTextureCount; i++)
        if (m.map.textures[static_cast<size_t>(i)] == name + ".bmp") return i;
    ContentError(m.r, where, "texture \"" + name + "\" is not one of the map's ten");
    return 0;
}

// "texture" for every face; "faces" may name others for "sides", "top",
// "bottom" and the four sides by compass name.
Surface ReadSurface(MapReader& m, const Json& shape, const std::string& where) {
    Surface s;
    // A shape's own "tile" overrides the document's default.
    s.tile = NumberField(m.r, shape, "tile", m.tile, where);
    s.fit = FlagField(shape, "fit");
    int all = TextureSlot(m, TextField(m.r, shape, "texture", where), where);
    s.texture.fill(all);
    struct Key {
        const char* name;
        int faces[4];
    };
    // Keys are applied in this order, so "sides" comes first and a compass name given with it
    // overrides that one face. The -1 entries fill unused places in the list.
    const Key keys[] = {{"sides", {FaceWest, FaceNorth, FaceEast, FaceSouth}}, {"top", {FaceUp, -1, -1, -1}},
                        {"bottom", {FaceDown, -1, -1, -1}}, {"west", {FaceWest, -1, -1, -1}},
                        {"north", {FaceNorth, -1, -1, -1}}, {"east", {FaceEast, -1, -1, -1}},
                        {"south", {FaceSouth, -1, -1, -1}}};
    // Without "faces", an empty object stands in, so every lookup below finds no name and the
    // faces keep the "texture" slot.
    const Json faces = shape.contains("faces") ? shape["faces"] : Json::object();
    for (const Key& k : keys) {
        std::string name = TextField(m.r, faces, k.name, where);
        if (name.empty()) continue;
        int slot = TextureSlot(m, name, where);
        for (int f : k.faces)
            if (f >= 0) s.texture[static_cast<size_t>(f)] = slot;
    }
    return s;
}

Rise ReadRise(MapReader& m, const Json& shape, const std::string& where) {
    std::string rise = TextField(m.r, shape, "rise", where);
    if (rise == "east") return RiseEast;
    if (rise == "west") return RiseWest;
    if (rise == "north") return RiseNorth;
    if (rise == "south") return RiseSouth;
    // After reporting, east is returned so the shape is still built and later errors still
    // surface.
    ContentError(m.r, where, "\"rise\" must be east, west, north or south");
    return RiseEast;
}

// [x0, z0, x1, z1] with the corners put in order.
bool ReadRectangle(MapReader& m, const Json& value, float out[4], const std::string& where) {
    if (!NumberList(m.r, value, 4, out, where)) return false;
    // The corners are put in order so x0 <= x1 and z0 <= z1, as the shape builders and RunLength
    // expect.
    if (out[0] > out[2]) std::swap(out[0], out[2]);
    if (out[1] > out[3]) std::swap(out[1], out[3]);
    return true;
}

void ReadBox(MapReader& m, const Json& shape, const Surface& s, const std::string& where) {
    float b[6];
    if (!NumberList(m.r, shape["box"], 6, b, where)) return;
    // Taking the minimum and maximum of each axis lets the two corners be given in any order.
    Vec3 low{std::min(b[0], b[3]), std::min(b[1], b[4]), std::min(b[2], b[5])};
    Vec3 high{std::max(b[0], b[3]), std::max(b[1], b[4]), std::max(b[2], b[5])};
    AddBoxShape(m.map, low, high, s);
}

void ReadRamp(MapReader& m, const Json& shape, const Surface& s, const std::string& where, bool stairs) {
    float rect[4];
    if (!ReadRectangle(m, shape[stairs ? "stairs" : "ramp"], rect, where)) return;
    float low = NumberField(m.r, shape, "low", 0.0f, where), high = NumberField(m.r, shape, "high", 0.0f, where);
    // The default bottom is half a unit below the lower of `low` and 0: low 2 gives -0.5 and low
    // -1 gives -1.5. A flat-bottomed ramp therefore passes the bottom-below-low check by default.
    float bottom = NumberField(m.r, shape, "bottom", std::min(low, 0.0f) - 0.5f, where);
    Rise rise = ReadRise(m, shape, where);
    if (stairs) {
        // The cast truncates, so 3.7 steps become 3; AddStairsShape raises any count below 1 to 1.
        int steps = static_cast<int>(NumberField(m.r, shape, "steps", 1.0f, where));
        AddStairsShape(m.map, rect[0], rect[1], rect[2], rect[3], bottom, low, high, steps, rise, s, where);
    } else {
        float thickness = NumberField(m.r, shape, "thickness", 0.0f, where);
        AddRampShape(m.map, rect[0], rect[1], rect[2], rect[3], bottom, low, high, thickness, rise, s, where);
    }
}

void ReadWall(MapReader& m, const Json& shape, const Surface& s, const std::string& where) {
    float rect[4];
    if (!ReadRectangle(m, shape["wall"], rect, where)) return;
    std::vector<WallOpening> openings;
    if (shape.contains("openings") && shape["openings"].is_array()) {
        for (const Json& o : shape["openings"]) {
            WallOpening w;
            w.at = NumberField(m.r, o, "at", 0.0f, where);
            // The default opening is a doorway 1.6 wide and 0..2.5 high, which passes the 1.2 by
            // 2.3 check.
            w.width = NumberField(m.r, o, "width", 1.6f, where);
            w.bottom = NumberField(m.r, o, "bottom", 0.0f, where);
            w.top = NumberField(m.r, o, "top", 2.5f, where);
            openings.push_back(w);
        }
    }
    // The default wall runs from 0 to 3 high.
    float bottom = NumberField(m.r, shape, "bottom", 0.0f, where), top = NumberField(m.r, shape, "top", 3.0f, where);
    AddWallShape(m.map, rect[0], rect[1], rect[2], rect[3], bottom, top, openings, s, where);
}

void ReadShape(MapReader& m, const Json& shape, size_t index) {
    // The label used in every report for this shape, with the shape's name added in brackets when
    // it has one.
    std::string where = "block entry " + std::to_string(index);
    std::string name = TextField(m.r, shape, "name", where);
    if (!name.empty()) where += " (" + name + ")";
    // The surface is read first, so texture errors are reported even for an entry that names no
    // shape.
    Surface s = ReadSurface(m, shape, where);
    // The first key found wins: box, then ramp, stairs and wall.
    if (shape.contains("box")) ReadBox(m, shape, s, where);
    else if (shape.contains("ramp")) ReadRamp(m, shape, s, where, false);
    else if (shape.contains("stairs")) ReadRamp(m, shape, s, where, true);
    else if (shape.contains("wall")) ReadWall(m, shape, s, where);
    else ContentError(m.r, where, "names no shape (box, ramp, stairs or wall)");
}

}  // namespace

bool ReadMapDescription(ContentReader& r, const Json& document, MapBlocks& map) {
    // Success is judged by errors added during this call, so errors already on the reader do not
    // count against it.
    size_t errorsBefore = r.errors.size();
    if (document.contains("textures")) {
        const Json& list = document["textures"];
        if (!list.is_array() || list.size() != MapTextureCount) ContentError(r, "textures", "needs ten names");
        // Even when the count is wrong, as many names as the list holds are copied, up to ten.
        // Entries that are not strings become empty names.
        for (size_t i = 0; list.is_array() && i < list.size() && i < map.textures.size(); i++)
            map.textures[i] = list[i].is_string() ? list[i].get<std::string>() + ".bmp" : "";
    }
    MapReader m{r, map, NumberField(r, document, "tile", 3.0f, "")};
    // Without "plan cut", the map keeps its current planCut.
    map.planCut = NumberField(r, document, "plan cut", map.planCut, "");
    if (!document.contains("blocks") || !document["blocks"].is_array()) ContentError(r, "", "has no \"blocks\" list");
    else
        for (size_t i = 0; i < document["blocks"].size(); i++) ReadShape(m, document["blocks"][i], i);
    // Measure errors collected by the shape builders are reported through the reader so they count
    // toward the result.
    for (const std::string& e : map.errors) ContentError(r, "", e);
    // A map may hold at most MapBlockLimit (160) blocks; any more is reported as an error.
    if (map.blocks.size() > static_cast<size_t>(MapBlockLimit))
        ContentError(r, "", std::to_string(map.blocks.size()) + " blocks, more than 160");
    return r.errors.size() == errorsBefore;
}

}  // namespace gen
