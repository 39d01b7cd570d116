// The device on OpenGL 3.3 core. Direct3D's meaning is kept in the shaders:
// row-vector left-handed matrices, clip depth 0..w mapped to OpenGL's -w..w,
// pixel centres on whole screen coordinates, linear vertex fog on view-space
// depth, colour and alpha = texture x diffuse, alpha test "greater than 1".
#include "render/device.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {

constexpr int StreamVertices = 4096;  // per layout; wraps around when full
constexpr int BatchVertices = StreamVertices;

// Two vertex shaders, so that neither branches per vertex: 3D vertices go
// through one matrix, world x view x projection x the clip adjustment (built on
// the CPU when a transform changes); pre-transformed 2D vertices are in pixels.
const char* vertexShaderTexts[2] = {R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texCoord;
uniform mat4 transform;  // row-vector matrix, rows uploaded as rows
uniform vec4 depthRow;   // view-space depth of (x, y, z, 1)
uniform vec2 fogLine;    // fog factor = depth x fogLine.x + fogLine.y; (0, 1) with fog off
out vec4 vertexColour;
out vec2 vertexTexCoord;
out float fogFactor;
invariant gl_Position;  // the coverage program must cover the same pixels
void main() {
    vec4 p = vec4(position, 1.0);
    gl_Position = p * transform;
    fogFactor = clamp(dot(p, depthRow) * fogLine.x + fogLine.y, 0.0, 1.0);
    vertexColour = colour;
    vertexTexCoord = texCoord;
}
)", R"(#version 330 core
layout(location = 0) in vec4 position;  // x, y, z, rhw in pixels
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texCoord;
out vec4 vertexColour;
out vec2 vertexTexCoord;
out float fogFactor;
// Direct3D puts pixel centres on whole coordinates; the tiny nudge settles
// edges that fall exactly on a centre as Direct3D does (top-left inclusive).
const float nudge = 1.0 / 128.0;
void main() {
    float w = 1.0 / position.w;
    vec4 clip = vec4((position.x + 0.5 - nudge) / 320.0 - 1.0, 1.0 - (position.y + 0.5 - nudge) / 240.0,
                     position.z, 1.0) * w;
    gl_Position = vec4(clip.xy, 2.0 * clip.z - clip.w, clip.w);
    fogFactor = 1.0;  // fog is off for 2D drawing
    vertexColour = colour;
    vertexTexCoord = texCoord;
}
)"};

// Fragment shaders with and without the alpha test (a shader that may discard
// keeps a software rasterizer from testing depth early). Flat drawing has no
// fog, and untextured flat drawing (the white texture) samples nothing: the
// same colours, for less work per pixel.
const char* fragmentShaderText = R"(
in vec4 vertexColour;
in vec2 vertexTexCoord;
in float fogFactor;
uniform sampler2D picture;
uniform vec3 fogColour;
out vec4 fragment;
void main() {
#ifdef NO_TEXTURE
    vec4 c = vertexColour;
#else
    vec4 c = texture(picture, vertexTexCoord) * vertexColour;
#endif
#ifdef ALPHA_TEST
    if (c.a * 255.0 < 1.5) discard;  // passes when the 8-bit alpha is greater than 1
#endif
#ifdef NO_FOG
    fragment = c;
#else
    fragment = vec4(mix(fogColour, c.rgb, fogFactor), c.a);
#endif
}
)";

// The coverage pass: depth only, no colour, nothing textured.
const char* depthOnlyShaderText = "#version 330 core\nvoid main() {}\n";

// Program index: 3D 0 + alpha test; 2D textured 2 + alpha test; the coverage
// pass 4; 2D untextured 5 + alpha test.
constexpr int ProgramCount = 7;
constexpr int Textured2DProgram = 2;
constexpr int CoverageProgram = 4;
constexpr int Untextured2DProgram = 5;
constexpr int MaxTrackedTextures = 4096;

struct ShaderProgram {
    GLuint name;
    GLint transformAt, depthRowAt, fogLineAt, fogColourAt;
    unsigned transformStamp, fogStamp;  // the device's stamps last uploaded
};

// Flat drawing is gathered while nothing in between changes what it looks like
// (texture, alpha test, primitive kind) and goes to OpenGL as one draw: the HUD
// and the menus issue dozens of quads and glyphs a frame, and each draw call
// costs a software rasterizer far more than its pixels.
struct Batch2D {
    Vertex2D vertices[BatchVertices];
    int count;
    int lines;   // 1: a line list, 0: a triangle list
    int opaque;  // every vertex's diffuse alpha is 255
};

