// Data files made with "\" separators and names in any case open as they are on disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/platform.h"
#include "support/run_program.h"

namespace {

class GameFilesTest : public ::testing::Test {
protected:
    // root is set when the fixture is constructed, before SetUp builds the tree inside it.
    std::string root = MakeTempFolder("files");
    void SetUp() override {
        mkdir((root + "/Data").c_str(), 0755);
        mkdir((root + "/Data/Map0").c_str(), 0755);
        WriteWholeFile(root + "/Data/Map0/Temp.BD1", "map");
        mkdir((root + "/addon").c_str(), 0755);
        // These are three .mif names that differ in case, plus a .txt file the scan must skip.
        for (const char* name : {"b.mif", "A.MIF", "notes.txt", "c.mif"}) WriteWholeFile(root + "/addon/" + name, "x");
    }
};

TEST_F(GameFilesTest, BackslashesAndCaseAreMatchedComponentByComponent) {
    struct Case {
        std::string path;
        int found;
    } cases[] = {
        {root + "/Data/Map0/Temp.BD1", 1},
        {root + "/data/map0/temp.bd1", 1},
        {root + "\\DATA\\map0\\TEMP.bd1", 1},
        {root + "/data/./map0/temp.bd1", 1},
        {root + "/data/map0/other.bd1", 0},
        {root + "/data/map0/temp.bd1/x", 0},
        {"", 0},
    };
    // ResolveGamePath returns 1 or 0 and writes the matching on-disk path into out. Reading "map"
    // back shows the result names the real file. OpenGameFile must agree with it case by case,
    // including refusing a file used as a folder and an empty path.
    for (const Case& c : cases) {
        char out[1024];
        EXPECT_EQ(ResolveGamePath(c.path.c_str(), out, sizeof out), c.found) << c.path;
        if (c.found) {
            EXPECT_EQ(ReadWholeFile(out), "map") << c.path;
        }
        FILE* f = OpenGameFile(c.path.c_str(), "rb");
        EXPECT_EQ(f != nullptr, c.found == 1) << c.path;
        if (f) std::fclose(f);
    }
}

TEST_F(GameFilesTest, APathLongerThanTheBufferIsRefused) {
    std::string longPath(5000, 'a');
    char out[64];
    // A 5000-character path cannot fit a 64-byte buffer, so it must resolve to nothing rather than
    // to a cut path. Opening it must fail as well.
    EXPECT_EQ(ResolveGamePath(longPath.c_str(), out, sizeof out), 0);
    EXPECT_EQ(OpenGameFile(longPath.c_str(), "rb"), nullptr);
}

TEST_F(GameFilesTest, FolderScanListsMatchingNamesInByteOrder) {
    // The folder is named with a backslash and in upper case. A.MIF is counted, so the extension
    // match ignores case. It sorts first because 'A' is 0x41, below 'b' at 0x62. An index past the
    // count gives an empty name.
    ASSERT_EQ(ScanDirectory((root + "\\ADDON").c_str(), ".mif"), 3);
    EXPECT_STREQ(ScannedName(0), "A.MIF");
    EXPECT_STREQ(ScannedName(1), "b.mif");
    EXPECT_STREQ(ScannedName(2), "c.mif");
    EXPECT_STREQ(ScannedName(3), "");
    EXPECT_EQ(ScanDirectory((root + "/missing").c_str(), ".mif"), 0);
}

TEST(ProgramLibrary, OnlyFromTheProgramsOwnFolder) {
    // A relative path climbing out of the folder and an absolute path are both refused.
    EXPECT_EQ(OpenProgramLibrary("../libezds.so"), nullptr);
    EXPECT_EQ(OpenProgramLibrary("/usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0"), nullptr);
    // The test program's folder holds no sound library: a library of that name
    // elsewhere on the search path must not be found instead.
    EXPECT_EQ(OpenProgramLibrary("libSDL2-2.0.so.0"), nullptr);
}

}  // namespace
