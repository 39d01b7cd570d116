// Whole-file reading and writing, and what a file's layout says about it.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "map_tool.h"
#include "platform/platform.h"
#include "world/blocks.h"
#include "world/points.h"

namespace {

// Far above any map or point file; a bigger file is read up to here.
constexpr size_t MaxFileBytes = 16u << 20;

// The 16-bit count is read in the machine's own byte order; callers make sure two bytes exist at
// offset.
int16_t StoredCount(const std::vector<uint8_t>& bytes, size_t offset) {
    int16_t count = 0;
    std::memcpy(&count, bytes.data() + offset, sizeof count);
    return count;
}

LayoutReport Layout(const std::vector<uint8_t>& bytes, size_t header, size_t record) {
    // All zeros means unreadable with no records, which is what a file shorter than its header
    // gets.
    LayoutReport r = {0, 0, 0, 0, 0};
    if (bytes.size() < header) return r;
    r.storedCount = StoredCount(bytes, header - 2);
    if (r.storedCount < 0) return r;
    r.readable = 1;
    // A point file announcing 3 records that holds 3 records plus 5 stray bytes gives records 3
    // and extra 5; announcing 4 gives records 3 and a negative extra.
    size_t available = (bytes.size() - header) / record;
    r.records = available < static_cast<size_t>(r.storedCount) ? static_cast<int>(available) : r.storedCount;
    r.extra = static_cast<int64_t>(bytes.size()) - static_cast<int64_t>(header + record * r.storedCount);
    return r;
}

// Anything but zeros after a name's terminating NUL (or no NUL at all).
int NamePaddingDirty(const uint8_t* name) {
    // A field with no NUL counts as dirty, since the name would then fill it completely.
    const uint8_t* end = static_cast<const uint8_t*>(std::memchr(name, 0, BlockTextureNameSize));
    if (end == nullptr) return 1;
    for (const uint8_t* p = end; p < name + BlockTextureNameSize; p++) {
        if (*p != 0) return 1;
    }
    return 0;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path) {
    FileBytes result = {0, {}};
    FILE* file = OpenGameFile(path.c_str(), "rb");
    if (file == nullptr) return result;
    uint8_t chunk[65536];
    size_t got;
    // The size test comes before each read, so the result can exceed MaxFileBytes by less than one
    // chunk.
    while (result.bytes.size() < MaxFileBytes && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        result.bytes.insert(result.bytes.end(), chunk, chunk + got);
    }
    std::fclose(file);
    result.ok = 1;
    return result;
}

int WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    // fwrite is skipped for an empty vector; success needs every byte written and the close to
    // succeed, so a failed flush also fails.
    size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    int closed = std::fclose(file) == 0;
    return closed && written == bytes.size();
}

std::string FileKind(const std::string& path) {
    // Only the last four characters count, compared without case: "MAP.BD1" gives "bd1" and "x.bd"
    // gives empty.
    if (path.size() < 4 || path[path.size() - 4] != '.') return "";
    std::string kind;
    for (size_t i = path.size() - 3; i < path.size(); i++) {
        kind += static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
    }
    return kind == "bd1" || kind == "pd1" ? kind : "";
}

LayoutReport BlockFileLayout(const std::vector<uint8_t>& bytes) {
    LayoutReport r = Layout(bytes, BlockFileHeaderBytes, BlockRecordBytes);
    if (bytes.size() < BlockFileHeaderBytes) return r;
    // Texture names sit before the count, one fixed-size field each, and are only tested when the
    // header is complete.
    for (int t = 0; t < BlockTextureCount; t++) r.paddingDirty |= NamePaddingDirty(bytes.data() + t * BlockTextureNameSize);
    return r;
}

LayoutReport PointFileLayout(const std::vector<uint8_t>& bytes) { return Layout(bytes, 2, PointRecordBytes); }
