/*
 * Helpers that let tests run the built programs as child processes inside throwaway folders and
 * give them the files they need to start. RunInFolder runs a shell line and collects its output
 * and exit code. MakeTempFolder, DefaultConfigBytes and WriteEmptyMenuMissions together build a
 * game folder: a config.dat plus one floor-only map with an empty point file for each menu
 * mission. InMenuMissionsFolder switches the process into such a folder for its lifetime and
 * switches back when destroyed.
 */
#include "support/run_program.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Standard error is sent into the same pipe, so output holds both streams in the order they were
// written.
ProgramResult RunInFolder(const std::string& folder, const std::string& command) {
    std::string line = "cd '" + folder + "' && " + command + " 2>&1";
    // exitCode stays -1 when popen fails or the child does not exit normally, for example when a
    // signal kills it.
    ProgramResult result{-1, ""};
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    int status = pclose(pipe);
    // pclose returns the raw wait status, so the exit code has to be unpacked with WEXITSTATUS.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

std::string MakeTempFolder(const char* tag) {
    std::string pattern = std::string("/tmp/torvane-") + tag + "-XXXXXX";
    // mkdtemp rewrites the six X characters in place, which is why it is given the string's own
    // writable buffer. If it fails, "/tmp" itself is returned rather than a new folder.
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string("/tmp");
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string DefaultConfigBytes() {
    // W S A D move, arrows look, mouse buttons fire and aim, sound off for tests.
    const unsigned char bytes[47] = {0, 1, 2, 3, 54, 50, 32, 35, 20, 17, 49, 38, 19, 55, 48, 23, 24, 18,
                                     30, 0, 0, 1, 0, 0, 0, 0};
    // sizeof gives all 47 bytes, so the zero bytes past the listed initialisers are kept; a
    // C-string constructor would stop at the first zero.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

#include <sys/stat.h>

#include "world_fixture.h"

void WriteEmptyMenuMissions(const std::string& folder) {
    struct Mission {
        const char* map;
        const char* points;
    } missions[] = {{"map10", "op"},  {"map2", "demo"}, {"map8", "demo"}, {"map7", "demo"},
                    {"map4", "demo"}, {"map5", "demo"}, {"map16", "demo"}};
    mkdir((folder + "/data").c_str(), 0755);
    // A single box from (-20, -1, -20) to (20, 0, 20), so the floor's top surface lies at y = 0.
    // Every mission folder gets this same floor and a point file with a count of zero.
    std::vector<uint8_t> floor = worldtest::BlockFileBytes({worldtest::MakeBox(-20, -1, -20, 20, 0, 20)});
    std::vector<uint8_t> nobody = worldtest::PointFileBytes({});
    for (const Mission& m : missions) {
        std::string dir = folder + "/data/" + m.map;
        // mkdir results are not checked, so a folder that already exists is simply reused.
        mkdir(dir.c_str(), 0755);
        worldtest::WriteFile(dir + "/temp.bd1", floor);
        worldtest::WriteFile(dir + "/" + m.points + ".pd1", nobody);
    }
}

std::string MakeMenuGameFolder(const char* tag) {
    std::string folder = MakeTempFolder(tag);
    WriteWholeFile(folder + "/config.dat", DefaultConfigBytes());
    WriteEmptyMenuMissions(folder);
    return folder;
}

#include <unistd.h>

InMenuMissionsFolder::InMenuMissionsFolder() {
    char here[4096];
    if (getcwd(here, sizeof here)) previous_ = here;
    std::string folder = MakeTempFolder("menu");
    WriteEmptyMenuMissions(folder);
    // ADD_FAILURE records a non-fatal test failure, so the test keeps running in the old folder.
    if (chdir(folder.c_str()) != 0) ADD_FAILURE() << "cannot enter " << folder;
}

InMenuMissionsFolder::~InMenuMissionsFolder() {
    // An empty previous_ means getcwd failed, and then the destructor leaves the current folder as
    // it is.
    if (!previous_.empty() && chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous_;
}
