// torvane-map: reads, writes, derives, queries and checks mission files.
// Everything is printed as JSON on standard output, except check's findings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Keys keep the order they are written in, as the file layouts list them.
using Json = nlohmann::ordered_json;

// Exit statuses.
constexpr int ToolOk = 0;
constexpr int ToolFailed = 1;  // a file is broken or a check found a problem
constexpr int ToolUsage = 2;

// ---- files (map_files.cpp) --------------------------------------------------
// A file read whole; ok is 0 when it could not be opened.
struct FileBytes {
    int ok;
    std::vector<uint8_t> bytes;
};
FileBytes ReadWholeFile(const std::string& path);
int WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);
// "bd1", "pd1" or "" from the file name's extension, ignoring case.
std::string FileKind(const std::string& path);

// What a file's layout says about it, before any field is read.
struct LayoutReport {
    int readable;      // header present and count not negative
    int storedCount;   // count field as stored
    int records;       // whole records present, at most storedCount
    int64_t extra;     // bytes after the announced records (negative: missing)
    int paddingDirty;  // bytes after a texture name's NUL are not zero
};
LayoutReport BlockFileLayout(const std::vector<uint8_t>& bytes);
LayoutReport PointFileLayout(const std::vector<uint8_t>& bytes);

// ---- JSON (map_json.cpp) -----------------------------------------------------
// A float as the shortest text that reads back to the same bits; a value
// JSON cannot hold (infinity, NaN) as the string "0x" + its eight hex digits.
Json FloatJson(float value);
int JsonToFloat(const Json& value, float* out);
Json DumpBlockFile(const std::vector<uint8_t>& bytes, const LayoutReport& layout);
Json DumpPointFile(const std::vector<uint8_t>& bytes, const LayoutReport& layout);
// 1 and the file's bytes, or 0 and a reason.
int BuildFileFromJson(const Json& document, std::vector<uint8_t>* bytes, std::string* error);

// ---- commands ----------------------------------------------------------------
int RunDump(int argc, char** argv);
int RunBuild(int argc, char** argv);
int RunDerived(int argc, char** argv);
int RunQuery(int argc, char** argv);
int RunCheck(int argc, char** argv);

// Loads a map into the game's tables with the game's own reader and derivation;
// prints a reason on standard error and returns 0 when it cannot.
int LoadMapForTool(const std::string& path);
void PrintJson(const Json& document);
