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

// Each week's average of the window of n weeks ending at it, from week n.
void FillAverage(Weeks& weeks, std::int32_t Week::*field, int n) {
    for (int l = n; l <= kWeekCount; ++l) {
        weeks[l].*field = AverageClose(weeks, l, n);
    }
}

}  // namespace

void ComputeShortAverage(Weeks& weeks) {
    FillAverage(weeks, &Week::shortAverage, 13);
}

void ComputeLongAverage(Weeks& weeks) {
    FillAverage(weeks, &Week::longAverage, 26);
}

}  // namespace velmora::market
