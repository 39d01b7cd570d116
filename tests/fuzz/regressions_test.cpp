// Every input a fuzz target once failed on is kept in
// tests/fuzz/regressions/<entry>/ and goes through the same entry again here;
// in the sanitizer build any read out of bounds, leak or undefined step shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_entries.h"
#include "platform/platform.h"

TEST(FuzzRegressions, KeptInputsLoadWithoutHarm) {
    const std::filesystem::path kept = TORVANE_SOURCE_DIR "/tests/fuzz/regressions";
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(PlatformStart(BackendHeadless), 1);
    EnterFuzzFolder();
    int inputs = 0;
    for (const auto& folder : std::filesystem::directory_iterator(kept)) {
        const FuzzEntry* entry = FindFuzzEntry(folder.path().filename().c_str());
        ASSERT_NE(entry, nullptr) << folder.path() << " names no fuzz entry";
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            std::ifstream in(file.path(), std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            SCOPED_TRACE(file.path().string());
            entry->run(bytes.data(), bytes.size());
            inputs++;
        }
    }
    EXPECT_GT(inputs, 0);
    EXPECT_EQ(chdir(previous), 0);
    RemoveFuzzFolder();
    PlatformStop();
}
