/*
 * Kills processes in the middle of saving and checks that each file then holds either its complete
 * old or its complete new text. A trial save is timed first, so that the kills fall within the
 * span of a real one, and counters prove that both outcomes occurred. Temporaries left by killed
 * writers are cleared at the end and the entries counted. The last tests cover InstanceLock, which
 * admits one holder at a time and refuses a link as its lock file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "kill_during_writes.h"
#include "platform/atomic_file.h"
#include "platform/instance_lock.h"
#include "platform/text_lines.h"
#include "temp_dir.h"

namespace velmora::platform {
namespace {

using namespace std::chrono_literals;
using velmora::testing::TempDir;

// Two lists of different lengths, so a torn write cannot pass for either.
std::vector<std::string> Lines(char mark, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        // The mark comes first in every line, so the old and new texts differ from their first
        // byte on.
        std::string line(1, mark);
        line += std::to_string(i) + ",7203,Name,r,T,Sector,x,M";
        lines.push_back(std::move(line));
    }
    return lines;
}

int Entries(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

TEST(CrashSafeSave, KilledSavesLeaveTheOldOrTheNewFile) {
    TempDir dir;
    const auto file = dir.path() / "MMst.dat";
    const std::vector<std::string> oldLines = Lines('-', 3000);
    const std::vector<std::string> newLines = Lines('O', 2000);
    SaveTextLines(oldLines, file);
    const std::string oldText = JoinTextLines(oldLines);
    const std::string newText = JoinTextLines(newLines);
    // Kill within about three saves' time, so kills land before, during and after.
    const auto start = std::chrono::steady_clock::now();
    // The file already exists here, so the timed save replaces one, just as the killed saves do.
    SaveTextLines(oldLines, file);
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    int sawNew = 0;
    // If one save takes 500us, the span is 1700us. The fixed 200us keeps it above zero even when
    // the measured time is cut down to 0.
    velmora::testing::KillDuringWrites(
        60, 3 * oneSave + 200us, [&] { SaveTextLines(newLines, file); },
        [&] {
            const std::string now = dir.Read("MMst.dat");
            ASSERT_TRUE(now == oldText || now == newText) << "torn file of " << now.size();
            // A round that left the old text needs no reset. sawNew rises at most once a round, so
            // the limit of 60 below is the number of rounds.
            if (now == newText) {
                ++sawNew;
                SaveTextLines(oldLines, file);  // start the next round from the old content
            }
        });
    // The kills must have landed both before and after the rename at least once.
    EXPECT_GT(sawNew, 0);
    EXPECT_LT(sawNew, 60);
    // A killed process cannot remove its own temporary, so the count is right only after this
    // cleanup.
    RemoveStaleTemporaries(dir.path());
    const int entries = Entries(dir.path());
    EXPECT_EQ(entries, 1);
}

// The promise is for each file, not for the set: a kill between groups may leave some files new
// and others old, and the test accepts that mixture.
TEST(CrashSafeSave, KilledReplacementsOfManyFilesLeaveEachOldOrNew) {
    TempDir dir;
    constexpr int kFiles = 100;
    const std::string oldText = JoinTextLines(Lines('-', 300));
    const std::string newText = JoinTextLines(Lines('O', 200));
    std::vector<NewContent> oldFiles;
    std::vector<NewContent> newFiles;
    for (int i = 0; i < kFiles; ++i) {
        const auto file = dir.path() / ("W" + std::to_string(i) + ".dat");
        oldFiles.push_back({file, oldText});
        newFiles.push_back({file, newText});
    }
    ReplaceFiles(oldFiles);
    const auto start = std::chrono::steady_clock::now();
    ReplaceFiles(oldFiles);
    const auto oneReplacement = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    // These count files, not rounds, up to 40 * 100 together, so one half-finished replacement can
    // raise both.
    int sawNew = 0;
    int sawOld = 0;
    velmora::testing::KillDuringWrites(
        40, 2 * oneReplacement + 200us, [&] { ReplaceFiles(newFiles); },
        [&] {
            for (int i = 0; i < kFiles; ++i) {
                const std::string now = dir.Read("W" + std::to_string(i) + ".dat");
                ASSERT_TRUE(now == oldText || now == newText)
                    << "torn file " << i << " of " << now.size();
                ++(now == newText ? sawNew : sawOld);
            }
            // Restored after every round, since a round may leave any mixture of old and new
            // files.
            ReplaceFiles(oldFiles);
        });
    EXPECT_GT(sawNew, 0);
    EXPECT_GT(sawOld, 0);
    RemoveStaleTemporaries(dir.path());
    const int entries = Entries(dir.path());
    EXPECT_EQ(entries, kFiles);
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstIsGone) {
    TempDir dir;
    const auto lockFile = dir.path() / ".velmora.lock";
    {
        InstanceLock first(lockFile);
        EXPECT_TRUE(first.acquired());
        // A refused lock returns at once instead of waiting, and it conflicts even within one
        // process. Both objects end with the block, which frees the lock for the next one.
        InstanceLock second(lockFile);
        EXPECT_FALSE(second.acquired());
    }
    InstanceLock again(lockFile);
    EXPECT_TRUE(again.acquired());
}

TEST(InstanceLock, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    TempDir dir;
    // The folder has to exist: without it, an open that followed the link could not create the
    // target anyway, and the last check would prove nothing.
    std::filesystem::create_directory(dir.path() / "outside");
    const auto target = dir.path() / "outside" / "created";
    std::filesystem::create_symlink(target, dir.path() / ".velmora.lock");
    InstanceLock lock(dir.path() / ".velmora.lock");
    EXPECT_FALSE(lock.acquired());
    EXPECT_NE(lock.problem().find("is a symbolic link"), std::string::npos) << lock.problem();
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace velmora::platform
