#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/board_picture.h"
#include "chart/draw_chart.h"
#include "history/answer_log.h"
#include "history/answer_score.h"
#include "platform/busy_scope.h"
#include "screens/board_screen.h"
#include "screens/pool_build_runner.h"
#include "screens/trainer_window.h"
#include "trainer/coin_tenths.h"
#include "trainer/fair_board.h"
#include "trainer/pool_themes.h"
#include "trainer/themes.h"
#include "trainer/trainer_clock.h"
#include "trainer/trainer_question.h"
#include "trainer/window_pool.h"

namespace velmora::screens {

using trainer::PoolThemes;
using trainer::ThemeSet;

using market::BoardCell;
using trainer::PoolBuildControl;

using trainer::PoolStock;
using trainer::Stakes;
using trainer::StakeSum;
using trainer::TrainerClock;
using trainer::TrainerQuestion;
using trainer::WindowPool;

enum class TrainerPhase {
    Start,      // no round yet: choose a new round, today's challenge or a code
    Reading,    // the price files are read; the round last asked for starts after
    Question,   // stakes may change
    Answer,     // settled and recorded, everything revealed
    RoundOver,  // the tenth answer is shown; the next press starts a new round
    Review,     // a miss of the round shown again with its answer; nothing is staked or kept
};

// Coins handed to the player for each question.
inline constexpr int kCoinsPerQuestion = 10;

// The rules and state of the trainer screen, with no widgets: the Qt form owns
// one, forwards its events and shows what it is told through TrainerWindow.
// Every answer goes to the answer log it is given.
//
// A round starts on the pool of windows as the price files are now; the
// files are read where the pool build runner runs it, on a thread of its own
// in the program, and the round begins when they are.
//
//   TrainerScreen screen(window, clock, dataDir);
//   screen.StartNewRound();                          // windows not answered yet
//   screen.Stake({BoardColumn::X8, 0});              // a coin on x8, top band
//   screen.AnswerOrNext();                           // settle, record, reveal
//   screen.AnswerOrNext();                           // next question
class TrainerScreen final : public BoardScreen {
  public:
    // Builds the pool from a data folder: WindowPool::Build, unless a test
    // holds it.
    using PoolSource = std::function<std::optional<WindowPool>(const std::filesystem::path&,
                                                               const PoolBuildControl&)>;

    TrainerScreen(TrainerWindow& window, TrainerClock& clock, std::filesystem::path dataDir);
    TrainerScreen(const TrainerScreen&) = delete;
    TrainerScreen& operator=(const TrainerScreen&) = delete;
    // Stops a build still running; none of what it posted runs after.
    ~TrainerScreen();

    // Where the pool is built; by default at once, on the caller's thread.
    // runner must outlive the screen.
    void SetPoolBuildRunner(PoolBuildRunner& runner) { runner_ = &runner; }
    void SetPoolSource(PoolSource source) { source_ = std::move(source); }

    // Where answers go and earlier ones come from; a log that keeps nothing
    // until this is called. log must outlive the screen.
    void SetAnswerLog(history::AnswerLog& log) { answerLog_ = &log; }
    // Plays on without keeping answers: a data folder played read-only.
    void KeepNothing() { answerLog_ = &nullLog_; }

    // The screen was opened from the menu: the start page. A build still
    // running is stopped.
    void Open();
    // The player's language changed: the page, the chart and the status lines
    // are worded again, where the screen was opened.
    void LanguageChanged(const chart::ChartLabels& labels);
    // Each way into a round, like Open, hides the board cursor on its first
    // cell. The three ways into a round read the price files first. Asked while
    // they are read, a round takes the place of the one asked before and
    // starts when they are.
    //
    // A round of windows this data folder's trainer has not answered yet; when
    // fewer than a round's worth are left, the cycle starts over.
    void StartNewRound();
    // The round of a code as typed. A malformed code is refused with a message
    // at once, one made on other price files once the files are read.
    void StartCodeRound(std::string_view code);
    // The round every player with the same data gets on isoDate ("2026-12-16").
    void StartDailyRound(std::string_view isoDate);
    // The daily round of the current UTC date.
    void StartTodaysRound();
    // A practice round: about seven windows of the player's weak themes and
    // of the themes due to come back after a miss, three of the others, none
    // answered before. Kept in the history as practice, apart from rated play.
    void StartPracticeRound();
    // Shows the misses of the round (answers that lost coins against the
    // model) again, one per press, with the answer and what their themes
    // suggest. Nothing is staked, kept or rated.
    void StartReview();
    bool practice() const { return practice_; }
    int missCount() const { return static_cast<int>(misses_.size()); }

    // Event handlers.
    void AnswerOrNext();
    void ResetStakes();
    // A coin onto or off cell while a question is open.
    void Stake(BoardCell cell) override;
    void Unstake(BoardCell cell) override;
    // The figures of week (90 to 150) under the chart where it is drawn, else
    // the chart as it was.
    void ShowWeek(int week) override;
    void ClearReadout() override;
    void TogglesChanged(const market::IndicatorToggles& toggles);
    // Back to the menu; a build still running is stopped.
    void Exit();

