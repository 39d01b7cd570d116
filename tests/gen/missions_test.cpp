// The generated maps and missions: the shapes keep the measures, a plan cut
// shows the storey under a roof, names become ids and links, every mission
// passes the map tool's check without a finding, and each runs 3000 headless
// frames of the game without a fatal error.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "generated_missions.h"
#include "map_blocks.h"
#include "map_content.h"
#include "map_plan.h"

namespace {

namespace fs = std::filesystem;

// ---- shapes and names --------------------------------------------------------

gen::Surface Plain() {
    gen::Surface s;
    s.texture.fill(0);
    return s;
}

TEST(MapShapes, StepsRampsAndDoorwaysKeepTheMeasures) {
    gen::MapBlocks map;
    gen::AddStairsShape(map, 0, 0, 4, 2, -0.5f, 0, 1.2f, 5, gen::RiseEast, Plain(), "gentle stairs");
    gen::AddRampShape(map, 0, 0, 5.2f, 2, -0.5f, 0, 3, 0, gen::RiseEast, Plain(), "30 degree ramp");
    EXPECT_TRUE(map.errors.empty());
    EXPECT_EQ(map.blocks.size(), 6u);
    EXPECT_FLOAT_EQ(map.blocks[4].corners[4].y, 1.2f);  // the last step's top
    struct Case {
        const char* name;
        char shape;  // 's' stairs, 'r' ramp, 'w' wall
        float length, rise;
        int steps;
        std::vector<gen::WallOpening> openings;
        int errors;
        size_t blocks;
    };
    const Case cases[] = {
        {"steps of 0.4", 's', 3, 1.2f, 3, {}, 1, 3},
        {"ramp of 45 degrees", 'r', 2, 2, 0, {}, 1, 1},
        {"wall with a doorway", 'w', 6, 3, 0, {{2, 1.6f, 0, 2.5f}}, 0, 3},
        {"wall with a window", 'w', 6, 3, 0, {{2, 1, 1, 2}}, 0, 4},
        {"doorway too low", 'w', 6, 3, 0, {{2, 1.6f, 0, 2}}, 1, 3},
        {"openings that overlap", 'w', 6, 3, 0, {{1, 2, 1, 2}, {2, 2, 1, 2}}, 1, 6},
    };
    for (const Case& c : cases) {
        gen::MapBlocks m;
        if (c.shape == 's') gen::AddStairsShape(m, 0, 0, c.length, 1, -0.5f, 0, c.rise, c.steps, gen::RiseEast, Plain(), c.name);
        if (c.shape == 'r') gen::AddRampShape(m, 0, 0, c.length, 1, -0.5f, 0, c.rise, 0, gen::RiseWest, Plain(), c.name);
        if (c.shape == 'w') gen::AddWallShape(m, 0, 0, c.length, 0.4f, 0, c.rise, c.openings, Plain(), c.name);
        EXPECT_EQ(static_cast<int>(m.errors.size()), c.errors) << c.name;
        EXPECT_EQ(m.blocks.size(), c.blocks) << c.name;
    }
}

// Every face of every shape points out of its block, the way the game's
// collision needs it: the block's centre lies behind each face.
TEST(MapShapes, FacesPointOut) {
    gen::MapBlocks map;
    gen::AddBoxShape(map, {-1, 0, -2}, {3, 2, 5}, Plain());
    for (gen::Rise rise : {gen::RiseEast, gen::RiseWest, gen::RiseNorth, gen::RiseSouth}) {
        gen::AddRampShape(map, 0, 0, 6, 6, -0.5f, 0, 3, 0, rise, Plain(), "ramp");
        gen::AddRampShape(map, 0, 0, 6, 6, 0, 3, 6, 0.3f, rise, Plain(), "flight");
    }
    for (size_t b = 0; b < map.blocks.size(); b++) {
        gen::Vec3 centre{0, 0, 0};
        for (const gen::Vec3& c : map.blocks[b].corners) centre = centre + c * 0.125f;
        for (int f = 0; f < 6; f++) {
            gen::Vec3 n = gen::BlockFaceNormal(map.blocks[b], f);
            gen::Vec3 onFace = map.blocks[b].corners[static_cast<size_t>(gen::BlockFaceCorners(f)[0])];
            EXPECT_GT(gen::Length(n), 0.99f) << "block " << b << " face " << f;
            EXPECT_LT(gen::Dot(n, centre - onFace), 0.0f) << "block " << b << " face " << f;
        }
    }
}

// A plan cut under a roof shows the storey beneath it: the same picture as
// the map without the roof and with its taller walls ending at the cut.
TEST(MapPlan, CutShowsTheStoreyUnderTheRoof) {
    auto storey = [](float wallTop, bool roof) {
        gen::MapBlocks map;
        map.textures[0] = "sand.bmp", map.textures[1] = "snow.bmp", map.textures[2] = "brick.bmp";
        gen::Surface ground = Plain(), top = Plain(), wall = Plain();
        top.texture.fill(1), wall.texture.fill(2);
        gen::AddBoxShape(map, {-10, -1, -10}, {10, 0, 10}, ground);
        gen::AddBoxShape(map, {4, 0, -5}, {5, wallTop, 5}, wall);
        if (roof) gen::AddBoxShape(map, {-5, 3, -5}, {5, 3.3f, 5}, top);
        return map;
    };
    gen::MapBlocks cut = storey(6, true);
    cut.planCut = 2.9f;
    const gen::Image underRoof = gen::PaintMapPlan(cut, 64);
    const gen::Image bare = gen::PaintMapPlan(storey(2.9f, false), 64);
    const gen::Image roofed = gen::PaintMapPlan(storey(6, true), 64);
    int same = 0, hidden = 0;
    for (size_t i = 0; i < bare.pixels.size(); i++) {
        const gen::Colour a = underRoof.pixels[i], b = bare.pixels[i], c = roofed.pixels[i];
        same += a.r == b.r && a.g == b.g && a.b == b.b;
        hidden += c.r != b.r || c.g != b.g || c.b != b.b;
    }
    EXPECT_EQ(same, static_cast<int>(bare.pixels.size()));
    EXPECT_GT(hidden, 64 * 64 / 8);  // without the cut the roof covers a good part of the plan
}

TEST(MissionNames, BecomeIdsAndLinks) {
    const char* source = R"({
      "people": {"crew": {"type": 9, "team": 0}, "boss": {"type": 42, "team": 1}},
      "paths": {"post": {"points": [{"at": [1, 2], "kind": "guard"}]},
                "round": {"loop": true, "points": [{"at": [0, 0], "kind": "walk"}, {"at": [5, 0], "kind": "run"}]}},
      "humans": [{"who": "crew", "at": [0, 0], "path": "post", "player": true},
                 {"name": "target", "who": "boss", "at": [5, 0], "path": "round.1"}],
      "chains": [[{"await death": "target"}, {"success": true}], [{"delay": 1}, {"message": 0}]],
      "messages": ["Go."]
    })";
    gen::ContentReader r{"test", {}};
    gen::MissionFiles mission;
    ASSERT_TRUE(gen::ReadMissionDescription(r, gen::Json::parse(source), mission)) << (r.errors.empty() ? "" : r.errors[0]);
    const auto& p = mission.points;
    ASSERT_EQ(p.size(), 12u);  // 2 people, 3 path points, 2 humans, 2 + 2 events, an idle end
    EXPECT_EQ(p[5].id, 0);      // the player
    EXPECT_EQ(p[5].param1, p[1].id);  // people are read in name order: boss, crew
    EXPECT_EQ(p[6].param1, p[0].id);
    EXPECT_EQ(p[5].param2, p[2].id);  // its path, by the path's name
    EXPECT_EQ(p[4].param2, p[3].id);  // the loop closes
    EXPECT_EQ(p[6].param2, p[4].id);  // "round.1"
    EXPECT_EQ(p[7].id, -100);
    EXPECT_EQ(p[7].param1, p[6].id);  // await the target's death
    EXPECT_EQ(p[7].param2, p[8].id);
    EXPECT_EQ(p[9].id, -110);
    EXPECT_EQ(p[11].type, 17);        // the open chain idles on a delay of its own
    EXPECT_EQ(p[11].param2, p[11].id);
    for (size_t i = 0; i < p.size(); i++)
        for (size_t j = i + 1; j < p.size(); j++) EXPECT_NE(p[i].id, p[j].id) << i << " " << j;

    gen::ContentReader broken{"test", {}};
    gen::MissionFiles ignored;
    const char* unknown = R"({"humans": [{"who": "nobody", "at": [0, 0], "path": "nowhere", "player": true}]})";
    EXPECT_FALSE(gen::ReadMissionDescription(broken, gen::Json::parse(unknown), ignored));
    EXPECT_EQ(broken.errors.size(), 2u);
}

