// Broken config.dat files. The record takes whatever bytes there are: a short
// file leaves the rest as it was, a long one gives its first 47 bytes. Only a
// file that cannot be read at all is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/config.h"
#include "support/run_program.h"

namespace {

class BrokenConfig : public ::testing::Test {
protected:
    std::string folder = MakeTempFolder("broken_config");
    std::string path = folder + "/config.dat";
};

// Cut after every field: the fields read take the file's bytes, the rest keep
// the record's previous contents.
TEST_F(BrokenConfig, EveryTruncationKeepsTheFieldsItDoesNotReach) {
    std::string bytes;
    for (int i = 0; i < 60; i++) bytes += static_cast<char>(i + 1);  // 13 bytes more than the record
    for (size_t length = 0; length <= bytes.size(); length++) {
        WriteWholeFile(path, bytes.substr(0, length));
        std::memset(&gameConfig, 0xEE, sizeof gameConfig);
        ASSERT_EQ(LoadConfig(path.c_str()), 1) << length << " bytes";
        const auto* record = reinterpret_cast<const uint8_t*>(&gameConfig);
        for (size_t field = 0; field < ConfigFileSize; field++) {
            const int expected = field < length ? static_cast<int>(field + 1) : 0xEE;
            ASSERT_EQ(record[field], expected) << length << " bytes, field " << field;
        }
    }
}

// A folder in the file's place cannot be read: refused like a missing file,
// not taken as an empty record.
TEST_F(BrokenConfig, AFolderInItsPlaceIsRefused) {
    std::filesystem::create_directories(path);
    EXPECT_EQ(LoadConfig(path.c_str()), 0);
    EXPECT_EQ(LoadConfig((folder + "/none.dat").c_str()), 0);
}

}  // namespace
