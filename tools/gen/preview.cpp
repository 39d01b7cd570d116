/*
 * Renders models to small pictures with a software rasteriser and builds preview sheets from them.
 * RenderPreviewParts fits the bounding box of all parts into a square picture. DrawPart then
 * turns, projects, culls and shades each triangle, and RasterTriangle fills it against one depth
 * buffer shared by every part. WritePreviews loads each listed model and picture, or has
 * BuildFigure assemble a figure from torso, legs, arms and weapon. It renders four views side by
 * side, writes each sheet as a BMP and counts what fails.
 */
#include "preview.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gen {

namespace {

// The model is turned by -yaw about y, then tilted by pitch about x.
Vec3 ToView(Vec3 p, float yaw, float pitch) {
    p = RotateY(p, -yaw);
    return RotateX(p, pitch);
}

// Pixel position, view depth for the depth test, and texture coordinates.
struct Projected {
    float x, y, z, u, v;
};

// Fills the pixels whose centres lie inside the triangle, searching only its bounding box clipped
// to the picture. Dividing by the signed `area` makes the barycentric weights positive inside for
// either winding. A pixel is drawn only where the interpolated depth is below the stored one. Its
// colour is the interpolated texture sample, or flat grey 200 without a texture, times `light`,
// with alpha 1.
void RasterTriangle(Image& img, std::vector<float>& depth, const Projected (&t)[3], const Image* texture, float light) {
    float minX = std::min({t[0].x, t[1].x, t[2].x}), maxX = std::max({t[0].x, t[1].x, t[2].x});
    float minY = std::min({t[0].y, t[1].y, t[2].y}), maxY = std::max({t[0].y, t[1].y, t[2].y});
    float area = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
    // Zero-area triangles would divide by almost zero, so they are dropped.
    if (std::fabs(area) < 1e-6f) return;
    for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(img.height - 1, static_cast<int>(maxY)); y++)
        for (int x = std::max(0, static_cast<int>(minX)); x <= std::min(img.width - 1, static_cast<int>(maxX)); x++) {
            float px = x + 0.5f, py = y + 0.5f;
            float w0 = ((t[1].x - px) * (t[2].y - py) - (t[2].x - px) * (t[1].y - py)) / area;
            float w1 = ((t[2].x - px) * (t[0].y - py) - (t[0].x - px) * (t[2].y - py)) / area;
            float w2 = 1.0f - w0 - w1;
            // A negative weight means the pixel centre lies outside that edge.
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            float z = w0 * t[0].z + w1 * t[1].z + w2 * t[2].z;
            float& d = depth[static_cast<size_t>(y) * img.width + x];
            // At equal depth the earlier pixel stays.
            if (z >= d) continue;
            d = z;
            Colour c = Rgb(200, 200, 200);
            if (texture) c = SampleBilinear(*texture, w0 * t[0].u + w1 * t[1].u + w2 * t[2].u, w0 * t[0].v + w1 * t[1].v + w2 * t[2].v);
            PixelAt(img, x, y) = Colour{c.r * light, c.g * light, c.b * light, 1.0f};
        }
}

// Declared here so RenderPreviewParts can call it before its definition below.
void DrawPart(Image& img, std::vector<float>& depth, const Mesh& mesh, const Image* texture, Vec3 centre, float scale,
              float yaw, float pitch);

}  // namespace

Image RenderPreview(const Mesh& mesh, const Image* texture, float yaw, float pitch, int size) {
    return RenderPreviewParts({PreviewPart{mesh, texture}}, yaw, pitch, size);
}

// The common bounding box centre goes to the middle of the picture and half its diagonal to 48% of
// the size. For example, size 200 with a half-diagonal of 1 gives 96 pixels per unit. One depth
// buffer serves all parts, so they hide one another.
Image RenderPreviewParts(const std::vector<PreviewPart>& parts, float yaw, float pitch, int size) {
    Image img = MakeImage(size, size, Rgb(60, 70, 80));
    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (const PreviewPart& part : parts)
        for (const MeshVertex& v : part.mesh.vertices) {
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y), std::min(low.z, v.position.z)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y), std::max(high.z, v.position.z)};
        }
    // With no vertices low stays above high, and only the background is returned.
    if (low.x > high.x) return img;
    Vec3 centre = (low + high) * 0.5f;
    // The floor of 1e-4 keeps a single-point mesh from dividing by zero.
    float radius = std::fmax(Length(high - low) * 0.5f, 1e-4f);
    float scale = size * 0.48f / radius;
    std::vector<float> depth(static_cast<size_t>(size) * size, 1e9f);
    for (const PreviewPart& part : parts) DrawPart(img, depth, part.mesh, part.texture, centre, scale, yaw, pitch);
    return img;
}

