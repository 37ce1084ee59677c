#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "history/answer_log.h"
#include "history/answer_record_builder.h"
#include "history/history_database.h"
#include "platform/errors.h"
#include "screens/game_screen.h"

namespace velmora::screens {
namespace {

using history::AnswerRecord;
using history::Column;
using velmora::testing::GameFixture;

// Keeps what the screen records; throws instead when told to.
class RecordingLog final : public history::AnswerLog {
  public:
    void Record(const AnswerRecord& answer) override {
        if (failing) {
            throw platform::FileWriteError("disk full", {.file = "history.sqlite3"});
        }
        answers.push_back(answer);
    }
    std::vector<AnswerRecord> answers;
    bool failing = false;
};

// A stock whose file keeps no volume (an index, a metal) is asked like any
// other: its chart and board are drawn, and the band under the answer pays.
TEST(ClassicAnswerRecord, AStockWithoutVolumesIsAskedWithItsBoard) {
    GameFixture f({"-", "-"});
    for (const char* code : {"1001", "1002"}) {
        const std::string file = std::string("Data/W") + code + "T.dat";
        std::string text = f.dir.Read(file);
        for (std::size_t at = text.find(",5000\r\n"); at != std::string::npos;
             at = text.find(",5000\r\n", at)) {
            text.replace(at, 5, ",0");
        }
        f.dir.Write(file, text);
    }
    RecordingLog log;
    f.screen.SetAnswerLog(log);
    f.StartGame();
    EXPECT_TRUE(f.screen.weeks().withoutVolumes());
    f.StakeEveryX8Row();
    f.screen.AnswerOrNext();
    EXPECT_EQ(f.screen.phase(), Phase::Answer);
    EXPECT_GT(f.screen.coins(), 10);  // the x8 row always wins
    ASSERT_EQ(log.answers.size(), 1u);
    EXPECT_GT(log.answers[0].payout, 0);
}

// A data folder played read-only: the game goes on, but neither the answer
// nor the won mark is kept, and leaving writes nothing.
TEST(ClassicAnswerRecord, AReadOnlySessionKeepsNoAnswerAndNoMark) {
    GameFixture f({"-", "-"});
    RecordingLog log;
    f.screen.SetAnswerLog(log);
    f.screen.KeepNothing();
    const std::string listBefore = f.MasterFile();
    f.StartGame();
    f.StakeEveryX8Row();
    f.screen.AnswerOrNext();
    EXPECT_EQ(f.screen.phase(), Phase::Answer);
    EXPECT_GT(f.screen.coins(), 10);  // the x8 row always wins
    f.screen.Exit();
    EXPECT_TRUE(log.answers.empty());
    EXPECT_EQ(f.MasterFile(), listBefore);
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "Data" / "history.sqlite3"));
}