struct DeviceState {
    int active;
    int drawCalls;  // draws handed to OpenGL since the device was made
    ShaderProgram programs[ProgramCount];
    int program;  // index in use
    int depthPass;
    int alphaTest;
    Matrix world, view, projection;
    Matrix transform;   // world x view x projection x clip adjustment
    float depthRow[4];  // column 2 of world x view
    unsigned transformStamp, transformBuilt, fogStamp;
    float fogColour[3];
    int fogOn;
    GLuint framebuffer, colourBuffer, depthBuffer;
    int direct;  // drawing straight into the window's back buffer
    GLuint whiteTexture;
    GLuint stream3D, streamArray3D, stream2D, streamArray2D;
    int streamNext3D, streamNext2D;
    GLuint boundTexture;
    int blending;  // 1 while GL_BLEND is on
    int depthTest;  // 1 while GL_DEPTH_TEST is on
    uint8_t opaqueTexture[MaxTrackedTextures];  // by name: every texel's alpha is 255
};

DeviceState device;
Batch2D batch2D;

GLuint CompileShader(GLenum kind, const char* head, const char* text) {
    GLuint shader = glCreateShader(kind);
    const char* parts[2] = {head, text};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

int BuildProgram(ShaderProgram* program, int index) {
    int depthOnly = index == CoverageProgram;
    int flat = index == 2 || index == 3 || index == 5 || index == 6;
    int alphaTest = index == 1 || index == 3 || index == 6;
    char head[128];
    std::snprintf(head, sizeof head, "#version 330 core\n%s%s%s", alphaTest ? "#define ALPHA_TEST\n" : "",
                  flat ? "#define NO_FOG\n" : "", index >= Untextured2DProgram ? "#define NO_TEXTURE\n" : "");
    GLuint vs = CompileShader(GL_VERTEX_SHADER, "", vertexShaderTexts[flat ? 1 : 0]);
    GLuint fs = depthOnly ? CompileShader(GL_FRAGMENT_SHADER, "", depthOnlyShaderText)
                          : CompileShader(GL_FRAGMENT_SHADER, head, fragmentShaderText);
    if (!vs || !fs) return 0;
    GLuint p = program->name = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) return 0;
    program->transformAt = glGetUniformLocation(p, "transform");
    program->depthRowAt = glGetUniformLocation(p, "depthRow");
    program->fogLineAt = glGetUniformLocation(p, "fogLine");
    program->fogColourAt = glGetUniformLocation(p, "fogColour");
    program->transformStamp = program->fogStamp = ~0u;
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "picture"), 0);
    return 1;
}

// A window whose drawable is the picture's size is drawn into directly;
// otherwise the picture goes to a 640 x 480 framebuffer that presenting scales
// to the window.
void ChooseTarget() {
    int width = ScreenWidth, height = ScreenHeight;
    GetDrawableSize(&width, &height);
    device.direct = width == ScreenWidth && height == ScreenHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, device.direct ? 0 : device.framebuffer);
    if (device.direct) glReadBuffer(GL_BACK);
    glViewport(0, 0, ScreenWidth, ScreenHeight);
}

int BuildFramebuffer() {
    glGenFramebuffers(1, &device.framebuffer);
    glGenRenderbuffers(1, &device.colourBuffer);
    glGenRenderbuffers(1, &device.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, device.colourBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, ScreenWidth, ScreenHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, device.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, ScreenWidth, ScreenHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, device.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, device.colourBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, device.depthBuffer);
    glViewport(0, 0, ScreenWidth, ScreenHeight);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Attribute layout of one vertex format over the buffer bound to GL_ARRAY_BUFFER.
void SetLayout(int stride, int positionSize, int colourOffset, int texOffset) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, nullptr);
    if (colourOffset >= 0) {
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(intptr_t(colourOffset)));
    } else {
        glDisableVertexAttribArray(1);  // no diffuse in the format: white
    }
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(intptr_t(texOffset)));
}

void BuildStream(GLuint* buffer, GLuint* array, int stride, int positionSize) {
    glGenVertexArrays(1, array);
    glBindVertexArray(*array);
    glGenBuffers(1, buffer);
    glBindBuffer(GL_ARRAY_BUFFER, *buffer);
    glBufferData(GL_ARRAY_BUFFER, StreamVertices * stride, nullptr, GL_STREAM_DRAW);
    SetLayout(stride, positionSize, positionSize * 4, positionSize * 4 + 4);
}

