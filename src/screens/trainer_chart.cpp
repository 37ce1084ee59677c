/*
 * Builds the scene the trainer's chart draws from a question, the stakes and the view. What
 * differs between the views hangs on one flag, answered: it picks the weeks and the last week
 * drawn, reveals the title's stock and dates and the winning cells, and brings the board's bounds
 * and the base close into the units of the full window. The scene carries its own words, looked up
 * as it is built.
 */
#include "screens/trainer_chart.h"

#include <vector>

#include "platform/words.h"

namespace velmora::screens {

using trainer::FairBoard;
using trainer::FairCell;
using trainer::kFirstShownWeek;
using trainer::kLastShownWeek;

using platform::Words;

chart::TrainerChartWords TrainerChartWordsNow(bool japanese) {
    chart::TrainerChartWords words;
    words.columnHeads = {Words("TrainerChart", "6 bands"), Words("TrainerChart", "3 bands"),
                         Words("TrainerChart", "2 bands")};
    words.oddsHead = Words("TrainerChart", "pays per coin");
    words.rangeTo = Words("TrainerChart", " to ");
    words.week = Words("TrainerChart", "week");
    words.open = Words("TrainerChart", "O");
    words.high = Words("TrainerChart", "H");
    words.low = Words("TrainerChart", "L");
    words.close = Words("TrainerChart", "C");
    words.volume = Words("TrainerChart", "Vol");
    words.ofAverage = Words("TrainerChart", "of average");
    words.staked = Words("TrainerChart", "staked");
    words.hidden = Words("TrainerChart", "10 weeks to guess");
    words.japanese = japanese;
    return words;
}

namespace {

// The answer's chart counts in the whole window's units, the board and the
// base close in the shown weeks'.
chart::OddsCell InFullUnits(const TrainerQuestion& question, chart::OddsCell cell) {
    // Prices change with the units while odds and stakes do not, so just the two bounds are
    // converted.
    cell.low = question.InFullUnits(cell.low);
    cell.high = question.InFullUnits(cell.high);
    return cell;
}

}  // namespace

chart::TrainerScene TrainerSceneOf(const TrainerQuestion& question, TrainerView view,
                                   const market::IndicatorToggles& toggles, const Stakes& stakes,
                                   const TrainerCaption& caption, bool japanese) {
    const bool answered = view == TrainerView::Answer;
    // Worked out in both views, but a cell's won flag is joined with answered below, so the
    // winners stay out of a Question scene.
    const auto won = question.board.WinningCells(question.answerClose);
    chart::TrainerScene scene;
    scene.hasChart = true;
    scene.weeks = answered ? question.full : question.shown;
    scene.lastWeek = answered ? market::kWeekCount : kLastShownWeek;
    scene.base = answered ? question.InFullUnits(question.shownClose) : question.shownClose;
    scene.blind = !answered;
    scene.toggles = toggles;
    // The board is filled in index order, so one index names the same cell in the board, the
    // stakes and the winners.
    for (int i = 0; i < FairBoard::kCellCount; ++i) {
        const FairCell& cell = question.board.Cell(i);
        const auto at = static_cast<std::size_t>(i);
        const chart::OddsCell odds{cell.Cell(),     cell.low,   cell.high,
                                   cell.oddsTenths, stakes[at], answered && won[at]};
        scene.board.push_back(answered ? InFullUnits(question, odds) : odds);
    }
    scene.title = platform::Fill(
        Words("TrainerChart", "Question %1 of %2"),
        {std::to_string(caption.questionNumber), std::to_string(caption.questionCount)});
    if (answered) {
        scene.title += "  ·  " + caption.stock + "  ·  " + question.full[kFirstShownWeek].date +
                       " – " + question.full[market::kWeekCount].date;
    }
    scene.words = TrainerChartWordsNow(japanese);
    return scene;
}

}  // namespace velmora::screens
