/*
 * Checks how a saver's marks are written into a list that may have changed since it was read.
 * MarkChanges holds the marks together with the lines they were set on, MergeMarks applies them to
 * the present lines in memory, and SaveMarks does this with the file on disk. SaveMarksOnLeaving
 * adds the dialogue after a failed save and empties the changes when the user leaves. The tests
 * build up in that order, from plain vectors to real files, a blocked lock and a full disk.
 */
#include "master/mark_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "master/mark_changes.h"
#include "platform/errors.h"
#include "platform/save_lock.h"
#include "small_disk.h"
#include "temp_dir.h"
#include "utf16_text.h"

namespace velmora::master {
namespace {

using velmora::testing::TempDir;

// The list at the time of reading; the merge cases pass either this or a changed version as the
// file at the time of saving.
const std::vector<std::string> kRead = {
    "-0,1001,Alpha,r,T,Cars,x,Prime",
    "-1,1002,Beta,r,T,Banks,x,Prime",
    "X2,1003,Gamma,r,T,Food,x,Growth",
};

// The marks a saver set on the list as it read it (kRead).
MarkChanges Marks(std::initializer_list<std::pair<int, char>> marks) {
    MarkChanges changes;
    for (const auto& [row, mark] : marks) {
        // The line goes in with the mark, because the row number alone cannot find a line that has
        // moved. Repeating a row is allowed, and the later mark counts.
        changes.Record(row, kRead[static_cast<std::size_t>(row)], mark);
    }
    return changes;
}

TEST(MergeMarks, WritesOnlyTheSaversMarksIntoTheListAsItIsNow) {
    // A line is identified by its code and market, fields 1 and 4, and reported as "1001,T" when
    // it is gone. Only the first byte of a line is replaced, so -1 becomes O1 and a new name in
    // the file is kept. The changed flag is false when the merged lines equal the input, even if
    // marks were recorded or a line has vanished.
    const struct {
        const char* name;
        MarkChanges changes;
        std::vector<std::string> atSave;  // the file when the saver saves
        std::vector<std::string> expected;
        std::vector<std::string> vanished;
        bool changed;
    } cases[] = {
        {"the file as read",
         Marks({{0, 'O'}, {2, '-'}}),
         kRead,
         {"O0,1001,Alpha,r,T,Cars,x,Prime", "-1,1002,Beta,r,T,Banks,x,Prime",
          "-2,1003,Gamma,r,T,Food,x,Growth"},
         {},
         true},
        {"a line another program added and a mark it set stay",
         Marks({{1, 'O'}}),
         {"X0,1001,Alpha,r,T,Cars,x,Prime", "-1,1002,Beta,r,T,Banks,x,Prime",
          "X2,1003,Gamma,r,T,Food,x,Growth", "-3,9999,New,r,T,S,x,M"},
         {"X0,1001,Alpha,r,T,Cars,x,Prime", "O1,1002,Beta,r,T,Banks,x,Prime",
          "X2,1003,Gamma,r,T,Food,x,Growth", "-3,9999,New,r,T,S,x,M"},
         {},
         true},
        {"a moved line is found by code and market, never duplicated",
         Marks({{1, 'X'}}),
         {"-9,7777,Inserted,r,T,S,x,M", "-0,1001,Alpha,r,T,Cars,x,Prime",
          "-1,1002,Beta renamed,r,T,Banks,x,Prime", "X2,1003,Gamma,r,T,Food,x,Growth"},
         {"-9,7777,Inserted,r,T,S,x,M", "-0,1001,Alpha,r,T,Cars,x,Prime",
          "X1,1002,Beta renamed,r,T,Banks,x,Prime", "X2,1003,Gamma,r,T,Food,x,Growth"},
         {},
         true},
        {"a vanished line is skipped and reported",
         Marks({{0, 'O'}, {1, 'O'}}),
         {"-1,1002,Beta,r,T,Banks,x,Prime", "X2,1003,Gamma,r,T,Food,x,Growth"},
         {"O1,1002,Beta,r,T,Banks,x,Prime", "X2,1003,Gamma,r,T,Food,x,Growth"},
         {"1001,T"},
         true},
        {"the same code on another market is another stock",
         Marks({{0, 'O'}}),
         {"-0,1001,Alpha,r,OSE,Cars,x,Prime"},
         {"-0,1001,Alpha,r,OSE,Cars,x,Prime"},
         {"1001,T"},
         false},
        {"marks the file already holds change nothing",
         Marks({{2, 'X'}, {0, '-'}}),
         kRead,
         kRead,
         {},
         false},
        {"a later mark of a row replaces an earlier one",
         Marks({{0, 'O'}, {0, 'X'}}),
         kRead,
         {"X0,1001,Alpha,r,T,Cars,x,Prime", "-1,1002,Beta,r,T,Banks,x,Prime",
          "X2,1003,Gamma,r,T,Food,x,Growth"},
         {},
         true},
    };
    for (const auto& c : cases) {
        const MergedMarks merged = MergeMarks(c.atSave, c.changes);
        EXPECT_EQ(merged.lines, c.expected) << c.name;
        EXPECT_EQ(merged.vanished, c.vanished) << c.name;
        EXPECT_EQ(merged.changed, c.changed) << c.name;
    }
}

TEST(MergeMarks, ShortLinesAreMatchedByTheirWholeText) {
    // The first line has no market field, so there is no code and market to compare. The two lines
    // swap places before the merge: going by row number would mark the wrong one.
    const std::vector<std::string> read = {"-0,1001", "-1,1002,Beta,r,T"};
    MarkChanges changes;
    changes.Record(0, read[0], 'O');
    const MergedMarks merged = MergeMarks({"-1,1002,Beta,r,T", "-0,1001"}, changes);
    EXPECT_EQ(merged.lines, (std::vector<std::string>{"-1,1002,Beta,r,T", "O0,1001"}));
}

struct SaveFolder {
    // The text of the first line must stay the same as the one FirstRowWon records, or the mark
    // would find no line to go to.
    SaveFolder() { dir.Write("Data/MMst.dat", "-0,1001,A,r,T,S,x,M\r\n-1,1002,B,r,T,S,x,M\r\n"); }
    std::filesystem::path data() const { return dir.path() / "Data"; }
    std::string File() const { return dir.Read("Data/MMst.dat"); }
    TempDir dir;
};

MarkChanges FirstRowWon() {
    MarkChanges changes;
    changes.Record(0, "-0,1001,A,r,T,S,x,M", 'O');
    return changes;
}

TEST(SaveMarks, NothingChangedWritesNothing) {
    SaveFolder f;
    struct stat before {};
    ::stat((f.data() / "MMst.dat").c_str(), &before);
    EXPECT_TRUE(SaveMarks(f.data(), MarkChanges()).empty());
    MarkChanges same;
    same.Record(1, "-1,1002,B,r,T,S,x,M", '-');
    EXPECT_TRUE(SaveMarks(f.data(), same).empty());
    struct stat after {};
    ::stat((f.data() / "MMst.dat").c_str(), &after);
    // A list replaced by a newly written file would have another inode number, even with equal
    // content.
    EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced
}

TEST(SaveMarks, NeverWritesBackAListNotReadWhole) {
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string file;
        std::string message;
        std::optional<int> line;
    } cases[] = {
        {"a NUL byte on line 4 of 6",
         "-0,1,A,r,T,S,x,M\r\n-1,2,B,r,T,S,x,M\r\n-2,3,C,r,T,S,x,M\r\n-3,4\0D,r,T,S,x,M\r\n"
         "-4,5,E,r,T,S,x,M\r\n-5,6,F,r,T,S,x,M\r\n"s,
         "A NUL byte at byte offset 58 ends the list", 4},
        {"UTF-16 without a mark", velmora::testing::Utf16("-0,1,A,r,T,S,x,M\r\n"),
         "This file is UTF-16; save it as Shift-JIS", std::nullopt},
        {"UTF-16 with a mark", "\xFF\xFE" + velmora::testing::Utf16("-0,1,A,r,T,S,x,M\r\n"),
         "This file is UTF-16; save it as Shift-JIS", std::nullopt},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.Write("MMst.dat", c.file);
        MarkChanges changes;
        changes.Record(0, "-0,1,A,r,T,S,x,M", 'O');
        try {
            SaveMarks(dir.path(), changes);
            ADD_FAILURE() << c.name;
        } catch (const platform::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(e.context().line, c.line) << c.name;
            EXPECT_NE(e.context().file.find("MMst.dat"), std::string::npos) << c.name;
        }
        // The whole file is compared: writing back only what was read before the NUL would lose
        // the remaining lines.
        EXPECT_EQ(dir.Read("MMst.dat"), c.file) << c.name;
    }
}

TEST(SaveMarks, ALinkedListIsWrittenThroughTheLinkWithItsPermissionBits) {
    SaveFolder f;
    const auto real = f.dir.path() / "elsewhere.dat";
    // The real file moves out of the data folder and a link takes its place. Putting a new file at
    // the link's own path would turn the link into a regular file and leave the real list without
    // the mark.
    std::filesystem::rename(f.data() / "MMst.dat", real);
    ::chmod(real.c_str(), 0600);
    std::filesystem::create_symlink(real, f.data() / "MMst.dat");
    SaveMarks(f.data(), FirstRowWon());
    EXPECT_TRUE(std::filesystem::is_symlink(f.data() / "MMst.dat"));
    EXPECT_EQ(f.dir.Read("elsewhere.dat").front(), 'O');
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(SaveMarksOnLeaving, AFailedSaveOffersRetryLeaveAndStay) {
    const struct {
        const char* name;
        std::vector<SaveFailureChoice> choices;
        bool left;
        char mark;  // of the first line afterwards
        int asked;
    } cases[] = {
        {"stay", {SaveFailureChoice::Stay}, false, '-', 1},
        {"leave without saving", {SaveFailureChoice::Leave}, true, '-', 1},
        {"retry, then it works", {SaveFailureChoice::Retry}, true, 'O', 1},
        {"retry twice, then leave",
         {SaveFailureChoice::Retry, SaveFailureChoice::Retry, SaveFailureChoice::Leave},
         true,
         '-',
         3},
    };
    for (const auto& c : cases) {
        SaveFolder f;
        // A symbolic link where the save lock belongs makes every save fail,
        // for root too.
        const auto lock = f.data() / platform::kSaveLockName;
        std::filesystem::create_symlink(f.dir.path() / "target", lock);
        MarkChanges changes = FirstRowWon();
        std::vector<std::string> messages;
        std::size_t next = 0;
        // This matters for the single Retry case: its callback removes the link, so the second
        // attempt succeeds after one question. With several choices the link stays and each retry
        // fails again.
        const bool mendsOnRetry = c.choices.size() == 1;
        const bool left = SaveMarksOnLeaving(
            f.data(), changes,
            [&](const std::string& message) {
                messages.push_back(message);
                // One choice is taken for each failure, so the list must hold as many choices as
                // the case expects questions.
                const SaveFailureChoice choice = c.choices[next++];
                if (choice == SaveFailureChoice::Retry && mendsOnRetry) {
                    std::filesystem::remove(lock);
                }
                return choice;
            },
            [](const std::string&) { ADD_FAILURE(); });
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(f.File().front(), c.mark) << c.name;
        EXPECT_EQ(static_cast<int>(messages.size()), c.asked) << c.name;
        EXPECT_NE(messages.front().find("symbolic link"), std::string::npos) << messages.front();
        // The link points to a file that does not exist. Opening the lock through the link could
        // create that file, so its absence shows that the link was not followed.
        EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "target")) << c.name;
        // Staying keeps the marks for the next try; leaving drops them.
        EXPECT_EQ(changes.Empty(), c.left) << c.name;
    }
}