// Initial render states: Z test, culling of counter-clockwise faces, blending
// with source alpha, linear filtering; lighting does not exist here.
void InitialStates() {
    glEnable(GL_DEPTH_TEST);
    device.depthTest = 1;
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    device.blending = 1;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glVertexAttrib4f(1, 1.0f, 1.0f, 1.0f, 1.0f);
    uint8_t white[4] = {255, 255, 255, 255};
    device.whiteTexture = DeviceCreateTexture(white, 1, 1, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, device.whiteTexture);
    device.boundTexture = device.whiteTexture;
    MatrixIdentity(&device.world);
    MatrixIdentity(&device.view);
    MatrixIdentity(&device.projection);
    device.transformStamp = 1;
    DeviceSetFogColour(15, 15, 15);
}

// Direct3D's clip space to OpenGL's, as a matrix applied after the projection:
// half a pixel to the left and up (Direct3D's pixel centres), depth 0..w to -w..w.
void AppendClipAdjustment(Matrix* m) {
    Matrix adjust;
    MatrixIdentity(&adjust);
    adjust.m[3][0] = 1.0f / float(ScreenWidth);
    adjust.m[3][1] = -1.0f / float(ScreenHeight);
    adjust.m[2][2] = 2.0f;
    adjust.m[3][2] = -1.0f;
    MatrixMultiply(m, m, &adjust);
}

void BuildTransform() {
    if (device.transformBuilt == device.transformStamp) return;
    Matrix worldView;
    MatrixMultiply(&worldView, &device.world, &device.view);
    for (int r = 0; r < 4; r++) device.depthRow[r] = worldView.m[r][2];
    MatrixMultiply(&device.transform, &worldView, &device.projection);
    AppendClipAdjustment(&device.transform);
    device.transformBuilt = device.transformStamp;
}

// Switches to the program for the next draw and brings its uniforms up to
// date; uniforms are uploaded only when they changed since that program's
// last draw.
void UseProgram(int pretransformed) {
    int index = device.alphaTest;
    if (pretransformed) {
        index += device.boundTexture == device.whiteTexture ? Untextured2DProgram : Textured2DProgram;
    } else if (device.depthPass != NormalPass) {
        index = CoverageProgram;
    }
    ShaderProgram& p = device.programs[index];
    if (device.program != index) {
        device.program = index;
        glUseProgram(p.name);
    }
    if (!pretransformed && p.transformStamp != device.transformStamp) {
        BuildTransform();
        glUniformMatrix4fv(p.transformAt, 1, GL_TRUE, &device.transform.m[0][0]);
        glUniform4fv(p.depthRowAt, 1, device.depthRow);
        p.transformStamp = device.transformStamp;
    }
    if (p.fogStamp != device.fogStamp) {
        // Linear fog from FogStart to FogEnd on view depth; off: factor 1.
        float slope = device.fogOn ? -1.0f / (FogEnd - FogStart) : 0.0f;
        float offset = device.fogOn ? FogEnd / (FogEnd - FogStart) : 1.0f;
        if (!pretransformed) glUniform2f(p.fogLineAt, slope, offset);
        glUniform3f(p.fogColourAt, device.fogColour[0], device.fogColour[1], device.fogColour[2]);
        p.fogStamp = device.fogStamp;
    }
}

// Blending with an alpha of exactly 1 leaves the source colour as it is, so it
// is switched off while both the texture and the vertices are opaque: the same
// pixels, without reading the target back.
void UseBlending(int verticesOpaque) {
    GLuint t = device.boundTexture;
    int opaque = verticesOpaque && t < MaxTrackedTextures && device.opaqueTexture[t];
    if (device.blending == !opaque) return;
    device.blending = !opaque;
    if (opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
}

// 2D vertices have z 0, which passes the "less or equal" test whatever the
// depth buffer holds: they are drawn without testing or writing depth, which
// saves a software rasterizer a read and a write per pixel. (The depth they
// would write is cleared before anything 3D is drawn over them.)
void UseDepthTest(int on) {
    if (device.depthTest == on) return;
    device.depthTest = on;
    if (on) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

template <typename V>
int VerticesOpaque(const V* vertices, int count) {
    for (int i = 0; i < count; i++)
        if ((vertices[i].diffuse >> 24) != 255) return 0;
    return 1;
}

int PixelsOpaque(const uint8_t* rgba, int pixelCount) {
    for (int i = 0; i < pixelCount; i++)
        if (rgba[i * 4 + 3] != 255) return 0;
    return 1;
}

GLenum PrimitiveMode(int kind) {
    return kind == TriangleFan ? GL_TRIANGLE_FAN : kind == LineStrip ? GL_LINE_STRIP : GL_TRIANGLES;
}

// Appends to a stream buffer; returns the first vertex written.
int StreamVerticesIn(GLuint buffer, int* next, const void* vertices, int count, int stride) {
    if (*next + count > StreamVertices) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, StreamVertices * stride, nullptr, GL_STREAM_DRAW);  // orphan
        *next = 0;
    }
    int first = *next;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, first * stride, count * stride, vertices);
    *next += count;
    return first;
}

