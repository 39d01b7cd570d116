// Briefing pictures (256 by 256, shown at 160 by 150): a plan of each map
// folder in its own materials, and a portrait for every skin, so a briefing
// can show the place and the people it is about.
#include <cmath>

#include "basics.h"
#include "font.h"
#include "skin_layout.h"
#include "skins.h"
#include "world_pictures.h"

namespace gen {

namespace {

constexpr int Picture = 256;

const char* const mapNames[17] = {"TRAINING YARD", "BUILDING", "SNOW BASE", "DESERT TOWN", "MILITARY BASE", "UNDERGROUND",
                                  "SUBWAY STATION", "WAREHOUSE AREA", "URBAN", "DUEL", "ALLEY", "SCHOOL", "TUNNEL",
                                  "MAZE", "RUINS", "OFFICE", "RELIC"};
const char* const mapGrounds[17] = {"grass.bmp", "concrete.bmp", "snow.bmp", "sand.bmp", "asphalt.bmp", "concrete.bmp",
                                    "floor_tiles.bmp", "concrete.bmp", "asphalt.bmp", "concrete_panel.bmp", "asphalt.bmp",
                                    "floor_tiles.bmp", "asphalt.bmp", "stone_blocks.bmp", "dirt.bmp", "carpet.bmp", "grass.bmp"};
const char* const mapWalls[17] = {"brick.bmp", "concrete_panel.bmp", "wood_planks.bmp", "sandstone.bmp", "corrugated.bmp",
                                  "metal_rust.bmp", "tiles.bmp", "container.bmp", "brick.bmp", "metal_plate.bmp", "brick_dark.bmp",
                                  "plaster.bmp", "concrete_panel.bmp", "rock.bmp", "brick.bmp", "plaster.bmp", "marble.bmp"};

void Caption(Image& img, const char* text) {
    FillRect(img, 0, 222, Picture, Picture, Rgb(0, 0, 0, 170));
    float step = std::fmin(2.6f, 236.0f / (6.0f * static_cast<float>(std::string(text).size())));
    DrawString(img, text, (Picture - StringWidth(text, step)) * 0.5f, 231, step, 2.4f, 2.2f, Rgb(240, 240, 230));
}

// A plan: the ground, buildings in the wall material seen from above, a route
// and a target mark. Laid out from a seed, the same every run.
Image PaintPlan(int map) {
    Image ground = PaintBlockTexture(mapGrounds[map]), wall = PaintBlockTexture(mapWalls[map]);
    Image img = MakeImage(Picture, Picture, Rgb(0, 0, 0));
    DrawImage(img, ground, 0, 0, 128, 128), DrawImage(img, ground, 128, 0, 256, 128);
    DrawImage(img, ground, 0, 128, 128, 256), DrawImage(img, ground, 128, 128, 256, 256);
    FillRect(img, 0, 0, Picture, Picture, Rgb(0, 10, 20, 110));
    Rng rng{1000u + static_cast<uint64_t>(map)};
    for (int i = 0; i < 7; i++) {
        int x = 16 + NextInt(rng, 170), y = 16 + NextInt(rng, 150), w = 30 + NextInt(rng, 50), h = 24 + NextInt(rng, 44);
        FillRect(img, x + 4, y + 4, x + w + 4, y + h + 4, Rgb(0, 0, 0, 120));
        DrawImage(img, wall, x, y, x + w, y + h);
        DrawLine(img, x, y, x + w, y, 1.5f, Rgb(230, 230, 230, 180));
        DrawLine(img, x, y + h, x + w, y + h, 1.5f, Rgb(230, 230, 230, 180));
        DrawLine(img, x, y, x, y + h, 1.5f, Rgb(230, 230, 230, 180));
        DrawLine(img, x + w, y, x + w, y + h, 1.5f, Rgb(230, 230, 230, 180));
    }
    for (int i = 0; i <= Picture; i += 32) {
        DrawLine(img, static_cast<float>(i), 0, static_cast<float>(i), Picture, 1.0f, Rgb(120, 200, 255, 50));
        DrawLine(img, 0, static_cast<float>(i), Picture, static_cast<float>(i), 1.0f, Rgb(120, 200, 255, 50));
    }
    float x = 20, y = 200;
    for (int i = 0; i < 5; i++) {
        float nx = x + NextRange(rng, 20, 50), ny = y - NextRange(rng, 10, 40);
        DrawLine(img, x, y, nx, ny, 3.0f, Rgb(60, 230, 90, 220));
        x = nx, y = ny;
    }
    DrawLine(img, x - 8, y - 8, x + 8, y + 8, 4.0f, Rgb(240, 40, 30)), DrawLine(img, x - 8, y + 8, x + 8, y - 8, 4.0f, Rgb(240, 40, 30));
    Caption(img, mapNames[map]);
    return img;
}

// A portrait from a skin: the face and the top of the clothes, enlarged.
Image PaintPortrait(int skin) {
    Image s = PaintSkin(skin);
    Image img = MakeImage(Picture, Picture, Rgb(0, 0, 0));
    FillGradient(img, 0, 0, Picture, Picture, Rgb(70, 80, 96), Rgb(24, 28, 36));
    for (int i = 1; i < 8; i++) FillRect(img, 0, i * 28.0f, Picture, i * 28.0f + 1.0f, Rgb(200, 210, 220, 40));
    const PixelBox& body = skinRegions[RegionTorsoFront];
    Image clothes = Crop(s, body.x0, body.y0, body.x1, body.y0 + 48);
    DrawImage(img, clothes, 28, 176, 228, 256);
    const PixelBox& face = skinRegions[RegionFace];
    Image head = Crop(s, face.x0, face.y0, face.x1, face.y1);
    DrawImage(img, head, 68, 40, 188, 176);
    FillRect(img, 0, 0, Picture, 3, Rgb(200, 30, 30)), FillRect(img, 0, Picture - 3, Picture, Picture, Rgb(200, 30, 30));
    return img;
}

}  // namespace

void WriteBriefingPictures(OutputFolder& out) {
    for (int map = 0; map < 17; map++) WriteBmp(out, "data/briefing/map" + std::to_string(map) + ".bmp", PaintPlan(map));
    for (int skin = 0; skin < SkinCount; skin++)
        WriteBmp(out, std::string("data/briefing/face_") + SkinFileName(skin) + ".bmp", PaintPortrait(skin));
}

}  // namespace gen
