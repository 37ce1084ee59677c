/*
 * Runs the question cycle of a game, or shows one stock's chart for the editor, with Phase
 * deciding what the buttons and the board may do. An Open call sets the phase, the first
 * activation puts up a banner and starts the timer, and the timer loads the master list and the
 * first chart. In a game the OK button then alternates between ShowAnswer and NextQuestion; in a
 * chart view or after Game Over it acts as Exit. Drawing goes into ChartBitmap, which is then
 * handed to the window.
 */
#include "game/game_screen.h"

#include <vector>

#include "chart/banners.h"
#include "chart/week_readout.h"
#include "game/csv_export.h"
#include "market/indicators.h"
#include "market/weekly_file.h"
#include "platform/comma_fields.h"
#include "platform/errors.h"
#include "platform/program_paths.h"

namespace velmora::game {

// Keeps window and random by reference; both must outlive the screen.
GameScreen::GameScreen(GameWindow& window, QuestionRandom& random, std::filesystem::path dataDir)
    : window_(window), random_(random), dataDir_(std::move(dataDir)) {}

std::filesystem::path GameScreen::MasterListFile() const {
    return platform::MasterListPath(dataDir_);
}

void GameScreen::OpenForGame() {
    Phase = kPhaseOpened;
    NeedsShaping = true;
    listLoadedForGame_ = false;
}

void GameScreen::OpenForView(int row) {
    Phase = kPhaseView;
    CurrentRow = row;
    NeedsShaping = true;
    listLoadedForGame_ = false;
}

void GameScreen::FormActivate() {
    // A window becomes active again whenever the focus returns to it. Only the first activation
    // after an Open call gets past this test, so a running game is not started anew.
    if (!NeedsShaping) {
        return;
    }
    window_.ShapeWindow();
    NeedsShaping = false;
    chart::ShowDrawingBanner(ChartBitmap);
    window_.ShowChart(ChartBitmap);
    window_.SetGameControlsVisible(Phase != kPhaseView);
    window_.StartTimer();
}

void GameScreen::timStartTimer() {
    StartGame();
    NextQuestion();
}

void GameScreen::StartGame() {
    random_.Randomize();
    MasterList.Load(MasterListFile());
    if (Phase != kPhaseView) {
        // Set only once Load has returned: if it throws, leaving the screen saves nothing.
        listLoadedForGame_ = true;
        // A game left during an answer must not start with the Next images.
        window_.SetOkButtonImages(OkButtonImages::Answer);
    }
    // A chart view needs coins too, since NextQuestion shows Game Over at 0.
    Coins = kStartCoins;
}

int GameScreen::PickRow() {
    if (MasterList.Empty()) {
        throw platform::DataError("The master list holds no stocks",
                                  {.file = MasterListFile().string()});
    }
    const int count = MasterList.Count();
    const int drawn = random_.Below(count);
    // With 5 rows, a draw of 3 and rows 3 and 4 marked won, this loop finds nothing and the next
    // one searches again from row 0.
    for (int row = drawn; row < count; ++row) {
        if (!master::HasMark(MasterList.Line(row), master::kMarkWon)) {
            return row;
        }
    }
    for (int row = 0; row < count; ++row) {
        if (!master::HasMark(MasterList.Line(row), master::kMarkWon)) {
            return row;
        }
    }
    return -1;
}

void GameScreen::ShowGameOver() {
    chart::ShowGameOverBanner(ChartBitmap);
    window_.ShowChart(ChartBitmap);
    Phase = kPhaseIdle;
}

void GameScreen::NextQuestion() {
    // Tested here and not at the answer, so a player who has staked the last coin still sees it
    // settled.
    if (Coins <= 0) {
        ShowGameOver();
        return;
    }
    chart::ShowDrawingBanner(ChartBitmap);
    window_.ShowChart(ChartBitmap);
    Board.ClearBets();
    if (Phase != kPhaseView) {
        // The phase stays idle until the weeks are loaded: if anything before that throws, stakes
        // are refused and the OK button leaves the screen.
        Phase = kPhaseIdle;
        CurrentRow = -1;
        const int row = PickRow();
        if (row < 0) {
            ShowGameOver();
            return;
        }
        CurrentRow = row;
    }

    std::vector<std::string> fields;
    // CurrentRow counts from 0, the line in an error from 1.
    platform::WithErrorContext({.file = MasterListFile().string(), .line = CurrentRow + 1}, [&] {
        platform::SplitCommaFields(MasterList.Line(CurrentRow), fields);
        StockField1 = platform::FieldAt(fields, master::kFieldCode);
        StockField4 = platform::FieldAt(fields, master::kFieldMarket);
        StockField2 = platform::FieldAt(fields, master::kFieldName);
        StockField5 = platform::FieldAt(fields, master::kFieldSector);
    });

    market::LoadWeeklyFile(market::WeeklyFilePath(dataDir_, StockField1, StockField4), Weeks);
    market::ComputeIndicators(Weeks);

    if (Phase == kPhaseView) {
        const bool open = master::HasMark(MasterList.Line(CurrentRow), master::kMarkOpen);
        ShownWeeks = open ? kQuestionWeeks : market::kWeekCount;
    } else {
        ShownWeeks = kQuestionWeeks;
        Phase = kPhaseQuestion;
    }
    DrawChart();
}

void GameScreen::ShowAnswer() {
    Phase = kPhaseAnswer;
    ShownWeeks = market::kWeekCount;
    const std::int32_t payout = Board.SettleBets(Weeks[market::kWeekCount].Close);
    char mark = master::kMarkLost;
    // Any payout counts as won, even one below the stakes: 5 coins staked and 2 paid out still
    // marks the row won, and PickRow then passes over it.
    if (payout > 0) {
        Coins += payout;
        mark = master::kMarkWon;
    }
    MasterList.WriteMark(CurrentRow, mark);
    DrawChart();
}

void GameScreen::DrawChart() {
    const chart::StockTitle title{StockField1, StockField2, StockField5};
    const chart::ChartDrawn drawn =
        chart::DrawChart(ChartBitmap, Weeks, ShownWeeks, window_.Toggles(), title, Board);
    if (drawn == chart::ChartDrawn::Nothing) {
        return;
    }
    window_.ShowChart(ChartBitmap);
    if (drawn == chart::ChartDrawn::Complete) {
        window_.SetCoinCounter(Coins);
    }
}

void GameScreen::labOkClick() {
    switch (Phase) {
        case kPhaseOpened:
            return;
        case kPhaseQuestion:
            window_.SetOkButtonImages(OkButtonImages::Next);
            ShowAnswer();
            return;
        case kPhaseAnswer:
            window_.SetOkButtonImages(OkButtonImages::Answer);
            NextQuestion();
            return;
        default:
            labExitClick();
            return;
    }
}

void GameScreen::labExitClick() {
    if (Phase == kPhaseView) {
        window_.ShowEditor();
    } else {
        // Saving comes first: if it throws, the menu is not shown and this screen stays up.
        if (listLoadedForGame_) {
            MasterList.Save(MasterListFile());
        }
        window_.ShowMenu();
    }
    window_.HideScreen();
}

void GameScreen::cbCanClick() {
    // The other phases show a banner, which a redraw would replace with a chart.
    if (Phase != kPhaseQuestion && Phase != kPhaseAnswer && Phase != kPhaseView) {
        return;
    }
    BusyCursor busy(window_);
    DrawChart();
}

void GameScreen::labResetClick() {
    // After the answer the stakes are settled; giving them back then would pay them on top of the
    // payout.
    if (Phase != kPhaseQuestion) {
        return;
    }
    Board.Reset(Coins);
    DrawChart();
}

void GameScreen::imgChartMouseDown(chart::MouseButton button, int X, int Y) {
    const int width = ChartBitmap.width();
    switch (chart::ZoneAt(X, Y, width)) {
        case chart::ChartZone::Board:
            if (Phase != kPhaseQuestion) {
                return;
            }
            if (Board.BoardClick(X, Y, button, width, Coins)) {
                chart::DrawBetBoard(ChartBitmap, Board);
                window_.SetCoinCounter(Coins);
            }
            break;
        case chart::ChartZone::WeekSlots:
            chart::WeekReadout(ChartBitmap, X, Weeks, ShownWeeks);
            break;
        case chart::ChartZone::Beside:
            chart::RedrawDeviationPanel(ChartBitmap, Weeks, ShownWeeks, window_.Toggles());
            break;
    }
    window_.ShowChart(ChartBitmap);
}

void GameScreen::labToCSVClick() {
    const auto file = window_.AskCsvFileName(StockField1 + StockField4 + ".csv");
    if (!file) {
        return;
    }
    BusyCursor busy(window_);
    // Exports only the weeks on show, so during a question the file ends at week 140.
    ExportWeeksCsv(*file, Weeks, ShownWeeks);
}

}  // namespace velmora::game
