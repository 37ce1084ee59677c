#include "screens/trainer_chart.h"

#include <vector>

#include "chart/chart_text.h"
#include "chart/odds_chart.h"

namespace velmora::screens {

using trainer::FairBoard;
using trainer::FairCell;
using trainer::kFirstShownWeek;
using trainer::kLastShownWeek;
namespace {

chart::OddsCell OddsCellOf(const FairCell& cell, int stake, bool won) {
    return {cell.Cell(), cell.low, cell.high, cell.oddsTenths, stake, won};
}

// The answer's chart counts in the whole window's units, the board and the
// base close in the shown weeks'.
chart::OddsCell InFullUnits(const TrainerQuestion& question, chart::OddsCell cell) {
    cell.low = question.InFullUnits(cell.low);
    cell.high = question.InFullUnits(cell.high);
    return cell;
}

}  // namespace

chart::BoardShape DrawTrainerChart(platform::Bitmap& chartBitmap, const TrainerQuestion& question,
                                   TrainerView view, const market::IndicatorToggles& toggles,
                                   const Stakes& stakes, const TrainerCaption& caption) {
    const bool answered = view == TrainerView::Answer;
    const auto won = question.board.WinningCells(question.answerClose);
    std::vector<chart::OddsCell> board;
    for (int i = 0; i < FairBoard::kCellCount; ++i) {
        const FairCell& cell = question.board.Cell(i);
        const auto at = static_cast<std::size_t>(i);
        const chart::OddsCell odds = OddsCellOf(cell, stakes[at], answered && won[at]);
        board.push_back(answered ? InFullUnits(question, odds) : odds);
    }
    std::string title =
        "Q" + std::to_string(caption.questionNumber) + "/" + std::to_string(caption.questionCount);
    if (answered) {
        title += ' ';
        title += caption.labels.titleOpen;
        title += question.full[kFirstShownWeek].date + " - " +
                 question.full[market::kWeekCount].date + ") ";
        title += caption.stock;
    }
    return chart::DrawOddsChart(
        chartBitmap,
        {
            .weeks = answered ? question.full : question.shown,
            .lastWeek = answered ? market::kWeekCount : kLastShownWeek,
            .base = answered ? question.InFullUnits(question.shownClose) : question.shownClose,
            .blind = !answered,
            .toggles = toggles,
            .board = board,
            .title = std::move(title),
        });
}

bool TrainerWeekReadout(platform::Bitmap& chartBitmap, int week, const TrainerQuestion& question,
                        TrainerView view, const chart::ChartLabels& labels) {
    const bool answered = view == TrainerView::Answer;
    return chart::OddsWeekReadout(
        chartBitmap, week, answered ? question.full : question.shown,
        answered ? market::kWeekCount : kLastShownWeek,
        answered ? question.InFullUnits(question.shownClose) : question.shownClose, !answered,
        labels);
}

}  // namespace velmora::screens

namespace velmora::screens {

void TrainerCellReadout(platform::Bitmap& chartBitmap, BoardCell cell,
                        const TrainerQuestion& question, const Stakes& stakes,
                        const chart::ChartLabels& labels) {
    const int index = market::CellIndex(cell);
    chart::OddsCellReadout(
        chartBitmap,
        OddsCellOf(question.board.Cell(index), stakes[static_cast<std::size_t>(index)], false),
        question.shownClose, labels);
}

}  // namespace velmora::screens
