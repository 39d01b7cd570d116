#include "content_json.h"

#include <fstream>
#include <sstream>

namespace gen {

void ContentError(ContentReader& r, const std::string& where, const std::string& text) {
    r.errors.push_back(r.file + (where.empty() ? "" : ": " + where) + ": " + text);
}

Json ReadJsonFile(ContentReader& r, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ContentError(r, "", "cannot be opened");
        return Json(Json::value_t::discarded);
    }
    std::stringstream text;
    text << file.rdbuf();
    Json document = Json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) ContentError(r, "", "is not a JSON object");
    return document;
}

float NumberField(ContentReader& r, const Json& object, const char* key, float fallback, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const Json& value = object[key];
    if (!value.is_number()) {
        ContentError(r, where, std::string("\"") + key + "\" is not a number");
        return fallback;
    }
    return value.get<float>();
}

std::string TextField(ContentReader& r, const Json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) return "";
    const Json& value = object[key];
    if (!value.is_string()) {
        ContentError(r, where, std::string("\"") + key + "\" is not a text");
        return "";
    }
    return value.get<std::string>();
}

bool FlagField(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_boolean() && object[key].get<bool>();
}

bool NumberList(ContentReader& r, const Json& value, size_t count, float* out, const std::string& where) {
    bool ok = value.is_array() && value.size() == count;
    for (size_t i = 0; ok && i < count; i++) {
        ok = value[i].is_number();
        if (ok) out[i] = value[i].get<float>();
    }
    if (!ok) ContentError(r, where, "needs a list of " + std::to_string(count) + " numbers");
    return ok;
}

bool Position(ContentReader& r, const Json& value, Vec3* out, const std::string& where) {
    float n[3] = {0, 0, 0};
    if (value.is_array() && value.size() == 2) {
        if (!NumberList(r, value, 2, n, where)) return false;
        *out = {n[0], 0.0f, n[1]};
        return true;
    }
    if (!NumberList(r, value, 3, n, where)) return false;
    *out = {n[0], n[1], n[2]};
    return true;
}

}  // namespace gen
