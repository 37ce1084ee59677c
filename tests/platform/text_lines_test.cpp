/*
 * Checks the text file functions: splitting into lines, saving and loading them, reading raw
 * bytes, and locating the NUL at which a text is cut. Splitting drops everything from the first
 * NUL on, and FindTextCut tells where that happened.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::platform {
namespace {

using namespace std::string_literals;

TEST(SplitTextLines, FollowsTheTextFileRules) {
    // CR LF is one line end and a lone CR or LF is one too, so "a\n\rb" has an empty line in the
    // middle. An end after the last line adds nothing: "a\rb\r" gives two lines.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\0b\nc"s, {"a"}},
        {"\0abc"s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitTextLines(c.text), c.lines) << ::testing::PrintToString(c.text);
    }
}

TEST(TextLinesFile, SaveWritesCrLfAfterEveryLineAndReadsBack) {
    velmora::testing::TempDir dir;
    const auto file = dir.path() / "list.dat";
    SaveTextLines({"O,1", "", "-,2"}, file);
    EXPECT_EQ(dir.Read("list.dat"), "O,1\r\n\r\n-,2\r\n");
    EXPECT_EQ(LoadTextLines(file), (std::vector<std::string>{"O,1", "", "-,2"}));
}

TEST(TextLinesFile, MissingFileNamesTheFile) {
    velmora::testing::TempDir dir;
    try {
        LoadTextLines(dir.path() / "nope.dat");
        FAIL();
    } catch (const FileOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("nope.dat"), std::string::npos);
    }
}

TEST(ReadFileBytes, SaysWhyAFileCannotBeRead) {
    velmora::testing::TempDir dir;
    dir.Write("plain", "x");
    std::filesystem::create_directory(dir.path() / "folder");
    // The second path goes through a plain file, which must be told apart from a name that does
    // not exist.
    const struct {
        std::filesystem::path file;
        std::string message;
    } cases[] = {
        {dir.path() / "missing", "Cannot open file: it does not exist"},
        {dir.path() / "plain" / "MMst.dat", "Cannot open file: a part of its path is not a folder"},
        {dir.path() / "folder", "Cannot read file: it is a folder"},
    };
    for (const auto& c : cases) {
        try {
            ReadFileBytes(c.file);
            ADD_FAILURE() << c.file;
        } catch (const FileOpenError& e) {
            // The summary leaves out the path, which is checked on its own in the context.
            EXPECT_EQ(e.summary(), c.message);
            EXPECT_EQ(e.context().file, c.file.string());
        }
    }
    // Tested by errno value, since a file without read permission would still open for root.
    EXPECT_EQ(OpenFailureReason(EACCES), "permission denied");
}

TEST(FindTextCut, TellsTheLineAndOffsetOfTheNulThatEndsTheText) {
    const struct {
        std::string text;
        std::optional<int> line;
        std::size_t offset;
    } cases[] = {
        {"a\r\nb\r\n", std::nullopt, 0},
        {"a\r\nb\r\n\0c\r\n"s, 3, 6},
        {"a\r\nb\0c\r\n"s, 2, 4},
        {"\0"s, 1, 0},
    };
    for (const auto& c : cases) {
        const auto cut = FindTextCut(c.text);
        ASSERT_EQ(cut.has_value(), c.line.has_value());
        if (cut) {
            EXPECT_EQ(cut->line, *c.line);
            EXPECT_EQ(cut->offset, c.offset);
        }
    }
}

}  // namespace
}  // namespace velmora::platform
