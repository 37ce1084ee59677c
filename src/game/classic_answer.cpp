/*
 * Builds the history record of a settled classic question. BoardCells derives the price scale from
 * the weeks again and joins each cell's band with its stake, result and odds, while
 * ShownVolatility supplies the spread from which the cell's chance is worked out. The record
 * builder then receives these cells with the stock, weeks, coins and timing.
 */
#include "game/classic_answer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "history/answer_record_builder.h"
#include "market/chance_model.h"
#include "market/indicator_list.h"
#include "market/question_window.h"
#include "market/volatility.h"

namespace velmora::game {
namespace {

using market::kLastShownWeek;

// The weekly spread of the shown weeks' closes, as the chance model measures it;
// nothing when too few weeks moved to price a band.
std::optional<double> ShownVolatility(const market::Weeks& weeks) {
    // Both end weeks count, hence the + 1. Weeks after the last shown one stay out, so the chance
    // rests only on prices the player could see.
    std::array<std::int32_t, kLastShownWeek - market::kFirstChartWeek + 1> closes{};
    for (int week = market::kFirstChartWeek; week <= kLastShownWeek; ++week) {
        closes[static_cast<std::size_t>(week - market::kFirstChartWeek)] = weeks[week].close;
    }
    const market::WeeklyVolatility volatility = market::MeasureVolatility(closes);
    return volatility.Usable() ? std::optional<double>(volatility.sigma) : std::nullopt;
}

// Lists the cells column by column, each from the top row down, the order in which the board
// numbers its rows.
std::vector<history::CellRecord> BoardCells(const BettingBoard& board, const market::Weeks& weeks) {
    std::vector<history::CellRecord> cells;
    const double shownClose = weeks[kLastShownWeek].close;
    const std::optional<double> sigma = ShownVolatility(weeks);
    // Without a traded week there is no scale: every band is empty.
    const market::ClassicBands scale = market::ClassicBandsFor(weeks).value_or(
        market::ClassicBands{.basePrice = 0, .bandWidth = 0});
    const double base = scale.basePrice;
    const double width = scale.bandWidth;
    for (std::size_t column = 0; column < market::kBoardColumnCount; ++column) {
        const int span = market::X8RowsPerRow(market::kBoardColumns[column]);
        for (int row = 0; row < market::kBoardRowsInColumn[column]; ++row) {
            // x8 row r spans [base + (2 - r) * width, base + (3 - r) * width).
            const int lowestX8Row = row * span + span - 1;
            // For base 1000 and width 50, row 1 of x4 has span 2 and lowest x8 row 3, so it runs
            // from 950 to 1050; row 0 of x2 has span 3 and lowest x8 row 2, so it runs from 1000
            // to 1150.
            const double low = base + (2 - lowestX8Row) * width;
            // A column without a winner holds an empty optional, which equals no row, so won is
            // false for its cells.
            cells.push_back({
                .column = market::kBoardColumns[column],
                .row = row,
                .low = low,
                .high = low + span * width,
                .odds = static_cast<double>(BettingBoard::kPayoutFactor[column]),
                .stake = board.picture().stakes[column][static_cast<std::size_t>(row)],
                .won = board.winningRows()[column] == row,
            });
            // Without a usable spread or a positive last close there is nothing to measure the
            // band against, and chance keeps its default.
            if (sigma && shownClose > 0) {
                history::CellRecord& cell = cells.back();
                cell.chance = market::DriftlessBandChance(cell.low, cell.high, shownClose, *sigma);
            }
        }
    }
    return cells;
}

}  // namespace

// Call this before the board is cleared or staked on again: the answer only refers to the board,
// so a cleared one would record every stake as 0 and no winner.
history::AnswerRecord ClassicAnswerRecord(const ClassicAnswer& answer) {
    return history::BuildAnswerRecord({
        .mode = history::Mode::Classic,
        .code = answer.stock.code,
        .market = answer.stock.market,
        .name = answer.stock.name,
        .weeks = answer.weeks,
        .windowEndLine = answer.weeklyFileLines,
        .indicators = market::IndicatorListText(answer.toggles),
        .cells = BoardCells(answer.board, answer.weeks),
        .payout = static_cast<double>(answer.payout),
        .coinsBefore = static_cast<double>(answer.coinsBefore),
        .secondsToAnswer = answer.secondsToAnswer,
    });
}

}  // namespace velmora::game
