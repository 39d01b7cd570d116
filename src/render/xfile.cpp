/*
 * Reads DirectX .x mesh files, text or binary, plain or compressed, into one XMeshData of placed
 * vertices with texture coordinates and triangle indices grouped by material. ParseXFile checks
 * the 16-byte header, inflates compressed files with DecompressXFile and passes a NUL-terminated
 * buffer to ParsePlain. An XReader serves tokens and numbers through NextToken and ReadNumber,
 * hiding the encoding and keeping a sticky failure flag. ReadObjects walks nested Frames,
 * composing each FrameTransformMatrix with its parent, while ReadMesh appends each mesh's
 * transformed vertices, fanned faces and material numbers to a shared XBuild. FinishMesh then
 * sorts the triangles into one contiguous run per material.
 */
#include "render/xfile.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/d3dmath.h"
#include "render/images.h"
#include "render/inflate.h"

namespace {

// Bytes 0..3 hold the magic, 8..11 the format and 12..15 the float width, as HeaderKnown checks;
// DecompressXFile copies the same header to its output.
constexpr int XHeaderBytes = 16;
// ReadFrame refuses nesting this deep, which bounds the recursion through ReadObjects.
constexpr int MaxFrameDepth = 32;
// Also the size of the index array in ReadFaces; ReadCount keeps each face's corner count within
// it.
constexpr int MaxPolygonCorners = 64;
// Longer names are cut to 63 characters, so two type names that differ only after that compare
// equal.
constexpr int TokenTextSize = 64;

enum TokenKind : int {
    TokenEnd, TokenError, TokenName, TokenString, TokenGuid, TokenOpenBrace, TokenCloseBrace,
    TokenData,      // numbers and separators
    TokenTemplate,  // binary only; text templates arrive as the name "template"
    TokenOther,     // binary template vocabulary
};

// Binary token codes.
enum : int {
    // Each binary token is a two-byte little-endian code; names, strings, integers, GUIDs and
    // lists carry payloads after it.
    BinName = 1, BinString = 2, BinInteger = 3, BinGuid = 5, BinIntegerList = 6, BinFloatList = 7,
    BinOpenBrace = 0x0a, BinCloseBrace = 0x0b, BinComma = 0x13, BinSemicolon = 0x14, BinTemplate = 0x1f,
};

struct XReader {
    const uint8_t* p;
    const uint8_t* end;  // *end is a NUL byte
    int binary;
    int floatBytes;       // 4 or 8
    uint32_t listLeft;    // binary: elements left in the current number list
    int listIsFloat;
    // Sticky: set by NextToken, ReadNumber, ReadCount and the mesh readers, and checked by
    // ReadObjects and ParsePlain.
    int failed;
    char text[TokenTextSize];  // name of the last TokenName
};

// ---- text tokens ----------------------------------------------------------

void SkipTextSpace(XReader* r) {
    // Commas and semicolons count as space, so "1.0;2.0,3.0;;" reads as three numbers; "#" and
    // "//" discard the rest of the line.
    while (r->p < r->end) {
        char c = char(*r->p);
        if (c == '#' || (c == '/' && r->p + 1 < r->end && r->p[1] == '/')) {
            while (r->p < r->end && *r->p != '\n') r->p++;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';') {
            r->p++;
        } else {
            return;
        }
    }
}

int IsTextWordChar(char c) {
    // Any printable character outside the structure characters continues a word, so Mesh, -0.5 and
    // nan are each one token.
    return c > ' ' && !std::strchr("{};,<>\"", c);
}

// Consumes through the closing character without keeping the enclosed text, so string and GUID
// values are discarded. Returns 0 when the file ends first, which NextTextToken reports as
// TokenError.
int SkipDelimited(XReader* r, char close) {
    while (r->p < r->end && char(*r->p) != close) r->p++;
    if (r->p >= r->end) return 0;
    r->p++;
    return 1;
}

int NextTextToken(XReader* r) {
    SkipTextSpace(r);
    if (r->p >= r->end) return TokenEnd;
    char c = char(*r->p++);
    if (c == '{') return TokenOpenBrace;
    if (c == '}') return TokenCloseBrace;
    if (c == '<') return SkipDelimited(r, '>') ? TokenGuid : TokenError;
    if (c == '"') return SkipDelimited(r, '"') ? TokenString : TokenError;
    if (c == '>') return TokenError;
    const uint8_t* start = r->p - 1;
    while (r->p < r->end && IsTextWordChar(char(*r->p))) r->p++;
    size_t length = size_t(r->p - start);
    if (length >= TokenTextSize) length = TokenTextSize - 1;
    std::memcpy(r->text, start, length);
    r->text[length] = 0;
    // Classed by the first character only: -x is data, x1 a name.
    int numeric = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    return numeric ? TokenData : TokenName;
}

int ReadTextNumber(XReader* r, double* value) {
    SkipTextSpace(r);
    if (r->p >= r->end) return 0;
    char* after = nullptr;
    *value = std::strtod(reinterpret_cast<const char*>(r->p), &after);
    // Fails when nothing was parsed, as at a word like Mesh, or when the parse ran past end.
    if (reinterpret_cast<const uint8_t*>(after) == r->p || reinterpret_cast<const uint8_t*>(after) > r->end) return 0;
    r->p = reinterpret_cast<const uint8_t*>(after);
    return 1;
}

// ---- binary tokens --------------------------------------------------------

int Have(XReader* r, size_t bytes) { return size_t(r->end - r->p) >= bytes; }

uint32_t Take32(XReader* r) {
    // Little-endian: bytes 03 00 00 00 give 3. Callers check Have(r, 4) first.
    uint32_t v = uint32_t(r->p[0]) | uint32_t(r->p[1]) << 8 | uint32_t(r->p[2]) << 16 | uint32_t(r->p[3]) << 24;
    r->p += 4;
    return v;
}

int StartList(XReader* r, int isFloat) {
    if (!Have(r, 4)) return 0;
    uint32_t count = Take32(r);
    size_t width = isFloat ? size_t(r->floatBytes) : 4;
    // Refuses a count whose elements could not fit in the bytes left: 1000 floats of 4 bytes need
    // 4000. Dividing avoids overflowing count times width.
    if (count > size_t(r->end - r->p) / width) return 0;
    r->listLeft = count;
    r->listIsFloat = isFloat;
    return 1;
}

// No bounds check here: the count test in StartList already guarantees the bytes of every element.
double TakeListElement(XReader* r) {
    r->listLeft--;
    if (!r->listIsFloat) return double(Take32(r));
    // Float lists use the width from the header: 8-byte doubles for 0064, else 4-byte floats
    // widened to double.
    if (r->floatBytes == 8) {
        double d;
        std::memcpy(&d, r->p, 8);
        r->p += 8;
        return d;
    }
    float f;
    std::memcpy(&f, r->p, 4);
    r->p += 4;
    return double(f);
}

// Drains an open list first; otherwise skips comma and semicolon tokens, returns a lone integer,
// or opens a new list and loops to take its first element. Any other token fails, and a list of
// zero elements just moves on to the next token.
int ReadBinaryNumber(XReader* r, double* value) {
    for (;;) {
        if (r->listLeft > 0) {
            *value = TakeListElement(r);
            return 1;
        }
        if (!Have(r, 2)) return 0;
        int token = r->p[0] | r->p[1] << 8;
        r->p += 2;
        if (token == BinComma || token == BinSemicolon) continue;
        if (token == BinInteger) {
            if (!Have(r, 4)) return 0;
            *value = double(Take32(r));
            return 1;
        }
        if ((token != BinIntegerList && token != BinFloatList) || !StartList(r, token == BinFloatList)) return 0;
    }
}

// A NAME or STRING payload: a count and that many bytes (a string is followed
// by its terminator token).
int TakeCountedText(XReader* r, int isString) {
    if (!Have(r, 4)) return 0;
    uint32_t length = Take32(r);
    // The string check adds the two-byte terminator token; widening to size_t keeps length + 2
    // from wrapping.
    if (!Have(r, length) || (isString && !Have(r, size_t(length) + 2))) return 0;
    // Only up to 63 bytes are kept, but the cursor skips the full payload.
    size_t kept = length < TokenTextSize ? length : TokenTextSize - 1;
    std::memcpy(r->text, r->p, kept);
    r->text[kept] = 0;
    r->p += length + (isString ? 2 : 0);
    return 1;
}

int NextBinaryToken(XReader* r) {
    while (r->listLeft > 0) {  // numbers nobody asked for
        if (!Have(r, r->listIsFloat ? size_t(r->floatBytes) : 4)) return TokenError;
        TakeListElement(r);
    }
    if (r->p >= r->end) return TokenEnd;
    if (!Have(r, 2)) return TokenError;
    int token = r->p[0] | r->p[1] << 8;
    r->p += 2;
    switch (token) {
        case BinName: return TakeCountedText(r, 0) ? TokenName : TokenError;
        case BinString: return TakeCountedText(r, 1) ? TokenString : TokenError;
        // The integer's value is passed over; numbers are read through ReadNumber, not as tokens.
        case BinInteger: return Have(r, 4) ? (r->p += 4, TokenData) : TokenError;
        case BinGuid: return Have(r, 16) ? (r->p += 16, TokenGuid) : TokenError;
        case BinIntegerList:
        case BinFloatList: return StartList(r, token == BinFloatList) ? TokenData : TokenError;
        case BinOpenBrace: return TokenOpenBrace;
        case BinCloseBrace: return TokenCloseBrace;
        case BinTemplate: return TokenTemplate;
        // Other codes from 0x0c to 0x34, comma and semicolon among them, come back as TokenOther;
        // anything outside that range is an error.
        default: return token >= 0x0c && token <= 0x34 ? TokenOther : TokenError;
    }
}

int NextToken(XReader* r) {
    int kind = r->binary ? NextBinaryToken(r) : NextTextToken(r);
    if (kind == TokenError) r->failed = 1;
    return kind;
}

int ReadNumber(XReader* r, double* value) {
    int ok = r->binary ? ReadBinaryNumber(r, value) : ReadTextNumber(r, value);
    if (!ok) r->failed = 1;
    return ok;
}

// A count that cannot exceed what is left of the file (each element takes at
// least one byte), so a hostile count never makes a huge allocation. Written so
// that NaN (text files may say "nan") fails every test and never reaches long().
int ReadCount(XReader* r, long limit, long* count) {
    double value;
    if (!ReadNumber(r, &value)) return 0;
    // Also capped by the bytes left: with 100 bytes remaining, a count of 500 fails even when
    // below limit.
    if (!(value >= 0 && value <= double(limit) && value <= double(r->end - r->p))) {
        r->failed = 1;
        return 0;
    }
    *count = long(value);
    return 1;
}

// Skips to the brace that closes the one just read.
int SkipBody(XReader* r) {
    // Counts nested braces, discarding every token between; in binary, unread list numbers are
    // passed over by NextBinaryToken. Fails if the file ends before the matching brace.
    int depth = 1;
    while (depth > 0) {
        int kind = NextToken(r);
        if (kind == TokenEnd || kind == TokenError) return 0;
        if (kind == TokenOpenBrace) depth++;
        if (kind == TokenCloseBrace) depth--;
    }
    return 1;
}

// After a type name: optional instance name and GUID, then "{".
int OpenObject(XReader* r) {
    // Up to two name or GUID tokens may precede the brace, as in "Mesh body {" or "Frame x <guid>
    // {"; any other token, or a third one, fails.
    for (int i = 0; i < 3; i++) {
        int kind = NextToken(r);
        if (kind == TokenOpenBrace) return 1;
        if (kind != TokenName && kind != TokenGuid) break;
    }
    r->failed = 1;
    return 0;
}

// ---- mesh building ----------------------------------------------------------

struct XBuild {
    // x, y, z already placed by the frame matrices, then u, v, which stay 0 until texture
    // coordinates arrive.
    std::vector<float> vertices;       // 5 a vertex
    std::vector<uint32_t> triangles;   // 3 a triangle
    // One entry per triangle, in the same order as triangles.
    std::vector<uint32_t> attributes;  // material index a triangle (merged numbering)
    // Materials numbered so far; each mesh's own material indices are offset by it.
    uint32_t materialCount;
};

// Where one Mesh starts in the shared XBuild arrays, so its local face and material indices can be
// mapped there.
struct MeshPart {
    long firstVertex, firstTriangle;
    long faceCount;
    std::vector<long> faceTriangles;  // triangles made from each face
    int hasMaterials;
};

int ReadVertices(XReader* r, XBuild* b, const Matrix* place, long* count) {
    // The limit is what earlier meshes left of MaxMeshVertices.
    if (!ReadCount(r, MaxMeshVertices - long(b->vertices.size() / 5), count)) return 0;
    for (long i = 0; i < *count; i++) {
        double v[3];
        for (int k = 0; k < 3; k++) {
            if (!ReadNumber(r, &v[k])) return 0;
        }
        float in[3] = {float(v[0]), float(v[1]), float(v[2])}, out[4];
        TransformPoint(place, in, out);
        b->vertices.insert(b->vertices.end(), {out[0], out[1], out[2], 0.0f, 0.0f});
    }
    return 1;
}

// Each face is a corner count, then indices local to this mesh, fanned into triangles: corners a,
// b, c, d make (a, b, c) and (a, c, d).
int ReadFaces(XReader* r, XBuild* b, MeshPart* part, long vertexCount) {
    if (!ReadCount(r, MaxMeshTriangles, &part->faceCount)) return 0;
    for (long f = 0; f < part->faceCount; f++) {
        long corners;
        if (!ReadCount(r, MaxPolygonCorners, &corners)) return 0;
        uint32_t index[MaxPolygonCorners];
        for (long k = 0; k < corners; k++) {
            double v;
            if (!ReadNumber(r, &v)) return 0;
            // Indices must fall within this mesh's vertices; firstVertex shifts them into the
            // shared array.
            if (!(v >= 0 && v < double(vertexCount))) return r->failed = 1, 0;  // NaN too
            index[k] = uint32_t(part->firstVertex + long(v));
        }
        // A face of fewer than three corners makes no triangle but is still recorded, so material
        // indices stay aligned face by face.
        long made = corners >= 3 ? corners - 2 : 0;
        if (long(b->attributes.size()) + made > MaxMeshTriangles) return r->failed = 1, 0;
        for (long k = 1; k + 1 < corners; k++) {
            b->triangles.insert(b->triangles.end(), {index[0], index[k], index[k + 1]});
            // Provisional material: the subset this mesh gets if it has no material list.
            b->attributes.push_back(b->materialCount);
        }
        part->faceTriangles.push_back(made);
    }
    return 1;
}

// One u, v pair per vertex of this mesh; pairs past the vertex count are read and dropped, and
// vertices without a pair keep 0, 0.
int ReadTextureCoords(XReader* r, XBuild* b, const MeshPart* part, long vertexCount) {
    long count;
    if (!ReadCount(r, MaxMeshVertices, &count)) return 0;
    for (long i = 0; i < count; i++) {
        double u, v;
        if (!ReadNumber(r, &u) || !ReadNumber(r, &v)) return 0;
        if (i >= vertexCount) continue;
        float* vertex = &b->vertices[size_t(part->firstVertex + i) * 5];
        vertex[3] = float(u);
        vertex[4] = float(v);
    }
    return SkipBody(r);
}

// Faces past the listed indices take the last one listed.
int ReadMaterialList(XReader* r, XBuild* b, MeshPart* part) {
    long materials, listed;
    if (!ReadCount(r, MaxMeshSubsets, &materials) || !ReadCount(r, MaxMeshTriangles, &listed)) return 0;
    // The mesh then gets a subset of its own in ReadMesh.
    if (materials == 0) return SkipBody(r);  // as if there were no list
    if (b->materialCount + materials > MaxMeshSubsets) return r->failed = 1, 0;
    // Relabels this mesh's triangles face by face through faceTriangles: with 2 materials already
    // numbered, a face listing index 1 gets material 3.
    long triangle = part->firstTriangle;
    uint32_t material = 0;
    for (long f = 0; f < part->faceCount; f++) {
        if (f < listed) {
            double v;
            if (!ReadNumber(r, &v)) return 0;
            if (!(v >= 0 && v < double(materials))) return r->failed = 1, 0;  // NaN too
            material = uint32_t(v);
        }
        for (long k = 0; k < part->faceTriangles[size_t(f)]; k++) {
            b->attributes[size_t(triangle++)] = b->materialCount + material;
        }
    }
    // Indices beyond this mesh's faces are read only to move past them.
    for (long f = part->faceCount; f < listed; f++) {
        double v;
        if (!ReadNumber(r, &v)) return 0;
    }
    part->hasMaterials = 1;
    b->materialCount += uint32_t(materials);
    return SkipBody(r);  // the Material objects and references
}

// Only MeshTextureCoords and the first MeshMaterialList are read; other named children, anonymous
// braces and stray values are skipped.
int ReadMeshChildren(XReader* r, XBuild* b, MeshPart* part, long vertexCount) {
    for (;;) {
        int kind = NextToken(r);
        if (kind == TokenCloseBrace) return 1;
        if (kind == TokenOpenBrace) {
            if (!SkipBody(r)) return 0;
        } else if (kind == TokenName) {
            char type[TokenTextSize];
            // Copied because the instance name read by OpenObject overwrites r->text.
            std::memcpy(type, r->text, sizeof type);
            if (!OpenObject(r)) return 0;
            int ok;
            if (std::strcmp(type, "MeshTextureCoords") == 0) ok = ReadTextureCoords(r, b, part, vertexCount);
            else if (std::strcmp(type, "MeshMaterialList") == 0 && !part->hasMaterials) ok = ReadMaterialList(r, b, part);
            else ok = SkipBody(r);
            if (!ok) return 0;
        } else if (kind != TokenData && kind != TokenString && kind != TokenGuid) {
            r->failed = 1;
            return 0;
        }
    }
}

// A mesh without a material list is one subset of its own.
int ReadMesh(XReader* r, XBuild* b, const Matrix* place) {
    // Starts at the current ends of the shared vertex and triangle arrays.
    MeshPart part{long(b->vertices.size() / 5), long(b->attributes.size()), 0, {}, 0};
    long vertexCount;
    if (!ReadVertices(r, b, place, &vertexCount) || !ReadFaces(r, b, &part, vertexCount)) return 0;
    if (!ReadMeshChildren(r, b, &part, vertexCount)) return 0;
    if (!part.hasMaterials) {
        // Its triangles already carry materialCount from ReadFaces, so counting it claims that
        // number.
        if (b->materialCount + 1 > MaxMeshSubsets) return r->failed = 1, 0;
        b->materialCount++;
    }
    return 1;
}

int ReadFrameMatrix(XReader* r, Matrix* local) {
    // Sixteen numbers stored row by row: the fifth goes to m[1][0].
    for (int i = 0; i < 16; i++) {
        double v;
        if (!ReadNumber(r, &v)) return 0;
        local->m[i / 4][i % 4] = float(v);
    }
    return SkipBody(r);
}

int ReadObjects(XReader* r, XBuild* b, const Matrix* parent, int depth);

// Frame children are placed by the frame's matrix, which comes before them.
int ReadFrame(XReader* r, XBuild* b, const Matrix* parent, int depth) {
    if (depth >= MaxFrameDepth) return r->failed = 1, 0;
    return ReadObjects(r, b, parent, depth + 1);
}

int ReadObject(XReader* r, XBuild* b, const char* type, Matrix* place, const Matrix* parent, int depth) {
    if (!OpenObject(r)) return 0;
    if (std::strcmp(type, "Mesh") == 0) return ReadMesh(r, b, place);
    // A child frame inherits the current place, which already includes this frame's
    // FrameTransformMatrix if one came earlier.
    if (std::strcmp(type, "Frame") == 0) return ReadFrame(r, b, place, depth);
    // Only inside a frame; at the top level such a matrix is skipped.
    if (std::strcmp(type, "FrameTransformMatrix") == 0 && depth > 0) {
        Matrix local;
        if (!ReadFrameMatrix(r, &local)) return 0;
        // place = local x parent, applied to the meshes and frames that follow at this level.
        MatrixMultiply(place, &local, parent);
        return 1;
    }
    return SkipBody(r);
}

// Objects until the closing brace (depth > 0) or the end of the file (depth 0).
int ReadObjects(XReader* r, XBuild* b, const Matrix* parent, int depth) {
    // Starts as the parent's transform until a FrameTransformMatrix replaces it.
    Matrix place = *parent;
    for (;;) {
        int kind = NextToken(r);
        // The end of the file is success only at the top level, and a closing brace only inside a
        // frame.
        if (kind == TokenEnd) return depth == 0;
        if (kind == TokenCloseBrace) return depth > 0;
        // Templates, whether a binary token or the text word template, are skipped with their
        // bodies.
        int isTemplate = kind == TokenTemplate || (kind == TokenName && std::strcmp(r->text, "template") == 0);
        if (isTemplate || kind == TokenOpenBrace) {
            if (isTemplate && !OpenObject(r)) return 0;
            if (!SkipBody(r)) return 0;
        } else if (kind == TokenName) {
            char type[TokenTextSize];
            std::memcpy(type, r->text, sizeof type);
            if (!ReadObject(r, b, type, &place, parent, depth)) return 0;
        } else if (kind != TokenData && kind != TokenGuid && kind != TokenString) {
            // Any other kind, TokenOther included, ends the parse.
            return 0;
        }
        if (r->failed) return 0;
    }
}

// Fails with no vertices or no materials. Groups triangles by material in file order: attributes
// 1, 0, 1 give subset 0 at triangle 0 with 1 triangle and subset 1 at triangle 1 with 2.
int FinishMesh(XBuild* b, XMeshData* mesh) {
    long vertexCount = long(b->vertices.size() / 5), triangleCount = long(b->attributes.size());
    if (vertexCount == 0 || b->materialCount == 0) return 0;
    mesh->vertices = static_cast<float*>(std::malloc(b->vertices.size() * sizeof(float)));
    mesh->indices = static_cast<uint32_t*>(std::malloc(b->triangles.size() * sizeof(uint32_t) + 4));
    // A failure here may leave one buffer allocated; ParseXFile releases both through FreeXMesh.
    if (!mesh->vertices || !mesh->indices) return 0;
    std::memcpy(mesh->vertices, b->vertices.data(), b->vertices.size() * sizeof(float));
    mesh->vertexCount = int(vertexCount);
    mesh->materialCount = b->materialCount;
    int written = 0;
    for (uint32_t m = 0; m < b->materialCount; m++) {
        mesh->subsetFirst[m] = written;
        for (long t = 0; t < triangleCount; t++) {
            if (b->attributes[size_t(t)] != m) continue;
            std::memcpy(mesh->indices + written * 3, &b->triangles[size_t(t) * 3], 3 * sizeof(uint32_t));
            written++;
        }
        mesh->subsetTriangles[m] = written - mesh->subsetFirst[m];
    }
    mesh->triangleCount = written;
    return 1;
}

int ParsePlain(const uint8_t* bytes, size_t size, XMeshData* mesh) {
    XReader r{};
    r.p = bytes + XHeaderBytes;
    r.end = bytes + size;
    // Compressed input arrives here with txt or bin already written in by DecompressXFile.
    r.binary = std::memcmp(bytes + 8, "bin ", 4) == 0;
    r.floatBytes = std::memcmp(bytes + 12, "0064", 4) == 0 ? 8 : 4;
    XBuild build{};
    Matrix identity;
    MatrixIdentity(&identity);
    if (!ReadObjects(&r, &build, &identity, 0) || r.failed) return 0;
    return FinishMesh(&build, mesh);
}

// Accepts the xof magic with one of four format tags and a float width of 0032 or 0064.
int HeaderKnown(const uint8_t* bytes, size_t size) {
    if (size < size_t(XHeaderBytes) || std::memcmp(bytes, "xof ", 4) != 0) return 0;
    int format = std::memcmp(bytes + 8, "txt ", 4) == 0 || std::memcmp(bytes + 8, "bin ", 4) == 0 ||
                 std::memcmp(bytes + 8, "tzip", 4) == 0 || std::memcmp(bytes + 8, "bzip", 4) == 0;
    int floats = std::memcmp(bytes + 12, "0032", 4) == 0 || std::memcmp(bytes + 12, "0064", 4) == 0;
    return format && floats;
}

}  // namespace

