// dump, build, derived and query.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "map_tool.h"
#include "world/blocks.h"
#include "world/collision.h"

namespace {

// A world-unit coordinate from the command line; the whole argument must be a number.
int ParseCoordinate(const char* text, float* out) {
    // strtof skips leading whitespace; end must have moved and reached the terminator, so "" and
    // "1.5x" are refused while "1.5" gives 1.5.
    char* end = nullptr;
    *out = std::strtof(text, &end);
    return end != text && *end == '\0';
}

int ParseCoordinates(char** args, int count, float* out) {
    // Stops at the first bad argument after printing it, leaving the later slots unparsed.
    for (int i = 0; i < count; i++) {
        if (!ParseCoordinate(args[i], &out[i])) {
            std::fprintf(stderr, "torvane-map: \"%s\" is not a number\n", args[i]);
            return 0;
        }
    }
    return 1;
}

// Tells why a file will not survive dump and build byte for byte, or why the
// game refuses it.
int ReportLayout(const std::string& path, const LayoutReport& r) {
    // sound stays 1 only when the dump holds every byte: the count matches the records, nothing
    // trails and all texture padding is zero.
    int sound = 1;
    // A negative extra means the count announces more records than the file holds; only the
    // complete ones are dumped.
    if (r.extra < 0) {
        std::fprintf(stderr, "%s: the count announces %d records, the file holds %d; only those are dumped\n",
                     path.c_str(), r.storedCount, r.records);
        sound = 0;
    }
    if (r.extra > 0) {
        std::fprintf(stderr, "%s: %lld bytes after the last record (not dumped)\n", path.c_str(),
                     static_cast<long long>(r.extra));
        sound = 0;
    }
    if (r.paddingDirty) {
        std::fprintf(stderr, "%s: bytes after a texture name's end are not zero (not dumped)\n", path.c_str());
        sound = 0;
    }
    return sound;
}

}  // namespace

void PrintJson(const Json& document) { std::printf("%s\n", document.dump().c_str()); }

// When the game's reader refuses the file, no geometry is derived; on success the globals read by
// RunDerived and the queries are filled.
int LoadMapForTool(const std::string& path) {
    if (!ReadBlockMapFile(path.c_str())) {
        std::fprintf(stderr, "%s: the game cannot read this block map (missing, shorter than its count announces, or a negative count)\n",
                     path.c_str());
        return 0;
    }
    DeriveBlockGeometry();
    return 1;
}

int RunDump(int argc, char** argv) {
    if (argc != 1) return ToolUsage;
    std::string path = argv[0], kind = FileKind(path);
    if (kind.empty()) {
        std::fprintf(stderr, "%s: not a .bd1 or .pd1 file\n", path.c_str());
        return ToolUsage;
    }
    FileBytes file = ReadWholeFile(path);
    if (!file.ok) {
        std::fprintf(stderr, "%s: cannot be opened\n", path.c_str());
        return ToolFailed;
    }
    // Block and point files differ here only in header size, record size and the texture-name
    // padding test.
    int isBlocks = kind == "bd1";
    LayoutReport layout = isBlocks ? BlockFileLayout(file.bytes) : PointFileLayout(file.bytes);
    // Layout leaves readable at 0 when the bytes are too few for the count or the count is
    // negative.
    if (!layout.readable) {
        std::fprintf(stderr, "%s: no count, or a negative count (%d)\n", path.c_str(), layout.storedCount);
        return ToolFailed;
    }
    // Problems are printed first and the JSON is printed even then; the exit status tells whether
    // it rebuilds the same bytes.
    int sound = ReportLayout(path, layout);
    PrintJson(isBlocks ? DumpBlockFile(file.bytes, layout) : DumpPointFile(file.bytes, layout));
    return sound ? ToolOk : ToolFailed;
}

