// The map and point files as JSON, field by field, values as stored.
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "map_tool.h"
#include "world/blocks.h"
#include "world/points.h"

namespace {

// The largest value of the signed 16-bit count that both files store.
constexpr int MaxStoredCount = 32767;

template <typename T>
T ReadAt(const std::vector<uint8_t>& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T>
void Put(std::vector<uint8_t>* out, T value) {
    // Appends the value's bytes in the machine's own order, the order the readers expect.
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out->insert(out->end(), p, p + sizeof value);
}

// Texture names are bytes (code page 932 in the originals): each byte is
// written as the character with that code, so any name survives the round trip.
std::string BytesToJsonText(const char* text) {
    std::string out;
    // Reading stops at the first NUL; a byte of 0x80 or more becomes the two-byte UTF-8 of the
    // same code, so 0xE9 gives 0xC3 0xA9.
    for (const char* p = text; *p; p++) {
        auto b = static_cast<uint8_t>(*p);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

int JsonTextToBytes(const std::string& text, std::string* out) {
    for (size_t i = 0; i < text.size(); i++) {
        auto b = static_cast<uint8_t>(text[i]);
        // A NUL would end the name early once written to the file, so it is refused.
        if (b == 0) return 0;
        if (b < 0x80) {
            *out += static_cast<char>(b);
            continue;
        }
        // Lead bytes 0xC2 and 0xC3 carry the top two bits: 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9,
        // undoing BytesToJsonText.
        if ((b & 0xFE) != 0xC2 || i + 1 >= text.size()) return 0;  // only U+0080..U+00FF
        *out += static_cast<char>(((b & 0x03) << 6) | (static_cast<uint8_t>(text[++i]) & 0x3F));
    }
    return 1;
}

Json FloatArray(const float* values, int count) {
    Json array = Json::array();
    for (int i = 0; i < count; i++) array.push_back(FloatJson(values[i]));
    return array;
}

Json BlockJson(const Block& b) {
    Json block;
    block["cornerX"] = FloatArray(b.cornerX, CornersPerBlock);
    block["cornerY"] = FloatArray(b.cornerY, CornersPerBlock);
    block["cornerZ"] = FloatArray(b.cornerZ, CornersPerBlock);
    block["texU"] = FloatArray(b.texU, FacesPerBlock * 4);
    block["texV"] = FloatArray(b.texV, FacesPerBlock * 4);
    block["faceTexture"] = Json::array();
    for (int f = 0; f < FacesPerBlock; f++) block["faceTexture"].push_back(b.faceTexture[f]);
    block["reserved"] = b.reserved;
    return block;
}

const Json* Field(const Json& object, const char* name) {
    // Returns null both for a missing field and when the value is not an object.
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

int IntegerValue(const Json& v, int64_t low, int64_t high, int64_t* out) {
    if (!v.is_number_integer()) return 0;
    // Unsigned JSON numbers are held apart from signed ones; they cannot be negative, so only the
    // upper bound is tested.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(high)) return 0;
        *out = static_cast<int64_t>(v.get<uint64_t>());
        return 1;
    }
    int64_t value = v.get<int64_t>();
    if (value < low || value > high) return 0;
    *out = value;
    return 1;
}

int IntegerField(const Json& object, const char* name, int64_t low, int64_t high, int64_t* out) {
    const Json* v = Field(object, name);
    return v != nullptr && IntegerValue(*v, low, high, out);
}

int FloatField(const Json& object, const char* name, float* out) {
    const Json* v = Field(object, name);
    return v != nullptr && JsonToFloat(*v, out);
}

int FloatArrayField(const Json& object, const char* name, float* out, int count) {
    const Json* v = Field(object, name);
    // The array length must match exactly; each element may also be the hexadecimal bit string
    // FloatJson writes.
    if (v == nullptr || !v->is_array() || v->size() != static_cast<size_t>(count)) return 0;
    for (int i = 0; i < count; i++) {
        if (!JsonToFloat((*v)[static_cast<size_t>(i)], &out[i])) return 0;
    }
    return 1;
}

int BlockFromJson(const Json& j, Block* b, std::string* error) {
    *b = Block{};
    if (!FloatArrayField(j, "cornerX", b->cornerX, CornersPerBlock) ||
        !FloatArrayField(j, "cornerY", b->cornerY, CornersPerBlock) ||
        !FloatArrayField(j, "cornerZ", b->cornerZ, CornersPerBlock) ||
        !FloatArrayField(j, "texU", b->texU, FacesPerBlock * 4) ||
        !FloatArrayField(j, "texV", b->texV, FacesPerBlock * 4)) {
        *error = "cornerX, cornerY, cornerZ (8 numbers each), texU, texV (24 each) are needed";
        return 0;
    }
    const Json* faces = Field(j, "faceTexture");
    if (faces == nullptr || !faces->is_array() || faces->size() != FacesPerBlock) {
        *error = "faceTexture needs 6 integers";
        return 0;
    }
    for (int f = 0; f < FacesPerBlock; f++) {
        int64_t value = 0;
        if (!IntegerValue((*faces)[static_cast<size_t>(f)], INT32_MIN, INT32_MAX, &value)) {
            *error = "faceTexture needs 6 integers";
            return 0;
        }
        b->faceTexture[f] = static_cast<int32_t>(value);
    }
    int64_t reserved = 0;
    // reserved is optional, but when present it must be a 32-bit integer.
    if (Field(j, "reserved") != nullptr && !IntegerField(j, "reserved", INT32_MIN, INT32_MAX, &reserved)) {
        *error = "reserved must be a 32-bit integer";
        return 0;
    }
    b->reserved = static_cast<int32_t>(reserved);
    return 1;
}

int BuildBlockFile(const Json& doc, std::vector<uint8_t>* out, std::string* error) {
    const Json* names = Field(doc, "textures");
    const Json* list = Field(doc, "blocks");
    // The texture count is fixed, and the block array must fit the 16-bit count.
    if (names == nullptr || !names->is_array() || names->size() != BlockTextureCount) {
        *error = "textures needs 10 names";
        return 0;
    }
    if (list == nullptr || !list->is_array() || list->size() > MaxStoredCount) {
        *error = "blocks must be an array of at most 32767 blocks";
        return 0;
    }
    for (size_t t = 0; t < BlockTextureCount; t++) {
        std::string name;
        // The name must leave room for its NUL, and resize pads with zeros, so a rebuilt file's
        // padding is always clean.
        if (!(*names)[t].is_string() || !JsonTextToBytes((*names)[t].get<std::string>(), &name) ||
            name.size() >= BlockTextureNameSize) {
            *error = "texture " + std::to_string(t) + ": a name of at most 30 characters (codes 1 to 255)";
            return 0;
        }
        name.resize(BlockTextureNameSize, '\0');
        out->insert(out->end(), name.begin(), name.end());
    }
    // Texture names, then the count, then the records: the order BlockFileLayout and DumpBlockFile
    // read.
    Put(out, static_cast<int16_t>(list->size()));
    for (size_t i = 0; i < list->size(); i++) {
        Block b;
        if (!BlockFromJson((*list)[i], &b, error)) {
            *error = "block " + std::to_string(i) + ": " + *error;
            return 0;
        }
        Put(out, b);
    }
    return 1;
}

int BuildPointFile(const Json& doc, std::vector<uint8_t>* out, std::string* error) {
    // BuildFileFromJson only calls this when "points" exists, so the field is present.
    const Json& list = *Field(doc, "points");
    if (!list.is_array() || list.size() > MaxStoredCount) {
        *error = "points must be an array of at most 32767 points";
        return 0;
    }
    Put(out, static_cast<int16_t>(list.size()));
    for (size_t i = 0; i < list.size(); i++) {
        const Json& p = list[i];
        float xyza[4];
        int64_t small[4];
        const char* floats[4] = {"x", "y", "z", "angle"};
        const char* bytes[4] = {"pointType", "param1", "param2", "id"};
        int ok = 1;
        for (int k = 0; k < 4; k++) ok = ok && FloatField(p, floats[k], &xyza[k]);
        // Values from -128 to 255 are accepted so both signed and unsigned views of a byte build;
        // only the low 8 bits are kept, so -1 and 255 both write 0xFF.
        for (int k = 0; k < 4; k++) ok = ok && IntegerField(p, bytes[k], -128, 255, &small[k]);
        if (!ok) {
            *error = "point " + std::to_string(i) + ": x, y, z, angle (numbers) and pointType, param1, param2, id (-128 to 255) are needed";
            return 0;
        }
        // Four floats then four bytes: the layout DumpPointFile reads at offsets 0 to 19.
        for (float v : xyza) Put(out, v);
        for (int64_t v : small) Put(out, static_cast<uint8_t>(v & 0xFF));
    }
    return 1;
}

}  // namespace

Json FloatJson(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Infinities and NaNs have no JSON number, so their bits are written as a 10-character hex
    // string that JsonToFloat reads back, NaN payload included.
    if (!std::isfinite(value)) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08" PRIx32, bits);
        return hex;
    }
    char text[64];
    // to_chars gives the shortest text that reads back as this float; one byte is kept free for
    // the terminator.
    auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    // JSON holds doubles, so the text becomes the double the document will store: 0.1f gives
    // "0.1", which converts back to 0.1f and is kept.
    double shortest = std::strtod(text, nullptr);
    // Reads back to other bits through double rounding: give the exact value.
    if (static_cast<float>(shortest) != value || std::signbit(static_cast<float>(shortest)) != std::signbit(value)) {
        return static_cast<double>(value);
    }
    return shortest;
}

int JsonToFloat(const Json& value, float* out) {
    if (value.is_number()) {
        *out = static_cast<float>(value.get<double>());
        return 1;
    }
    if (!value.is_string()) return 0;
    const std::string& text = value.get_ref<const std::string&>();
    // Only "0x" followed by exactly 8 hex digits, as FloatJson writes, is accepted; "0x7fc00000"
    // restores those bits unchanged.
    if (text.size() != 10 || text[0] != '0' || text[1] != 'x') return 0;
    uint32_t bits = 0;
    auto result = std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
    std::memcpy(out, &bits, sizeof bits);
    return 1;
}

Json DumpBlockFile(const std::vector<uint8_t>& bytes, const LayoutReport& layout) {
    Json doc;
    doc["textures"] = Json::array();
    for (int t = 0; t < BlockTextureCount; t++) {
        // The buffer is one byte longer and zeroed, so a name that fills its whole field still
        // ends.
        char name[BlockTextureNameSize + 1] = {};
        std::memcpy(name, bytes.data() + t * BlockTextureNameSize, BlockTextureNameSize);
        doc["textures"].push_back(BytesToJsonText(name));
    }
    doc["blocks"] = Json::array();
    // Only the records the file fully holds are dumped, as counted in layout.records.
    for (int i = 0; i < layout.records; i++) {
        doc["blocks"].push_back(BlockJson(ReadAt<Block>(bytes, BlockFileHeaderBytes + static_cast<size_t>(i) * BlockRecordBytes)));
    }
    return doc;
}

Json DumpPointFile(const std::vector<uint8_t>& bytes, const LayoutReport& layout) {
    Json doc;
    doc["points"] = Json::array();
    for (int i = 0; i < layout.records; i++) {
        size_t at = 2 + static_cast<size_t>(i) * PointRecordBytes;
        Json p;
        p["x"] = FloatJson(ReadAt<float>(bytes, at));
        p["y"] = FloatJson(ReadAt<float>(bytes, at + 4));
        p["z"] = FloatJson(ReadAt<float>(bytes, at + 8));
        p["angle"] = FloatJson(ReadAt<float>(bytes, at + 12));
        // The four small fields are shown signed, so a byte built from 200 dumps as -56.
        p["pointType"] = ReadAt<int8_t>(bytes, at + 16);
        p["param1"] = ReadAt<int8_t>(bytes, at + 17);
        p["param2"] = ReadAt<int8_t>(bytes, at + 18);
        p["id"] = ReadAt<int8_t>(bytes, at + 19);
        doc["points"].push_back(p);
    }
    return doc;
}

int BuildFileFromJson(const Json& document, std::vector<uint8_t>* bytes, std::string* error) {
    bytes->clear();
    // blocks is tested first, so a document with both fields builds a block file; the output
    // starts empty either way.
    if (Field(document, "blocks") != nullptr) return BuildBlockFile(document, bytes, error);
    if (Field(document, "points") != nullptr) return BuildPointFile(document, bytes, error);
    *error = "the document has neither \"blocks\" nor \"points\"";
    return 0;
}
