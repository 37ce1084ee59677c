#include <algorithm>

#include "market/indicator_math.h"
#include "market/indicators.h"

namespace velmora::market {
namespace {

constexpr int kRangeWindow = 13;
constexpr std::int32_t kNoLow = 999'999'999;

// The closes and 13-week ranges of the last three priced weeks, oldest first.
struct StochasticState {
    std::int32_t close[3] = {0, 0, 0};
    std::int32_t high[3] = {0, 0, 0};
    std::int32_t low[3] = {kNoLow, kNoLow, kNoLow};

    void Push(std::int32_t c, std::int32_t h, std::int32_t l) {
        std::shift_left(std::begin(close), std::end(close), 1);
        std::shift_left(std::begin(high), std::end(high), 1);
        std::shift_left(std::begin(low), std::end(low), 1);
        close[2] = c;
        high[2] = h;
        low[2] = l;
    }
};

}  // namespace

// SK, weeks 13..150, carried from priced week to priced week; the 13-week
// window is chosen by Open and uses prices as stored. SD averages three SK
// values, zeros included.
void ComputeStochastics(Weeks& weeks) {
    StochasticState state;
    for (int w = kRangeWindow; w <= kWeekCount; ++w) {
        if (!weeks[w].priced()) {
            continue;
        }
        std::int32_t hi = 0;
        std::int32_t lo = kNoLow;
        for (int j = w - kRangeWindow + 1; j <= w; ++j) {
            const Week& week = weeks[j];
            if (week.open > 0) {
                hi = std::max(hi, week.high);
                lo = std::min(lo, week.low);
            }
        }
        state.Push(weeks[w].close, hi, lo);

        std::int64_t numerator = 0;
        std::int64_t denominator = 0;
        bool usable = true;
        for (int k = 0; k < 3; ++k) {
            usable = usable && state.close[k] > 0 && state.high[k] >= state.low[k];
            numerator += std::int64_t{state.close[k]} - state.low[k];
            denominator += std::int64_t{state.high[k]} - state.low[k];
        }
        if (usable && denominator > 0) {
            weeks[w].slowK = detail::RoundToInt32(static_cast<double>(numerator) /
                                                  static_cast<double>(denominator) * 100.0);
        }
    }
    for (int w = kRangeWindow; w <= kWeekCount; ++w) {
        const std::int32_t sk = weeks[w].slowK;
        if (sk > 0) {
            const std::int64_t sum = std::int64_t{sk} + weeks[w - 1].slowK + weeks[w - 2].slowK;
            weeks[w].slowD = detail::RoundToInt32(static_cast<double>(sum) / 3.0);
        }
    }
}

}  // namespace velmora::market