TEST(ClassicAnswerRecord, HoldsTheWholeQuestionAndItsSettlement) {
    GameFixture f({"-", "-"});
    RecordingLog log;
    f.screen.SetAnswerLog(log);
    f.StartGame();
    f.StakeEveryX8Row();
    f.screen.Stake({market::BoardColumn::X2, 0});
    EXPECT_TRUE(log.answers.empty());
    f.screen.AnswerOrNext();
    ASSERT_EQ(log.answers.size(), 1u);
    const AnswerRecord& a = log.answers[0];
    const market::Weeks& weeks = f.screen.weeks();

    EXPECT_EQ(a.mode, history::Mode::Classic);
    EXPECT_EQ(a.code, "1001");
    EXPECT_EQ(a.market, "T");
    EXPECT_EQ(a.name, "Name0");
    EXPECT_EQ(a.windowEndLine, 150);
    // Line i of the fixture file (from 0) is dated 2020/i; slot 150 is line 149.
    EXPECT_EQ(a.firstShownDate, "2020/89");
    EXPECT_EQ(a.lastShownDate, "2020/139");
    EXPECT_EQ(a.answerDate, "2020/149");
    EXPECT_EQ(a.indicators, "candles,short,long,ichimoku");
    EXPECT_EQ(a.shownClose, weeks[140].close);
    EXPECT_EQ(a.answerClose, weeks[150].close);
    EXPECT_DOUBLE_EQ(a.trend13, std::log(double(weeks[140].close) / weeks[127].close));
    EXPECT_NE(a.trend13, 0);
    EXPECT_EQ(a.coinsBefore, 10);
    EXPECT_EQ(a.coinsAfter, f.screen.coins());
    EXPECT_EQ(a.coinsAfter, a.coinsBefore - 7 + a.payout);
    EXPECT_GE(a.secondsToAnswer, 0);
    EXPECT_LT(a.secondsToAnswer, 60);
    EXPECT_TRUE(a.answeredAt.empty());
    EXPECT_TRUE(a.roundId.empty());
    EXPECT_EQ(a.questionInRound, 0);

    ASSERT_EQ(a.cells.size(), 11u);
    const struct {
        Column column;
        int rows;
        double odds;
        double width;  // in x8 bands
    } columns[] = {{Column::X8, 6, 8, 1}, {Column::X4, 3, 4, 2}, {Column::X2, 2, 2, 3}};
    const auto scale = market::ClassicBandsFor(f.screen.weeks());
    ASSERT_TRUE(scale.has_value());
    // No skill's chance of a band: a driftless normal ten-week log change with
    // the weekly spread of the shown weeks 90 to 140.
    std::vector<double> moves;
    for (int week = 91; week <= 140; ++week) {
        moves.push_back(std::log(double(weeks[week].close) / weeks[week - 1].close));
    }
    double mean = 0, squares = 0;
    for (const double m : moves) {
        mean += m / double(moves.size());
    }
    for (const double m : moves) {
        squares += (m - mean) * (m - mean);
    }
    const double spread = std::sqrt(squares / double(moves.size() - 1)) * std::sqrt(10.0);
    const auto below = [&](double price) {
        return 0.5 * std::erfc(-std::log(price / a.shownClose) / spread / std::sqrt(2.0));
    };
    const double band = scale->bandWidth;
    const double top = scale->basePrice + 3 * band;
    std::size_t i = 0;
    double paid = 0;
    for (const auto& c : columns) {
        for (int row = 0; row < c.rows; ++row, ++i) {
            const history::CellRecord& cell = a.cells[i];
            EXPECT_EQ(cell.column, c.column) << i;
            EXPECT_EQ(cell.row, row) << i;
            EXPECT_EQ(cell.odds, c.odds) << i;
            // The columns tile the same six x8 bands from the top down.
            EXPECT_EQ(cell.high, top - row * c.width * band) << i;
            EXPECT_EQ(cell.low, cell.high - c.width * band) << i;
            EXPECT_EQ(cell.won, cell.low <= a.answerClose && a.answerClose < cell.high) << i;
            ASSERT_TRUE(cell.chance.has_value()) << i;
            EXPECT_NEAR(*cell.chance, below(cell.high) - below(cell.low), 1e-12) << i;
            paid += cell.won ? cell.stake * cell.odds : 0;
        }
    }
    EXPECT_EQ(a.cells[0].stake, 1);
    EXPECT_EQ(a.cells[5].stake, 1);
    EXPECT_EQ(a.cells[9].stake, 1);
    EXPECT_EQ(a.cells[10].stake, 0);
    EXPECT_EQ(history::StakeSum(a), 7);
    EXPECT_EQ(a.payout, paid);
    EXPECT_GE(a.payout, 8);
}

