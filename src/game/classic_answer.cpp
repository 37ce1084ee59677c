#include "game/classic_answer.h"

#include <cmath>

#include "chart/chart_geometry.h"
#include "chart/indicator_names.h"
#include "platform/encoding.h"

namespace velmora::game {
namespace {

constexpr int kLastShownWeek = 140;
constexpr int kTrendWeeks = 13;

void AddCells(const BettingBoard& board, const market::Weeks& weeks,
              history::AnswerRecord& record) {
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
            record.cells.push_back({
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
}

}  // namespace

history::AnswerRecord ClassicAnswerRecord(const ClassicAnswer& answer) {
    const market::Weeks& weeks = answer.weeks;
    history::AnswerRecord record;
    record.mode = history::Mode::Classic;
    record.code = platform::Cp932ToUtf8(answer.stock.code);
    record.market = platform::Cp932ToUtf8(answer.stock.market);
    record.name = platform::Cp932ToUtf8(answer.stock.name);
    record.windowEndLine = answer.weeklyFileLines;
    // A short file leaves the first chart slots empty.
    for (int week = chart::kFirstChartWeek; week <= kLastShownWeek; ++week) {
        if (!weeks[week].Date.empty()) {
            record.firstShownDate = weeks[week].Date;
            break;
        }
    }
    record.lastShownDate = weeks[kLastShownWeek].Date;
    record.answerDate = weeks[market::kWeekCount].Date;
    record.indicators = chart::IndicatorListText(answer.toggles);
    AddCells(answer.board, answer.weeks, record);
    record.shownClose = weeks[kLastShownWeek].Close;
    record.answerClose = weeks[market::kWeekCount].Close;
    const std::int32_t before = weeks[kLastShownWeek - kTrendWeeks].Close;
    if (before > 0 && weeks[kLastShownWeek].Close > 0) {
        record.trend13 = std::log(record.shownClose / before);
    }
    record.payout = answer.payout;
    record.coinsBefore = answer.coinsBefore;
    record.coinsAfter = answer.coinsBefore - answer.board.StakeSum() + answer.payout;
    record.secondsToAnswer = answer.secondsToAnswer;
    return record;
}

}  // namespace velmora::game
