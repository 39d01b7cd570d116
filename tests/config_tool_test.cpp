// torvane-config: the default file, show, and set by name.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

// Each test runs the built tool with the fixture's folder as the working directory.
const std::string tool = std::string(TORVANE_BUILD_DIR) + "/bin/torvane-config";

class ConfigToolTest : public ::testing::Test {
protected:
    // The default member initializer gives every test instance its own temp folder, so no test
    // sees another's config.dat.
    std::string folder = MakeTempFolder("cfgtool");
    ProgramResult Run(const std::string& args) { return RunInFolder(folder, tool + " " + args); }
    // Reads the whole config file as raw bytes, so it can be compared byte for byte.
    std::string File() { return ReadWholeFile(folder + "/config.dat"); }
};

TEST_F(ConfigToolTest, InitWritesTheDefaultFile) {
    ASSERT_EQ(Run("init").exitCode, 0);
    std::string bytes = File();
    // The file is 47 bytes long; only its first 26 bytes are pinned to the table below.
    ASSERT_EQ(bytes.size(), 47u);
    const unsigned char expected[26] = {0, 1, 2, 3, 54, 50, 32, 35, 20, 17, 49, 38, 19, 55, 48, 23, 24, 18,
                                        30, 0, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 26; i++) EXPECT_EQ((unsigned char)bytes[i], expected[i]) << "byte " << i;
    // A second plain init fails with exit code 1 and keeps the file, while --force overwrites it.
    EXPECT_EQ(Run("init").exitCode, 1) << "an existing file is not replaced";
    EXPECT_EQ(Run("init --force").exitCode, 0);
}

TEST_F(ConfigToolTest, ShowNamesEverySettingAndItsKey) {
    ASSERT_EQ(Run("init").exitCode, 0);
    ProgramResult r = Run("show");
    ASSERT_EQ(r.exitCode, 0);
    // Each expected line is a setting name padded to a fixed column, followed by its key or value.
    for (const char* line : {"forward    W", "fire       LBUTTON", "aim        RBUTTON", "jump       SPACE",
                             "walk       SHIFT", "weapon1    1", "sound      on", "mouse      30", "crosshair  0"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

TEST_F(ConfigToolTest, SetChangesBindingsAndOptionsByName) {
    ASSERT_EQ(Run("init").exitCode, 0);
    // Several name=value pairs can go in one set call, including NONE to clear a binding.
    ASSERT_EQ(Run("set fire=RBUTTON jump=RETURN sound=off mouse=45 reload=NONE").exitCode, 0);
    std::string bytes = File();
    EXPECT_EQ((unsigned char)bytes[17], 19);
    EXPECT_EQ((unsigned char)bytes[9], 15);
    EXPECT_EQ((unsigned char)bytes[20], 0);
    EXPECT_EQ((unsigned char)bytes[18], 45);
    EXPECT_EQ((unsigned char)bytes[10], 255) << "NONE is a binding past the key table";
}

TEST_F(ConfigToolTest, UnknownNamesOrValuesLeaveTheFileUntouched) {
    ASSERT_EQ(Run("init").exitCode, 0);
    std::string before = File();
    // Each bad command must exit 1 and leave the file byte-identical. This includes the first one,
    // whose valid fire=LBUTTON pair must not be written when another pair in the same call fails,
    // and "set fire", which has no value.
    for (const char* bad : {"set fire=LBUTTON bogus=1", "set fire=KEYPAD", "set sound=maybe", "set mouse=300",
                            "set fire"}) {
        ProgramResult r = Run(bad);
        EXPECT_EQ(r.exitCode, 1) << bad;
        EXPECT_EQ(File(), before) << bad;
    }
    ProgramResult r = Run("set bogus=1");
    // An unknown name makes the output contain the "settings: lookup" text, which the test expects
    // to list the valid names.
    EXPECT_NE(r.output.find("settings: lookup"), std::string::npos) << "lists the valid names:\n" << r.output;
}

}  // namespace
