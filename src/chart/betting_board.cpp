/*
 * Lays price bands around the chart's price range, takes stakes on them and works out the payout.
 * SetupBands has to run before SettleBets, which reads the BandWidth and BasePrice it leaves.
 * BoardClick moves one coin at a time between Coins and a cell, so their total stays constant;
 * Reset keeps it too, while ClearBets alone drops the stakes. Settling only marks the winners and
 * returns the payout.
 */
#include "chart/betting_board.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "chart/chart_geometry.h"
#include "platform/numbers.h"

namespace velmora::chart {
namespace {

struct PriceStepRow {
    std::int32_t lower;
    std::int32_t upper;
    std::int32_t step;
};

// Band width for a price range; the step jumps tenfold at 100000.
constexpr std::array<PriceStepRow, 21> kPriceSteps{{
    {0, 100, 30},
    {100, 200, 50},
    {200, 500, 80},
    {500, 1000, 100},
    {1000, 1500, 200},
    {1500, 2000, 300},
    {2000, 3000, 400},
    {3000, 5000, 500},
    {5000, 10000, 1000},
    {10000, 30000, 2000},
    {30000, 50000, 3000},
    {50000, 100000, 5000},
    {100000, 200000, 50000},
    {200000, 500000, 80000},
    {500000, 1000000, 100000},
    {1000000, 1500000, 200000},
    {1500000, 2000000, 300000},
    {2000000, 3000000, 400000},
    {3000000, 5000000, 500000},
    {5000000, 10000000, 1000000},
    {10000000, 1000000000, 2000000},
}};

constexpr std::int32_t kNoRowStep = 2000000;

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t PriceStepFor(std::int32_t price) {
    for (const PriceStepRow& row : kPriceSteps) {
        // The upper bound is exclusive, so 100 falls in the second row and gives 50; negative
        // prices and those from 1000000000 up match no row.
        if (row.lower <= price && price < row.upper) {
            return row.step;
        }
    }
    return kNoRowStep;
}

void BettingBoard::ClearBets() {
    for (auto& column : Bets) {
        column.fill(0);
    }
    WinningBins.fill(-1);
}

std::int32_t BettingBoard::StakeSum() const {
    std::int32_t sum = 0;
    for (const auto& column : Bets) {
        // Unused cells are summed too; BoardClick never fills them.
        for (const std::int32_t cell : column) {
            sum += cell;
        }
    }
    return sum;
}

std::int32_t BettingBoard::SettleBets(std::int32_t price) {
    // The x8 band from the top that holds the price decides all three columns.
    constexpr std::array<std::array<std::int32_t, kColumns>, 6> kWinnersByX8Row{{
        {0, 0, 0},
        {1, 0, 0},
        {2, 1, 0},
        {3, 1, 1},
        {4, 2, 1},
        {5, 2, 1},
    }};
    WinningBins.fill(-1);
    const std::int64_t base = BasePrice;
    const std::int64_t width = BandWidth;
    for (int row = 0; row < 6; ++row) {
        // Row 2 starts at the base, with rows 0 and 1 above it. With base 1000 and width 100, a
        // price of 1050 is in row 2, so x4 row 1 and x2 row 0 win too.
        const std::int64_t lower = base + (2 - row) * width;
        if (lower <= price && price < lower + width) {
            WinningBins = kWinnersByX8Row[static_cast<std::size_t>(row)];
            break;
        }
    }
    // A price outside the six bands leaves -1, which must not reach the index below.
    if (WinningBins[0] < 0) {
        return 0;
    }
    std::int32_t payout = 0;
    for (std::size_t column = 0; column < kColumns; ++column) {
        payout +=
            kPayoutFactor[column] * Bets[column][static_cast<std::size_t>(WinningBins[column])];
    }
    return payout;
}

bool BettingBoard::SetupBands(const market::Weeks& weeks) {
    BandWidth = 0;
    BasePrice = 0;
    bool traded = false;
    for (int week = kLastChartWeek; week >= kFirstChartWeek && !traded; --week) {
        traded = weeks[week].Volume > 0;
    }
    if (!traded) {
        return false;
    }
    // The range includes the hidden weeks, so the scale stays put at the answer.
    std::int32_t highest = 0;
    std::int32_t lowest = 999999999;
    for (int week = kFirstChartWeek; week <= kLastChartWeek; ++week) {
        const market::Week& w = weeks[week];
        // Weeks without an opening price are left out, so a zero low in them cannot stretch the
        // range.
        if (w.Open > 0) {
            highest = std::max(highest, w.High);
            lowest = std::min(lowest, w.Low);
        }
    }
    const std::int64_t mid = lowest + (std::int64_t{highest} - lowest) / 2;
    const std::int32_t step = PriceStepFor(Saturate(mid));
    double factor = 1.0;
    std::int64_t width = 0;
    std::int64_t base = 0;
    const auto compute = [&] {
        width = platform::RoundToInt32(step * factor);
        base = std::int64_t{platform::RoundToInt32(static_cast<double>(mid) /
                                                   static_cast<double>(width))} *
               width;
    };
    compute();
    // The width doubles until three bands on each side of the base cover the range, and the base
    // is rounded to the new width each time. A range of 400 to 2000 gives mid 1200 and width 200,
    // reaching only 1800; at width 400, base 1200 covers 0 to 2400.
    for (int doubling = 0; doubling < 100; ++doubling) {
        if (base + 3 * width >= highest && lowest >= base - 3 * width) {
            break;
        }
        factor *= 2;
        compute();
    }
    BandWidth = Saturate(width);
    BasePrice = Saturate(base);
    return true;
}

void BettingBoard::Reset(std::int32_t& Coins) {
    // The refund comes first, since ClearBets zeroes the stakes being summed.
    Coins += StakeSum();
    ClearBets();
}

bool BettingBoard::InBoardZone(int x, int y, int bitmapWidth) {
    return x >= bitmapWidth - 60 && x <= bitmapWidth && y >= 20 && y <= 200;
}

bool BettingBoard::BoardClick(int x, int y, MouseButton button, int bitmapWidth,
                              std::int32_t& Coins) {
    if (!InBoardZone(x, y, bitmapWidth)) {
        return false;
    }
    // The zone includes its far edges, where x = bitmapWidth gives column 3 and y = 200 a row past
    // the last; the range checks reject both. At width 510, (475, 100) is column 1, row 1.
    const int column = (x - (bitmapWidth - 60)) / 20;
    if (column < 0 || column >= kColumns) {
        return false;
    }
    constexpr std::array<int, kColumns> kRowHeight{30, 60, 90};
    const int row = (y - 20) / kRowHeight[static_cast<std::size_t>(column)];
    if (row < 0 || row >= kRowsInColumn[static_cast<std::size_t>(column)]) {
        return false;
    }
    std::int32_t& cell = Bets[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    if (button == MouseButton::Left && cell < 9 && Coins > 0) {
        ++cell;
        --Coins;
    } else if (button == MouseButton::Right && cell > 0) {
        --cell;
        ++Coins;
    }
    return true;
}

}  // namespace velmora::chart
