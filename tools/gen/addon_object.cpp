// The sample add-on's own object: a fuel drum. Drawn at scale 0.5 with its
// origin `size` (45) hundredths above the floor, so the model's bottom lies
// at y = -0.9 model units and the drum stands 0.9 units tall, 0.6 across.
#include "addon_object.h"

#include <cmath>

#include "mesh.h"
#include "preview.h"
#include "sounds.h"

namespace gen {

namespace {

constexpr int DrumSize = 45;  // the size line of the object description
constexpr float DrumRadius = 0.6f;

Mesh Drum() {
    Mesh m;
    float bottom = -static_cast<float>(DrumSize) / 50.0f, top = -bottom;
    UvRect side{0.01f, 0.01f, 0.99f, 0.74f}, lid{0.26f, 0.76f, 0.74f, 0.99f};
    AddCylinder(m, {0, bottom, 0}, {0, top, 0}, DrumRadius, DrumRadius, 16, side, lid);
    for (float y : {-0.35f, 0.35f})  // the two rolling hoops
        AddCylinder(m, {0, y - 0.04f, 0}, {0, y + 0.04f, 0}, DrumRadius + 0.03f, DrumRadius + 0.03f, 16,
                    {0.01f, 0.76f, 0.24f, 0.99f}, {0.01f, 0.76f, 0.24f, 0.99f});
    return m;
}

// Red paint over steel, a yellow band with a black flame mark, a grey lid.
Image DrumPicture() {
    Image img = MakeImage(128, 128, Rgb(150, 28, 22));
    AddNoise(img, 0, 0, 128, 96, 0.25f, 10.0f, 77);
    FillRect(img, 0, 30, 128, 62, Rgb(228, 188, 30));
    for (int i = 0; i < 4; i++) {
        float x = 16.0f + i * 32.0f;
        FillTriangle(img, x - 7, 58, x + 7, 58, x, 34, Rgb(20, 20, 20));
        FillDisc(img, x, 52, 6.0f, Rgb(20, 20, 20));
    }
    for (int x = 0; x < 128; x += 9) FillRect(img, static_cast<float>(x), 0, x + 2.0f, 96, Rgb(90, 20, 16, 90));
    FillRect(img, 0, 96, 128, 128, Rgb(120, 120, 124));
    FillDisc(img, 64, 112, 12, Rgb(70, 70, 74));
    FillDisc(img, 64, 112, 5, Rgb(160, 160, 164));
    AddGrain(img, 0, 0, 128, 128, 0.06f, 78);
    return img;
}

// The can's clang, lower and longer: a hollow drum rather than a tin.
std::vector<float> DrumSound() {
    std::vector<float> can = SynthesiseSound(10), out;
    const float step = 0.62f;
    for (float t = 0; t + 1 < static_cast<float>(can.size()); t += step) {
        size_t i = static_cast<size_t>(t);
        float f = t - static_cast<float>(i);
        out.push_back((can[i] * (1 - f) + can[i + 1] * f) * 0.9f);
    }
    return out;
}

}  // namespace

void WriteAddOnObject(OutputFolder& out, const std::string& folder) {
    WriteMesh(out, folder + "drum.x", Drum());
    WriteBmp(out, folder + "drum.bmp", DrumPicture());
    WriteWav(out, folder + "drum.wav", DrumSound(), SoundRate);
    Image picture = DrumPicture();
    WriteBmp(out, folder + "drum_picture.bmp", RenderPreview(Drum(), &picture, 0.5f, 0.35f, 256));  // for the briefing
}

}  // namespace gen
