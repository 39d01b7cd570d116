// torvane-gen OUTDIR: writes the game's free data set (data/, mods/, addon/)
// under OUTDIR. The output is the same, byte for byte, on every run.
// torvane-gen --preview GAMEDIR DIR: draws the models of GAMEDIR with their
// pictures into preview sheets in DIR, for a person to look at.
#include <cstdio>
#include <cstring>

#include "generate.h"
#include "preview.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--preview") == 0) return gen::WritePreviews(argv[2], argv[3]) == 0 ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvane-gen OUTDIR\n       torvane-gen --preview GAMEDIR DIR\n");
        return 2;
    }
    int failures = gen::GenerateAll(argv[1]);
    if (failures != 0) {
        std::fprintf(stderr, "torvane-gen: %d files could not be written\n", failures);
        return 1;
    }
    return 0;
}
