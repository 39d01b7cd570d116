// The mission catalogue: the standard table, the add-on scan and its order, and
// the text routines; the briefing files read through OpenBriefing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "actors_fixture.h"
#include "app/shell.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "world/items.h"

using namespace actorstest;

namespace {

// Six rows have each of their four names pinned; then every row is swept for its two flags and for
// the slash its folder ends with, which BriefingFiles below relies on when it appends the point
// file base directly.
TEST(MissionTable, RowsThatFixRolesAndFlags) {
    struct Case {
        int row;
        const char* folder;
        const char* base;
        const char* listName;
        const char* displayName;
    };
    const Case cases[] = {
        {0, "./data/map0/", "tr", "TRAINING YARD", "TRAINING YARD training"},
        {33, "./data/map10/", "ext", "ALLEY_EXT", "ALLEY extermination"},
        {57, "./data/map11/", "de", "SCHOOL_DE", "SCHOOL destroy"},
        {58, "./data/map2/", "demo", "DEMO1", "SNOW BASE demo"},
        {63, "./data/map16/", "demo", "DEMO6", "RELIC demo"},
        {64, "./data/map10/", "op", "OPENING", "ALLEY opening"},
    };
    for (const Case& c : cases) {
        const MissionRow& m = missionTable[c.row];
        EXPECT_STREQ(m.folder, c.folder) << "row " << c.row;
        EXPECT_STREQ(m.pointFileBase, c.base) << "row " << c.row;
        EXPECT_STREQ(m.listName, c.listName) << "row " << c.row;
        EXPECT_STREQ(m.displayName, c.displayName) << "row " << c.row;
    }
    // Dark: 33, 34, 35, 43; extra probes: 55, 56, 57; nothing else.
    for (int r = 0; r < MissionTableRows; r++) {
        const bool dark = r == 33 || r == 34 || r == 35 || r == 43;
        const bool probes = r >= 55 && r <= 57;
        // Dark counts only when the first character is '1', while the probe flag counts for any
        // first character but '0', so a probe flag of '2' passes here where a dark flag of '2'
        // would fail.
        EXPECT_EQ(missionTable[r].darkFlag[0] == '1', dark) << "row " << r;
        EXPECT_EQ(missionTable[r].probesFlag[0] != '0', probes) << "row " << r;
        const std::string folder = missionTable[r].folder;
        EXPECT_EQ(folder.back(), '/') << "row " << r;
    }
}

// CompareNames returns 0 for equal names, 1 when the first sorts first and 2 when the second does,
// and a name that is a prefix of the other sorts first. Bytes compare as signed, so 0x82 reads as
// negative and sorts before 'a'. Folding is to lower case: with 'A' read as 0x61, '_' at 0x5F
// still sorts first, which folding to upper case (0x41) would reverse.
TEST(CompareNames, CaseFoldedSignedBytes) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"Alpha", "alpha", 0},  {"alpha", "beta", 1},  {"beta", "Alpha", 2},
        {"alpha", "alpha2", 1}, {"alpha2", "alpha", 2}, {"", "", 0},
        {"\x82\xa0", "a", 1},   // Shift-JIS bytes sort before ASCII
        {"_", "a", 1},          // only A..Z fold: "_" (0x5F) stays below "a"
        {"_", "A", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareNames(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

// SplitPath cuts at the last backslash, giving the folder without its separator and the file after
// it; with no backslash the folder is empty, and the folder output keeps at most size - 1
// characters plus a terminator.
TEST(TextRoutines, SplitPathAndStripNewline) {
    char dir[64];
    char file[64];
    SplitPath("maps\\desert\\d.bd1", dir, file, 64);
    EXPECT_STREQ(dir, "maps\\desert");
    EXPECT_STREQ(file, "d.bd1");
    SplitPath("d.bd1", dir, file, 64);
    EXPECT_STREQ(dir, "");
    EXPECT_STREQ(file, "d.bd1");
    SplitPath("a/b/c.pd1", dir, nullptr, 64);  // only the backslash separates
    EXPECT_STREQ(dir, "");
    // With a size of 4 the folder "abcdefgh" keeps its first three characters.
    SplitPath("abcdefgh\\x", dir, file, 4);  // outputs are cut, never overflow
    EXPECT_STREQ(dir, "abc");

    char text[16] = "line\n";
    StripNewline(text);
    EXPECT_STREQ(text, "line");
    // A second call on text that no longer ends in a line feed leaves it as it is.
    StripNewline(text);
    EXPECT_STREQ(text, "line");
    // ParseLineNumber skips leading spaces, takes an optional sign, stops at the first non-digit
    // and gives 0 when no digit comes first.
    EXPECT_EQ(ParseLineNumber("  -12x"), -12);
    EXPECT_EQ(ParseLineNumber("none"), 0);
    EXPECT_EQ(ParseLineNumber("+7\n"), 7);
}

// Each test gets a fresh temp folder holding an empty addon folder; the scan reports paths in the
// form ".\addon\name" relative to it.
class AddOnScan : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TempFolder();
        std::filesystem::create_directories(folder + "addon");
    }
    // The first line is the list name the scan reads; the CR before the LF must not end up in the
    // stored name, as the expected names show.
    void Mif(const std::string& name, const std::string& firstLine) {
        WriteText(folder + "addon/" + name, firstLine + "\r\nDisplay\r\n");
    }
    // Sorting runs after the scan, so every expectation below is on the sorted tables, with each
    // path moved together with its name.
    void Scan() {
        WorkingFolder here(folder);
        ScanAddOnMissions();
        SortAddOnMissions();
    }
    std::string folder;
};