void FlushBatch2D() {
    if (batch2D.count == 0) return;
    UseProgram(1);
    UseBlending(batch2D.opaque);
    UseDepthTest(0);
    int first = StreamVerticesIn(device.stream2D, &device.streamNext2D, batch2D.vertices, batch2D.count, sizeof(Vertex2D));
    glBindVertexArray(device.streamArray2D);
    glDrawArrays(batch2D.lines ? GL_LINES : GL_TRIANGLES, first, batch2D.count);
    device.drawCalls++;
    batch2D.count = 0;
}

// Room for count more vertices of the kind given, flushing what cannot share a draw.
Vertex2D* BatchRoom(int lines, int count) {
    if (batch2D.count > 0 && (batch2D.lines != lines || batch2D.count + count > BatchVertices)) FlushBatch2D();
    if (batch2D.count == 0) {
        batch2D.lines = lines;
        batch2D.opaque = 1;
    }
    return batch2D.vertices + batch2D.count;
}

// Fans and strips become lists, so that consecutive draws can join.
int BatchedVertexCount(int kind, int vertexCount) {
    if (kind == TriangleFan) return vertexCount < 3 ? 0 : 3 * (vertexCount - 2);
    if (kind == LineStrip) return vertexCount < 2 ? 0 : 2 * (vertexCount - 1);
    return vertexCount - vertexCount % 3;
}

void AddToBatch2D(int kind, const Vertex2D* vertices, int vertexCount) {
    int count = BatchedVertexCount(kind, vertexCount);
    if (count == 0) return;
    Vertex2D* out = BatchRoom(kind == LineStrip, count);
    if (kind == TriangleFan) {
        for (int i = 1; i + 1 < vertexCount; i++, out += 3) out[0] = vertices[0], out[1] = vertices[i], out[2] = vertices[i + 1];
    } else if (kind == LineStrip) {
        for (int i = 0; i + 1 < vertexCount; i++, out += 2) out[0] = vertices[i], out[1] = vertices[i + 1];
    } else {
        std::memcpy(out, vertices, size_t(count) * sizeof(Vertex2D));
    }
    batch2D.count += count;
    if (!VerticesOpaque(vertices, vertexCount)) batch2D.opaque = 0;
}

}  // namespace

int DeviceActive() { return device.active; }

int DeviceDrawCalls() { return device.drawCalls; }

void DeviceFlush() {
    if (device.active) FlushBatch2D();
}

static char deviceProblem[160];

const char* DeviceProblem() { return deviceProblem; }

int CreateDevice() {
    if (device.active) return 1;
    if (!CreateGraphicsContext()) return 0;
    const int version = epoxy_gl_version();
    if (version < 33) {
        std::snprintf(deviceProblem, sizeof deviceProblem, "OpenGL %d.%d found, 3.3 core needed", version / 10, version % 10);
        return -1;
    }
    device = DeviceState{};
    batch2D.count = 0;
    for (int i = ProgramCount - 1; i >= 0; i--) {
        if (BuildProgram(&device.programs[i], i)) continue;
        std::snprintf(deviceProblem, sizeof deviceProblem, "shader program %d did not build", i);
        return -1;
    }
    if (!BuildFramebuffer()) {
        std::snprintf(deviceProblem, sizeof deviceProblem, "the frame buffer could not be made");
        return -1;
    }
    BuildStream(&device.stream3D, &device.streamArray3D, sizeof(BlockVertex), 3);
    BuildStream(&device.stream2D, &device.streamArray2D, sizeof(Vertex2D), 4);
    device.active = 1;
    InitialStates();
    ChooseTarget();
    return 1;
}