// After the header: the plain size (header included), then blocks of
// uncompressed size, compressed size (counting "CK"), "CK" and raw deflate.
uint8_t* DecompressXFile(const uint8_t* bytes, size_t size, size_t* plainSize) {
    *plainSize = 0;
    if (size < size_t(XHeaderBytes) + 4) return nullptr;
    const uint8_t* p = bytes + XHeaderBytes;
    // Read little-endian; it sizes the output buffer, capped by MaxMeshFileBytes.
    size_t total = size_t(p[0]) | size_t(p[1]) << 8 | size_t(p[2]) << 16 | size_t(p[3]) << 24;
    if (total < size_t(XHeaderBytes) || total > size_t(MaxMeshFileBytes)) return nullptr;
    // One spare byte for the NUL that strtod needs when text is parsed.
    uint8_t* out = static_cast<uint8_t*>(std::malloc(total + 1));
    if (!out) return nullptr;
    std::memcpy(out, bytes, XHeaderBytes);
    // tzip becomes txt and bzip becomes bin, judged by bytes 8 and 11.
    std::memcpy(out + 8, bytes[11] == 'p' && bytes[8] == 't' ? "txt " : "bin ", 4);
    size_t outPos = XHeaderBytes, inPos = XHeaderBytes + 4;
    while (outPos < total && inPos + 6 <= size) {
        size_t blockPlain = bytes[inPos] | bytes[inPos + 1] << 8, blockPacked = bytes[inPos + 2] | bytes[inPos + 3] << 8;
        // Stops when the packed size cannot hold the CK marker, runs past the input, or the marker
        // is missing.
        if (blockPacked < 2 || inPos + 4 + blockPacked > size || bytes[inPos + 4] != 'C' || bytes[inPos + 5] != 'K') break;
        long next = InflateRaw(bytes + inPos + 6, blockPacked - 2, out, outPos, total);
        // The result of InflateRaw must equal outPos + blockPlain, so each block must yield
        // exactly its stated size.
        if (next < 0 || size_t(next) != outPos + blockPlain) break;
        outPos = size_t(next);
        inPos += 4 + blockPacked;
    }
    // Any shortfall, from a stopped loop or truncated input, fails the whole file.
    if (outPos != total) {
        std::free(out);
        return nullptr;
    }
    out[total] = 0;
    *plainSize = total;
    return out;
}