// Folded, the order is alpha, alpha2, beta, same; "Same" and "same" fold equal, and the expected
// tables put 4.mif's entry before 5.mif's, so the sort must not swap equal names.
TEST_F(AddOnScan, SortedByFoldedNameStableForEqualNames) {
    Mif("1.mif", "beta");
    Mif("2.mif", "Alpha");
    Mif("3.mif", "alpha2");
    Mif("4.mif", "Same");
    Mif("5.mif", "same");
    Scan();
    ASSERT_EQ(addOnCount, 5);
    const char* names[] = {"Alpha", "alpha2", "beta", "Same", "same"};
    const char* paths[] = {".\\addon\\2.mif", ".\\addon\\3.mif", ".\\addon\\1.mif", ".\\addon\\4.mif",
                           ".\\addon\\5.mif"};
    for (int i = 0; i < 5; i++) {
        EXPECT_STREQ(addOnNames[i], names[i]) << i;
        EXPECT_STREQ(addOnPaths[i], paths[i]) << i;
    }
}

// The folder named dir.mif is skipped. A path is ".\addon\" (8 bytes) plus the file name: 56 + 4
// gives 68 bytes and is dropped, 51 + 4 gives 63 and is kept whole. Of the three kept, the empty
// name sorts first, and the 40-character name is cut to 31.
TEST_F(AddOnScan, SkipsFoldersLongPathsAndKeepsThirtyOneCharacters) {
    std::filesystem::create_directories(folder + "addon/dir.mif");
    Mif(std::string(56, 'x') + ".mif", "too long");  // ".\addon\" + 60 = 68 bytes
    Mif(std::string(51, 'y') + ".mif", "fits");       // 63 bytes
    Mif("long.mif", std::string(40, 'n'));
    Mif("empty.mif", "");
    Scan();
    ASSERT_EQ(addOnCount, 3);
    EXPECT_STREQ(addOnNames[0], "");
    EXPECT_STREQ(addOnNames[1], "fits");
    EXPECT_EQ(std::strlen(addOnPaths[1]), 63u);
    EXPECT_EQ(std::string(addOnNames[2]), std::string(31, 'n'));
}

