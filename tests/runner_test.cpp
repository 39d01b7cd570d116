// The runner: options, input scripts, and whole headless runs of the program.
#include <gtest/gtest.h>

#include <string>

#include "platform/vkeys.h"
#include "runner/input_script.h"
#include "runner/runner.h"
#include "support/run_program.h"

namespace {

// Full path of the built game that every ProgramTest launches, made from the TORVANE_GAME_DIR
// macro.
const std::string gameProgram = std::string(TORVANE_GAME_DIR) + "/torvane";

// Events come out sorted by frame, not in script order: the frame-1 VK_LBUTTON line is second in
// the script but becomes event 0, while the two frame-3 events keep their script order (W, then
// mouse). Comment lines, blank lines and trailing "# ..." comments yield no event, and "0x57"
// reads as the same key as 'W'.
TEST(InputScript, ParsesEventsInFrameOrder) {
    char error[200];
    const char* script =
        "# walk forward, then look\n"
        "3 down W\n"
        "1 down VK_LBUTTON   # fire\n"
        "\n"
        "3 mouse -4 2\n"
        "5 cursor 320 240\n"
        "6 up 0x57\n";
    // ParseInputScript returns 1 on success and 0 on failure; on failure it writes the message
    // into error, which is streamed here so a failure shows why.
    ASSERT_EQ(ParseInputScript(script, error, sizeof error), 1) << error;
    // Seven script lines hold five events: the comment line and the blank line add nothing.
    ASSERT_EQ(inputEventCount, 5);
    EXPECT_EQ(inputEvents[0].frame, 1);
    EXPECT_EQ(inputEvents[0].a, VK_LBUTTON);
    EXPECT_EQ(inputEvents[1].a, 'W');
    EXPECT_EQ(inputEvents[2].kind, InputMouse);
    EXPECT_EQ(inputEvents[2].a, -4);
    EXPECT_EQ(inputEvents[2].b, 2);
    EXPECT_EQ(inputEvents[3].kind, InputCursor);
    EXPECT_EQ(inputEvents[4].kind, InputKeyUp);
    EXPECT_EQ(inputEvents[4].a, 'W');
}

TEST(InputScript, ErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"1 down W\n2 down NOKEY\n", "line 2: unknown key name"},
        {"0 down W\n", "line 1: frame must be a number from 1"},
        {"x down W\n", "line 1: frame must be a number from 1"},
        {"1 press W\n", "line 1: unknown event (down, up, mouse or cursor)"},
        {"\n\n1 mouse 3\n", "line 3: expected two numbers"},
        {"1 cursor a b\n", "line 1: expected two numbers"},
        {"1 down\n", "line 1: expected: <frame> down|up <KEY>"},
        {"1\n", "line 1: missing event (down, up, mouse or cursor)"},
        {"1 down 0x100\n", "line 1: unknown key name"},
        {"# torvane record 2\n1 down W\n", "line 1: a record of another version (this program replays version 1)"},
        {"# torvane record one\n", "line 1: a record of another version (this program replays version 1)"},
        {"# torvane record 1\n# seed -1\n", "line 2: bad seed"},
        {"# torvane record 1\n# seed 4294967296\n", "line 2: bad seed"},
        {"# torvane record 1\n# mission 65\n", "line 2: bad mission (a row from 0 to 64, or none)"},
        {"# torvane record 1\n# frames 0\n", "line 2: bad frame count"},
    };
    for (const Case& c : cases) {
        // Starting empty keeps EXPECT_STREQ comparing defined text even if the parser writes
        // nothing.
        char error[200] = "";
        EXPECT_EQ(ParseInputScript(c.script, error, sizeof error), 0) << c.script;
        EXPECT_STREQ(error, c.error) << c.script;
    }
}

// A record's header comments give the run's seed, mission and length; in any
// other script such comments are only comments.
TEST(InputScript, ARecordsHeaderIsReadOnlyInARecord) {
    char error[200];
    // Only "# ..." lines before the first event are header lines. The "# seed 9" after the event
    // is a plain comment, so the seed stays 4294967295, the largest 32-bit value. The trailing
    // "\r" of the addon line is dropped, while its backslash and space are kept.
    const char* record =
        "# torvane record 1\n# seed 4294967295\n# addon addon\\my depot.mif\r\n# frames 30\n"
        "# the bug: a tap of W\n3 down W  # seed 9\n";
    ASSERT_EQ(ParseInputScript(record, error, sizeof error), 1) << error;
    EXPECT_EQ(scriptHeader.isRecord, 1);
    EXPECT_EQ(scriptHeader.seed, 4294967295u) << "a comment after an event is no header";
    EXPECT_STREQ(scriptHeader.addOnFile, "addon\\my depot.mif");
    // No "# mission" line leaves missionRow at -1.
    EXPECT_EQ(scriptHeader.missionRow, -1);
    EXPECT_EQ(scriptHeader.frames, 30);
    EXPECT_EQ(inputEventCount, 1);
    // "# torvane recorded by hand" is not the record marker, so the bad "# seed x" and the
    // out-of-range "# mission 99" below it are only comments and raise no error.
    ASSERT_EQ(ParseInputScript("# torvane recorded by hand\n# seed x\n# mission 99\n1 up W\n", error, sizeof error), 1)
        << error;
    EXPECT_EQ(scriptHeader.isRecord, 0);
    EXPECT_EQ(scriptHeader.hasSeed, 0);
}

