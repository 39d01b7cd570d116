// The program in a window: it runs its frames paced and ends cleanly.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

TEST(ProgramWindow, RunsPacedFramesAndEnds) {
    std::string folder = MakeTempFolder("window");
    WriteWholeFile(folder + "/config.dat", DefaultConfigBytes());
    WriteEmptyMenuMissions(folder);
    ProgramResult r = RunInFolder(folder, std::string(TORVANE_GAME_DIR) + "/torvane --frames 20 --timing --dump s.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("frame period over 19 frames"), std::string::npos) << r.output;
    EXPECT_NE(ReadWholeFile(folder + "/s.json").find("\"frame\":20"), std::string::npos);
}

}  // namespace