    TrainerPhase phase() const { return phase_; }
    // While Reading: the weekly files read so far and those to read, as last
    // told; 0 of 0 while the build is still looking at which files changed.
    int filesRead() const { return filesRead_; }
    int filesToRead() const { return filesToRead_; }
    const std::string& code() const { return code_; }
    // 1-based number of the question on screen, 0 before a round.
    int questionNumber() const { return questionNumber_; }
    int questionCount() const { return static_cast<int>(round_.size()); }
    const Stakes& stakes() const { return stakes_; }
    int coinsInHand() const { return kCoinsPerQuestion - StakeSum(stakes_); }
    // The windows of the round, as (code, market, end line).
    std::vector<std::tuple<std::string, std::string, int>> RoundWindowList() const;
    // What the chart shows now, the cursor's frame and its cell's figures
    // included where they are shown.
    const chart::TrainerScene& scene() const { return shown_; }
    // Whether code can be played on the price files read last: nothing when
    // it can (or no files were read yet), else why not, for the player.
    std::optional<std::string> RefusedCode(std::string_view code) const;
    const std::string& status() const { return status_; }
    // The round so far: its code, answers and return.
    const RoundSummary& roundSummary() const { return summary_; }

  private:
    bool QuestionOpen() const override { return phase_ == TrainerPhase::Question; }
    // Publishes the scene; with the cursor's frame shown, the frame and its
    // cell's figures go on a copy, so the rules' scene stays as drawn.
    void ShowChart() override;
    // What a build hands back to the screen's thread.
    struct PoolOutcome {
        std::optional<WindowPool> pool;
        std::optional<PoolThemes> themes;
        std::exception_ptr failure;
    };

    // Reads the data folder's windows, then runs then; see StartNewRound.
    // withThemes loads their themes on the same thread too, for practice.
    void WithFreshPool(std::function<void()> then, bool withThemes = false);
    void ShowReading(int read, int toRead);
    void PublishReading();
    void PoolRead(PoolOutcome& outcome);
    void StopReading();
    // Says once which stocks the pool left out.
    void ReportUnread();
    void BeginFreshRound();
    // Starts the round of seed: its windows in order.
    void BeginRound(std::uint64_t seed, std::string dailyDate = {});
    void BeginPracticeRound();
    // Plays round_ from its first question.
    void PlayRound();
    void ShowReview();
    // The round's current question from its window; false, with the round
    // left and the player told, when its price file changed since.
    bool LoadRoundQuestion();
    void ShowQuestion();
    void Settle();
    // The chart, with the readout of readoutCell when given and the cursor's
    // frame does not name another.
    void Draw(std::optional<BoardCell> readoutCell = std::nullopt);
    void DrawStartPage(std::optional<std::string> reading = std::nullopt);
    void PublishStatus();
    const PoolStock& CurrentStock() const;

    TrainerWindow& window_;
    TrainerClock& clock_;
    std::filesystem::path dataDir_;
    history::NullAnswerLog nullLog_;
    history::AnswerLog* answerLog_ = &nullLog_;

    InlinePoolBuildRunner inlineRunner_;
    PoolBuildRunner* runner_ = &inlineRunner_;
    PoolSource source_;
    // What runs once the pool is read: the round last asked for.
    std::function<void()> afterPool_;
    std::optional<platform::BusyScope<TrainerWindow>> busy_;
    int filesRead_ = 0;
    int filesToRead_ = 0;

    TrainerPhase phase_ = TrainerPhase::Start;
    WindowPool pool_;
    bool unreadReported_ = false;
    std::vector<int> round_;  // indices of pool_ windows
    int questionNumber_ = 0;  // 1-based; 0 before a round
    std::string code_;
    std::string roundId_;
    // A practice round, and the themes it practises.
    bool practice_ = false;
    ThemeSet focus_ = 0;
    // The themes of the pool's windows, loaded for the first practice round
    // on a pool with this fingerprint.
    std::optional<PoolThemes> poolThemes_;
    std::uint64_t poolThemesOf_ = 0;
    // This round's misses, for the review.
    struct Miss {
        int question = 0;  // 1-based in round_
        Stakes stakes{};
        ThemeSet themes = 0;
    };
    std::vector<Miss> misses_;
    int reviewAt_ = 0;
    std::optional<TrainerQuestion> question_;
    Stakes stakes_{};
    CoinTenths lastPayout_ = 0;
    double shownAt_ = 0;
    market::IndicatorToggles toggles_;
    chart::TrainerScene scene_;
    chart::TrainerScene shown_;
    // The day of the daily round being played, else empty.
    std::string dailyDate_;
    std::string status_;
    chart::ChartLabels labels_;

    // Coins staked and paid (tenths) in this round and in every trainer
    // answer of the database, this round's included.
    std::int64_t roundStaked_ = 0;
    // This round's answers, for its summary.
    RoundSummary summary_;
    CoinTenths roundPaid_ = 0;
    std::int64_t allStaked_ = 0;
    CoinTenths allPaid_ = 0;
    // The last answer's score against the model, and this round's sum of them.
    history::AnswerScore lastScore_;
    double roundScore_ = 0;
};

}  // namespace velmora::screens