// Each bad argv must make ParseRunnerOptions return 0 with the exact message. --headless alone is
// refused because a headless run needs --frames, and --mission cannot be combined with --addon.
TEST(RunnerOptions, UsageErrors) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"torvane", "--bogus"}, "unknown option --bogus"},
        {{"torvane", "--headless"}, "--headless needs --frames"},
        {{"torvane", "--frames", "0"}, "--frames needs a whole number from 1"},
        {{"torvane", "--mission", "65"}, "--mission needs a row from 0 to 64"},
        {{"torvane", "--mission", "3", "--addon", "a.mif"}, "--mission and --addon exclude each other"},
        {{"torvane", "--trace"}, "--trace needs a file"},
        {{"torvane", "--screenshot", "shot.png"}, "--screenshot needs N:FILE with a frame N from 1 (at most 16)"},
        {{"torvane", "--screenshot", "0:shot.png"}, "--screenshot needs N:FILE with a frame N from 1 (at most 16)"},
    };
    for (const Case& c : cases) {
        char error[200];
        std::vector<char*> argv;
        // The parser takes char**, so the literals are cast into a mutable pointer array.
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(ParseRunnerOptions(int(argv.size()), argv.data(), error, sizeof error), 0);
        EXPECT_STREQ(error, c.error);
    }
    char error[200];
    const char* good[] = {"torvane", "--headless", "--frames", "10", "--seed", "42", "--mission", "27"};
    // All 8 arguments are valid, so the parse succeeds and fills the global runnerOptions with the
    // three values checked below.
    ASSERT_EQ(ParseRunnerOptions(8, const_cast<char**>(good), error, sizeof error), 1) << error;
    EXPECT_EQ(runnerOptions.frames, 10);
    EXPECT_EQ(runnerOptions.seed, 42u);
    EXPECT_EQ(runnerOptions.missionRow, 27);
    ParseRunnerOptions(1, const_cast<char**>(good), error, sizeof error);
}

// Each test gets a fresh game folder from MakeMenuGameFolder. Run joins the program path and the
// options with a space into one command, so options may carry shell syntax such as the
// "</dev/null" redirection used below.
class ProgramTest : public ::testing::Test {
protected:
    std::string folder = MakeMenuGameFolder("run");
    ProgramResult Run(const std::string& options) { return RunInFolder(folder, gameProgram + " " + options); }
};

TEST_F(ProgramTest, UnknownOptionPrintsUsageAndExitsWithTwo) {
    ProgramResult r = Run("--frobnicate");
    // Exit status 2 marks a usage error, the same status a refused input script gives; start-up
    // failures give 1.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("usage: torvane"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, MissingConfigIsFatalBeforeAnyWindow) {
    std::remove((folder + "/config.dat").c_str());
    // The windowed run fails with the same messages as the headless one, which shows config.dat is
    // read before any window is made.
    for (const char* options : {"--headless --frames 5", "--frames 5"}) {
        // Standard input comes from /dev/null so the child never waits on the test's terminal.
        ProgramResult r = Run(std::string("--dump state.json ") + options + " </dev/null");
        EXPECT_EQ(r.exitCode, 1) << options << "\n" << r.output;
        EXPECT_NE(r.output.find("error: config data open failed"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("torvane: cannot read config.dat in "), std::string::npos) << r.output;
    }
}

// Besides the message box, every start-up failure says why in English and the
// exit status is not 0.
TEST_F(ProgramTest, StartUpFailuresExplainTheirCause) {
    struct Case {
        const char* command;
        const char* box;
        const char* cause;
    };
    // The dummy video driver makes window creation fail. The second case runs a copy of the binary
    // from the game folder, where libezds.so fails to load.
    const Case cases[] = {
        {"SDL_VIDEODRIVER=dummy $GAME --frames 5", "error: window creation failed",
         "torvane: the window could not be created: "},
        {"cp $GAME . && ./torvane --headless --frames 5", "error: dll load failed",
         "libezds.so could not be loaded: "},
    };
    for (const Case& c : cases) {
        std::string command = c.command;
        // 5 is the length of "$GAME"; only its first occurrence is replaced, and each command
        // holds exactly one.
        command.replace(command.find("$GAME"), 5, gameProgram);
        ProgramResult r = RunInFolder(folder, command + " </dev/null");
        // Both a generic message-box line and a specific English cause must appear, and the exit
        // status must be 1.
        EXPECT_EQ(r.exitCode, 1) << c.command << "\n" << r.output;
        EXPECT_NE(r.output.find(c.box), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.cause), std::string::npos) << r.output;
    }
}

