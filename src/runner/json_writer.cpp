/*
 * Builds JSON text in a writer's fixed buffer, and puts commas in through one flag per nesting
 * level. Every value first goes through BeforeValue: a comma is written when the level already
 * holds something, and the level is then marked as used. Open and Close move the depth up and
 * down. JsonKey writes the key as an ordinary value and then clears the flag, so the value after
 * the colon gets no comma but marks the level again. JsonReset must run before first use.
 */
#include "runner/json_writer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

void Append(JsonWriter* w, const char* text, int length) {
    // The test uses >= so that one byte always stays free for the NUL. A piece that does not fit
    // is dropped whole, not cut, and later smaller pieces may still fit, so overflow is the only
    // sign of loss. For example, with length 1048570, appending 6 bytes reaches 1048576 and is
    // dropped.
    if (w->length + length >= JsonBufferSize) {
        w->overflow = 1;
        return;
    }
    std::memcpy(w->text + w->length, text, size_t(length));
    w->length += length;
    w->text[w->length] = 0;
}

void AppendText(JsonWriter* w, const char* text) { Append(w, text, int(std::strlen(text))); }

// A value or key at the current level: a comma before all but the first.
void BeforeValue(JsonWriter* w) {
    // The top level (depth 0) never takes commas, and levels at or past JsonMaxDepth are not
    // tracked.
    if (w->depth <= 0 || w->depth >= JsonMaxDepth) return;
    if (w->needComma[w->depth]) AppendText(w, ",");
    w->needComma[w->depth] = 1;
}

void Open(JsonWriter* w, const char* bracket) {
    BeforeValue(w);
    AppendText(w, bracket);
    // A new level starts with nothing in it, so its first value gets no comma.
    if (w->depth + 1 < JsonMaxDepth) w->needComma[w->depth + 1] = 0;
    w->depth++;
}

void Close(JsonWriter* w, const char* bracket) {
    AppendText(w, bracket);
    // Depth never goes below 0, even with more closes than opens.
    if (w->depth > 0) w->depth--;
}

}  // namespace

void JsonReset(JsonWriter* w) {
    w->length = 0;
    w->overflow = 0;
    w->depth = 0;
    w->text[0] = 0;
    std::memset(w->needComma, 0, sizeof w->needComma);
}

void JsonBeginObject(JsonWriter* w) { Open(w, "{"); }
void JsonEndObject(JsonWriter* w) { Close(w, "}"); }
void JsonBeginArray(JsonWriter* w) { Open(w, "["); }
void JsonEndArray(JsonWriter* w) { Close(w, "]"); }

void JsonKey(JsonWriter* w, const char* key) {
    JsonString(w, key);
    AppendText(w, ":");
    // The value that follows takes no comma of its own.
    if (w->depth > 0 && w->depth < JsonMaxDepth) w->needComma[w->depth] = 0;
}

void JsonInt(JsonWriter* w, long long value) {
    BeforeValue(w);
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    AppendText(w, text);
}

void JsonFloat(JsonWriter* w, float value) {
    BeforeValue(w);
    // JSON has no NaN or infinity; they are written as null.
    if (!std::isfinite(value)) {
        AppendText(w, "null");
        return;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    AppendText(w, text);
}

void JsonString(JsonWriter* w, const char* value) {
    BeforeValue(w);
    AppendText(w, "\"");
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(value); *p; p++) {
        char escaped[8];
        if (*p == '"' || *p == '\\') {
            escaped[0] = '\\';
            escaped[1] = char(*p);
            Append(w, escaped, 2);
        } else if (*p < 0x20 || *p > 0x7E) {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(*p));
            AppendText(w, escaped);
        } else {
            Append(w, reinterpret_cast<const char*>(p), 1);
        }
    }
    AppendText(w, "\"");
}

void JsonNull(JsonWriter* w) {
    BeforeValue(w);
    AppendText(w, "null");
}

void JsonKeyInt(JsonWriter* w, const char* key, long long value) {
    JsonKey(w, key);
    JsonInt(w, value);
}

void JsonKeyFloat(JsonWriter* w, const char* key, float value) {
    JsonKey(w, key);
    JsonFloat(w, value);
}

void JsonKeyString(JsonWriter* w, const char* key, const char* value) {
    JsonKey(w, key);
    JsonString(w, value);
}

// A count of 0 writes an empty array "[]".
void JsonKeyIntArray(JsonWriter* w, const char* key, const int* values, int count) {
    JsonKey(w, key);
    JsonBeginArray(w);
    for (int i = 0; i < count; i++) JsonInt(w, values[i]);
    JsonEndArray(w);
}

void JsonKeyFloatArray(JsonWriter* w, const char* key, const float* values, int count) {
    JsonKey(w, key);
    JsonBeginArray(w);
    for (int i = 0; i < count; i++) JsonFloat(w, values[i]);
    JsonEndArray(w);
}
