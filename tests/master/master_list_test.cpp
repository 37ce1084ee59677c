/*
 * Checks the helpers that test and replace the first byte of a line, and the list that loads lines
 * from a file, changes marks in memory and saves them back. The round trips write raw bytes to a
 * temporary folder, call Load, edit, call Save and compare the bytes on disk. The failure tests
 * pin two promises: a failed Load leaves the lines in memory as they were, and a failed Save
 * leaves what is on disk.
 */
#include "master/master_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::master {
namespace {

using velmora::testing::TempDir;

// The comparison is case-sensitive, so "o,1" does not carry the mark 'O', and an empty line has no
// mark.
TEST(Marks, ReadTheFirstByteOnly) {
    const struct {
        const char* line;
        char mark;
        bool has;
    } cases[] = {{"O", 'O', true}, {"O,1", 'O', true}, {"o,1", 'O', false},
                 {"", 'O', false}, {"-,1", '-', true}, {"X", '-', false}};
    for (const auto& c : cases) {
        EXPECT_EQ(HasMark(c.line, c.mark), c.has) << c.line;
    }
}

TEST(RewriteMark, ReplacesTheFirstByteAndKeepsTheWholeRest) {
    EXPECT_EQ(RewriteMark("Oabc", 'X'), "Xabc");
    // With no first byte to replace, the mark becomes the whole line.
    EXPECT_EQ(RewriteMark("", 'O'), "O");
    // Long lines keep their end (an old 512-byte cap would cut them).
    const std::string longLine = "-" + std::string(599, 'z') + "END";
    const std::string rewritten = RewriteMark(longLine, 'O');
    EXPECT_EQ(rewritten.size(), longLine.size());
    EXPECT_EQ(rewritten.front(), 'O');
    EXPECT_EQ(rewritten.substr(1), longLine.substr(1));
}

TEST(MasterList, LoadsAnyLineEndsAndSavesCrLfEverywhere) {
    TempDir dir;
    // The input mixes LF, CRLF and a lone CR, and its last line has no end at all. The CR straight
    // after "\r\n" ends an empty line, which becomes index 2.
    const auto file = dir.Write("MMst.dat", "-1,7203,A\nO2,6758,B\r\n\rX3,9984,C");
    MasterList list;
    list.Load(file);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"-1,7203,A", "O2,6758,B", "", "X3,9984,C"}));
    list.WriteMark(0, 'O');
    list.WriteMark(2, 'X');
    list.Save(file);
    EXPECT_EQ(dir.Read("MMst.dat"), "O1,7203,A\r\nO2,6758,B\r\nX\r\nX3,9984,C\r\n");
}

TEST(MasterList, SavingAnUnchangedListRewritesTheSameLines) {
    TempDir dir;
    const auto file = dir.Write("MMst.dat", "-1,a\r\nO2,b\r\n");
    MasterList list;
    list.Load(file);
    list.Save(file);
    EXPECT_EQ(dir.Read("MMst.dat"), "-1,a\r\nO2,b\r\n");
}

TEST(MasterList, EmptyFileGivesAnEmptyList) {
    TempDir dir;
    // Starting with a line shows that Load replaces the content instead of adding to it.
    MasterList list({"stale"});
    list.Load(dir.Write("MMst.dat", ""));
    EXPECT_TRUE(list.Empty());
    EXPECT_THROW(list.Line(0), platform::IndexError);
}

TEST(MasterList, FailedLoadKeepsTheContent) {
    TempDir dir;
    MasterList list({"-1,a"});
    EXPECT_THROW(list.Load(dir.path() / "MMst.dat"), platform::FileOpenError);
    EXPECT_EQ(list.Lines(), std::vector<std::string>{"-1,a"});
}

TEST(MasterList, FailedSaveKeepsTheOldFileWhole) {
    TempDir dir;
    const auto file = dir.Write("Data/MMst.dat", "-1,a\r\n");
    // Without write permission on the folder no new entry can be made in it, even though the
    // file's own mode is unchanged.
    std::filesystem::permissions(dir.path() / "Data", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    const bool writable = ::access((dir.path() / "Data").c_str(), W_OK) == 0;  // root ignores modes
    MasterList list({"O1,a"});
    if (!writable) {
        EXPECT_THROW(list.Save(file), platform::FileWriteError);
        EXPECT_EQ(dir.Read("Data/MMst.dat"), "-1,a\r\n");
    }
    std::filesystem::permissions(dir.path() / "Data", std::filesystem::perms::owner_all);
    // A folder in place of the file: the save fails and the folder stays.
    std::filesystem::create_directories(dir.path() / "Data" / "Sub" / "x");
    EXPECT_THROW(list.Save(dir.path() / "Data" / "Sub"), platform::FileWriteError);
}

}  // namespace
}  // namespace velmora::master
