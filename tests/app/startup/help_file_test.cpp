// The help page's path derives from the executable's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "app/startup/help_file.h"

namespace velmora::app {
namespace {

// One row of the path table: the program's path and the help page expected for it.
struct PathCase {
    const char* executable;
    const char* help;
};

// Only the last extension of the file name is replaced, so velmora.old.bin keeps its ".old". A dot
// in a folder name, as in v1.2, does not count as an extension.
constexpr PathCase kPaths[] = {
    {"/opt/velmora/bin/velmora", "/opt/velmora/bin/velmora.html"},
    {"/opt/velmora/velmora.exe", "/opt/velmora/velmora.html"},
    {"/home/me/v1.2/velmora", "/home/me/v1.2/velmora.html"},
    {"/home/me/velmora.old.bin", "/home/me/velmora.old.html"},
    {"relative/velmora", "relative/velmora.html"},
};

TEST(HelpFilePath, ReplacesOrAddsTheExtension) {
    for (const PathCase& c : kPaths) {
        EXPECT_EQ(HelpFilePath(c.executable), std::filesystem::path(c.help)) << c.executable;
    }
}

// The Japanese help names every button as the Japanese screens' captions do,
// never by its English caption.
TEST(HelpPage, TheJapanesePageNamesButtonsByTheirJapaneseCaptions) {
    std::ifstream file(std::filesystem::path(VELMORA_HELP_DIR) / "velmora.ja.html");
    // Without this stop an unreadable page would be empty and pass every check that a caption is
    // absent.
    ASSERT_TRUE(file) << VELMORA_HELP_DIR;
    const std::string page((std::istreambuf_iterator<char>(file)), {});
    std::set<std::string> keys;
    // The group captures the text from the marked element's opening tag up to the next "<".
    const std::regex key(R"(class="key">([^<]*)<)");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), key);
         it != std::sregex_iterator(); ++it) {
        keys.insert((*it)[1].str());
    }
    const char* const english[] = {
        "Start",    "Edit",     "Exit",      "Train",  "Stats",       "Answer",
        "NextQuiz", "Next",     "Reset",     "ToCSV",  "AllClear",    "AllSet",
        "Clear",    "Set",      "Chart",     "Cancel", "NewRound",    "New round",
        "Today",    "PlayCode", "Play code", "Import", "Candle",      "Ido-S",
        "Ido-L",    "FSpan",    "Psycho",    "ToJSON", "Save as CSV", "Save as JSON"};
    // A caption is looked for among the marked keys and also in running text before a Japanese
    // comma. Searching for the bare word would hit unrelated text, such as "Set" within "Reset".
    for (const char* caption : english) {
        EXPECT_EQ(keys.count(caption), 0U) << caption;
        EXPECT_EQ(page.find(std::string(caption) + "、"), std::string::npos) << caption;
    }
    // The menu's buttons, as the Japanese menu draws them.
    for (const char* caption : {"スタート", "練習", "編集", "成績", "終了", "取消", "次の問題"}) {
        // The set holds repeated captions once, so 1 means present however often the page uses it.
        EXPECT_EQ(keys.count(caption), 1U) << caption;
    }
}

}  // namespace
}  // namespace velmora::app
