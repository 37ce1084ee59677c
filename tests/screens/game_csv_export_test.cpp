// The game screen's CSV export: the name it proposes, the file it writes and
// what a cancel or a failed write leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/csv_export.h"
#include "game_fixture.h"
#include "platform/errors.h"

namespace velmora::screens {

using game::CsvFlavour;
namespace {

using velmora::testing::GameFixture;

constexpr std::string_view kHeader =
    "\x93\xfa\x95\x74,\x8e\x6e,\x8d\x82,\x88\xc0,\x8f\x49,\x8f\x6f\x97\x88,"
    "\x92\xb2\x90\xae\x8c\x57\x90\x94\r\n";

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CsvExport, ProposesCodeAndMarketAndWritesTheFile) {
    GameFixture f({"-"});
    // Before any stock: ".csv" and the header alone.
    f.window.csvAnswer = f.dir.path() / "early.csv";
    f.screen.ExportCsv();
    EXPECT_EQ(f.window.proposedCsvNames.back(), ".csv");
    EXPECT_EQ(f.dir.Read("early.csv"), kHeader);

    f.StartGame();
    f.window.csvAnswer = f.dir.path() / "out.csv";
    f.window.events.clear();
    f.screen.ExportCsv();
    EXPECT_EQ(f.window.proposedCsvNames.back(), "1001T.csv");
    EXPECT_EQ(LineCount(f.dir.Read("out.csv")), 141);
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"busy", "idle"}));
    f.screen.AnswerOrNext();
    f.screen.ExportCsv();
    EXPECT_EQ(LineCount(f.dir.Read("out.csv")), 151);
}

TEST(CsvExport, WritesTheFlavourThePlayerChose) {
    GameFixture f({"-"});
    f.StartGame();
    f.window.csvAnswer = f.dir.path() / "english.csv";
    f.window.csvFlavour = CsvFlavour::EnglishUtf8;
    f.screen.ExportCsv();
    const std::string english = f.dir.Read("english.csv");
    EXPECT_TRUE(english.starts_with("Date,Open,High,Low,Close,Volume,Adjustment factor\r\n"));
    EXPECT_EQ(LineCount(english), 141);
}

TEST(CsvExport, CancelWritesNothingAndFailureKeepsTheOldFile) {
    GameFixture f({"-"});
    f.StartGame();
    f.window.events.clear();
    f.window.csvAnswer.reset();
    f.screen.ExportCsv();
    EXPECT_TRUE(f.window.events.empty());

    // A target in a folder that does not exist: the error names it and the
    // cursor comes back.
    f.window.csvAnswer = f.dir.path() / "nowhere" / "x.csv";
    EXPECT_THROW(f.screen.ExportCsv(), platform::FileWriteError);
    EXPECT_FALSE(f.window.busy);
    // A folder in the way of the rename: the old content stays.
    std::filesystem::create_directories(f.dir.path() / "taken.csv" / "inner");
    f.window.csvAnswer = f.dir.path() / "taken.csv";
    EXPECT_THROW(f.screen.ExportCsv(), platform::FileWriteError);
    EXPECT_TRUE(std::filesystem::is_directory(f.dir.path() / "taken.csv" / "inner"));
    EXPECT_FALSE(f.window.busy);
}

}  // namespace
}  // namespace velmora::screens