void ReleaseDevice() {
    if (!device.active) return;
    GLuint buffers[2] = {device.stream3D, device.stream2D};
    GLuint arrays[2] = {device.streamArray3D, device.streamArray2D};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(2, arrays);
    glDeleteTextures(1, &device.whiteTexture);
    glDeleteFramebuffers(1, &device.framebuffer);
    GLuint renderbuffers[2] = {device.colourBuffer, device.depthBuffer};
    glDeleteRenderbuffers(2, renderbuffers);
    for (const ShaderProgram& p : device.programs) glDeleteProgram(p.name);
    device = DeviceState{};
    batch2D.count = 0;
    DestroyGraphicsContext();
}

void DeviceClear(int colourToo, uint32_t argb) {
    if (!device.active) return;
    FlushBatch2D();
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    GLbitfield mask = GL_DEPTH_BUFFER_BIT;
    if (colourToo) {
        glClearColor(float((argb >> 16) & 255) / 255.0f, float((argb >> 8) & 255) / 255.0f,
                     float(argb & 255) / 255.0f, float(argb >> 24) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    glClear(mask);
}

void DevicePresent() {
    if (!device.active) return;
    FlushBatch2D();
    if (!device.direct) {
        int width = ScreenWidth, height = ScreenHeight;
        GetDrawableSize(&width, &height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, device.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        GLenum filter = (width == ScreenWidth && height == ScreenHeight) ? GL_NEAREST : GL_LINEAR;
        glBlitFramebuffer(0, 0, ScreenWidth, ScreenHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
    }
    SwapWindowBuffers();
    ChooseTarget();
}

void DeviceSetFog(int on) {
    if (!device.active || device.fogOn == (on != 0)) return;
    device.fogOn = on != 0;
    device.fogStamp++;
}

void DeviceSetFogColour(int red, int green, int blue) {
    if (!device.active) return;
    device.fogColour[0] = float(red) / 255.0f;
    device.fogColour[1] = float(green) / 255.0f;
    device.fogColour[2] = float(blue) / 255.0f;
    device.fogStamp++;
}

void DeviceSetDepthPass(int pass) {
    if (!device.active) return;
    FlushBatch2D();
    device.depthPass = pass;
    GLboolean colour = pass == NormalPass ? GL_TRUE : GL_FALSE;
    glColorMask(colour, colour, colour, colour);
    glDepthRangef(0.0f, colour ? 1.0f : 0.0f);
    glDepthFunc(colour ? GL_LEQUAL : GL_ALWAYS);
}

int DeviceTextureOpaque(unsigned glTexture) {
    if (!device.active) return 0;
    GLuint t = glTexture ? glTexture : device.whiteTexture;
    return t < MaxTrackedTextures && device.opaqueTexture[t];
}

void DeviceSetAlphaTest(int on) {
    if (!device.active || device.alphaTest == (on != 0)) return;
    FlushBatch2D();
    device.alphaTest = on != 0;
}

void DeviceSetTexture(unsigned glTexture) {
    if (!device.active) return;
    GLuint name = glTexture ? glTexture : device.whiteTexture;
    if (name == device.boundTexture) return;
    FlushBatch2D();
    device.boundTexture = name;
    glBindTexture(GL_TEXTURE_2D, name);
}

void DeviceSetWorld(const Matrix* world) {
    if (!device.active) return;
    device.world = *world;
    device.transformStamp++;
}

void DeviceSetView(const Matrix* view) {
    if (!device.active) return;
    device.view = *view;
    device.transformStamp++;
}

void DeviceSetProjection(const Matrix* projection) {
    if (!device.active) return;
    device.projection = *projection;
    device.transformStamp++;
}

void DeviceDraw3D(int kind, const BlockVertex* vertices, int vertexCount) {
    if (!device.active || vertexCount <= 0 || vertexCount > StreamVertices) return;
    FlushBatch2D();
    UseProgram(0);
    UseBlending(VerticesOpaque(vertices, vertexCount));
    UseDepthTest(1);
    int first = StreamVerticesIn(device.stream3D, &device.streamNext3D, vertices, vertexCount, sizeof *vertices);
    glBindVertexArray(device.streamArray3D);
    glDrawArrays(PrimitiveMode(kind), first, vertexCount);
    device.drawCalls++;
}

void DeviceDraw2D(int kind, const Vertex2D* vertices, int vertexCount) {
    if (!device.active || vertexCount <= 0) return;
    // Longer lists go in pieces (a fan or strip cannot be cut, and is never that long).
    while (kind == TriangleList && vertexCount > BatchVertices) {
        AddToBatch2D(kind, vertices, BatchVertices - BatchVertices % 3);
        vertices += BatchVertices - BatchVertices % 3;
        vertexCount -= BatchVertices - BatchVertices % 3;
    }
    if (vertexCount > BatchVertices) return;
    AddToBatch2D(kind, vertices, vertexCount);
}

void DeviceDrawVertexArray(unsigned vertexArray, int verticesOpaque, int firstVertex, int triangleCount) {
    if (!device.active || !vertexArray || triangleCount <= 0) return;
    FlushBatch2D();
    UseProgram(0);
    UseBlending(verticesOpaque);
    UseDepthTest(1);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, firstVertex, triangleCount * 3);
    device.drawCalls++;
}

void DeviceDrawIndexed(unsigned vertexArray, int firstTriangle, int triangleCount) {
    if (!device.active || !vertexArray || triangleCount <= 0) return;
    FlushBatch2D();
    UseProgram(0);
    UseBlending(1);  // mesh vertices carry no colour: opaque white
    UseDepthTest(1);
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, triangleCount * 3, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(intptr_t(firstTriangle) * 3 * 4));
    device.drawCalls++;
}

unsigned DeviceCreateTexture(const uint8_t* rgba, int width, int height, int mipLevels) {
    if (!device.active) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    int fullChain = 1;
    for (int side = width > height ? width : height; side > 1; side /= 2) fullChain++;
    int levels = (mipLevels <= 0 || mipLevels > fullChain) ? fullChain : mipLevels;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, device.boundTexture);
    if (name < MaxTrackedTextures) device.opaqueTexture[name] = uint8_t(PixelsOpaque(rgba, width * height));
    return name;
}

void DeviceUpdateTexture(unsigned texture, int x, int y, int width, int height, const uint8_t* rgba) {
    if (!device.active || !texture) return;
    FlushBatch2D();  // quads waiting may show the texture as it was
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindTexture(GL_TEXTURE_2D, device.boundTexture);
    if (texture < MaxTrackedTextures && !PixelsOpaque(rgba, width * height)) device.opaqueTexture[texture] = 0;
}

void DeviceDeleteTexture(unsigned texture) {
    if (!device.active || !texture) return;
    FlushBatch2D();
    if (device.boundTexture == texture) DeviceSetTexture(0);
    GLuint name = texture;
    glDeleteTextures(1, &name);
    if (texture < MaxTrackedTextures) device.opaqueTexture[texture] = 0;
}

unsigned DeviceCreateBlockVertexArray(unsigned* buffer, int byteSize) {
    *buffer = 0;
    if (!device.active) return 0;
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, buffer);
    glBindBuffer(GL_ARRAY_BUFFER, *buffer);
    glBufferData(GL_ARRAY_BUFFER, byteSize, nullptr, GL_STATIC_DRAW);
    SetLayout(sizeof(BlockVertex), 3, 12, 16);
    return array;
}

