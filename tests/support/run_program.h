// Running the built programs from tests, in a folder of the test's own.
#pragma once

#include <string>

struct ProgramResult {
    int exitCode;        // -1 when the program did not end normally
    std::string output;  // standard output and standard error together
};

// Runs command (a shell command line) in folder.
ProgramResult RunInFolder(const std::string& folder, const std::string& command);
// A new empty folder under the system's temporary folder.
std::string MakeTempFolder(const char* tag);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
// A 47-byte config.dat with default bindings, sound off.
std::string DefaultConfigBytes();
// A floor with nobody on it for the opening (map10 "op") and the six list demos,
// so the program can run its screens without the generated data.
void WriteEmptyMenuMissions(const std::string& folder);
// A new temporary folder the program can run in: the default config.dat and
// the empty menu missions.
std::string MakeMenuGameFolder(const char* tag);

// For the life of the object the current folder is a new one holding the empty
// menu missions, so code that sets up the list's demo has one to load.
class InMenuMissionsFolder {
public:
    InMenuMissionsFolder();
    ~InMenuMissionsFolder();

private:
    std::string previous_;
};
