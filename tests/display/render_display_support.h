// Small files and pixel access for the renderer's display tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "render/graphics.h"

namespace rendertest {

inline std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("torvane_display_" + name)).string();
}

// A 24-bit bottom-up BMP of side x side pixels, colour (0xRRGGBB) by pixel.
template <typename ColourOf>
std::string WriteBmp(const std::string& name, int side, ColourOf colourOf) {
    std::vector<uint8_t> f(54, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) f[at + i] = uint8_t(v >> (8 * i));
    };
    f[0] = 'B', f[1] = 'M';
    put32(10, 54), put32(14, 40), put32(18, uint32_t(side)), put32(22, uint32_t(side)), put32(26, 1 | 24 << 16);
    int pad = (4 - side * 3 % 4) % 4;
    for (int y = side - 1; y >= 0; y--) {
        for (int x = 0; x < side; x++) {
            uint32_t c = colourOf(x, y);
            f.push_back(uint8_t(c)), f.push_back(uint8_t(c >> 8)), f.push_back(uint8_t(c >> 16));
        }
        for (int i = 0; i < pad; i++) f.push_back(0);
    }
    std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), long(f.size()));
    return path;
}

// The picture read back, 640 x 480 x RGB, top row first.
inline uint8_t picture[ScreenWidth * ScreenHeight * 3];

inline uint32_t Pixel(int x, int y) {
    const uint8_t* p = picture + (y * ScreenWidth + x) * 3;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// A square of the side given centred on the model's origin in its x-y plane,
// both windings so that it shows from either side, loaded into a mesh slot.
inline void LoadSquare(int meshSlot, float side) {
    float h = side / 2;
    std::string path = TempPath("square" + std::to_string(meshSlot) + ".x");
    std::ofstream(path) << "xof 0303txt 0032\nMesh {\n 4;\n " << -h << ";" << h << ";0;, " << h << ";" << h << ";0;, "
                        << h << ";" << -h << ";0;, " << -h << ";" << -h << ";0;;\n"
                        << " 2;\n 4;0,1,2,3;, 4;3,2,1,0;;\n MeshTextureCoords { 4; 0;0;, 1;0;, 1;1;, 0;1;; }\n}\n";
    LoadMesh(path.c_str(), meshSlot);
}

// The window and the graphics tables a display test suite draws with: 1 when
// there is a display with OpenGL 3.3 (the suite skips otherwise).
inline bool StartDisplay(bool withFont) {
    const bool made = PlatformStart(BackendWindow) && CreatePlatformWindow("Torvane", 640, 480, 0) && CreateGraphics();
    if (made && withFont) CreateGameFont(0, 18);
    return made;
}

inline void StopDisplay() {
    ReleaseGraphics();
    PlatformStop();
}

}  // namespace rendertest
