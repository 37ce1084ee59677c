/*
 * Fills the Ichimoku lines of a series in place. Window midpoints come first, because leadingSpan1
 * is built from the finished conversionLine and baseLine; the leading spans are written five weeks
 * ahead, and laggingSpan takes its close from five weeks later.
 */
#include <algorithm>
#include <cstdlib>

#include "market/indicator_math.h"
#include "market/indicators.h"

namespace velmora::market {
namespace {

constexpr int kConversionWindow = 5;
constexpr int kBaseWindow = 2;
constexpr int kSpan2Window = 10;
constexpr int kShift = 5;

// High/low midpoint of the priced weeks of the n-week window ending at anchor.
std::int32_t WindowMidpoint(const Weeks& weeks, int anchor, int n) {
    std::int32_t highest = 0;
    std::int32_t lowest = 1'000'000'000;
    int count = 0;
    double factor = 1.0;
    for (int j = anchor; j > anchor - n; --j) {
        if (j < anchor) {
            // Walking back, week j gets the product of the factors of weeks j + 1 to anchor. This
            // comes before the priced check so that an empty week's factor still counts.
            factor *= weeks[j + 1].adjustFactor;
        }
        const Week& week = weeks[j];
        if (!week.priced()) {
            continue;
        }
        highest = std::max(highest, detail::Adjusted(week.high, factor));
        lowest = std::min(lowest, detail::Adjusted(week.low, factor));
        ++count;
    }
    // Without a priced week the two starting extremes mean nothing, so the result is 0.
    return count > 0 ? detail::Midpoint(highest, lowest) : 0;
}

}  // namespace

void ComputeIchimoku(Weeks& weeks) {
    for (int l = kConversionWindow; l <= kWeekCount; ++l) {
        weeks[l].conversionLine = WindowMidpoint(weeks, l, kConversionWindow);
    }
    for (int l = kBaseWindow; l <= kWeekCount; ++l) {
        weeks[l].baseLine = WindowMidpoint(weeks, l, kBaseWindow);
    }
    // The leading spans of a week come only from data five weeks before it.
    for (int t = kSpan2Window; t <= kWeekCount - kShift; ++t) {
        const double product = detail::FactorProduct(weeks, t, t + kShift - 1);
        const std::int32_t m = WindowMidpoint(weeks, t, kSpan2Window);
        weeks[t + kShift].leadingSpan2 = detail::RoundToInt32(m * product);
    }
    // Starts at week 5, the first with a conversionLine.
    for (int t = kConversionWindow; t <= kWeekCount - kShift; ++t) {
        const std::int32_t a = weeks[t].conversionLine;
        const std::int32_t b = weeks[t].baseLine;
        std::int64_t m = 0;
        if (a > 0 && b > 0) {
            const std::int64_t gap = std::llabs(std::int64_t{a} - b);
            // Lines at 110 and 100 give 100 + 5 = 105; if either is 0, m stays 0.
            m = std::min(a, b) + std::int64_t{detail::RoundToInt32(static_cast<double>(gap) / 2.0)};
        }
        const double product = detail::FactorProduct(weeks, t, t + kShift - 1);
        weeks[t + kShift].leadingSpan1 = detail::RoundToInt32(static_cast<double>(m) * product);
    }
    // Weeks 146 to 150 have no close five weeks on and are not written.
    for (int t = 1; t <= kWeekCount - kShift; ++t) {
        const double product = detail::FactorProduct(weeks, t, t + kShift);
        weeks[t].laggingSpan = detail::RoundToInt32(weeks[t + kShift].close / product);
    }
}

}  // namespace velmora::market
