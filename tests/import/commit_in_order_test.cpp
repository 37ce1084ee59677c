/*
 * Commits two staged files as a pair and checks what is on disk afterwards. Each case stages a new
 * weekly file and a new list file, and in two cases makes the second commit fail. Either both new
 * files are in place, or the first file is back to its state before the call, which may mean it
 * does not exist.
 */
#include "import/commit_in_order.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::importer {
namespace {

using velmora::testing::TempDir;

// Counts one level only: a subfolder is one entry whatever it holds.
int Entries(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

TEST(CommitInOrder, ReplacesBothOrPutsTheFirstBack) {
    const struct {
        const char* name;
        bool firstExisted;
        bool secondFails;
    } cases[] = {
        {"both replaced", true, false},
        {"second fails: the old first file comes back", true, true},
        {"second fails: a new first file goes again", false, true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::filesystem::create_directory(dir.path() / "list");
        if (c.firstExisted) {
            dir.Write("WAM.dat", "old weekly");
        }
        dir.Write("list/MMst.dat", "old list");
        platform::StagedFile weekly(dir.path() / "WAM.dat", "new weekly");
        platform::StagedFile list(dir.path() / "list" / "MMst.dat", "new list");
        // This has to come after the staging above, which still needs the folder; the first file's
        // folder is untouched, so only the second rename fails.
        if (c.secondFails) {
            // The list's folder moves away: its rename finds no folder.
            std::filesystem::rename(dir.path() / "list", dir.path() / "moved");
        }
        // The callback must stay silent even in the cases where the first file is rolled back.
        bool leftAlone = false;
        try {
            CommitInOrder(weekly, list, [&] { leftAlone = true; });
            EXPECT_FALSE(c.secondFails) << c.name;
        } catch (const platform::FileWriteError&) {
            EXPECT_TRUE(c.secondFails) << c.name;
        }
        EXPECT_FALSE(leftAlone) << c.name;
        if (!c.secondFails) {
            EXPECT_EQ(dir.Read("WAM.dat"), "new weekly") << c.name;
            EXPECT_EQ(dir.Read("list/MMst.dat"), "new list") << c.name;
        } else if (c.firstExisted) {
            EXPECT_EQ(dir.Read("WAM.dat"), "old weekly") << c.name;
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "WAM.dat")) << c.name;
        }
        // No second name of the old file stays behind.
        EXPECT_EQ(Entries(dir.path()), 1 + (c.firstExisted || !c.secondFails ? 1 : 0)) << c.name;
    }
}

}  // namespace
}  // namespace velmora::importer