namespace {

void DrawPart(Image& img, std::vector<float>& depth, const Mesh& mesh, const Image* texture, Vec3 centre, float scale,
              float yaw, float pitch) {
    // The picture is square, so its width serves both axes.
    int size = img.width;
    // The light direction is fixed in model space, so every view shows the model lit the same way,
    // not lit the same way relative to the camera.
    Vec3 lightDir = Normalized({0.4f, 0.8f, -0.5f});
    for (const auto& tri : mesh.triangles) {
        Projected p[3];
        Vec3 w[3];
        for (int k = 0; k < 3; k++) {
            const MeshVertex& v = mesh.vertices[tri[k]];
            w[k] = v.position;
            Vec3 view = ToView(v.position - centre, yaw, pitch);
            // Orthographic: view x and y scale straight to pixels around the centre, with y
            // flipped because picture rows run downward.
            p[k] = {size * 0.5f + view.x * scale, size * 0.5f - view.y * scale, view.z, v.u, v.v};
        }
        Vec3 n = Cross(w[1] - w[0], w[2] - w[0]);
        // The normal comes from model-space positions and is turned like the points; a view z of
        // zero or more means the face is turned away.
        if (ToView(n, yaw, pitch).z >= 0.0f) continue;  // seen from behind: culled as in the game
        // Brightness runs from 0.55 for faces turned from the light to 1.0 for faces square to it.
        float light = 0.55f + 0.45f * std::fmax(0.0f, Dot(Normalized(n), lightDir));
        RasterTriangle(img, depth, p, texture, light);
    }
}

}  // namespace

}  // namespace gen

#include "output.h"
#include "readback.h"

