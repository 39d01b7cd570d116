// A shot is heard: the program in a window with sound on and SDL's disk audio
// driver, so the mixed samples land in a file. The player fires once in the
// first frame, while the camera still stands at the origin where set-up put
// it: next to it the shot is in the mix, 40 units away it adds nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors_fixture.h"
#include "support/run_program.h"

namespace {

using namespace actorstest;

// A third of a second of a loud 441 Hz square wave: 16-bit mono at 22050 Hz.
std::string ShotWave() {
    const int samples = 7350;
    std::string w = "RIFF....WAVEfmt ";
    auto put = [&w](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; i++) w.push_back(char(v >> (8 * i)));
    };
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    w += "data";
    put(samples * 2, 4);
    for (int i = 0; i < samples; i++) put(uint16_t(int16_t(i / 25 % 2 ? 12000 : -12000)), 2);
    const uint32_t riff = uint32_t(w.size() - 8);
    for (int i = 0; i < 4; i++) w[4 + i] = char(riff >> (8 * i));
    return w;
}

// Runs the mission with the player standing at x and returns the mixed audio.
std::string MixOfAShotAt(float x) {
    const std::string folder = MakeTempFolder("sound") + "/";
    std::string config = DefaultConfigBytes();
    config[20] = 1;  // soundOn
    WriteWholeFile(folder + "config.dat", config);
    std::filesystem::create_directories(folder + "data/map0");
    std::filesystem::create_directories(folder + "data/sound");
    WriteWholeFile(folder + "data/sound/bang1.wav", ShotWave());  // the MP5's shot
    WriteBytes(folder + "data/map0/temp.bd1", BlockFile({Box(-10, -1, -10, 50, 0, 10)}));
    WriteBytes(folder + "data/map0/tr.pd1", PointFile({{0, 0, 0, 0, 4, 9, 1, 40}, {x, 0, 0, 0, 1, 40, 0, 0}}));
    WriteWholeFile(folder + "data/map0/tr.txt", "p1\r\n!\r\n0\r\nTraining.");
    // Level the aim first (it starts 30 degrees down) so that the bullet
    // strikes nothing: the shot is the only sound.
    WriteWholeFile(folder + "keys.txt", "1 mouse 0 -100\n1 down VK_LBUTTON\n2 up VK_LBUTTON\n");
    const ProgramResult r = RunInFolder(folder, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=mix.raw " +
                                                    std::string(TORVANE_GAME_DIR) +
                                                    "/torvane --mission 0 --frames 30 --input keys.txt --dump s.json");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(ReadWholeFile(folder + "s.json").find("\"roundsFired\":1"), std::string::npos) << "one shot fired";
    return ReadWholeFile(folder + "mix.raw");
}

int LoudestSample(const std::string& mix) {
    int loudest = 0;
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        const int sample = int16_t(uint8_t(mix[i]) | uint8_t(mix[i + 1]) << 8);
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

TEST(CombatSound, AShotIsHeardNearTheCameraAndNotFromFortyUnits) {
    const std::string near = MixOfAShotAt(0.0f);
    ASSERT_GT(near.size(), 10000u) << "the disk driver wrote the mix";
    EXPECT_GT(LoudestSample(near), 1000);
    const std::string far = MixOfAShotAt(40.0f);
    ASSERT_GT(far.size(), 10000u);
    EXPECT_EQ(LoudestSample(far), 0);
}

}  // namespace
