#include "market/indicator_math.h"
#include "market/indicators.h"

namespace velmora::market {
namespace {

// Average of the priced adjusted closes of the window of n weeks ending at
// anchor; the divisor is the number of priced weeks, so short files average
// what they have.
std::int32_t AverageClose(const Weeks& weeks, int anchor, int n) {
    std::int64_t sum = 0;
    int count = 0;
    double factor = 1.0;
    for (int j = anchor; j > anchor - n; --j) {
        if (j < anchor) {
            factor *= weeks[j + 1].adjustFactor;
        }
        const std::int32_t close = detail::Adjusted(weeks[j].close, factor);
        if (close > 0) {
            sum += close;
            ++count;
        }
    }
    if (sum <= 0) {
        return 0;
    }
    return detail::RoundToInt32(static_cast<double>(sum) / count);
}

}  // namespace

// ShortAverage from week 13, LongAverage from week 26.
void ComputeMovingAverages(Weeks& weeks) {
    constexpr int kShort = 13;
    constexpr int kLong = 26;
    for (int l = kShort; l <= kWeekCount; ++l) {
        weeks[l].shortAverage = AverageClose(weeks, l, kShort);
    }
    for (int l = kLong; l <= kWeekCount; ++l) {
        weeks[l].longAverage = AverageClose(weeks, l, kLong);
    }
}

}  // namespace velmora::market
