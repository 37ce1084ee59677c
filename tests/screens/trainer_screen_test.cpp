#include "screens/trainer_screen.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "chart/board_picture.h"
#include "held_build.h"
#include "history/answer_score.h"
#include "history/history_database.h"
#include "history/skill.h"
#include "platform/errors.h"
#include "posted_tasks.h"
#include "temp_dir.h"
#include "trainer/challenge_code.h"
#include "trainer/pool_cache.h"
#include "trainer/weekly_lines.h"
#include "within_a_minute.h"

namespace velmora::screens {

using market::BoardColumn;
using trainer::DailySeed;
using trainer::EncodeChallengeCode;
using trainer::FormatCoins;
using trainer::kPoolCacheName;
using trainer::kTenthsPerCoin;
using trainer::MakeTrainerQuestion;
using trainer::ParsePoolCache;
using trainer::PoolCache;
using trainer::ReadPoolCache;
using trainer::ShownThemes;
using trainer::WeeklyHistory;

namespace {

namespace fs = std::filesystem;
using testing::HeldBuild;
using testing::PostedTasks;
using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::TempDir;
using testing::WeeklyFileText;

class FakeWindow final : public TrainerWindow {
  public:
    void ShowChart(const chart::TrainerScene& s) override {
        ++charts;
        scene = s;
    }
    void ShowStatus(const std::string& text) override { status = text; }
    void SetAnswerButton(AnswerButton b) override { button = b; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ShowMenu() override { menuShown = true; }
    void HideScreen() override { hidden = true; }
    void ShowRoundSummary(const RoundSummary& s) override { summary = s; }
    void HideRoundSummary() override { summary.reset(); }
    void ShowBusy(bool on) override {
        busy = on;
        ++busyChanges;
    }

    int charts = 0;
    bool busy = false;
    int busyChanges = 0;
    std::string status;
    AnswerButton button = AnswerButton::Answer;
    std::vector<std::string> messages;
    chart::TrainerScene scene;
    bool menuShown = false;
    bool hidden = false;
    std::optional<RoundSummary> summary;
};

class FakeClock final : public TrainerClock {
  public:
    std::string UtcNow() override { return "2026-12-16T10:00:00Z"; }
    // Each reading moves the time on by 2.5 seconds, so a question whose start and answer take one
    // reading each lasts exactly 2.5 seconds.
    double SteadySeconds() override { return seconds += 2.5; }
    std::uint64_t FreshSeedStart() override { return ++starts; }
    double seconds = 0;
    std::uint64_t starts = 0;
};

// A data folder whose stocks have the given numbers of weekly lines; a stock
// of n lines has n - 60 question windows.
void WriteFolder(const TempDir& dir, const std::vector<std::pair<std::string, int>>& stocks) {
    std::string master;
    for (const auto& [code, lines] : stocks) {
        // The code is the seed, so it must be a number, and the same code with the same number of
        // lines gives the same prices in any folder.
        SeededNormal normal(std::stoul(code));
        dir.Write("W" + code + "TSE.dat",
                  WeeklyFileText(RandomWalkCloses(normal, lines, 1500, 0.04), code));
        master += "-0001," + code + ",Stock" + code + ",R,TSE,S,M,T\r\n";
    }
    dir.Write("MMst.dat", master);
}

// A data folder with its answer log and the fakes a screen on it needs.
class TrainerFolderTest : public ::testing::Test {
  protected:
    std::vector<history::AnswerRecord> Answers() {
        return history::HistoryDatabase(history::HistoryDatabase::FileIn(dir.path())).Answers();
    }

    TempDir dir;
    FakeWindow window;
    FakeClock clock;
    history::HistoryAnswerLog log{dir.path()};
};

class TrainerScreenTest : public TrainerFolderTest {
  protected:
    TrainerScreenTest() {
        // This body runs after all members are built, so the screen was created on a folder that
        // was still empty and must not need the files before a test uses it.
        WriteFolder(dir, {{"1111", 70}, {"2222", 75}});  // 10 + 15 windows
        screen.SetAnswerLog(log);
    }

