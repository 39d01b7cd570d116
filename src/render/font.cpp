// The game font: a Japanese gothic monospace face (IPAGothic, else any
// monospace face) found through fontconfig and drawn with SDL2_ttf. Text bytes
// are code page 932, converted with iconv. Glyphs are rendered once into an
// atlas texture and drawn as white-on-transparent quads tinted by the colour.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "render/device.h"
#include "render/draw2d.h"
#include "render/font.h"

namespace {

constexpr int AtlasSide = 1024;
constexpr int AtlasCell = 32;
constexpr int AtlasColumns = AtlasSide / AtlasCell;
constexpr int AtlasCells = AtlasColumns * AtlasColumns;
constexpr int MaxFontText = 4096;  // code points of one call; the rest is not drawn
constexpr int MaxBatchGlyphs = 256;

struct GameFont {
    int loaded;
    int height;       // line advance, pixels
    TTF_Font* face;
    iconv_t fromCp932;
    unsigned atlas;   // device texture
    int usedCells;
    uint16_t cellOf[65536];  // atlas cell + 1 of each code point, 0 when not yet drawn
    uint8_t cellWidth[AtlasCells];   // texels of the cell the glyph's picture covers
    uint8_t cellHeight[AtlasCells];
    uint8_t advanceOf[AtlasCells];
};

GameFont gameFont;
char fontPath[1024];

// The file of the face: IPAGothic when installed, else fontconfig's monospace.
int FindFace(const char* wanted, int requireFamily) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted));
    if (!pattern) return 0;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    int found = 0;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        found = !requireFamily || std::strcmp(reinterpret_cast<const char*>(family), wanted) == 0;
        if (found) std::snprintf(fontPath, sizeof fontPath, "%s", reinterpret_cast<const char*>(file));
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

// The largest size whose line height fits the height asked for.
TTF_Font* OpenSized(int height) {
    TTF_Font* face = TTF_OpenFont(fontPath, height);
    if (!face) return nullptr;
    for (int size = height; size > 4 && TTF_FontHeight(face) > height; size--) TTF_SetFontSize(face, size - 1);
    return face;
}

void ResetAtlas() {
    std::memset(gameFont.cellOf, 0, sizeof gameFont.cellOf);
    gameFont.usedCells = 0;
}

// Renders code point c into the next atlas cell; returns the cell or -1.
int AddGlyph(uint32_t c) {
    if (gameFont.usedCells == AtlasCells) ResetAtlas();
    int cell = gameFont.usedCells;
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(gameFont.face, c, SDL_Color{255, 255, 255, 255});
    int advance = 0;
    TTF_GlyphMetrics32(gameFont.face, c, nullptr, nullptr, nullptr, nullptr, &advance);
    static uint8_t rgba[AtlasCell * AtlasCell * 4];
    std::memset(rgba, 0, sizeof rgba);
    int width = 0, height = 0;
    if (drawn) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        if (argb) {
            width = argb->w < AtlasCell ? argb->w : AtlasCell;
            height = argb->h < AtlasCell ? argb->h : AtlasCell;
            SDL_LockSurface(argb);
            for (int y = 0; y < height; y++) {
                const uint8_t* row = static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch;
                for (int x = 0; x < width; x++) {
                    uint8_t* out = rgba + (y * AtlasCell + x) * 4;
                    out[0] = out[1] = out[2] = 255;
                    out[3] = row[x * 4 + 3];
                }
            }
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(drawn);
    }
    DeviceUpdateTexture(gameFont.atlas, (cell % AtlasColumns) * AtlasCell, (cell / AtlasColumns) * AtlasCell,
                        AtlasCell, AtlasCell, rgba);
    gameFont.cellWidth[cell] = uint8_t(width);
    gameFont.cellHeight[cell] = uint8_t(height);
    gameFont.advanceOf[cell] = uint8_t(advance < 0 ? 0 : advance > 255 ? 255 : advance);
    gameFont.usedCells++;
    gameFont.cellOf[c] = uint16_t(cell + 1);
    return cell;
}

int CellOf(uint32_t c) {
    if (c > 0xFFFF) c = '?';
    return gameFont.cellOf[c] ? gameFont.cellOf[c] - 1 : AddGlyph(c);
}