// ---- the generated missions in the game folder ---------------------------------

using Mission = GeneratedMission;

std::string Name(const Mission& m) { return m.row < 0 ? m.folder : std::string(m.folder) + "/" + m.base; }

struct ProgramRun {
    int status;
    std::string output;
};

ProgramRun RunInGameFolder(const std::string& command) {
    std::string line = "cd '" + std::string(TORVANE_GAME_DIR) + "' && " + command + " 2>&1";
    ProgramRun result{-1, ""};
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string BuildTool(const char* name) {
    return (fs::path(TORVANE_GAME_DIR).parent_path() / "bin" / name).string();
}

TEST(GeneratedMissions, PassTheMapCheckWithNoFinding) {
    for (const Mission& m : generatedMissions) {
        std::string arguments = m.row < 0 ? m.folder : std::string(m.folder) + " " + m.base;
        ProgramRun r = RunInGameFolder(BuildTool("torvane-map") + " check " + arguments);
        EXPECT_EQ(r.status, 0) << Name(m);
        EXPECT_EQ(r.output, "") << Name(m);
    }
}

TEST(GeneratedMissions, Run3000HeadlessFrames) {
    if (!fs::exists(fs::path(TORVANE_GAME_DIR) / "config.dat")) {
        ASSERT_EQ(RunInGameFolder(BuildTool("torvane-config") + " --file config.dat init").status, 0);
    }
    for (const Mission& m : generatedMissions) {
        std::string start = m.row < 0 ? std::string("--addon ") + m.folder : "--mission " + std::to_string(m.row);
        ProgramRun r = RunInGameFolder("./torvane --headless --frames 3000 --seed 7 " + start);
        EXPECT_EQ(r.status, 0) << Name(m) << ": " << r.output;
    }
    // Without options the game opens on row 64 and then sets up a random demo behind the list.
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        ProgramRun r = RunInGameFolder("./torvane --headless --frames 700 --seed " + std::to_string(seed));
        EXPECT_EQ(r.status, 0) << "seed " << seed << ": " << r.output;
    }
}

}  // namespace
