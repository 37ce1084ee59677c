/*
 * Checks splitting text into a StringList, and saving and loading such a list.
 */
#include "platform/string_list.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::platform {
namespace {

using namespace std::string_literals;

TEST(SplitTextLines, FollowsTheTextFileRules) {
    // A line end closes a line and does not open another, so "a\n\n" gives "a" and one empty line.
    // LF followed by CR counts as two ends. A NUL ends the text, and "b" after it is dropped.
    const struct {
        std::string text;
        StringList lines;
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

TEST(StringListFile, SaveWritesCrLfAfterEveryLineAndReadsBack) {
    velmora::testing::TempDir dir;
    const auto file = dir.path() / "list.dat";
    SaveStringList({"O,1", "", "-,2"}, file);
    // The empty entry gets its own CR LF, which is how it survives being read back.
    EXPECT_EQ(dir.Read("list.dat"), "O,1\r\n\r\n-,2\r\n");
    EXPECT_EQ(LoadStringList(file), (StringList{"O,1", "", "-,2"}));
}

TEST(StringListFile, MissingFileNamesTheFile) {
    velmora::testing::TempDir dir;
    try {
        LoadStringList(dir.path() / "nope.dat");
        FAIL();
    } catch (const FileOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("nope.dat"), std::string::npos);
    }
}

}  // namespace
}  // namespace velmora::platform