TEST(SaveMarksOnLeaving, AFullDiskKeepsTheOldListAndRetryWorksOnceThereIsRoom) {
    TempDir dir;
    velmora::testing::SmallDisk disk(dir.path() / "disk", 64 * 1024);
    // Without the mount there is no small disk to fill, so the test is skipped instead of failing.
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    const std::string list = "-0,1001,A,r,T,S,x,M\r\n-1,1002,B,r,T,S,x,M\r\n";
    dir.Write("disk/MMst.dat", list);
    // Otherwise the failure could come from creating the lock and not from writing the list.
    platform::SaveLock(disk.path());  // the lock file exists before the disk fills
    disk.Fill(0);
    MarkChanges changes = FirstRowWon();
    std::vector<std::string> messages;
    const bool left = SaveMarksOnLeaving(
        disk.path(), changes,
        [&](const std::string& message) {
            messages.push_back(message);
            // Stay should end the first attempt after one message. If it did not, the next call
            // would free the disk and the message count below would show it.
            if (messages.size() == 1) {
                return SaveFailureChoice::Stay;
            }
            disk.Free();
            return SaveFailureChoice::Retry;
        },
        [](const std::string&) {});
    EXPECT_FALSE(left);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("No space left"), std::string::npos) << messages[0];
    EXPECT_EQ(dir.Read("disk/MMst.dat"), list);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path()),
                            std::filesystem::directory_iterator()),
              3);  // the list, the lock and the filler: no temporary file left
    // The same changes object is used again, which works because Stay kept its mark. The disk is
    // still full at first, so this attempt fails once, the callback makes room, and the retry
    // writes the list.
    EXPECT_TRUE(SaveMarksOnLeaving(
        disk.path(), changes,
        [&](const std::string& message) {
            messages.push_back(message);
            disk.Free();
            return SaveFailureChoice::Retry;
        },
        [](const std::string&) {}));
    EXPECT_EQ(dir.Read("disk/MMst.dat").front(), 'O');
}

}  // namespace
}  // namespace velmora::master
