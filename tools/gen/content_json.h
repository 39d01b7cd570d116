// Reading the content sources (JSON) with every mistake reported by file and
// place rather than thrown: the generator lists them all and fails the build.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "basics.h"

namespace gen {

using Json = nlohmann::json;

struct ContentReader {
    std::string file;                 // named in every error
    std::vector<std::string> errors;
};

void ContentError(ContentReader& r, const std::string& where, const std::string& text);
// The parsed file, or a discarded value after reporting why it could not be read.
Json ReadJsonFile(ContentReader& r, const std::string& path);

// A number field; `fallback` when absent; reported when present but not a number.
float NumberField(ContentReader& r, const Json& object, const char* key, float fallback, const std::string& where);
std::string TextField(ContentReader& r, const Json& object, const char* key, const std::string& where);
bool FlagField(const Json& object, const char* key);
// An array of exactly `count` numbers.
bool NumberList(ContentReader& r, const Json& value, size_t count, float* out, const std::string& where);
// A position: [x, z] on the ground (y 0) or [x, y, z].
bool Position(ContentReader& r, const Json& value, Vec3* out, const std::string& where);

}  // namespace gen
