#include "game/classic_answer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/chart_geometry.h"
#include "chart/indicator_names.h"
#include "platform/encoding.h"
#include "trainer/fair_board.h"
#include "trainer/volatility.h"

namespace velmora::game {
namespace {

constexpr int kLastShownWeek = 140;
constexpr int kTrendWeeks = 13;

// x8 rows each column's row spans: x8 one, x4 two, x2 three.
constexpr std::array<int, chart::kBoardColumns> kX8RowsPerRow{1, 2, 3};
constexpr std::array<history::Column, chart::kBoardColumns> kColumns{
    history::Column::X8, history::Column::X4, history::Column::X2};

// The weekly spread of the shown weeks' closes, as the trainer measures it;
// nothing when too few weeks moved to price a band.
std::optional<double> ShownVolatility(const market::Weeks& weeks) {
    std::array<std::int32_t, kLastShownWeek - chart::kFirstChartWeek + 1> closes{};
    for (int week = chart::kFirstChartWeek; week <= kLastShownWeek; ++week) {
        closes[static_cast<std::size_t>(week - chart::kFirstChartWeek)] = weeks[week].Close;
    }
    const trainer::WeeklyVolatility volatility = trainer::MeasureVolatility(closes);
    return volatility.Usable() ? std::optional<double>(volatility.sigma) : std::nullopt;
}

// What no skill wins a band with: the trainer's driftless normal model of the
// ten weeks' log change from the last shown close.
double DriftlessChance(double low, double high, double shownClose, double sigmaWeekly) {
    const double spread =
        sigmaWeekly * std::sqrt(static_cast<double>(trainer::FairBoard::kWeeksAhead));
    const auto below = [&](double price) {
        return price <= 0 ? 0.0 : trainer::NormalCdf(std::log(price / shownClose) / spread);
    };
    return std::max(0.0, below(high) - below(low));
}

void AddCells(const BettingBoard& board, const market::Weeks& weeks,
              history::AnswerRecord& record) {
    const double shownClose = weeks[kLastShownWeek].Close;
    const std::optional<double> sigma = ShownVolatility(weeks);
    // Without a traded week there is no scale: every band is empty.
    const chart::PriceScale scale =
        chart::ClassicPriceScale(weeks).value_or(chart::PriceScale{.basePrice = 0, .bandWidth = 0});
    const double base = scale.basePrice;
    const double width = scale.bandWidth;
    for (std::size_t column = 0; column < chart::kBoardColumns; ++column) {
        const int span = kX8RowsPerRow[column];
        for (int row = 0; row < chart::kBoardRowsInColumn[column]; ++row) {
            // x8 row r spans [base + (2 - r) * width, base + (3 - r) * width).
            const int lowestX8Row = row * span + span - 1;
            const double low = base + (2 - lowestX8Row) * width;
            record.cells.push_back({
                .column = kColumns[column],
                .row = row,
                .low = low,
                .high = low + span * width,
                .odds = static_cast<double>(BettingBoard::kPayoutFactor[column]),
                .stake = board.picture().stakes[column][static_cast<std::size_t>(row)],
                .won = board.winningRows()[column] == row,
            });
            if (sigma && shownClose > 0) {
                history::CellRecord& cell = record.cells.back();
                cell.chance = DriftlessChance(cell.low, cell.high, shownClose, *sigma);
            }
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