void DeviceUploadBuffer(unsigned buffer, const void* bytes, int byteSize) {
    if (!device.active || !buffer) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, byteSize, bytes);
}

int BlockVerticesOpaque(const BlockVertex* vertices, int vertexCount) { return VerticesOpaque(vertices, vertexCount); }

unsigned DeviceCreateMeshArray(const float* vertices, int vertexCount, const uint32_t* indices, int indexCount,
                               unsigned buffers[2]) {
    buffers[0] = buffers[1] = 0;
    if (!device.active) return 0;
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount) * 20, vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCount) * 4, indices, GL_STATIC_DRAW);
    SetLayout(20, 3, -1, 12);
    return array;
}

void DeviceDeleteArray(unsigned vertexArray, const unsigned* buffers, int bufferCount) {
    if (!device.active) return;
    glBindVertexArray(0);
    if (bufferCount > 0) glDeleteBuffers(bufferCount, buffers);
    GLuint array = vertexArray;
    if (array) glDeleteVertexArrays(1, &array);
}

int DeviceReadPicture(uint8_t* rgb) {
    if (!device.active) return 0;
    FlushBatch2D();
    static uint8_t rows[ScreenWidth * ScreenHeight * 3];
    // Straight into the window: the back buffer keeps the presented picture.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, ScreenWidth, ScreenHeight, GL_RGB, GL_UNSIGNED_BYTE, rows);
    const int rowBytes = ScreenWidth * 3;
    for (int y = 0; y < ScreenHeight; y++) {
        std::memcpy(rgb + y * rowBytes, rows + (ScreenHeight - 1 - y) * rowBytes, rowBytes);
    }
    return 1;
}