TEST_F(ProgramTest, HeadlessRunStopsAfterItsFramesAndDumpsItsState) {
    // With no input, 12 headless frames stay on screenState 0, the opening, and the dump records
    // the last frame, 12.
    ProgramResult r = Run("--headless --frames 12 --seed 3 --dump state.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string state = ReadWholeFile(folder + "/state.json");
    EXPECT_NE(state.find("\"frame\":12"), std::string::npos) << state;
    EXPECT_NE(state.find("\"screenState\":0"), std::string::npos) << state;
}

// Held or tapped (down and up in the same frame), Escape leaves the opening for
// the list and ends the program from the list; so does a tapped click.
TEST_F(ProgramTest, EscapeOnTheOpeningThenOnTheListEndsTheRun) {
    // onTheList is the trace text of the first frame spent on the list. Escape moves there on
    // frame 2, the frame it goes down; a tapped click moves there only on frame 3.
    struct Case {
        const char* script;
        const char* onTheList;
    } cases[] = {
        {"2 down VK_ESCAPE\n3 up VK_ESCAPE\n5 down VK_ESCAPE\n", "\"frame\":2,\"screenState\":1"},
        {"2 down VK_ESCAPE\n2 up VK_ESCAPE\n5 down VK_ESCAPE\n5 up VK_ESCAPE\n", "\"frame\":2,\"screenState\":1"},
        {"2 down VK_LBUTTON\n2 up VK_LBUTTON\n5 down VK_ESCAPE\n5 up VK_ESCAPE\n", "\"frame\":3,\"screenState\":1"},
    };
    for (const Case& c : cases) {
        WriteWholeFile(folder + "/keys.txt", c.script);
        // --frames 100 is far more than needed, so the run ending after 5 traced frames proves
        // Escape on the list ended it early.
        ProgramResult r = Run("--headless --frames 100 --input keys.txt --trace trace.jsonl");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::string trace = ReadWholeFile(folder + "/trace.jsonl");
        // The trace has one line per frame, so counting newlines counts the frames run.
        size_t lines = 0;
        for (char ch : trace) lines += ch == '\n';
        EXPECT_EQ(lines, 5u) << c.script << "the frame with Escape on the list is the last";
        EXPECT_NE(trace.find(c.onTheList), std::string::npos) << c.script << trace;
    }
}

// Two runs with the same seed and script must write byte-identical traces.
TEST_F(ProgramTest, SameSeedAndInputGiveIdenticalTraces) {
    WriteWholeFile(folder + "/keys.txt", "2 down W\n9 mouse 5 -3\n20 up W\n30 down VK_LBUTTON\n31 up VK_LBUTTON\n");
    std::string options = "--headless --frames 60 --seed 99 --input keys.txt --trace ";
    ASSERT_EQ(Run(options + "a.jsonl").exitCode, 0);
    ASSERT_EQ(Run(options + "b.jsonl").exitCode, 0);
    std::string a = ReadWholeFile(folder + "/a.jsonl");
    // Without this check, two empty traces would also compare equal.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, ReadWholeFile(folder + "/b.jsonl"));
}

TEST_F(ProgramTest, AMissingOpeningMapEndsTheRunAfterItsMessage) {
    // Removing the opening's block map makes start-up fail: exit status 1, both messages, and no
    // frame traced.
    std::remove((folder + "/data/map10/temp.bd1").c_str());
    ProgramResult r = Run("--headless --frames 50 --trace trace.jsonl");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("error: block data open failed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("torvane: cannot read the block map ./data/map10/temp.bd1"), std::string::npos) << r.output;
    EXPECT_EQ(ReadWholeFile(folder + "/trace.jsonl"), "") << "no frame runs after a fatal start-up error";
}

// In a headless run a requested screenshot leaves shot.png empty.
TEST_F(ProgramTest, HeadlessScreenshotsSaveNothing) {
    ASSERT_EQ(Run("--headless --frames 3 --screenshot 2:shot.png").exitCode, 0);
    EXPECT_EQ(ReadWholeFile(folder + "/shot.png"), "");
}

TEST_F(ProgramTest, BadInputScriptIsRefusedWithItsLine) {
    WriteWholeFile(folder + "/keys.txt", "1 down W\n2 jump\n");
    ProgramResult r = Run("--headless --frames 5 --input keys.txt");
    // A refused script is a usage error, status 2, not a start-up failure.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("keys.txt: line 2: unknown event"), std::string::npos) << r.output;
}

}  // namespace
