/*
 * Runs the classic game as a cycle over phase_. Activated shows a banner and defers the start;
 * StartDelayElapsed loads the list and asks the first question; AnswerOrNext then alternates
 * between settling an answer and picking the next stock. OpenForGame or OpenForView must come
 * before Activated, because the phase they set decides whether a stock is drawn or one fixed row
 * is shown. Drawing goes into chartBitmap_, which ShowChart passes on with the cursor's frame
 * added to a copy.
 */
#include "screens/game_screen.h"

#include "chart/banners.h"
#include "chart/week_readout.h"
#include "game/classic_answer.h"
#include "game/csv_export.h"
#include "market/indicators.h"
#include "market/weekly_file.h"
#include "platform/errors.h"
#include "platform/program_paths.h"
#include "platform/text_lines.h"
#include "platform/words.h"

namespace velmora::screens {

using game::ClassicAnswerRecord;
namespace {

using BusyScope = platform::BusyScope<GameWindow>;

}  // namespace

GameScreen::GameScreen(GameWindow& window, QuestionRandom& random, std::filesystem::path dataDir)
    : window_(window), random_(random), dataDir_(std::move(dataDir)) {}

std::filesystem::path GameScreen::MasterListFile() const {
    return platform::MasterListPath(dataDir_);
}

void GameScreen::OpenForGame() {
    // A new game starts with the board cursor hidden on its first cell.
    ResetCursor();
    phase_ = Phase::Opened;
    marks_.Clear();
}

void GameScreen::OpenForView(int row) {
    phase_ = Phase::ChartView;
    currentRow_ = row;
    marks_.Clear();
}

void GameScreen::Activated() {
    chart::ShowDrawingBanner(chartBitmap_);
    ShowChart();
    window_.SetGameControlsVisible(phase_ != Phase::ChartView);
    window_.DeferStart();
}

void GameScreen::StartDelayElapsed() {
    StartGame();
    NextQuestion();
}

void GameScreen::StartGame() {
    random_.Randomize();
    masterList_.Load(MasterListFile());
    if (phase_ != Phase::ChartView) {
        // A game left during an answer must not start with the Next images.
        window_.ShowAnswerAction(AnswerAction::Answer);
    }
    // Set for a chart view as well: with no coins NextQuestion would show Game Over instead of the
    // chart.
    coins_ = kStartCoins;
    questions_ = 0;
    won_ = 0;
}

std::optional<int> GameScreen::PickRow() {
    // An empty list is an error, unlike the empty result below, which means every stock is won and
    // ends the game normally.
    if (masterList_.Empty()) {
        throw platform::DataError(platform::Words("GameScreen", "The master list holds no stocks"),
                                  {.file = MasterListFile().string()});
    }
    const int count = masterList_.Count();
    const int drawn = random_.Below(count);
    for (int row = drawn; row < count; ++row) {
        if (!master::HasMark(masterList_.Line(row), master::kMarkWon)) {
            return row;
        }
    }
    // With five rows, 3 drawn and rows 3 and 4 already won, the search goes on from row 0. Rows
    // marked lost are not skipped, so a missed stock can come up again.
    for (int row = 0; row < count; ++row) {
        if (!master::HasMark(masterList_.Line(row), master::kMarkWon)) {
            return row;
        }
    }
    return std::nullopt;
}

void GameScreen::ShowGameOver() {
    chart::ShowGameOverBanner(chartBitmap_);
    ShowChart();
    phase_ = Phase::Idle;
    window_.ShowGameSummary(tally());
}

void GameScreen::NextQuestion() {
    if (coins_ <= 0) {
        ShowGameOver();
        return;
    }
    chart::ShowDrawingBanner(chartBitmap_);
    ShowChart();
    window_.ClearAnswerResult();
    board_.ClearBets();
    if (phase_ != Phase::ChartView) {
        // Idle until everything is loaded: if picking or reading throws, stakes are refused and
        // the Answer button leaves the game instead of settling a half-built question.
        phase_ = Phase::Idle;
        currentRow_ = PickRow();
        if (!currentRow_) {
            ShowGameOver();
            return;
        }
    }

    platform::WithErrorContext({.file = MasterListFile().string(), .line = *currentRow_ + 1}, [&] {
        stock_ = master::ParseStockLine(masterList_.Line(*currentRow_));
    });

    const auto weeklyFile = market::WeeklyFilePath(dataDir_, stock_.code, stock_.market);
    const std::string weeklyText = platform::ReadRegularFileBytes(weeklyFile);
    market::LoadWeeklyText(weeklyText, weeklyFile, weeks_);
    // Counted from the text already read, so the count and the weeks come from the same state of
    // the file.
    weeklyFileLines_ = static_cast<int>(platform::SplitTextLineViews(weeklyText).size());
    market::ComputeIndicators(weeks_);

    if (phase_ == Phase::ChartView) {
        // A stock still marked open shows only the question's weeks, so looking at it from the
        // editor does not give its answer away.
        const bool open = master::HasMark(masterList_.Line(*currentRow_), master::kMarkOpen);
        shownWeeks_ = open ? kQuestionWeeks : market::kWeekCount;
    } else {
        shownWeeks_ = kQuestionWeeks;
        phase_ = Phase::Question;
    }
    DrawChart();
    // Taken after loading and drawing, so the answer time does not include them.
    questionShownAt_ = std::chrono::steady_clock::now();
}

void GameScreen::ShowAnswer() {
    // Measured first, before settling and redrawing can add to it.
    const std::chrono::duration<double> seconds =
        std::chrono::steady_clock::now() - questionShownAt_;
    const std::int32_t staked = board_.StakeSum();
    // Stakes leave coins_ when they are placed: with 10 coins and 3 staked, coins_ is 7 and this
    // gives 10 again. It must be worked out before the payout is added.
    const std::int32_t coinsBefore = coins_ + staked;
    phase_ = Phase::Answer;
    shownWeeks_ = market::kWeekCount;
    const std::int32_t payout =
        board_.Settle(weeks_[market::kWeekCount].close, market::ClassicBandsFor(weeks_));
    char mark = master::kMarkLost;
    // Any payout above zero counts as won, even one below the stake: 4 back on 5 staked marks the
    // stock won although a coin is lost.
    if (payout > 0) {
        coins_ += payout;
        mark = master::kMarkWon;
    }
    // The list in memory is marked even when nothing is kept, so PickRow does not ask a won stock
    // again in this game.
    masterList_.WriteMark(*currentRow_, mark);
    if (keepsMarks_) {
        marks_.Record(*currentRow_, masterList_.Line(*currentRow_), mark);
    }
    ++questions_;
    won_ += payout > 0 ? 1 : 0;
    DrawChart();
    window_.ShowAnswerResult(staked, payout);
    // Last, so that a history that cannot be written leaves the answer shown
    // and the game going.
    answerLog_->Record(ClassicAnswerRecord({
        .stock = stock_,
        .weeks = weeks_,
        .board = board_,
        .toggles = toggles_,
        .weeklyFileLines = weeklyFileLines_,
        .coinsBefore = coinsBefore,
        .payout = payout,
        .secondsToAnswer = seconds.count(),
    }));
}

void GameScreen::DrawChart() {
    const chart::StockTitle title{stock_.code, stock_.name, stock_.sector, labels_};
    const chart::ChartDrawn drawn =
        chart::DrawChart(chartBitmap_, weeks_, shownWeeks_, toggles_, title,
                         market::ClassicBandsFor(weeks_), board_.picture());
    if (drawn == chart::ChartDrawn::Nothing) {
        return;
    }
    ShowChart();
    // The counter follows only a complete drawing; after a partial one it keeps its last value.
    if (drawn == chart::ChartDrawn::Complete) {
        window_.SetCoinCounter(coins_);
    }
}

void GameScreen::AnswerOrNext() {
    switch (phase_) {
        case Phase::Opened:
            return;
        case Phase::Question:
            // Switched before ShowAnswer, whose last step may throw: the button then already says
            // Next, matching the Answer phase.
            window_.ShowAnswerAction(AnswerAction::Next);
            ShowAnswer();
            return;
        case Phase::Answer:
            window_.ShowAnswerAction(AnswerAction::Answer);
            NextQuestion();
            return;
        case Phase::Idle:
        case Phase::ChartView:
            // Idle has no question to go on with, after Game Over or a failed set-up, so the
            // button leaves the screen.
            Exit();
            return;
    }
}

void GameScreen::Exit() {
    // A chart view has no marks to save: OpenForView clears them and no answer is settled in that
    // phase.
    if (phase_ == Phase::ChartView) {
        window_.ShowEditor();
    } else {
        const bool leave = master::SaveMarksOnLeaving(
            dataDir_, marks_,
            [this](const std::string& message) { return window_.AskAfterFailedSave(message); },
            [this](const std::string& message) { window_.ShowMessage(message); });
        if (!leave) {
            return;
        }
        window_.ShowMenu();
    }
    window_.HideScreen();
}

void GameScreen::TogglesChanged(const market::IndicatorToggles& toggles) {
    toggles_ = toggles;
    // The toggles are stored for the next drawing in any case. In the other phases a redraw would
    // replace a banner with a chart that is not ready or no longer in play.
    if (phase_ != Phase::Question && phase_ != Phase::Answer && phase_ != Phase::ChartView) {
        return;
    }
    BusyScope busy(window_);
    DrawChart();
}

void GameScreen::LabelsChanged(const chart::ChartLabels& labels) {
    labels_ = labels;
    // Passing the current toggles changes nothing in them and reuses the redraw with its phase
    // check.
    TogglesChanged(toggles_);
}

void GameScreen::ResetStakes() {
    if (phase_ != Phase::Question) {
        return;
    }
    board_.Reset(coins_);
    DrawChart();
}

void GameScreen::Stake(BoardCell cell) {
    // The phase is tested first, so the board and coins_ are not touched outside a question, and a
    // refused stake causes no redraw.
    if (phase_ == Phase::Question && board_.Stake(cell, coins_)) {
        ShowBoard();
    }
}

void GameScreen::Unstake(BoardCell cell) {
    if (phase_ == Phase::Question && board_.Unstake(cell, coins_)) {
        ShowBoard();
    }
}

void GameScreen::ShowBoard() {
    // Draws just the board into the existing bitmap, so a single coin does not need the whole
    // chart drawn again.
    chart::DrawBetBoard(chartBitmap_, board_.picture());
    window_.SetCoinCounter(coins_);
    ShowChart();
}

void GameScreen::ShowChart() {
    if (const std::optional<draw::Bitmap> framed = FramedChart(chartBitmap_, boardShape())) {
        window_.ShowChart(*framed);
    } else {
        window_.ShowChart(chartBitmap_);
    }
}

void GameScreen::ShowWeek(int week) {
    if (chart::WeekReadout(chartBitmap_, week, weeks_, shownWeeks_, labels_)) {
        ShowChart();
    }
}

void GameScreen::ClearReadout() {
    chart::RedrawDeviationPanel(chartBitmap_, weeks_, shownWeeks_, toggles_);
    ShowChart();
}

void GameScreen::ExportCsv() {
    const auto target = window_.AskCsvFileName(stock_.code + stock_.market + ".csv");
    if (!target) {
        return;
    }
    // Begins after the file dialog, so the screen is not shown as busy while the player chooses a
    // name.
    BusyScope busy(window_);
    // shownWeeks_ goes along so that the export is told how far the chart has been revealed.
    ExportWeeksCsv(target->file, weeks_, shownWeeks_, target->flavour);
}

}  // namespace velmora::screens
