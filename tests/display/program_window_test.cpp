// The program in a window: it runs its frames paced and ends cleanly.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

// Runs 20 frames. The timing report counts the periods between frames, so 20 frames give 19
// periods. The dump taken at the end records frame 20.
TEST(ProgramWindow, RunsPacedFramesAndEnds) {
    std::string folder = MakeMenuGameFolder("window");
    ProgramResult r = RunInFolder(folder, std::string(TORVANE_GAME_DIR) + "/torvane --frames 20 --timing --dump s.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("frame period over 19 frames"), std::string::npos) << r.output;
    EXPECT_NE(ReadWholeFile(folder + "/s.json").find("\"frame\":20"), std::string::npos);
}

}  // namespace

namespace {

// Each --screenshot argument is a frame number and a file name. Both files must start with the PNG
// signature, whose bytes 1 to 3 spell "PNG", and must carry 640 x 480 in their header.
TEST(ProgramWindow, ScreenshotSavesThePictureOfItsFrame) {
    std::string folder = MakeMenuGameFolder("shot");
    ProgramResult r = RunInFolder(folder, std::string(TORVANE_GAME_DIR) +
                                              "/torvane --frames 6 --screenshot 3:a.png --screenshot 6:b.png");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* name : {"/a.png", "/b.png"}) {
        std::string png = ReadWholeFile(folder + name);
        // Reading word(20) touches bytes 20 to 23, so the file must be longer than 24 bytes before
        // those reads.
        ASSERT_GT(png.size(), 24u) << name;
        EXPECT_EQ(png.substr(1, 3), "PNG") << name;
        // The header's width and height, big-endian at bytes 16 and 20.
        auto word = [&](size_t at) {
            return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 | (unsigned char)png[at + 2] << 8 |
                   (unsigned char)png[at + 3];
        };
        EXPECT_EQ(word(16), 640) << name;
        EXPECT_EQ(word(20), 480) << name;
    }
}

}  // namespace