// The history keeps prices whatever units a series counts in, so answers on
// stocks in cents and in yen are judged alike.
TEST(BuildAnswerRecord, KeepsPricesNotTheSeriesUnits) {
    market::Weeks weeks;
    weeks.SetPriceDecimals(2);
    weeks[127].close = 800;
    weeks[140].close = 855;
    weeks[150].close = 900;
    const AnswerRecord a = history::BuildAnswerRecord({
        .weeks = weeks,
        .cells = {{.column = Column::X8, .low = 800, .high = 900, .odds = 8, .stake = 1}},
    });
    EXPECT_DOUBLE_EQ(a.shownClose, 8.55);
    EXPECT_DOUBLE_EQ(a.answerClose, 9.0);
    ASSERT_EQ(a.cells.size(), 1u);
    EXPECT_DOUBLE_EQ(a.cells[0].low, 8.0);
    EXPECT_DOUBLE_EQ(a.cells[0].high, 9.0);
    EXPECT_DOUBLE_EQ(a.trend13, std::log(855.0 / 800.0));
}

TEST(ClassicAnswerRecord, EndLineIsTheFileLengthAndShortFilesStartLater) {
    GameFixture f({"-"});
    f.dir.Write("Data/W1001T.dat", velmora::testing::WanderingWeeklyFile(1000, 203));
    RecordingLog log;
    f.screen.SetAnswerLog(log);
    f.StartGame();
    f.screen.AnswerOrNext();
    ASSERT_EQ(log.answers.size(), 1u);
    EXPECT_EQ(log.answers[0].windowEndLine, 203);
    EXPECT_EQ(log.answers[0].firstShownDate, "2020/142");

    GameFixture shortFile({"-"});
    shortFile.dir.Write("Data/W1001T.dat", velmora::testing::WanderingWeeklyFile(1000, 30));
    shortFile.screen.SetAnswerLog(log);
    shortFile.StartGame();
    shortFile.screen.AnswerOrNext();
    ASSERT_EQ(log.answers.size(), 2u);
    EXPECT_EQ(log.answers[1].windowEndLine, 30);
    // 30 lines fill slots 121 to 150; the chart's first priced slot is 121.
    EXPECT_EQ(log.answers[1].firstShownDate, "2020/0");
    // Nineteen weekly moves shown are too few to price a band.
    for (const history::CellRecord& cell : log.answers[1].cells) {
        EXPECT_FALSE(cell.chance.has_value());
    }
    EXPECT_TRUE(log.answers[0].cells[0].chance.has_value());
    EXPECT_EQ(log.answers[1].trend13, std::log(double(shortFile.screen.weeks()[140].close) /
                                               shortFile.screen.weeks()[127].close));
}

TEST(ClassicAnswerRecord, AFailingLogLeavesTheAnswerSettledAndTheGameGoing) {
    GameFixture f({"-", "-"});
    RecordingLog log;
    log.failing = true;
    f.screen.SetAnswerLog(log);
    f.StartGame();
    f.StakeEveryX8Row();
    EXPECT_THROW(f.screen.AnswerOrNext(), platform::FileWriteError);
    EXPECT_EQ(f.screen.phase(), Phase::Answer);
    EXPECT_EQ(f.screen.coins(), 12);
    EXPECT_EQ(f.window.counter, 12);
    EXPECT_EQ(f.window.answerAction, AnswerAction::Next);
    EXPECT_EQ(f.window.shown, f.screen.chartBitmap());
    log.failing = false;
    f.screen.AnswerOrNext();
    EXPECT_EQ(f.screen.phase(), Phase::Question);
    f.screen.AnswerOrNext();
    EXPECT_EQ(log.answers.size(), 1u);
}

TEST(HistoryAnswerLog, AppendsToTheDataFolderAndRetriesAfterAFailure) {
    velmora::testing::TempDir dir;
    const auto file = history::HistoryDatabase::FileIn(dir.path());
    history::HistoryAnswerLog log(dir.path());
    AnswerRecord answer;
    answer.code = "1001";
    // A folder in the database's place: opening fails, and fails again.
    std::filesystem::create_directory(file);
    EXPECT_THROW(log.Record(answer), platform::FileOpenError);
    EXPECT_THROW(log.Record(answer), platform::FileOpenError);
    std::filesystem::remove(file);
    log.Record(answer);
    log.Record(answer);
    const std::vector<AnswerRecord> stored = history::HistoryDatabase(file).Answers();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].code, "1001");
}

}  // namespace
}  // namespace velmora::screens
