#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/board_picture.h"
#include "chart/draw_chart.h"
#include "history/answer_log.h"
#include "platform/bitmap.h"
#include "screens/trainer_window.h"
#include "trainer/coin_tenths.h"
#include "trainer/fair_board.h"
#include "trainer/trainer_clock.h"
#include "trainer/trainer_question.h"
#include "trainer/window_pool.h"

namespace velmora::trainer {

enum class TrainerPhase {
    Start,      // no round yet: choose a new round, today's challenge or a code
    Question,   // stakes may change
    Answer,     // settled and recorded, everything revealed
    RoundOver,  // the tenth answer is shown; the next press starts a new round
};

// Coins handed to the player for each question.
inline constexpr int kCoinsPerQuestion = 10;

// The rules and state of the trainer screen, with no widgets: the Qt form owns
// one, forwards its events and shows what it is told through TrainerWindow.
// Every answer goes to the answer log it is given.
//
//   TrainerScreen screen(window, clock, dataDir);
//   screen.StartNewRound();                          // windows not answered yet
//   screen.Stake({BoardColumn::X8, 0});              // a coin on x8, top band
//   screen.AnswerOrNext();                           // settle, record, reveal
//   screen.AnswerOrNext();                           // next question
class TrainerScreen {
  public:
    TrainerScreen(TrainerWindow& window, TrainerClock& clock, std::filesystem::path dataDir);

    // Where answers go and earlier ones come from; a log that keeps nothing
    // until this is called. log must outlive the screen.
    void SetAnswerLog(history::AnswerLog& log) { answerLog_ = &log; }
    // Plays on without keeping answers: a data folder played read-only.
    void KeepNothing() { answerLog_ = &nullLog_; }

    // The screen was opened from the menu: the start page.
    void Open();
    // The player's language changed: the page, the chart and the status lines
    // are worded again, where the screen was opened.
    void LanguageChanged(const chart::ChartLabels& labels);
    // A round of windows this data folder's trainer has not answered yet; when
    // fewer than a round's worth are left, the cycle starts over.
    void StartNewRound();
    // The round of a code as typed. False, with a message, for a code that is
    // malformed or was made on other price files.
    bool StartCodeRound(std::string_view code);
    // The round every player with the same data gets on isoDate ("2026-12-16").
    void StartDailyRound(std::string_view isoDate);
    // The daily round of the current UTC date.
    void StartTodaysRound();

    // Event handlers.
    void AnswerOrNext();
    void ResetStakes();
    // A coin onto or off cell while a question is open.
    void Stake(BoardCell cell);
    void Unstake(BoardCell cell);
    // The figures of week (90 to 150) under the chart where it is drawn, else
    // the chart as it was.
    void ShowWeek(int week);
    void ClearReadout();
    void TogglesChanged(const chart::IndicatorToggles& toggles);
    void Exit();

    TrainerPhase phase() const { return phase_; }
    const std::string& code() const { return code_; }
    // 1-based number of the question on screen, 0 before a round.
    int questionNumber() const { return questionNumber_; }
    int questionCount() const { return static_cast<int>(round_.size()); }
    const Stakes& stakes() const { return stakes_; }
    int coinsInHand() const { return kCoinsPerQuestion - StakeSum(stakes_); }
    // The windows of the round, as (code, market, end line).
    std::vector<std::tuple<std::string, std::string, int>> RoundWindowList() const;
    const platform::Bitmap& chartBitmap() const { return chartBitmap_; }
    // The board as last drawn, for the hit test and the cursor's frame.
    const chart::BoardShape& boardShape() const { return boardShape_; }
    // Writes what cell stands for over bitmap's readout band, while a
    // question is on screen.
    void CellReadout(platform::Bitmap& bitmap, BoardCell cell) const;
    const std::string& status() const { return status_; }
    // The round so far: its code, answers and return.
    const RoundSummary& roundSummary() const { return summary_; }

  private:
    // Reads the data folder's windows; says once which stocks it left out.
    void LoadPool();
    // Starts the round of seed: its windows in order.
    void BeginRound(std::uint64_t seed);
    void ShowQuestion();
    void Settle();
    // The chart, with the readout of readoutCell when given.
    void Draw(std::optional<BoardCell> readoutCell = std::nullopt);
    void PublishStatus();
    const PoolStock& CurrentStock() const;

    TrainerWindow& window_;
    TrainerClock& clock_;
    std::filesystem::path dataDir_;
    history::NullAnswerLog nullLog_;
    history::AnswerLog* answerLog_ = &nullLog_;

    TrainerPhase phase_ = TrainerPhase::Start;
    WindowPool pool_;
    bool unreadReported_ = false;
    std::vector<int> round_;  // indices of pool_ windows
    int questionNumber_ = 0;  // 1-based; 0 before a round
    std::string code_;
    std::string roundId_;
    std::optional<TrainerQuestion> question_;
    Stakes stakes_{};
    CoinTenths lastPayout_ = 0;
    double shownAt_ = 0;
    chart::IndicatorToggles toggles_;
    platform::Bitmap chartBitmap_;
    chart::BoardShape boardShape_;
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
};

}  // namespace velmora::trainer
