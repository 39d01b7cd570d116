// torvane-map: the mission file tool for add-on authors and the data generator.
#include <cstdio>
#include <cstring>

#include "map_tool.h"

namespace {

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: torvane-map dump FILE.bd1|FILE.pd1\n"
                 "       torvane-map build FILE.json OUT\n"
                 "       torvane-map derived FILE.bd1\n"
                 "       torvane-map query FILE.bd1 point X Y Z [from X Y Z]\n"
                 "       torvane-map query FILE.bd1 segment X1 Y1 Z1 X2 Y2 Z2\n"
                 "       torvane-map check FILE.mif\n"
                 "       torvane-map check FOLDER POINTBASE\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        // With no command, the usage goes to stderr and the exit status is ToolUsage.
        PrintUsage();
        return ToolUsage;
    }
    const char* command = argv[1];
    // -1 marks that no command matched. Each handler receives only the arguments after the command
    // name.
    int status = -1;
    if (std::strcmp(command, "dump") == 0) status = RunDump(argc - 2, argv + 2);
    if (std::strcmp(command, "build") == 0) status = RunBuild(argc - 2, argv + 2);
    if (std::strcmp(command, "derived") == 0) status = RunDerived(argc - 2, argv + 2);
    if (std::strcmp(command, "query") == 0) status = RunQuery(argc - 2, argv + 2);
    if (std::strcmp(command, "check") == 0) status = RunCheck(argc - 2, argv + 2);
    // An unknown command and a handler's own ToolUsage both print the usage here, so handlers need
    // not print it.
    if (status == -1 || status == ToolUsage) {
        PrintUsage();
        return ToolUsage;
    }
    return status;
}