// Code page 932 to code points; a byte that does not convert is skipped.
int Decode(const char* text, uint32_t* out, int capacity) {
    static char utf32[MaxFontText * 4];
    char* in = const_cast<char*>(text);
    size_t inLeft = std::strlen(text), outLeft = size_t(capacity) * 4;
    char* outPos = utf32;
    iconv(gameFont.fromCp932, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0 && outLeft > 0) {
        if (iconv(gameFont.fromCp932, &in, &inLeft, &outPos, &outLeft) != size_t(-1)) break;
        if (errno == E2BIG) break;
        in++;  // an invalid or cut-off sequence
        inLeft--;
    }
    int count = int((outPos - utf32) / 4);
    for (int i = 0; i < count; i++) {
        const uint8_t* b = reinterpret_cast<const uint8_t*>(utf32 + i * 4);
        out[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return count;
}

int LineWidth(const uint32_t* text, int count) {
    int width = 0;
    for (int i = 0; i < count && text[i] != '\n'; i++) {
        if (text[i] != '\r') width += gameFont.advanceOf[CellOf(text[i])];
    }
    return width;
}

struct GlyphBatch {
    Vertex2D vertices[MaxBatchGlyphs * 6];
    int glyphs;
};

void FlushBatch(GlyphBatch* batch) {
    if (batch->glyphs) DeviceDraw2D(TriangleList, batch->vertices, batch->glyphs * 6);
    batch->glyphs = 0;
}

// A glyph's picture drawn half a pixel up and left, so each pixel samples one
// texel centre; the empty rest of its cell is left out (it would add nothing).
void AddToBatch(GlyphBatch* batch, int cell, int x, int y, uint32_t colour) {
    if (batch->glyphs == MaxBatchGlyphs) FlushBatch(batch);
    int width = gameFont.cellWidth[cell], height = gameFont.cellHeight[cell];
    float x1 = float(x) - 0.5f, y1 = float(y) - 0.5f;
    float x2 = x1 + float(width), y2 = y1 + float(height);
    float u1 = float((cell % AtlasColumns) * AtlasCell) / AtlasSide, v1 = float((cell / AtlasColumns) * AtlasCell) / AtlasSide;
    float u2 = u1 + float(width) / AtlasSide, v2 = v1 + float(height) / AtlasSide;
    Vertex2D* v = batch->vertices + batch->glyphs * 6;
    v[0] = Vertex2D{x1, y1, 0, 1, colour, u1, v1};
    v[1] = Vertex2D{x2, y1, 0, 1, colour, u2, v1};
    v[2] = Vertex2D{x2, y2, 0, 1, colour, u2, v2};
    v[3] = v[0];
    v[4] = v[2];
    v[5] = Vertex2D{x1, y2, 0, 1, colour, u1, v2};
    batch->glyphs++;
}

// Lines start at y, each a line height lower; centred lines sit in left..right.
void DrawLines(const char* text, int left, int y, int right, int centred, uint32_t colour) {
    static uint32_t codes[MaxFontText];
    static GlyphBatch batch;
    int count = Decode(text, codes, MaxFontText);
    batch.glyphs = 0;
    DeviceSetTexture(gameFont.atlas);
    for (int i = 0; i < count;) {
        int x = centred ? left + (right - left - LineWidth(codes + i, count - i)) / 2 : left;
        for (; i < count && codes[i] != '\n'; i++) {
            if (codes[i] == '\r') continue;
            int cell = CellOf(codes[i]);
            if (gameFont.cellWidth[cell] > 0 && gameFont.cellHeight[cell] > 0) AddToBatch(&batch, cell, x, y, colour);
            x += gameFont.advanceOf[cell];
        }
        i++;  // the line break
        y += gameFont.height;
    }
    FlushBatch(&batch);
    SetTexture(-1);
}

}  // namespace

// Only font slot 0 exists. Without a device there is nothing to draw with.
void CreateGameFont(int slot, int height) {
    if (slot != 0 || gameFont.loaded || !DeviceActive() || height <= 0 || height > AtlasCell) return;
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    if (!FindFace("IPAGothic", 1) && !FindFace("monospace", 0)) return;
    gameFont.face = OpenSized(height);
    gameFont.fromCp932 = iconv_open("UTF-32LE", "CP932");
    uint8_t* clear = static_cast<uint8_t*>(std::calloc(size_t(AtlasSide) * AtlasSide, 4));
    if (clear) gameFont.atlas = DeviceCreateTexture(clear, AtlasSide, AtlasSide, 1);
    std::free(clear);
    if (!gameFont.face || gameFont.fromCp932 == iconv_t(-1) || !gameFont.atlas) {
        ReleaseGameFont();
        return;
    }
    gameFont.height = height;
    ResetAtlas();
    gameFont.loaded = 1;
}

void ReleaseGameFont() {
    if (gameFont.face) TTF_CloseFont(gameFont.face);
    if (gameFont.fromCp932 && gameFont.fromCp932 != iconv_t(-1)) iconv_close(gameFont.fromCp932);
    DeviceDeleteTexture(gameFont.atlas);
    gameFont = GameFont{};
}

int GameFontLoaded() { return gameFont.loaded; }

const char* GameFontFile() { return gameFont.loaded ? fontPath : ""; }

void DrawFontText(const char* text, int x, int y, uint32_t colour, int fontSlot) {
    if (fontSlot != 0 || !gameFont.loaded || !text) return;
    DrawLines(text, x, y, ScreenWidth, 0, colour);
}

void DrawFontTextCentred(const char* text, int x1, int y, int x2, uint32_t colour, int fontSlot) {
    if (fontSlot != 0 || !gameFont.loaded || !text) return;
    DrawLines(text, x1, y, x2, 1, colour);
}
