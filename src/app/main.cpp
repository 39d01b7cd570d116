// The torvane program: options (see --help), then the game.
#include <cstdio>
#include <cstring>

#include "app/shell.h"
#include "platform/platform.h"
#include "runner/runner.h"

// --help or -h anywhere in the arguments prints the usage and exits with 0 before any other option
// is parsed. Bad options or a failed RunnerOpen exit with 2, and a display that cannot start exits
// with 1. The final status is 0 only when GameMain returns 1 and no fatal error was shown.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(runnerUsage, stdout);
            return 0;
        }
    }
    char error[600];
    if (!ParseRunnerOptions(argc, argv, error, sizeof error)) {
        std::fprintf(stderr, "torvane: %s\n%s", error, runnerUsage);
        return 2;
    }
    if (!RunnerOpen(error, sizeof error)) {
        std::fprintf(stderr, "torvane: %s\n", error);
        return 2;
    }
    if (!PlatformStart(runnerOptions.headless ? BackendHeadless : BackendWindow)) {
        std::fprintf(stderr, "torvane: the display could not be opened (try --headless)\n");
        return 1;
    }
    int result = GameMain();
    RunnerClose();
    PlatformStop();
    return result == 1 && !fatalErrorShown ? 0 : 1;
}
