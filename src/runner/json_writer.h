// A small JSON writer into a fixed buffer: the runner's trace and state dumps are
// written while a mission runs, so it allocates nothing. Floats print as %.9g so
// they round-trip.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int JsonBufferSize = 1 << 20;
constexpr int JsonMaxDepth = 32;

struct JsonWriter {
    char text[JsonBufferSize];
    int length;
    int overflow;                   // 1 when something did not fit
    int depth;
    uint8_t needComma[JsonMaxDepth];
};

void JsonReset(JsonWriter* w);
void JsonBeginObject(JsonWriter* w);
void JsonEndObject(JsonWriter* w);
void JsonBeginArray(JsonWriter* w);
void JsonEndArray(JsonWriter* w);
void JsonKey(JsonWriter* w, const char* key);
void JsonInt(JsonWriter* w, long long value);
void JsonFloat(JsonWriter* w, float value);
void JsonString(JsonWriter* w, const char* value);  // bytes above 0x7F as \u00XX
void JsonNull(JsonWriter* w);
// key + value in one call
void JsonKeyInt(JsonWriter* w, const char* key, long long value);
void JsonKeyFloat(JsonWriter* w, const char* key, float value);
void JsonKeyString(JsonWriter* w, const char* key, const char* value);
void JsonKeyIntArray(JsonWriter* w, const char* key, const int* values, int count);
void JsonKeyFloatArray(JsonWriter* w, const char* key, const float* values, int count);