namespace gen {

namespace {

// Paths relative to the game folder; a picture that fails to load leaves the model grey.
struct PreviewItem {
    const char* mesh;
    const char* texture;  // "" for none
};

// Model and picture pairs, as the game pairs them.
constexpr PreviewItem previewItems[] = {
    {"data/model/up0.x", "data/model/soldier_green.bmp"}, {"data/model/up1.x", "data/model/riiman.bmp"},
    {"data/model/up2.x", "data/model/police.bmp"},        {"data/model/up3.x", "data/model/woman.bmp"},
    {"data/model/up4.x", "data/model/soldier0.bmp"},      {"data/model/up5.x", "data/model/soldier_black.bmp"},
    {"data/model/leg.x", "data/model/soldier_green.bmp"}, {"data/model/run01.x", "data/model/soldier_green.bmp"},
    {"data/model/run03.x", "data/model/soldier_green.bmp"}, {"data/model/walk01.x", "data/model/soldier_green.bmp"},
    {"data/model/arm00.x", "data/model/civ1.bmp"},        {"data/model/arm01.x", "data/model/soldier_green.bmp"},
    {"data/model/arm02.x", "data/model/soldier_green.bmp"},
    {"data/model/weapon/psg1.x", "data/model/weapon/psg1.bmp"}, {"data/model/weapon/mp5.x", "data/model/weapon/mp5.bmp"},
    {"data/model/weapon/mp5sd.x", "data/model/weapon/mp5sd.bmp"}, {"data/model/weapon/m92f.x", "data/model/weapon/m92f.bmp"},
    {"data/model/weapon/glock18.x", "data/model/weapon/glock18.bmp"}, {"data/model/weapon/cg.x", "data/model/weapon/cg.bmp"},
    {"data/model/weapon/mk23.x", "data/model/weapon/mk23.bmp"}, {"data/model/weapon/mk23sd.x", "data/model/weapon/mk23.bmp"},
    {"data/model/weapon/de.x", "data/model/weapon/de.bmp"}, {"data/model/weapon/mac10.x", "data/model/weapon/mac10.bmp"},
    {"data/model/weapon/ump.x", "data/model/weapon/ump.bmp"}, {"data/model/weapon/p90.x", "data/model/weapon/p90.bmp"},
    {"data/model/weapon/m4.x", "data/model/weapon/m4.bmp"}, {"data/model/weapon/ak47.x", "data/model/weapon/ak47.bmp"},
    {"data/model/weapon/aug.x", "data/model/weapon/aug.bmp"}, {"data/model/weapon/m249.x", "data/model/weapon/m249.bmp"},
    {"data/model/weapon/grenade.x", "data/model/weapon/grenade.bmp"}, {"data/model/weapon/case.x", "data/model/weapon/case.bmp"},
    {"data/model/weapon/m1.x", "data/model/weapon/m1.bmp"}, {"data/model/weapon/famas.x", "data/model/weapon/famas.bmp"},
    {"data/article/can.x", "data/article/can.bmp"}, {"data/article/pc.x", "data/article/pc.bmp"},
    {"data/article/pc2.x", "data/article/pc_sw.bmp"}, {"data/article/pc3_w.x", "data/article/pc_d.bmp"},
    {"data/article/isu.x", "data/article/isu.bmp"}, {"data/article/dan.x", "data/article/dan.bmp"},
    {"data/article/cone.x", "data/article/cone.bmp"}, {"mods/vesk/bullet.x", "mods/vesk/bullet.bmp"},
};

// Whole figures as the game assembles them: torso, legs, arms at the shoulder
// and the weapon at its table offset (offsets in hundredths, +z forward).
struct FigureItem {
    // Torso, legs and arms are names under data/model/ without ".x"; skin and weaponTexture are
    // picture names without ".bmp".
    const char* torso;
    const char* skin;
    const char* legs;
    const char* arms;
    // An empty weapon name means the figure carries nothing.
    const char* weapon;
    const char* weaponTexture;
    // weaponScale is in hundredths too: 60 draws the weapon at 0.6.
    float offsetX, offsetY, offsetZ, weaponScale;
};

constexpr FigureItem figureItems[] = {
    {"up0", "soldier_green", "run02", "arm01", "ak47", "ak47", 9, 11, 39, 60},
    {"up5", "soldier_black", "leg", "arm01", "p90", "p90", 8, 10, 30, 65},
    {"up4", "soldier1", "walk02", "arm01", "m249", "m249", 8, 12, 44, 75},
    {"up1", "gs", "leg", "arm02", "glock18", "glock17", 2, 8, 56, 50},
    {"up2", "police", "walk01", "arm02", "m92f", "m92f", 2, 7, 57, 70},
    {"up3", "woman", "leg", "arm00", "", "", 0, 0, 0, 0},
    {"up0", "robot", "run04", "arm01", "m249", "m249", 8, 12, 44, 75},
    {"up0", "zombie1", "walk03", "arm00", "", "", 0, 0, 0, 0},
    {"up1", "riiman", "leg", "arm00", "case", "case", 15, -2, 35, 50},
    {"up0", "hage", "leg", "arm02", "de", "de", 2, 11, 59, 110},
    {"up3", "zombie4", "walk01", "arm00", "", "", 0, 0, 0, 0},
    {"up1", "quessa", "leg", "arm02", "mk23sd", "mk23", 2, 11, 60, 50},
};

// False if the file cannot be read or ParseXMesh refuses it.
bool LoadMesh(const std::string& path, Mesh& mesh) {
    std::string text;
    return ReadFileText(path, text) && ParseXMesh(text, mesh);
}

// Scales about the model origin first, then moves.
void Place(Mesh& mesh, float scale, Vec3 at) {
    for (MeshVertex& v : mesh.vertices) v.position = v.position * scale + at;
}

// A figure in model space (facing -z): the game turns offsets by half a turn.
bool BuildFigure(const std::string& game, const FigureItem& f, std::vector<PreviewPart>& parts, Image& skin, Image& gun) {
    // The parts keep pointers to the caller's `skin` and `gun`, so those images must outlive
    // `parts`.
    Mesh torso, legs, arms, weapon;
    std::string model = game + "/data/model/";
    if (!LoadMesh(model + f.torso + ".x", torso) || !LoadMesh(model + f.legs + ".x", legs) ||
        !LoadMesh(model + f.arms + ".x", arms))
        return false;
    const Image* skinPicture = ReadBmpFile(model + f.skin + ".bmp", skin) ? &skin : nullptr;
    // Every body part is drawn at 0.9, with the arms raised to a shoulder height of 1.6.
    Place(torso, 0.9f, {0, -0.02f, 0}), Place(legs, 0.9f, {0, 0, 0}), Place(arms, 0.9f, {0, 1.6f, 0});
    parts = {PreviewPart{torso, skinPicture}, PreviewPart{legs, skinPicture}, PreviewPart{arms, skinPicture}};
    if (f.weapon[0] && LoadMesh(model + "weapon/" + f.weapon + ".x", weapon)) {
        const Image* gunPicture = ReadBmpFile(model + "weapon/" + f.weaponTexture + ".bmp", gun) ? &gun : nullptr;
        // Offsets x and z are negated for the half turn: the first figure's 9, 11, 39 at scale 60
        // put the weapon at (-0.09, 1.71, -0.39), scaled 0.6.
        Place(weapon, f.weaponScale * 0.01f, {-f.offsetX * 0.01f, 1.6f + f.offsetY * 0.01f, -f.offsetZ * 0.01f});
        parts.push_back(PreviewPart{weapon, gunPicture});
    }
    return true;
}

// Yaw and pitch for front, side and back at a slight downward tilt of 0.15, then a view between
// front and side looking steeply down at 0.9.
const float previewViews[4][2] = {{0.0f, 0.15f}, {Pi * 0.5f, 0.15f}, {Pi, 0.15f}, {Pi * 0.25f, 0.9f}};

}  // namespace

// Each sheet shows one model from the front, the side, the back and above.
int WritePreviews(const std::string& gameFolder, const std::string& folder) {
    // Load failures and write failures both end in `out.failures`.
    OutputFolder out{folder};
    for (const PreviewItem& item : previewItems) {
        std::string text;
        Mesh mesh;
        // An unreadable or refused mesh counts as a failure; a missing picture does not, and only
        // draws grey.
        if (!ReadFileText(gameFolder + "/" + item.mesh, text) || !ParseXMesh(text, mesh)) {
            out.failures++;
            continue;
        }
        Image texture;
        bool hasTexture = ReadBmpFile(gameFolder + "/" + item.texture, texture);
        // Four 200-pixel views side by side make an 800 by 200 sheet.
        Image sheet = MakeImage(4 * 200, 200, Rgb(0, 0, 0));
        for (int i = 0; i < 4; i++) {
            Image view = RenderPreview(mesh, hasTexture ? &texture : nullptr, previewViews[i][0], previewViews[i][1], 200);
            DrawImage(sheet, view, i * 200, 0, i * 200 + 200, 200);
        }
        // Slashes become underscores, so "data/article/can.x" is written as
        // data_article_can.x.bmp.
        std::string name = item.mesh;
        for (char& c : name)
            if (c == '/') c = '_';
        WriteBmp(out, name + ".bmp", sheet);
    }
    for (const FigureItem& f : figureItems) {
        std::vector<PreviewPart> parts;
        Image skin, gun;
        if (!BuildFigure(gameFolder, f, parts, skin, gun)) {
            out.failures++;
            continue;
        }
        // Figures use 240-pixel views, giving a 960 by 240 sheet.
        Image sheet = MakeImage(4 * 240, 240, Rgb(0, 0, 0));
        for (int i = 0; i < 4; i++) {
            Image view = RenderPreviewParts(parts, previewViews[i][0], previewViews[i][1], 240);
            DrawImage(sheet, view, i * 240, 0, i * 240 + 240, 240);
        }
        WriteBmp(out, std::string("figure_") + f.skin + "_" + f.torso + ".bmp", sheet);
    }
    // Zero means every model loaded and every sheet was written.
    return out.failures;
}

}  // namespace gen
