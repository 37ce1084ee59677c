#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::platform {
namespace {

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
    velmora::testing::TempDir dir;
    const auto file = dir.Write("MMst.dat", "old");
    WriteFileAtomically(file, "new content");
    EXPECT_EQ(dir.Read("MMst.dat"), "new content");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(WriteFileAtomically, FailureKeepsTheOldFileAndNamesIt) {
    velmora::testing::TempDir dir;
    // A folder in the way of the rename makes the save fail after the data was written.
    std::filesystem::create_directories(dir.path() / "target" / "inside");
    try {
        WriteFileAtomically(dir.path() / "target", "new");
        FAIL();
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("target"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "target" / "inside"));
    EXPECT_THROW(WriteFileAtomically(dir.path() / "missing-folder" / "f", "x"), FileWriteError);
}

TEST(RemoveStaleTemporaries, RemovesOnlyOurTemporaries) {
    velmora::testing::TempDir dir;
    dir.Write(std::string(kTemporaryPrefix) + "123-456", "half");
    dir.Write("MMst.dat", "keep");
    RemoveStaleTemporaries(dir.path());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / (std::string(kTemporaryPrefix) + "123-456")));
    EXPECT_EQ(dir.Read("MMst.dat"), "keep");
}

}  // namespace
}  // namespace velmora::platform