int RunBuild(int argc, char** argv) {
    if (argc != 2) return ToolUsage;
    FileBytes file = ReadWholeFile(argv[0]);
    if (!file.ok) {
        std::fprintf(stderr, "%s: cannot be opened\n", argv[0]);
        return ToolFailed;
    }
    // With no callback and exceptions off, bad input yields a discarded value instead of throwing.
    Json document = Json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (document.is_discarded()) {
        std::fprintf(stderr, "%s: not valid JSON\n", argv[0]);
        return ToolFailed;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    // The output is only written once the whole document has built, so a failed build leaves
    // argv[1] untouched.
    if (!BuildFileFromJson(document, &bytes, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return ToolFailed;
    }
    if (!WriteWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return ToolFailed;
    }
    return ToolOk;
}

namespace {

// g numbers faces across all blocks; with 6 faces per block, g = 14 is face 2 of block 2.
Json FaceJson(int g) {
    Json face;
    face["normal"] = {FloatJson(faceNormals[g][0]), FloatJson(faceNormals[g][1]), FloatJson(faceNormals[g][2])};
    face["centre"] = {FloatJson(faceCentres[g][0]), FloatJson(faceCentres[g][1]), FloatJson(faceCentres[g][2])};
    face["plane"] = Json::array();
    for (int k = 0; k < 4; k++) face["plane"].push_back(FloatJson(facePlanes[g][k]));
    face["grey"] = faceGreyLevels[g];
    face["texture"] = blocks[g / FacesPerBlock].faceTexture[g % FacesPerBlock];
    return face;
}

}  // namespace

int RunDerived(int argc, char** argv) {
    if (argc != 1) return ToolUsage;
    if (!LoadMapForTool(argv[0])) return ToolFailed;
    Json doc;
    doc["blockCount"] = blockCount;
    doc["zoneLimitX"] = FloatJson(zoneLimitX);
    doc["zoneLimitZ"] = FloatJson(zoneLimitZ);
    doc["faceCountByTexture"] = Json::array();
    // These counts and the zone values come from DeriveBlockGeometry, run by LoadMapForTool.
    for (int t = 0; t < BlockTextureCount; t++) doc["faceCountByTexture"].push_back(faceCountByTexture[t]);
    doc["blocks"] = Json::array();
    for (int b = 0; b < blockCount; b++) {
        Json block;
        block["zoneMaskX"] = blockZoneMaskX[b];
        block["zoneMaskZ"] = blockZoneMaskZ[b];
        block["faces"] = Json::array();
        // Faces go out in block order, so the index passed to FaceJson is b times FacesPerBlock
        // plus f.
        for (int f = 0; f < FacesPerBlock; f++) block["faces"].push_back(FaceJson(b * FacesPerBlock + f));
        doc["blocks"].push_back(block);
    }
    PrintJson(doc);
    return ToolOk;
}

namespace {

constexpr int ToolSlot = 0;  // the entry-face cache slot the tool's queries use

int QueryPoint(int argc, char** argv) {
    float p[6];
    // Either three coordinates, or seven arguments with the word from fourth, followed by the
    // earlier position.
    int withFrom = argc == 7 && std::string(argv[3]) == "from";
    if (argc != 3 && !withFrom) return ToolUsage;
    if (!ParseCoordinates(argv, 3, p) || (withFrom && !ParseCoordinates(argv + 4, 3, p + 3))) return ToolUsage;
    uint8_t face = 0;
    // "from": where the point was before, so the entry face is the one it came through.
    if (withFrom) FindBlockAt(p[3], p[4], p[5], ToolSlot, &face);
    Json doc;
    doc["PointInBlocks"] = PointInBlocks(p[0], p[1], p[2]);
    int block = FindBlockAt(p[0], p[1], p[2], ToolSlot, &face);
    doc["FindBlockAt"] = block;
    // face means something only when a block was found, so -1 is printed otherwise.
    doc["entryFace"] = block == -1 ? -1 : face;
    PrintJson(doc);
    return ToolOk;
}

int QuerySegment(int argc, char** argv) {
    float p[6];
    if (argc != 6 || !ParseCoordinates(argv, 6, p)) return ToolUsage;
    Vector3 from = {p[0], p[1], p[2]}, to = {p[3], p[4], p[5]}, hit = {0, 0, 0};
    int face = SegmentFirstHit(from, to, &hit);
    Json doc;
    doc["SegmentFirstHit"] = face;
    // hit is null when the segment meets no face.
    doc["hit"] = face == -1 ? Json(nullptr) : Json{FloatJson(hit.x), FloatJson(hit.y), FloatJson(hit.z)};
    doc["SegmentBlocked"] = SegmentBlocked(from, to);
    PrintJson(doc);
    return ToolOk;
}

}  // namespace

int RunQuery(int argc, char** argv) {
    // argv[0] is the map and argv[1] the query kind; the kind is checked before the map is loaded,
    // so a bad command reads no file.
    if (argc < 2) return ToolUsage;
    std::string what = argv[1];
    if (what != "point" && what != "segment") return ToolUsage;
    if (!LoadMapForTool(argv[0])) return ToolFailed;
    // The arguments after map and kind are handed on, so the query functions see only coordinates
    // and the word from.
    return what == "point" ? QueryPoint(argc - 2, argv + 2) : QuerySegment(argc - 2, argv + 2);
}
