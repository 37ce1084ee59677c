#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "chart/draw_chart.h"
#include "draw/bitmap.h"
#include "game/betting_board.h"
#include "game/question_random.h"
#include "history/answer_log.h"
#include "market/question_window.h"
#include "market/weeks.h"
#include "master/mark_changes.h"
#include "master/master_list.h"
#include "master/stock_line.h"
#include "screens/board_screen.h"
#include "screens/game_window.h"

namespace velmora::screens {

using market::BoardCell;

using game::BettingBoard;
using game::QuestionRandom;

// Where a game stands.
enum class Phase {
    Opened,     // opened for a game, nothing set up yet
    Question,   // question open, stakes may change
    Answer,     // answer shown, stakes settled
    Idle,       // picking, Game Over, or set-up failed
    ChartView,  // chart of one stock, opened by the stock list editor
};

inline constexpr std::int32_t kStartCoins = 10;
inline constexpr int kQuestionWeeks = market::kLastShownWeek;

// The rules and state of the game screen, with no widgets: the Qt form owns
// one, forwards its events to the handlers, and shows what it is told through
// GameWindow.
//
//   GameScreen screen(window, random, dataDir);
//   screen.OpenForGame();          // the menu's Start, before showing the form
//   screen.Activated();            // the form was shaped and shown: banner, start deferred
//   screen.StartDelayElapsed();    // one second later: first question
//   screen.Stake({BoardColumn::X4, 0});  // a coin on x4, top row
//   screen.AnswerOrNext();         // the answer
class GameScreen final : public BoardScreen {
  public:
    GameScreen(GameWindow& window, QuestionRandom& random, std::filesystem::path dataDir);
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Where settled answers go; a log that keeps nothing until this is called.
    // log must outlive the screen.
    void SetAnswerLog(history::AnswerLog& log) { answerLog_ = &log; }
    // Plays on without saving marks or answers: a data folder played read-only.
    void KeepNothing() {
        answerLog_ = &nullLog_;
        keepsMarks_ = false;
    }

    // Set by the screen that opens this one, before showing it.
    void OpenForGame();
    void OpenForView(int row);

    // Event handlers.
    void Activated();
    void StartDelayElapsed();
    void AnswerOrNext();
    void Exit();
    // The player switched an indicator; redraws where a chart is up.
    void TogglesChanged(const market::IndicatorToggles& toggles);
    // The chart's words in the player's language; a shown chart is drawn again.
    void LabelsChanged(const chart::ChartLabels& labels);
    void ResetStakes();
    // A coin onto or off cell while a question is open.
    void Stake(BoardCell cell) override;
    void Unstake(BoardCell cell) override;
    // The figures of week (90 to 150) under the chart, where it is shown.
    void ShowWeek(int week) override;
    // The deviation panel back in place of the figures.
    void ClearReadout() override;
    // The classic board stands at the chart's right edge.
    chart::BoardShape boardShape() const { return {.bitmapWidth = chartBitmap_.width()}; }
    void ExportCsv();

    Phase phase() const { return phase_; }
    std::int32_t coins() const { return coins_; }
    // This game's answers so far and the coins in hand.
    GameTally tally() const { return {questions_, won_, coins_}; }
    // The master row of the current stock; none before the first pick and
    // once every stock has been asked.
    std::optional<int> currentRow() const { return currentRow_; }
    // Weeks drawn up to: 140 for a question, 150 once answered.
    int shownWeeks() const { return shownWeeks_; }
    const master::StockLine& stock() const { return stock_; }
    const master::MasterList& masterList() const { return masterList_; }
    const master::MarkChanges& marks() const { return marks_; }
    const market::Weeks& weeks() const { return weeks_; }
    const BettingBoard& board() const { return board_; }
    const market::IndicatorToggles& toggles() const { return toggles_; }
    const draw::Bitmap& chartBitmap() const { return chartBitmap_; }
    std::filesystem::path MasterListFile() const;

  private:
    bool QuestionOpen() const override { return phase_ == Phase::Question; }
    void ShowChart() override;
    // Steps of the question cycle.
    void StartGame();
    void NextQuestion();
    void ShowAnswer();
    void DrawChart();
    void ShowBoard();
    // Takes a row not marked "O": the drawn one, else the first after it, else
    // the first from the top. Nothing when every row is marked "O".
    std::optional<int> PickRow();
    void ShowGameOver();

    GameWindow& window_;
    QuestionRandom& random_;
    std::filesystem::path dataDir_;
    history::NullAnswerLog nullLog_;
    history::AnswerLog* answerLog_ = &nullLog_;

    Phase phase_ = Phase::Question;
    std::int32_t coins_ = 0;
    int questions_ = 0;
    int won_ = 0;
    std::optional<int> currentRow_;
    int shownWeeks_ = 0;
    master::StockLine stock_;
    master::MasterList masterList_;
    market::Weeks weeks_;
    BettingBoard board_;
    market::IndicatorToggles toggles_;
    chart::ChartLabels labels_;
    draw::Bitmap chartBitmap_;
    // Lines of the current weekly file: the line its window ends at.
    int weeklyFileLines_ = 0;
    std::chrono::steady_clock::time_point questionShownAt_;
    // The marks this game set; Exit writes only these into the file as it is
    // then, so nothing else in it is undone.
    master::MarkChanges marks_;
    bool keepsMarks_ = true;
};

}  // namespace velmora::screens
