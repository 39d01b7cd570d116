// Broken briefing files, add-on mission files, add-on catalogues and add-on
// object descriptions. Only a file that cannot be opened is fatal (that is
// tested where the briefing is opened and end to end); whatever an opened file
// holds, the briefing opens, every text field stays terminated inside its
// table, the sky stays one of the six, and the program goes on.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "actors_fixture.h"
#include "base/program.h"
#include "render/graphics.h"
#include "render/slots.h"
#include "screens/briefing.h"
#include "screens/missions.h"
#include "screens/screens.h"
#include "world/items.h"

using namespace actorstest;

namespace {

// Passes its own fixed seed, so the junk here is not the same as the junk in the program test.
std::string Junk(size_t size) { return worldtest::JunkBytes(size, 12345u); }

// Looks only at the first size bytes. A field with no NUL in its table is reported false rather
// than read past its end.
bool Terminated(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

class BrokenBriefing : public ::testing::Test {
protected:
    // Each case checks running and fatalErrorShown, so they start from the values a healthy
    // program has. The add-on object kind is copied here because LoadAddOnObject overwrites that
    // table entry, and TearDown puts it back for later tests.
    void SetUp() override {
        folder = TempFolder();
        running = 1;
        fatalErrorShown = 0;
        savedKind = objectKinds[AddOnObjectKind];
    }
    void TearDown() override {
        objectKinds[AddOnObjectKind] = savedKind;
        running = 1;
        fatalErrorShown = 0;
    }
    // The row's folder string loses its first two characters, and the rest is appended to the
    // temporary folder. The briefing then finds its .txt beside nothing else the mission would
    // need.
    void OpenStandard(const std::string& contents) {
        const MissionRow& m = missionTable[0];
        const std::string dir = folder + (m.folder + 2);
        std::filesystem::create_directories(dir);
        WriteText(dir + m.pointFileBase + ".txt", contents);
        Open(0, 0);
    }
    void OpenAddOn(const std::string& contents) {
        std::filesystem::create_directories(folder + "addon");
        WriteText(folder + "addon/a.mif", contents);
        // The path uses the same backslash form that the scan records. With addOnCount set to 1,
        // list 1 entry 0 names this file.
        std::strcpy(addOnPaths[0], ".\\addon\\a.mif");
        addOnCount = 1;
        Open(1, 0);
    }
    // OpenBriefing reads paths relative to the working folder, so the open runs while here holds
    // the temporary folder.
    void Open(int addOnList, int mission) {
        WorkingFolder here(folder);
        screenVars.addOnList = addOnList;
        screenVars.selectedMission = mission;
        screenVars.screenCounter = 0;
        OpenBriefing();
    }
    // What every opened briefing leaves, whatever its file held.
    void ExpectOpenedSafely(const std::string& what) {
        EXPECT_EQ(running, 1) << what;
        EXPECT_EQ(briefingOpenFailed, 0) << what;
        EXPECT_EQ(fatalErrorShown, 0) << what;
        EXPECT_EQ(screenVars.screenState, Briefing) << what;
        // The sky must index one of the SkyCount skies even when its line held a letter, a minus
        // sign or nothing at all.
        EXPECT_TRUE(missionSettings.skyIndex >= 0 && missionSettings.skyIndex < SkyCount) << what;
        EXPECT_TRUE(Terminated(briefingText, BriefingTextSize)) << what;
        EXPECT_TRUE(Terminated(addOnDisplayName, AddOnTextSize)) << what;
        EXPECT_TRUE(Terminated(addOnBlockPath, AddOnTextSize)) << what;
        EXPECT_TRUE(Terminated(addOnPointPath, AddOnTextSize)) << what;
        // Each flag must come out as exactly 0 or 1, whatever bits the file's number had.
        EXPECT_TRUE(missionSettings.extraBodyProbes == 0 || missionSettings.extraBodyProbes == 1) << what;
        EXPECT_TRUE(missionSettings.darkMission == 0 || missionSettings.darkMission == 1) << what;
    }
    std::string folder;
    ObjectKind savedKind{};
};

TEST_F(BrokenBriefing, StandardFileCutAnywhere) {
    const std::string good = "pic1\r\npic2\r\n3\r\nThe text\r\nof the briefing.";
    // Every prefix is tried, from the empty file to the whole one. Filling the text with 'z' first
    // means a briefing that never writes its terminator fails Terminated instead of passing on old
    // zeros.
    for (size_t length = 0; length <= good.size(); length++) {
        std::memset(briefingText, 'z', sizeof briefingText);
        OpenStandard(good.substr(0, length));
        ExpectOpenedSafely("cut at " + std::to_string(length));
    }
    // The last pass opened the whole file: the sky comes from its third line, and the text runs
    // from the fourth line to the end with its CRLF kept.
    EXPECT_EQ(missionSettings.skyIndex, 3);
    EXPECT_STREQ(briefingText, "The text\r\nof the briefing.");
}

TEST_F(BrokenBriefing, StandardFileWithHostileBytes) {
    struct Case {
        const char* name;
        std::string contents;
        int sky;
    };
    // A sky of -1 skips the sky check, because junk may start its third line with any digit.
    const Case cases[] = {
        {"sky a letter", "a\r\n!\r\nx\r\ntext", 0},
        {"sky byte 0xFF", "a\r\n!\r\n\xff\r\ntext", 0},
        {"sky a NUL", std::string("a\r\n!\r\n\0\r\ntext", 13), 0},
        {"sky a minus sign", "a\r\n!\r\n-1\r\ntext", 0},
        {"picture name of 5000 bytes, no line end", std::string(5000, 'p'), 0},
        {"only NUL bytes", std::string(2000, '\0'), 0},
        {"carriage returns alone", "a\rb\r4\rtext", 0},
        {"junk", Junk(3000), -1},
    };
    for (const Case& c : cases) {
        OpenStandard(c.contents);
        ExpectOpenedSafely(c.name);
        if (c.sky >= 0) {
            EXPECT_EQ(missionSettings.skyIndex, c.sky) << c.name;
        }
        // Whatever the file's length, the text is cut to at most 799 characters.
        EXPECT_LE(std::strlen(briefingText), 799u) << c.name;
    }
}

TEST_F(BrokenBriefing, AddOnFileCutAnywhere) {
    // The lines are, in order: list name, display name, block path, point path, sky, flags, object
    // description, two pictures, then the text to the end of the file.
    const std::string good =
        "List\nDisplay name\nmaps\\m\\m.bd1\nmaps\\m\\m.pd1\n2\n3\nobject.txt\np1.bmp\np2.bmp\nline one\nline two\n";
    for (size_t length = 0; length <= good.size(); length++) {
        OpenAddOn(good.substr(0, length));
        ExpectOpenedSafely("cut at " + std::to_string(length));
    }
    EXPECT_STREQ(addOnPointPath, "maps\\m\\m.pd1");
    EXPECT_EQ(missionSettings.skyIndex, 2);
    EXPECT_STREQ(briefingText, "line one\nline two\n");
}

TEST_F(BrokenBriefing, AddOnFileWithHostileLines) {
    const std::string tail = "\n!\np.bmp\n!\ntext\n";
    // The literal is split after each \0 so that the digit that follows is not read as part of an
    // octal escape. sizeof minus 1 drops only the literal's own final NUL.
    static const char nulFields[] = "L\0x\nD\0y\nb\0z\np\0w\n\0" "2\n\0" "3\n\0\n\0\n\0\n\0\0\0";
    struct Case {
        const char* name;
        std::string contents;
        int sky;
        int flags;  // extraBodyProbes + 2 x darkMission, -1: not checked
    };
    // Worked flags: 7 gives extraBodyProbes 1 and darkMission 1, so 1 + 2 × 1 = 3. "+1" gives
    // extraBodyProbes 1 and darkMission 0, so 1. "4xyz" still yields sky 4 from its leading digit.
    const Case cases[] = {
        {"numbers past every integer", "L\nD\nb\np\n99999999999999999999\n-99999999999999999999" + tail, 0, -1},
        {"most negative flags", "L\nD\nb\np\n5\n-2147483648" + tail, 5, -1},
        {"largest flags", "L\nD\nb\np\n1\n2147483647" + tail, 1, -1},
        {"flags with bits above the two", "L\nD\nb\np\n1\n7" + tail, 1, 3},
        {"sky with junk after it", "L\nD\nb\np\n4xyz\n+1" + tail, 4, 1},
        {"lines of 10 KB", std::string(10000, 'l') + "\n" + std::string(10000, 'd') + "\n" +
                               std::string(10000, 'b') + "\n" + std::string(10000, 'p') + "\n" +
                               std::string(10000, '4') + "\n" + std::string(10000, '3') + "\n" +
                               std::string(10000, '!') + "\n" + std::string(10000, 'q') + "\n" +
                               std::string(10000, 'r') + "\n" + std::string(10000, 't'),
         0, -1},
        {"NUL bytes in every field", std::string(nulFields, sizeof nulFields - 1), 0, 0},
        {"carriage returns alone", "L\rD\rb\rp\r2\r3\r!\rp\r!\rtext", 0, 0},
        {"junk", Junk(4000), -1, -1},
    };
    for (const Case& c : cases) {
        OpenAddOn(c.contents);
        ExpectOpenedSafely(c.name);
        if (c.sky >= 0) {
            EXPECT_EQ(missionSettings.skyIndex, c.sky) << c.name;
        }
        if (c.flags >= 0) {
            EXPECT_EQ(missionSettings.extraBodyProbes + 2 * missionSettings.darkMission, c.flags) << c.name;
        }
        // The display name keeps at most 127 characters even from a 10 KB line.
        EXPECT_LE(std::strlen(addOnDisplayName), 127u) << c.name;
        EXPECT_LE(std::strlen(briefingText), 799u) << c.name;
    }
}

// The scan reads only first lines: whatever they hold, every file is listed
// with a terminated name of at most 31 characters.
TEST_F(BrokenBriefing, CatalogueOfBrokenFiles) {
    // Only the first line of each file becomes its name. A leading NUL leaves the name empty, a
    // lone \r is kept because it does not end the line, and a \r\n ends it.
    std::filesystem::create_directories(folder + "addon");
    struct Case {
        const char* file;
        std::string contents;
        std::string name;
    };
    const Case cases[] = {
        {"a_empty.mif", "", ""},
        {"b_long.mif", std::string(10000, 'n'), std::string(31, 'n')},
        {"c_nul.mif", std::string("\0abc\n", 5), ""},
        {"d_cr.mif", "A\rB\rC", "A\rB\rC"},
        {"e_crlf.mif", "Name\r\nDisplay\r\n", "Name"},
        {"f_junk.mif", Junk(500), "?"},
    };
    for (const Case& c : cases) WriteText(folder + "addon/" + c.file, c.contents);
    {
        WorkingFolder here(folder);
        ScanAddOnMissions();
        SortAddOnMissions();
    }
    // The empty file is listed too, so all six appear.
    ASSERT_EQ(addOnCount, 6);
    for (const Case& c : cases) {
        int found = -1;
        // Sorting may reorder the list, so each case is found by its path rather than by its
        // position.
        for (int i = 0; i < addOnCount; i++)
            if (std::string(addOnPaths[i]) == std::string(".\\addon\\") + c.file) found = i;
        ASSERT_GE(found, 0) << c.file;
        ASSERT_TRUE(Terminated(addOnNames[found], AddOnNameSize)) << c.file;
        if (c.name != "?") {
            EXPECT_EQ(std::string(addOnNames[found]), c.name) << c.file;
        }
    }
    // Each of them opens as a briefing without stopping the program.
    for (int i = 0; i < addOnCount; i++) {
        Open(1, i);
        ExpectOpenedSafely(addOnPaths[i]);
    }
}

// The add-on object description is silent: cut anywhere, with numbers past
// their 8 bits, or naming files that are broken, it leaves empty slots and
// numbers cut to their bytes.
TEST_F(BrokenBriefing, AddOnObjectDescriptions) {
    // The description's lines are mesh path, texture path, size, base durability, sound path and
    // launch speed. The empty mesh and the junk picture load nothing at any cut.
    WriteText(folder + "empty.x", "");
    WriteText(folder + "junk.bmp", Junk(300));
    WriteText(folder + "junk.wav", Junk(300));
    const std::string good = "empty.x\r\njunk.bmp\r\n20\r\n44\r\njunk.wav\r\n9\r\n";
    WorkingFolder here(folder);
    for (size_t length = 0; length <= good.size(); length++) {
        WriteText(folder + "object.txt", good.substr(0, length));
        LoadAddOnObject("object.txt");
        EXPECT_FALSE(MeshLoaded(AddOnObjectMeshSlot)) << "cut at " << length;
        EXPECT_FALSE(TextureLoaded(AddOnObjectTextureSlot)) << "cut at " << length;
    }
    // Only the full file reaches both numbers, so these are the values from the loop's last pass.
    EXPECT_EQ(objectKinds[AddOnObjectKind].size, 20);
    EXPECT_EQ(objectKinds[AddOnObjectKind].launchSpeed, 9);

    struct Case {
        const char* name;
        std::string numbers[3];  // size, baseDurability, launchSpeed
        int size, durability, launch;
    };
    // Each number keeps its low byte. 300 is 0x12C, so size 44. 200 read as a signed byte is -56,
    // and 129 is -127. Among the negatives, -1 becomes size 255 and -129 wraps to 127.
    const Case cases[] = {
        {"past eight bits", {"300", "200", "129"}, 44, -56, -127},
        {"negative", {"-1", "-128", "-129"}, 255, -128, 127},
        {"past every integer", {"99999999999999999999", "-99999999999999999999", "x"}, 255, 1, 0},
    };
    for (const Case& c : cases) {
        WriteText(folder + "object.txt", "empty.x\njunk.bmp\n" + c.numbers[0] + "\n" + c.numbers[1] +
                                             "\njunk.wav\n" + c.numbers[2] + "\n");
        LoadAddOnObject("object.txt");
        EXPECT_EQ(objectKinds[AddOnObjectKind].size, c.size & 0xFF) << c.name;
        EXPECT_EQ(objectKinds[AddOnObjectKind].baseDurability, c.durability) << c.name;
        EXPECT_EQ(objectKinds[AddOnObjectKind].launchSpeed, c.launch) << c.name;
    }
    // Junk for a description, and one whose paths are 10 KB long.
    WriteText(folder + "object.txt", Junk(2000));
    LoadAddOnObject("object.txt");
    // Each path line is 10000 characters long. The numbers after them sit on their own short
    // lines.
    WriteText(folder + "object.txt", std::string(10000, 'm') + "\n" + std::string(10000, 't') + "\n1\n2\n" +
                                         std::string(10000, 's') + "\n3\n");
    LoadAddOnObject("object.txt");
    EXPECT_FALSE(MeshLoaded(AddOnObjectMeshSlot));
    EXPECT_FALSE(TextureLoaded(AddOnObjectTextureSlot));
    EXPECT_EQ(objectKinds[AddOnObjectKind].size, 1) << "numbers after a long line are still read from their lines";
    EXPECT_EQ(objectKinds[AddOnObjectKind].launchSpeed, 3);
    // No description content, cut, junk or overlong, stops the program.
    EXPECT_EQ(running, 1);
}

}  // namespace