// Seventy files are offered; only the count is checked, not which of them are kept.
TEST_F(AddOnScan, AtMostSixtyFour) {
    // Appended, not "m" + std::to_string(..): GCC 12 at -O3 warns -Wrestrict on that form.
    for (int i = 0; i < 70; i++) {
        Mif(std::string("m").append(std::to_string(100 + i)).append(".mif"),
            std::string("n").append(std::to_string(i)));
    }
    Scan();
    EXPECT_EQ(addOnCount, MaxAddOns);
}

// With no addon folder at all the scan reports nothing rather than failing.
TEST_F(AddOnScan, NoFolderNoAddOns) {
    std::filesystem::remove_all(folder + "addon");
    Scan();
    EXPECT_EQ(addOnCount, 0);
}

// OpenBriefing on files written to a temp folder that stands for the game folder.
class BriefingFiles : public ::testing::Test {
protected:
    // addOnCount is cleared so add-ons from earlier tests cannot be picked, and running is set
    // because a failed open clears it.
    void SetUp() override {
        folder = TempFolder();
        running = 1;
        addOnCount = 0;
    }
    void TearDown() override { running = 1; }
    // Table folders start with "./"; skipping those two bytes turns, for example, row 57's
    // "./data/map11/" and base "de" into data/map11/de.txt under the temp folder. The selection
    // fields are set first because OpenBriefing reads them to choose the file.
    void OpenStandard(int row, const std::string& contents) {
        const MissionRow& m = missionTable[row];
        const std::string dir = folder + (m.folder + 2);
        std::filesystem::create_directories(dir);
        WriteText(dir + m.pointFileBase + ".txt", contents);
        WorkingFolder here(folder);
        screenVars.addOnList = 0;
        screenVars.selectedMission = row;
        OpenBriefing();
    }
    void OpenAddOn(const std::string& contents) {
        std::filesystem::create_directories(folder + "addon");
        WriteText(folder + "addon/a.mif", contents);
        std::strcpy(addOnPaths[0], ".\\addon\\a.mif");
        addOnCount = 1;
        WorkingFolder here(folder);
        screenVars.addOnList = 1;
        screenVars.selectedMission = 0;
        OpenBriefing();
    }
    std::string folder;
};

// A standard briefing is two picture lines, the second possibly "!", a sky digit and then the
// text. Row 55 carries the probe flag and row 33 the dark flag, as the table test checks; the file
// itself holds neither.
TEST_F(BriefingFiles, StandardFileWithCarriageReturnsOrBareLineFeeds) {
    const char* endings[] = {"\r\n", "\n"};
    for (const char* nl : endings) {
        // OpenBriefing must move this value into menuFade before reusing screenCounter for the
        // pictures: 1 for two pictures, 0 for one.
        screenVars.screenCounter = 5;  // the list top, remembered
        OpenStandard(55, std::string("pic1") + nl + "pic2" + nl + "3" + nl + "Text one" + nl + "two");
        EXPECT_EQ(screenVars.screenState, Briefing);
        EXPECT_EQ(screenVars.menuFade, 5);
        EXPECT_EQ(screenVars.screenCounter, 1) << "a second picture";
        EXPECT_EQ(missionSettings.skyIndex, 3);
        // The text keeps its own line endings and gains none at its end.
        EXPECT_EQ(std::string(briefingText), std::string("Text one") + nl + "two");
        EXPECT_EQ(missionSettings.extraBodyProbes, 1);
        EXPECT_EQ(missionSettings.darkMission, 0);
        EXPECT_EQ(running, 1);
    }
    OpenStandard(33, "pic1\r\n!\r\n9\r\nx");
    EXPECT_EQ(screenVars.screenCounter, 0) << "\"!\": one picture";
    EXPECT_EQ(missionSettings.skyIndex, 0) << "a sky digit above 5";
    EXPECT_EQ(missionSettings.darkMission, 1);
    EXPECT_EQ(missionSettings.extraBodyProbes, 0);
}

