// Sky pictures wrap around the dome: u runs once round the horizon, v from the
// zenith (0) through the horizon (0.5) to straight down (1). At the horizon
// each sky meets its fog colour, so far walls melt into it.
#include <cmath>

#include "basics.h"
#include "world_pictures.h"

namespace gen {

namespace {

constexpr int SkyWidth = 512, SkyHeight = 256;

struct SkyStyle {
    Colour zenith, glow, fog;  // glow: just above the horizon
    float cloudCover;          // 0 clear .. 1 overcast
    Colour cloud;
    bool stars, moon, sun;
    float lightAzimuth;        // u of the sun or moon
};

// Fog colours per sky index come from the renderer's table.
const SkyStyle skyStyles[6] = {
    {},
    {Rgb(70, 120, 170), Rgb(120, 160, 150), Rgb(60, 90, 80), 0.45f, Rgb(230, 236, 240), false, false, true, 0.3f},
    {Rgb(12, 12, 18), Rgb(40, 40, 48), Rgb(25, 25, 30), 0.85f, Rgb(56, 56, 64), false, true, false, 0.7f},
    {Rgb(2, 4, 14), Rgb(16, 30, 46), Rgb(10, 20, 30), 0.15f, Rgb(30, 40, 60), true, true, false, 0.55f},
    {Rgb(18, 4, 10), Rgb(130, 40, 20), Rgb(30, 10, 10), 0.5f, Rgb(90, 24, 20), false, false, true, 0.15f},
    {Rgb(70, 80, 120), Rgb(220, 130, 70), Rgb(90, 55, 40), 0.3f, Rgb(240, 180, 130), false, false, true, 0.8f},
};

Colour SkyGradient(const SkyStyle& s, float v) {
    if (v >= 0.5f) return s.fog;
    float h = v / 0.5f;  // 0 zenith .. 1 horizon
    if (h < 0.75f) return Mix(s.zenith, s.glow, std::pow(h / 0.75f, 1.6f));
    return Mix(s.glow, s.fog, (h - 0.75f) / 0.25f);
}

void AddClouds(Image& img, const SkyStyle& s, uint32_t seed) {
    for (int y = 0; y < SkyHeight / 2; y++) {
        float h = y / (SkyHeight * 0.5f);
        float fade = SmoothStep(0.05f, 0.35f, h) * (1.0f - SmoothStep(0.85f, 1.0f, h));
        for (int x = 0; x < SkyWidth; x++) {
            // Clouds flatten toward the horizon: stretch the noise there.
            float n = FractalNoise(x / 32.0f, y / (10.0f + 20.0f * (1.0f - h)), SkyWidth / 32, 4, seed);
            float cover = SmoothStep(1.0f - s.cloudCover, 1.0f - s.cloudCover + 0.25f, n) * fade;
            BlendPixel(img, x, y, Shade(s.cloud, 0.85f + 0.3f * n), cover);
        }
    }
}

void AddStars(Image& img, uint32_t seed) {
    Rng rng{seed};
    for (int i = 0; i < 260; i++) {
        float x = NextRange(rng, 0, SkyWidth), y = NextRange(rng, 0, SkyHeight * 0.45f);
        float b = NextRange(rng, 0.4f, 1.0f);
        FillDisc(img, x, y, NextRange(rng, 0.4f, 1.0f), Colour{b, b, b * 0.95f + 0.05f, 1.0f});
    }
}

void AddLight(Image& img, const SkyStyle& s) {
    float cx = s.lightAzimuth * SkyWidth, cy = SkyHeight * (s.sun ? 0.36f : 0.2f);
    if (s.sun) {
        for (int r = 40; r > 0; r -= 4) FillEllipse(img, cx, cy, r * 1.0f, r * 0.9f, Rgb(255, 230, 170, 18));
        FillEllipse(img, cx, cy, 9, 8, Rgb(255, 250, 230));
    } else {
        for (int r = 24; r > 0; r -= 4) FillEllipse(img, cx, cy, r * 1.0f, r * 0.9f, Rgb(200, 210, 230, 10));
        FillEllipse(img, cx, cy, 7, 6.5f, Rgb(230, 232, 220));
        FillEllipse(img, cx + 3, cy - 1, 6, 6, Mix(SkyGradient(s, cy / SkyHeight), Rgb(0, 0, 0), 0.1f));
    }
}

}  // namespace

Image PaintSky(int index) {
    const SkyStyle& s = skyStyles[index >= 1 && index <= 5 ? index : 1];
    Image img = MakeImage(SkyWidth, SkyHeight, s.fog);
    for (int y = 0; y < SkyHeight; y++) {
        Colour c = SkyGradient(s, (y + 0.5f) / SkyHeight);
        for (int x = 0; x < SkyWidth; x++) PixelAt(img, x, y) = c;
    }
    if (s.stars) AddStars(img, 91u + static_cast<uint32_t>(index));
    if (s.sun || s.moon) AddLight(img, s);
    AddClouds(img, s, 300u + static_cast<uint32_t>(index));
    return img;
}

void WriteSkies(OutputFolder& out) {
    for (int i = 1; i <= 5; i++) WriteBmp(out, "data/sky/sky" + std::to_string(i) + ".bmp", PaintSky(i));
}

}  // namespace gen
