// One libFuzzer target per loader: the build names the entry (TORVANE_FUZZ_ENTRY).
#include <cstdlib>

#include "fuzz_entries.h"
#include "platform/platform.h"

namespace {
const FuzzEntry* entry;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    entry = FindFuzzEntry(TORVANE_FUZZ_ENTRY);
    if (!entry) std::abort();
    if (!PlatformStart(BackendHeadless)) std::abort();
    EnterFuzzFolder();
    std::atexit(RemoveFuzzFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    entry->run(bytes, size);
    return 0;
}
