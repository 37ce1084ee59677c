#include "game/classic_answer.h"

#include <vector>

#include "chart/chart_geometry.h"
#include "chart/indicator_names.h"
#include "history/answer_record_builder.h"

namespace velmora::game {
namespace {

std::vector<history::CellRecord> BoardCells(const BettingBoard& board, const market::Weeks& weeks) {
    std::vector<history::CellRecord> cells;
    // Without a traded week there is no scale: every band is empty.
    const chart::PriceScale scale =
        chart::ClassicPriceScale(weeks).value_or(chart::PriceScale{.basePrice = 0, .bandWidth = 0});
    const double base = scale.basePrice;
    const double width = scale.bandWidth;
    for (std::size_t column = 0; column < chart::kBoardColumns; ++column) {
        const int span = market::X8RowsPerRow(market::kBoardColumns[column]);
        for (int row = 0; row < chart::kBoardRowsInColumn[column]; ++row) {
            // x8 row r spans [base + (2 - r) * width, base + (3 - r) * width).
            const int lowestX8Row = row * span + span - 1;
            const double low = base + (2 - lowestX8Row) * width;
            cells.push_back({
                .column = market::kBoardColumns[column],
                .row = row,
                .low = low,
                .high = low + span * width,
                .odds = static_cast<double>(BettingBoard::kPayoutFactor[column]),
                .stake = board.picture().stakes[column][static_cast<std::size_t>(row)],
                .won = board.winningRows()[column] == row,
            });
        }
    }
    return cells;
}

}  // namespace

history::AnswerRecord ClassicAnswerRecord(const ClassicAnswer& answer) {
    return history::BuildAnswerRecord({
        .mode = history::Mode::Classic,
        .code = answer.stock.code,
        .market = answer.stock.market,
        .name = answer.stock.name,
        .weeks = answer.weeks,
        .windowEndLine = answer.weeklyFileLines,
        .indicators = chart::IndicatorListText(answer.toggles),
        .cells = BoardCells(answer.board, answer.weeks),
        .payout = static_cast<double>(answer.payout),
        .coinsBefore = static_cast<double>(answer.coinsBefore),
        .secondsToAnswer = answer.secondsToAnswer,
    });
}

}  // namespace velmora::game