int ParseXFile(const uint8_t* bytes, size_t size, XMeshData* mesh) {
    // Zeroed first so FreeXMesh is harmless on every failure path.
    std::memset(mesh, 0, sizeof *mesh);
    if (!HeaderKnown(bytes, size)) return 0;
    int ok;
    if (std::memcmp(bytes + 8, "tzip", 4) == 0 || std::memcmp(bytes + 8, "bzip", 4) == 0) {
        size_t plainSize;
        uint8_t* plain = DecompressXFile(bytes, size, &plainSize);
        ok = plain && ParsePlain(plain, plainSize, mesh);
        std::free(plain);
    } else {
        // Text numbers are read with strtod, which needs a terminating NUL.
        uint8_t* copy = static_cast<uint8_t*>(std::malloc(size + 1));
        if (copy) {
            std::memcpy(copy, bytes, size);
            copy[size] = 0;
        }
        ok = copy && ParsePlain(copy, size, mesh);
        std::free(copy);
    }
    if (!ok) FreeXMesh(mesh);
    return ok;
}

int LoadXFile(const char* fileName, XMeshData* mesh) {
    std::memset(mesh, 0, sizeof *mesh);
    size_t size = 0;
    uint8_t* bytes = ReadWholeGameFile(fileName, MaxMeshFileBytes, &size);
    if (!bytes) return 0;
    int ok = ParseXFile(bytes, size, mesh);
    std::free(bytes);
    return ok;
}

void FreeXMesh(XMeshData* mesh) {
    std::free(mesh->vertices);
    std::free(mesh->indices);
    // Leaves the mesh zeroed, so freeing it again does nothing further.
    std::memset(mesh, 0, sizeof *mesh);
}