    void Stake(BoardColumn column, int row, int coins) {
        for (int i = 0; i < coins; ++i) {
            screen.Stake({column, row});
        }
    }
    void PlayRound() {
        for (int q = 0; q < screen.questionCount(); ++q) {
            Stake(BoardColumn::X2, q % 2, 1 + q % 3);
            screen.AnswerOrNext();  // answer
            if (q + 1 < screen.questionCount()) {
                screen.AnswerOrNext();  // next
            }
        }
    }
    TrainerScreen screen{window, clock, dir.path()};
};

TEST_F(TrainerScreenTest, ARoundOfTenRecordsEveryAnswerWithItsStakes) {
    screen.Open();
    EXPECT_EQ(screen.phase(), TrainerPhase::Start);
    screen.StartNewRound();
    ASSERT_EQ(screen.questionCount(), 10);
    EXPECT_EQ(screen.code().size(), 10u);
    for (int q = 0; q < 10; ++q) {
        EXPECT_EQ(screen.phase(), TrainerPhase::Question);
        EXPECT_EQ(screen.questionNumber(), q + 1);
        EXPECT_EQ(window.button, AnswerButton::Answer);
        Stake(BoardColumn::X8, q % 6, 2);
        Stake(BoardColumn::X2, 1, 1);
        EXPECT_EQ(screen.coinsInHand(), 7);
        screen.AnswerOrNext();
        EXPECT_EQ(screen.phase(), q < 9 ? TrainerPhase::Answer : TrainerPhase::RoundOver);
        EXPECT_EQ(window.button, q < 9 ? AnswerButton::Next : AnswerButton::NewRound);
        EXPECT_EQ(window.summary.has_value(), q == 9);
        if (q < 9) {
            screen.AnswerOrNext();
        }
    }
    const std::vector<history::AnswerRecord> answers = Answers();
    ASSERT_EQ(answers.size(), 10u);
    const auto windows = screen.RoundWindowList();
    for (int q = 0; q < 10; ++q) {
        const history::AnswerRecord& a = answers[static_cast<std::size_t>(q)];
        EXPECT_EQ(a.mode, history::Mode::Trainer);
        EXPECT_EQ(a.questionInRound, q + 1);
        EXPECT_EQ(a.challengeCode, screen.code());
        EXPECT_EQ(std::tie(a.code, a.market, a.windowEndLine),
                  windows[static_cast<std::size_t>(q)]);
        ASSERT_EQ(a.cells.size(), 11u);
        EXPECT_EQ(a.cells[static_cast<std::size_t>(q % 6)].stake, 2);
        EXPECT_EQ(a.cells[10].stake, 1);
        EXPECT_EQ(history::StakeSum(a), 3);
        // The payout is what the board pays on the stored cells, rounded down.
        double exact = 0;
        for (const history::CellRecord& c : a.cells) {
            exact += c.won ? c.stake * c.odds : 0;
        }
        EXPECT_LE(a.payout, exact + 1e-9);
        EXPECT_GT(a.payout, exact - 0.1);
        EXPECT_DOUBLE_EQ(a.coinsAfter, 10 - 3 + a.payout);
        EXPECT_DOUBLE_EQ(a.secondsToAnswer, 2.5);
        // The round's summary says the same, question by question.
        const QuestionResult& r = window.summary->questions.at(static_cast<std::size_t>(q));
        EXPECT_EQ(r.staked, 3);
        EXPECT_EQ(r.payout, std::llround(a.payout * kTenthsPerCoin));
        EXPECT_NEAR(r.movePercent, (a.answerClose / a.shownClose - 1) * 100, 1e-9);
        // Named once answered, with the bands staked, as changes.
        EXPECT_EQ(r.stock.substr(0, a.code.size() + 1), a.code + " ");
        ASSERT_EQ(r.bands.size(), 2u);
        EXPECT_EQ(r.bands[0].cell, (BoardCell{BoardColumn::X8, q % 6}));
        EXPECT_EQ(r.bands[0].coins, 2);
        EXPECT_EQ(r.bands[1].cell, (BoardCell{BoardColumn::X2, 1}));
        EXPECT_EQ(r.bands[1].coins, 1);
        EXPECT_NEAR(r.bands[1].highPercent, 0, 1e-9);
        EXPECT_EQ(r.bands[1].won, a.cells[10].won);
        EXPECT_LT(r.bands[0].lowPercent, r.bands[0].highPercent);
        EXPECT_FALSE(a.answerDate.empty());
    }
    history::ReturnFigures figures;
    for (const history::AnswerRecord& a : answers) {
        figures.Add(a);
    }
    EXPECT_EQ(window.summary->code, screen.code());
    EXPECT_EQ(window.summary->figures.staked, 30);
    EXPECT_EQ(window.summary->figures.returnPerCoin, figures.returnPerCoin);
    EXPECT_EQ(window.summary->figures.band, figures.band);
    // The next round starts without it.
    screen.AnswerOrNext();
    EXPECT_FALSE(window.summary);
}

TEST_F(TrainerScreenTest, AReviewShowsTheMissesAndKeepsNothingAndPracticeIsKeptAsPractice) {
    screen.StartNewRound();
    const auto rated = screen.RoundWindowList();
    PlayRound();
    const std::vector<history::AnswerRecord> answers = Answers();
    ASSERT_EQ(answers.size(), 10u);
    int misses = 0;
    for (const history::AnswerRecord& a : answers) {
        misses += history::LogScore(a.cells, a.coinsBefore) < 0 ? 1 : 0;
    }
    ASSERT_GT(misses, 0);
    EXPECT_EQ(screen.missCount(), misses);

    screen.StartReview();
    for (int m = 0; m < misses; ++m) {
        EXPECT_EQ(screen.phase(), TrainerPhase::Review);
        EXPECT_NE(window.status.find("Review " + std::to_string(m + 1) + " of "), std::string::npos)
            << window.status;
        // Nothing can be staked in a review.
        const Stakes before = screen.stakes();
        screen.Stake({BoardColumn::X8, 0});
        EXPECT_EQ(screen.stakes(), before);
        screen.AnswerOrNext();
    }
    EXPECT_EQ(screen.phase(), TrainerPhase::RoundOver);
    EXPECT_TRUE(window.summary);
    EXPECT_EQ(Answers().size(), 10u);

    screen.StartPracticeRound();
    ASSERT_EQ(screen.questionCount(), 10);
    EXPECT_TRUE(screen.practice());
    for (const auto& w : screen.RoundWindowList()) {
        EXPECT_EQ(std::find(rated.begin(), rated.end(), w), rated.end());
    }
    EXPECT_NE(window.status.find("Practice 1 of 10"), std::string::npos) << window.status;
    PlayRound();
    const auto themed =
        history::HistoryDatabase(history::HistoryDatabase::FileIn(dir.path())).ThemeAnswers();
    ASSERT_EQ(themed.size(), 20u);
    const std::vector<history::AnswerRecord> all = Answers();
    for (std::size_t i = 0; i < themed.size(); ++i) {
        EXPECT_EQ(themed[i].kind, i < 10 ? "rated" : "practice");
        EXPECT_EQ(all[i].challengeCode.empty(), i >= 10);
        // Each answer keeps the themes of the chart it showed.
        const WeeklyHistory file =
            WeeklyHistory::Read(dir.path() / ("W" + all[i].code + "TSE.dat"));
        EXPECT_EQ(themed[i].themes,
                  ShownThemes(MakeTrainerQuestion(file, all[i].windowEndLine)->shown));
    }
}

// A stock whose file keeps no volume (an index, a metal) is asked like any
// other: every question has its board of priced cells, and a stake on each
// x2 cell wins where the answer's close lies in one.
TEST_F(TrainerFolderTest, AStockWithoutVolumesIsAskedWithItsBoard) {
    SeededNormal normal(7);
    std::string text = WeeklyFileText(RandomWalkCloses(normal, 75, 1500, 0.04), "3333");
    std::string without;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        without += line.substr(0, line.rfind(',')) + ",0\r\n";
        start = end + 2;
    }
    dir.Write("W3333TSE.dat", without);
    dir.Write("MMst.dat", "-0001,3333,Gold,R,TSE,S,M,T\r\n");
    TrainerScreen screen{window, clock, dir.path()};
    screen.SetAnswerLog(log);
    screen.Open();
    screen.StartNewRound();
    ASSERT_EQ(screen.questionCount(), 10);
    for (int q = 0; q < 10; ++q) {
        screen.Stake({BoardColumn::X2, 0});
        screen.Stake({BoardColumn::X2, 1});
        screen.AnswerOrNext();
        if (q < 9) {
            screen.AnswerOrNext();
        }
    }
    const std::vector<history::AnswerRecord> answers = Answers();
    ASSERT_EQ(answers.size(), 10u);
    int won = 0;
    for (const history::AnswerRecord& a : answers) {
        EXPECT_EQ(a.code, "3333");
        EXPECT_EQ(history::StakeSum(a), 2);
        ASSERT_EQ(a.cells.size(), 11u);
        bool inside = false;
        for (const history::CellRecord& c : a.cells) {
            EXPECT_GT(c.odds, 1.0);
            EXPECT_LT(c.low, c.high);
            inside = inside || (c.column == BoardColumn::X2 && c.low <= a.answerClose &&
                                a.answerClose < c.high);
        }
        const auto paid = std::count_if(a.cells.begin(), a.cells.end(),
                                        [](const auto& c) { return c.won && c.stake > 0; });
        EXPECT_EQ(paid, inside ? 1 : 0);
        won += static_cast<int>(paid);
    }
    EXPECT_GT(won, 0);
}

TEST_F(TrainerScreenTest, NothingBeforeTheAnswerNamesTheStock) {
    screen.StartNewRound();
    const auto [code, market, end] = screen.RoundWindowList().front();
    EXPECT_EQ(window.status.find(code), std::string::npos) << window.status;
    EXPECT_EQ(window.status.find("Stock"), std::string::npos);
    // Once answered, the name must appear, which also shows that the checks above looked for the
    // right text.
    screen.AnswerOrNext();
    EXPECT_NE(window.status.find("Stock" + code), std::string::npos) << window.status;
}

TEST_F(TrainerScreenTest, TheKeyboardStakesOnTheScreensOwnCursorWhichTheShownSceneFrames) {
    screen.StartNewRound();
    const BoardCell top{BoardColumn::X8, 0};
    const BoardCell second{BoardColumn::X8, 1};
    EXPECT_FALSE(window.scene.cursor);
    // The first key only shows the cursor where it stands.
    screen.MoveCursor(CursorMove::Down);
    EXPECT_EQ(window.scene.cursor, top);
    screen.MoveCursor(CursorMove::Down);
    screen.StakeAtCursor();
    EXPECT_EQ(screen.stakes()[static_cast<std::size_t>(market::CellIndex(second))], 1);
    EXPECT_EQ(window.scene.cursor, second);
    // The framed cell's figures take the readout line, over a week's.
    screen.ShowWeek(120);
    EXPECT_EQ(window.scene.readoutCell, second);
    EXPECT_FALSE(window.scene.readoutWeek);
    screen.UnstakeAtCursor();
    EXPECT_EQ(screen.coinsInHand(), kCoinsPerQuestion);
    // Answered, the board takes no keys and shows no frame.
    screen.AnswerOrNext();
    screen.StakeAtCursor();
    EXPECT_EQ(StakeSum(screen.stakes()), 0);
    EXPECT_FALSE(window.scene.cursor);
    // A new round starts with the cursor hidden on its first cell.
    screen.AnswerOrNext();
    screen.StartNewRound();
    EXPECT_FALSE(screen.cursor().Shown());
    EXPECT_EQ(screen.cursor().Cell(), top);
    EXPECT_FALSE(window.scene.cursor);
}

// A press the form's painted hit test resolved reaches the board as on the
// classic screen: left stakes, right takes back, a week shows its figures.
TEST_F(TrainerScreenTest, APressOnAResolvedHitStakesOrShowsAWeek) {
    screen.StartNewRound();
    const BoardCell cell{BoardColumn::X4, 1};
    const std::size_t at = static_cast<std::size_t>(market::CellIndex(cell));
    screen.PressChart(PressButton::Left, chart::ChartHit{cell});
    screen.PressChart(PressButton::Left, chart::ChartHit{cell});
    EXPECT_EQ(screen.stakes()[at], 2);
    screen.PressChart(PressButton::Right, chart::ChartHit{cell});
    screen.PressChart(PressButton::Middle, chart::ChartHit{cell});
    EXPECT_EQ(screen.stakes()[at], 1);
    screen.PressChart(PressButton::Middle, chart::ChartHit{chart::ChartWeek{130}});
    EXPECT_EQ(window.scene.readoutWeek, 130);
    screen.PressChart(PressButton::Left, chart::ChartHit{chart::BesideWeeks{}});
    EXPECT_FALSE(window.scene.readoutWeek);
    EXPECT_EQ(screen.stakes()[at], 1);
}

TEST_F(TrainerScreenTest, CoinsPerQuestionAreTenAndComeBack) {
    screen.StartNewRound();
    Stake(BoardColumn::X4, 1, 12);  // two more than there are
    EXPECT_EQ(screen.stakes()[static_cast<std::size_t>(market::CellIndex({BoardColumn::X4, 1}))],
              10);
    EXPECT_EQ(screen.coinsInHand(), 0);
    screen.Unstake({BoardColumn::X4, 1});
    EXPECT_EQ(screen.coinsInHand(), 1);
    screen.ShowWeek(130);  // the chart, not the board
    screen.ClearReadout();
    EXPECT_EQ(screen.coinsInHand(), 1);
    screen.ResetStakes();
    EXPECT_EQ(screen.coinsInHand(), 10);
    // An answer without coins is allowed, and it closes the board, so the coin tried next is not
    // taken.
    screen.AnswerOrNext();
    Stake(BoardColumn::X8, 0, 1);  // answered: the board is closed
    EXPECT_EQ(StakeSum(screen.stakes()), 0);
}

TEST_F(TrainerScreenTest, ANewRoundNeverRepeatsAnAnsweredWindowUntilAllAreAnswered) {
    TempDir small;
    WriteFolder(small, {{"3333", 80}});  // exactly 20 windows
    TrainerScreen trainer(window, clock, small.path());
    history::HistoryAnswerLog smallLog(small.path());
    trainer.SetAnswerLog(smallLog);
    std::set<std::tuple<std::string, std::string, int>> seen;
    // 80 lines give 20 windows, so two rounds of ten use each one once. Both rounds are played to
    // the end because it is the answers in the log that keep windows out of the next round.
    for (int round = 0; round < 2; ++round) {
        trainer.StartNewRound();
        for (const auto& w : trainer.RoundWindowList()) {
            EXPECT_TRUE(seen.insert(w).second)
                << "round " << round << " repeats line " << std::get<2>(w);
        }
        for (int q = 0; q < 10; ++q) {
            trainer.AnswerOrNext();
            if (q < 9) {
                trainer.AnswerOrNext();
            }
        }
    }
    EXPECT_EQ(seen.size(), 20u);
    // Everything answered: the cycle starts over with a full round.
    trainer.AnswerOrNext();
    EXPECT_EQ(trainer.phase(), TrainerPhase::Question);
    EXPECT_EQ(trainer.questionCount(), 10);
}

TEST_F(TrainerScreenTest, ACodeReplaysItsRoundOnlyOnTheSamePriceFiles) {
    screen.StartNewRound();
    const std::string code = screen.code();
    const auto windows = screen.RoundWindowList();
    PlayRound();

    TempDir copy;
    WriteFolder(copy, {{"2222", 75}, {"1111", 70}});
    FakeWindow otherWindow;
    TrainerScreen other(otherWindow, clock, copy.path());
    other.StartCodeRound(code);
    ASSERT_EQ(other.phase(), TrainerPhase::Question);
    EXPECT_EQ(other.RoundWindowList(), windows);
    EXPECT_EQ(other.code(), code);

    TempDir different;
    WriteFolder(different, {{"1111", 70}, {"2222", 76}});
    TrainerScreen refused(otherWindow, clock, different.path());
    refused.StartCodeRound(code);
    EXPECT_EQ(refused.phase(), TrainerPhase::Start);
    ASSERT_EQ(otherWindow.messages.size(), 1u);
    EXPECT_NE(otherWindow.messages[0].find("other price files"), std::string::npos);
    refused.StartCodeRound("nonsense");
    ASSERT_EQ(otherWindow.messages.size(), 2u);
    EXPECT_NE(otherWindow.messages[1].find("no round code"), std::string::npos);
    EXPECT_EQ(refused.phase(), TrainerPhase::Start);

    // Once the files are read, a code is checked against them before any
    // round is left: the window asks before it drops the round in progress.
    EXPECT_EQ(other.RefusedCode(code), std::nullopt);
    EXPECT_EQ(other.RefusedCode(" " + code + " "), std::nullopt);
    for (const TrainerScreen* on : {&other, &refused}) {
        for (const char* typed : {"HELLO12345", "nonsense", ""}) {
            const auto why = on->RefusedCode(typed);
            ASSERT_TRUE(why) << typed;
            EXPECT_NE(why->find("not a round code"), std::string::npos) << *why;
        }
    }
    EXPECT_TRUE(refused.RefusedCode(code));
    // Before any file is read, only the form of a code can be checked.
    FakeWindow freshWindow;
    const TrainerScreen fresh(freshWindow, clock, different.path());
    EXPECT_EQ(fresh.RefusedCode(code), std::nullopt);
    EXPECT_TRUE(fresh.RefusedCode("nonsense"));
}

TEST_F(TrainerScreenTest, OneLineSaysWhatEachAnswerWon) {
    screen.StartNewRound();
    double roundScore = 0;
    for (int q = 0; q < 3; ++q) {
        Stake(BoardColumn::X2, 0, 6);
        Stake(BoardColumn::X2, 1, 4);
        screen.AnswerOrNext();
        const history::AnswerRecord answer = Answers().back();
        const std::string line =
            "won " + FormatCoins(std::llround(answer.payout * 10)) + " on 10 staked";
        EXPECT_NE(window.status.find(line), std::string::npos) << window.status;
        // And one what it scored against the model, with the round so far.
        const history::AnswerScore score = history::ScoreAnswer(answer);
        roundScore += score.score;
        const std::string scored =
            "Score " +
            history::AnswerScoreLine(score.score, score.yours, score.model, score.floored) +
            "; this round " + history::SignedTwo(roundScore);
        EXPECT_NE(window.status.find(scored), std::string::npos) << window.status;
        // Every cell was judged by the model's probability, kept with it.
        for (const history::CellRecord& cell : answer.cells) {
            ASSERT_TRUE(cell.chance.has_value());
            EXPECT_LE(cell.odds * *cell.chance, 1.0);
        }
        screen.AnswerOrNext();
    }
}

TEST_F(TrainerScreenTest, StocksLeftOutAreNamedOnceAndTheOthersStillTrain) {
    // The list still names 2222 on its second line, but the file is gone. Stock 1111 alone has 70
    // - 60 = 10 windows, just enough for a full round.
    std::filesystem::remove(dir.path() / "W2222TSE.dat");
    screen.StartNewRound();
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_NE(window.messages[0].find("line 2: "), std::string::npos) << window.messages[0];
    EXPECT_NE(window.messages[0].find("W2222TSE.dat"), std::string::npos) << window.messages[0];
    EXPECT_EQ(screen.phase(), TrainerPhase::Question);
    screen.StartDailyRound("2026-12-16");
    // The second round leaves out the same stock, yet no further message comes.
    EXPECT_EQ(window.messages.size(), 1u);
}

// A FIFO where the pool cache belongs: the round is drawn from the files, and
// the screen says once that the cache was left alone.
TEST_F(TrainerScreenTest, ACacheThatIsNoRegularFileIsNamedOnceAndTheRoundStillPlays) {
    const fs::path fifo = dir.path() / std::string(kPoolCacheName);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testing::WithinAMinute([&] { screen.StartNewRound(); }, fifo);
    EXPECT_EQ(screen.phase(), TrainerPhase::Question);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_NE(window.messages[0].find(fifo.string()), std::string::npos) << window.messages[0];
    testing::WithinAMinute([&] { screen.StartDailyRound("2026-12-16"); }, fifo);
    EXPECT_EQ(window.messages.size(), 1u);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(TrainerScreenTest, TodaysChallengeIsTheSameRoundForTheSameDate) {
    screen.StartDailyRound("2026-12-16");
    const auto first = screen.RoundWindowList();
    const std::string code = screen.code();
    PlayRound();  // answered windows do not change a challenge
    // The summary and the status say it was the day's round.
    ASSERT_TRUE(window.summary);
    EXPECT_EQ(window.summary->dailyDate, "2026-12-16");
    EXPECT_NE(screen.status().find("today's round, 2026-12-16"), std::string::npos);
    screen.StartDailyRound("2026-12-16");
    EXPECT_EQ(screen.RoundWindowList(), first);
    EXPECT_EQ(screen.code(), code);
    screen.StartDailyRound("2026-12-17");
    EXPECT_NE(screen.code(), code);
    screen.StartCodeRound(code);
    PlayRound();
    ASSERT_TRUE(window.summary);
    EXPECT_EQ(window.summary->dailyDate, "");
}

TEST_F(TrainerScreenTest, AQuestionWhosePriceFileChangedSinceTheRoundBeganIsNotShown) {
    screen.Open();
    screen.StartNewRound();
    ASSERT_EQ(screen.phase(), TrainerPhase::Question);
    // Prices are read per question, so a file cut short during the round
    // leaves the next question without its window.
    const auto windows = screen.RoundWindowList();
    const std::string next = std::get<0>(windows[1]);
    // 200 bytes cannot hold the 61 weekly lines a window needs. The first press below answers the
    // question already on show, the second asks for the one whose file was cut.
    dir.Write("W" + next + "TSE.dat", dir.Read("W" + next + "TSE.dat").substr(0, 200));
    screen.AnswerOrNext();
    screen.AnswerOrNext();
    EXPECT_EQ(screen.phase(), TrainerPhase::Start);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_NE(window.messages[0].find("changed since the round began"), std::string::npos);
    // A new round is drawn from the files as they are now.
    screen.StartNewRound();
    EXPECT_EQ(screen.phase(), TrainerPhase::Question);
}

// Threads of this process now.
int ThreadCount() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

// Whether the process is back to count threads: a joined thread may stay
// listed a moment while the system clears it away, a thread left running
// stays.
bool ThreadsBackTo(int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ThreadCount() != count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

constexpr int kBuildStocks = 40;

// A data folder of kBuildStocks stocks, every one a file to read.
void WriteBuildFolder(const TempDir& dir) {
    std::vector<std::pair<std::string, int>> stocks;
    for (int i = 0; i < kBuildStocks; ++i) {
        stocks.emplace_back(std::to_string(5000 + i), 75 + i);
    }
    WriteFolder(dir, stocks);
}

// The program's way of building: a thread of its own, posts to the screen's
// thread, which these tests run.
class TrainerBuildTest : public TrainerFolderTest {
  protected:
    TrainerBuildTest() {
        WriteBuildFolder(dir);
        screen->SetAnswerLog(log);
        screen->SetPoolBuildRunner(runner);
        screen->SetPoolSource(build.Source());
    }
    // Asks for a round and waits until the build holds, its progress shown.
    void StartHeld(const std::function<void()>& ask) {
        ask();
        ASSERT_EQ(screen->phase(), TrainerPhase::Reading);
        ASSERT_TRUE(posted.RunUntil([&] { return build.Held() && screen->filesRead() >= 5; }));
    }
    PostedTasks posted;
    ThreadPoolBuildRunner runner{[this](std::function<void()> task) { posted.Post(task); }};
    HeldBuild build{5};
    std::optional<TrainerScreen> screen{std::in_place, window, clock, dir.path()};
};

TEST_F(TrainerBuildTest, TheScreenSaysItReadsThePriceFilesAndPlaysTheRoundAskedLast) {
    const int threadsBefore = ThreadCount();
    StartHeld([&] { screen->StartNewRound(); });
    EXPECT_TRUE(window.busy);
    EXPECT_EQ(screen->filesToRead(), kBuildStocks);
    EXPECT_NE(window.status.find("Reading the price files: "), std::string::npos) << window.status;
    EXPECT_NE(window.status.find(" of 40"), std::string::npos) << window.status;
    // The page's bar has begun to fill, and is far from full.
    const chart::TrainerStartPage& page = window.scene.page;
    EXPECT_FALSE(window.scene.hasChart);
    ASSERT_TRUE(page.reading);
    EXPECT_EQ(*page.reading, window.status.substr(0, window.status.find('\n')));
    EXPECT_GE(page.read, 5);
    EXPECT_LT(page.read, page.toRead);

    // Asked while the files are read: the board is closed, Answer waits,
    // and the round asked last is the one played.
    screen->Stake({BoardColumn::X8, 0});
    screen->AnswerOrNext();
    screen->StartCodeRound("nonsense");
    screen->StartDailyRound("2026-12-16");
    EXPECT_EQ(screen->phase(), TrainerPhase::Reading);
    ASSERT_EQ(window.messages.size(), 1u);  // the malformed code, at once
    EXPECT_EQ(StakeSum(screen->stakes()), 0);

    build.Release();
    ASSERT_TRUE(posted.RunUntil([&] { return screen->phase() != TrainerPhase::Reading; }));
    EXPECT_EQ(screen->phase(), TrainerPhase::Question);
    EXPECT_FALSE(window.busy);
    EXPECT_EQ(window.busyChanges, 2);
    EXPECT_EQ(screen->code(),
              EncodeChallengeCode(DailySeed("2026-12-16"),
                                  WindowPool::FromDataFolder(dir.path()).Fingerprint()));
    EXPECT_TRUE(Answers().empty());
    EXPECT_FALSE(runner.HasThread());
    EXPECT_TRUE(ThreadsBackTo(threadsBefore));
}

TEST_F(TrainerBuildTest, LeavingDuringABuildStopsItAndKeepsAWholeCache) {
    TempDir whole;
    WriteBuildFolder(whole);
    WindowPool::FromDataFolder(whole.path(),
                               std::chrono::system_clock::now() + std::chrono::minutes(1));
    const PoolCache expected = ReadPoolCache(whole.path());
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kBuildStocks));

    const int threadsBefore = ThreadCount();
    StartHeld([&] { screen->StartNewRound(); });
    screen->Exit();
    // Stopped and gone at once, not released.
    EXPECT_TRUE(build.Stopped());
    EXPECT_FALSE(runner.HasThread());
    EXPECT_TRUE(ThreadsBackTo(threadsBefore));
    EXPECT_EQ(screen->phase(), TrainerPhase::Start);
    EXPECT_TRUE(window.menuShown);
    EXPECT_FALSE(window.busy);
    // What it posted before the stop never runs.
    const std::string status = window.status;
    const int charts = window.charts;
    posted.RunPosted();
    EXPECT_EQ(window.status, status);
    EXPECT_EQ(window.charts, charts);
    EXPECT_TRUE(window.messages.empty());

    // A whole cache of the files read before the stop, each as a build to
    // the end works it out.
    ASSERT_TRUE(ParsePoolCache(dir.Read(std::string(kPoolCacheName))));
    const PoolCache kept = ReadPoolCache(dir.path());
    EXPECT_GE(kept.size(), 5u);
    EXPECT_LT(kept.size(), static_cast<std::size_t>(kBuildStocks));
    for (const auto& [name, file] : kept) {
        EXPECT_EQ(file.hash, expected.at(name).hash) << name;
        EXPECT_EQ(file.questionEnds, expected.at(name).questionEnds) << name;
    }
}

TEST_F(TrainerBuildTest, ClosingThePlaceDuringABuildStopsItWithoutRunningWhatItPosted) {
    const int threadsBefore = ThreadCount();
    struct Way {
        const char* what;
        void (*leave)(std::optional<TrainerScreen>& screen);
    };
    for (const Way way :
         {Way{"the screen opened again", [](std::optional<TrainerScreen>& s) { s->Open(); }},
          Way{"the program closing", [](std::optional<TrainerScreen>& s) { s.reset(); }}}) {
        HeldBuild held(5);
        FakeWindow quiet;
        screen.emplace(quiet, clock, dir.path());
        screen->SetPoolBuildRunner(runner);
        screen->SetPoolSource(held.Source());
        fs::remove(dir.path() / kPoolCacheName);
        screen->StartNewRound();
        ASSERT_TRUE(posted.RunUntil([&] { return held.Held(); })) << way.what;
        const int messages = static_cast<int>(quiet.messages.size());
        way.leave(screen);
        EXPECT_TRUE(held.Stopped()) << way.what;
        EXPECT_FALSE(runner.HasThread()) << way.what;
        EXPECT_TRUE(ThreadsBackTo(threadsBefore)) << way.what;
        EXPECT_FALSE(quiet.busy) << way.what;
        posted.RunPosted();  // would touch a screen that is gone
        EXPECT_EQ(static_cast<int>(quiet.messages.size()), messages) << way.what;
        ASSERT_TRUE(ParsePoolCache(dir.Read(std::string(kPoolCacheName)))) << way.what;
        if (screen) {
            EXPECT_EQ(screen->phase(), TrainerPhase::Start) << way.what;
        }
        screen.reset();  // before its window and its build
    }
}

// Leaving while the files are read waits for no read that may never end: a
// FIFO in place of the cache is not opened in the first place.
TEST_F(TrainerBuildTest, LeavingWaitsOnNoFifoInPlaceOfTheCache) {
    const fs::path fifo = dir.path() / std::string(kPoolCacheName);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    screen->SetPoolSource([](const fs::path& folder, const PoolBuildControl& control) {
        return WindowPool::Build(folder, control);
    });
    screen->StartNewRound();
    testing::WithinAMinute([&] { screen->Exit(); }, fifo);
    EXPECT_FALSE(runner.HasThread());
    EXPECT_EQ(screen->phase(), TrainerPhase::Start);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(TrainerBuildTest, AFolderThatCannotBeReadIsSaidOnTheScreensThread) {
    std::filesystem::remove(dir.path() / "MMst.dat");
    screen->StartNewRound();
    build.Release();
    EXPECT_THROW(posted.RunUntil([&] { return screen->phase() != TrainerPhase::Reading; }),
                 platform::FileOpenError);
    EXPECT_EQ(screen->phase(), TrainerPhase::Start);
    EXPECT_FALSE(window.busy);
    EXPECT_FALSE(runner.HasThread());
}

}  // namespace
}  // namespace velmora::screens
