// The maps and missions of content/ into the game folder: for each
// content/maps/mapN, data/mapN/temp.bd1 and per mission <base>.pd1, .msg and
// the briefing <base>.txt, plus a plan picture data/briefing/planN.bmp; for
// each content/addon/<name>, the add-on's own folder with its map, textures,
// points and messages, and the files beside them copied as written (mission
// files .mif turned from UTF-8 to code page 932).
#include "maps_write.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "addon_object.h"
#include "cp932.h"
#include "map_content.h"
#include "map_plan.h"
#include "world_pictures.h"

namespace gen {

namespace {

namespace fs = std::filesystem;

// Lists a folder's entries that are folders (`folders` true) or not, sorted by path so output and
// error order do not depend on the file system. With the error_code form, directory_iterator ends
// at once on a folder it cannot open, so a missing content/addon gives an empty list.
std::vector<fs::path> SortedEntries(const fs::path& folder, bool folders) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_directory() == folders) entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Prints each error the reader gathered and adds their count to the failures, so one source costs
// as many failures as it has mistakes.
void Report(OutputFolder& out, const ContentReader& r) {
    for (const std::string& e : r.errors) std::fprintf(stderr, "torvane-gen: %s\n", e.c_str());
    out.failures += static_cast<int>(r.errors.size());
}

// Binary mode keeps line ends and code page bytes exactly as stored, for copying and for
// conversion.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// True only when the JSON parsed and the description read with no error; errors are reported here
// either way, so callers just stop on false.
bool ReadMap(OutputFolder& out, const fs::path& source, MapBlocks& map) {
    ContentReader r{source.string(), {}};
    Json document = ReadJsonFile(r, source.string());
    bool ok = !document.is_discarded() && ReadMapDescription(r, document, map);
    Report(out, r);
    return ok;
}

// Every mission description beside map.json; `folder` is where its files go.
void WriteMissions(OutputFolder& out, const fs::path& source, const std::string& folder, const MapBlocks& map,
                   Image* plan) {
    // Each non-folder entry in sorted order; map.json and anything not .json are skipped, so every
    // other .json is one mission named by its stem, e.g. m1.json gives <folder>m1.pd1, m1.msg and
    // m1.txt.
    for (const fs::path& file : SortedEntries(source, false)) {
        if (file.extension() != ".json" || file.filename() == "map.json") continue;
        ContentReader r{file.string(), {}};
        Json document = ReadJsonFile(r, file.string());
        MissionFiles mission;
        if (!document.is_discarded() && ReadMissionDescription(r, document, mission)) {
            std::string base = folder + file.stem().string();
            WriteBytes(out, base + ".pd1", EncodePointFile(mission.points));
            WriteText(out, base + ".msg", EncodeMessageFile(mission.messages));
            if (!mission.briefing.empty()) WriteText(out, base + ".txt", mission.briefing);
            for (const std::string& picture : mission.pictures)
                if (!fs::exists(fs::path(out.root) / "data/briefing" / (picture + ".bmp")))
                    ContentError(r, "briefing", "picture \"" + picture + "\" is not in data/briefing");
            // Human points (types 1 and 6) are marked green when they have id 0, the player, and
            // red otherwise; with no plan nothing is marked.
            for (const MissionPoint& p : mission.points)
                if (plan && (p.type == 1 || p.type == 6)) MarkPlan(*plan, map, p.at, p.id == 0 ? Rgb(40, 230, 60) : Rgb(230, 40, 30));
        }
        Report(out, r);
    }
}

void WriteStandardMap(OutputFolder& out, const fs::path& source) {
    std::string name = source.filename().string();
    int number = -1;
    // Rebuilding the name from the number accepts only the exact form mapN: "map07" reads 7 but
    // rebuilds as "map7", and "map3x" rebuilds as "map3", so both are rejected.
    if (std::sscanf(name.c_str(), "map%d", &number) != 1 || "map" + std::to_string(number) != name) {
        std::fprintf(stderr, "torvane-gen: content/maps/%s is not a map folder name (mapN)\n", name.c_str());
        out.failures++;
        return;
    }
    MapBlocks map;
    if (!MapThemeTextures(number, &map.textures)) {
        std::fprintf(stderr, "torvane-gen: %s has no texture theme\n", name.c_str());
        out.failures++;
        return;
    }
    if (!ReadMap(out, source / "map.json", map)) return;
    std::string folder = "data/" + name + "/";
    WriteBytes(out, folder + "temp.bd1", EncodeBlockFile(map));
    // This plan is written before missions are read, and WriteMissions gets no plan, so standard
    // map plans carry no start marks.
    Image plan = PaintMapPlan(map, 256);
    WriteBmp(out, "data/briefing/plan" + std::to_string(number) + ".bmp", plan);
    WriteMissions(out, source, folder, map, nullptr);
}

void CopyFile(OutputFolder& out, const fs::path& source, const std::string& target) {
    WriteText(out, target, ReadBytes(source));
}

// A mission file's text (names, briefing) is read by the game as code page 932.
void CopyMissionFile(OutputFolder& out, const fs::path& source, const std::string& target) {
    std::string text;
    if (!Cp932FromUtf8(ReadBytes(source), text)) {
        std::fprintf(stderr, "torvane-gen: %s: not UTF-8 text that code page 932 can hold\n", source.string().c_str());
        out.failures++;
        return;
    }
    WriteText(out, target, text);
}

// An add-on: its folder holds everything its .mif names.
void WriteAddOnFolder(OutputFolder& out, const fs::path& source) {
    std::string name = source.filename().string(), folder = "addon/" + name + "/";
    MapBlocks map;
    if (!ReadMap(out, source / "map.json", map)) return;
    WriteBytes(out, folder + name + ".bd1", EncodeBlockFile(map));
    // Each texture name the map lists is painted and written under that name in the add-on folder.
    for (const std::string& texture : map.textures) WriteBmp(out, folder + texture, PaintBlockTexture(texture.c_str()));
    Image plan = PaintMapPlan(map, 256);
    // Missions are read before plan.bmp is written so the starts they mark appear in the saved
    // picture.
    WriteMissions(out, source, folder, map, &plan);
    WriteBmp(out, folder + "plan.bmp", plan);
    // Only non-.json files are copied; map.json and the mission sources appear only in their
    // encoded forms written above.
    for (const fs::path& file : SortedEntries(source, false))
        if (file.extension() != ".json") CopyFile(out, file, folder + file.filename().string());
    WriteAddOnObject(out, folder);
}

}  // namespace

std::string DefaultContentFolder() { return TORVANE_CONTENT_DIR; }

void WriteMapsAndMissions(OutputFolder& out, const std::string& contentFolder) {
    fs::path content(contentFolder);
    if (!fs::is_directory(content / "maps")) {
        std::fprintf(stderr, "torvane-gen: no content/maps in %s\n", contentFolder.c_str());
        out.failures++;
        return;
    }
    for (const fs::path& map : SortedEntries(content / "maps", true)) WriteStandardMap(out, map);
    // Loose files directly in content/addon go into addon/ itself, .mif files converted to code
    // page 932 and the rest written unconverted.
    for (const fs::path& file : SortedEntries(content / "addon", false)) {
        std::string target = "addon/" + file.filename().string();
        if (file.extension() == ".mif") {
            CopyMissionFile(out, file, target);
        } else {
            CopyFile(out, file, target);
        }
    }
    for (const fs::path& addOn : SortedEntries(content / "addon", true)) WriteAddOnFolder(out, addOn);
}

}  // namespace gen
