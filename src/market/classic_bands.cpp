#include "market/classic_bands.h"

#include <algorithm>
#include <array>
#include <limits>

#include "market/question_window.h"
#include "platform/numbers.h"

namespace velmora::market {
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
// Where the table's steps jump tenfold.
constexpr std::int64_t kTenfoldJump = 100000;

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The step for a price in units of `decimals` places. Whole prices take the
// table as it stands; a price with decimals is looked up with as many of them
// dropped as keep it below the tenfold jump, so that cents do not coarsen a
// stock's bands: 1234.56 gets the bands of 1234, 8.50 those of 850 cents.
std::int64_t StepForUnits(std::int64_t price, int decimals) {
    std::int64_t unitsPerStepUnit = 1;
    for (int dropped = 0; dropped < decimals && price / unitsPerStepUnit >= kTenfoldJump;
         ++dropped) {
        unitsPerStepUnit *= 10;
    }
    return std::int64_t{PriceStepFor(Saturate(price / unitsPerStepUnit))} * unitsPerStepUnit;
}

}  // namespace

std::int32_t PriceStepFor(std::int32_t price) {
    for (const PriceStepRow& row : kPriceSteps) {
        if (row.lower <= price && price < row.upper) {
            return row.step;
        }
    }
    return kNoRowStep;
}

std::optional<ClassicBands> ClassicBandsFor(const Weeks& weeks) {
    bool traded = false;
    for (int week = kAnswerWeek; week >= kFirstChartWeek && !traded; --week) {
        traded = weeks.Traded(week);
    }
    if (!traded) {
        return std::nullopt;
    }
    std::int32_t highest = 0;
    std::int32_t lowest = 999999999;
    for (int week = kFirstChartWeek; week <= kAnswerWeek; ++week) {
        const Week& w = weeks[week];
        if (w.open > 0) {
            highest = std::max(highest, w.high);
            lowest = std::min(lowest, w.low);
        }
    }
    const std::int64_t mid = lowest + (std::int64_t{highest} - lowest) / 2;
    const std::int32_t step = Saturate(StepForUnits(mid, weeks.priceDecimals()));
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
    for (int doubling = 0; doubling < 100; ++doubling) {
        if (base + 3 * width >= highest && lowest >= base - 3 * width) {
            break;
        }
        factor *= 2;
        compute();
    }
    return ClassicBands{Saturate(base), Saturate(width)};
}

}  // namespace velmora::market
