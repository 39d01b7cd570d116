// Helpers of the renderer's loader tests: byte strings, a scratch folder, and
// the shared corpus of other people's files.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline void Put32(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 4) b.resize(at + 4);
    for (int i = 0; i < 4; i++) b[at + i] = uint8_t(v >> (8 * i));
}

inline void Append(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

inline std::string CorpusFolder(const char* kind) {
    return std::string(TORVANE_SOURCE_DIR "/../shared/corpus/") + kind;
}

inline bool CorpusPresent(const char* kind) { return std::filesystem::is_directory(CorpusFolder(kind)); }

inline std::vector<std::string> CorpusFiles(const char* kind) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder(kind))) {
        names.push_back(entry.path().string());
    }
    return names;
}