// 900 bytes of text leave 799, so the briefing buffer holds at most 799 characters before its
// terminator.
TEST_F(BriefingFiles, LongTextIsCutAt799Bytes) {
    OpenStandard(0, "a\r\n!\r\n1\r\n" + std::string(900, 'q'));
    EXPECT_EQ(std::strlen(briefingText), 799u);
}

// Nothing is written for row 12, so the open fails; TearDown restores running for the next test.
TEST_F(BriefingFiles, MissingFileStopsTheProgram) {
    WorkingFolder here(folder);
    screenVars.addOnList = 0;
    screenVars.selectedMission = 12;
    OpenBriefing();
    EXPECT_EQ(running, 0);
    EXPECT_EQ(briefingOpenFailed, 1);
    EXPECT_EQ(fatalErrorShown, 1);
}

// The add-on file runs: list name, display name, block path, point path, sky number, a number for
// the probe and dark settings, an object description or a line starting with "!", two picture
// lines, then the text. The 200-byte display name is cut to 127 characters, "  4" shows leading
// spaces are allowed, and 3 sets both extra probes and dark while 2 below sets only dark.
TEST_F(BriefingFiles, AddOnFileFieldsAndLimits) {
    const std::string longName(200, 'd');
    OpenAddOn("List\n" + longName + "\nmaps\\m\\m.bd1\nmaps\\m\\m.pd1\n  4\n3\n!none\np1.bmp\n!\nline1\nline2\n");
    EXPECT_EQ(std::string(addOnDisplayName), std::string(127, 'd'));
    EXPECT_STREQ(addOnBlockPath, "maps\\m\\m.bd1") << "an over-long line does not spill into the next";
    EXPECT_STREQ(addOnPointPath, "maps\\m\\m.pd1");
    EXPECT_EQ(missionSettings.skyIndex, 4);
    EXPECT_EQ(missionSettings.extraBodyProbes, 1);
    EXPECT_EQ(missionSettings.darkMission, 1);
    EXPECT_EQ(screenVars.screenCounter, 0);
    // Text after the pictures keeps every line feed, including the last.
    EXPECT_STREQ(briefingText, "line1\nline2\n");

    // No text follows here, and two real pictures make screenCounter 1.
    OpenAddOn("L\nD\nb\np\n-2\n2\n!\np1\np2\n");
    EXPECT_EQ(missionSettings.skyIndex, 0) << "a sky number outside 0..5";
    EXPECT_EQ(missionSettings.extraBodyProbes, 0);
    EXPECT_EQ(missionSettings.darkMission, 1);
    EXPECT_EQ(screenVars.screenCounter, 1);
}

// The description file's third, fourth and sixth lines fill the add-on object kind's size,
// durability and launch speed; those numbers stay until another description is read, so "!" and a
// missing file both leave 44 in place.
TEST_F(BriefingFiles, AddOnObjectNumbersKeptUntilTheNextDescription) {
    WriteText(folder + "obj.txt", "m.x\r\nt.bmp\r\n20\r\n44\r\ns.wav\r\n9\r\n");
    OpenAddOn("L\nD\nb\np\n0\n0\nobj.txt\np1\n!\n");
    EXPECT_EQ(objectKinds[AddOnObjectKind].size, 20);
    EXPECT_EQ(objectKinds[AddOnObjectKind].baseDurability, 44);
    EXPECT_EQ(objectKinds[AddOnObjectKind].launchSpeed, 9);
    OpenAddOn("L\nD\nb\np\n0\n0\n!\np1\n!\n");
    EXPECT_EQ(objectKinds[AddOnObjectKind].baseDurability, 44);
    OpenAddOn("L\nD\nb\np\n0\n0\nmissing.txt\np1\n!\n");
    EXPECT_EQ(objectKinds[AddOnObjectKind].baseDurability, 44) << "a missing description changes no number";
    // Sets the entry back to fixed numbers so the change does not reach other tests run in the
    // same process.
    objectKinds[AddOnObjectKind] = {62, 58, 0, 0, 14, 0};
}

}  // namespace
