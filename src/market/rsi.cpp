#include "market/indicator_math.h"
#include "market/indicators.h"

namespace velmora::market {

// RSI, weeks 10..150: gains over gains plus losses. A window without a rise
// stores 0, the same as no value.
void ComputeRsi(Weeks& weeks) {
    constexpr int kWindow = 10;
    for (int w = kWindow; w <= kWeekCount; ++w) {
        std::int64_t gain = 0;
        std::int64_t loss = 0;
        for (int j = w - kWindow + 1; j <= w; ++j) {
            const std::int32_t change = weeks[j].change;
            if (change >= 0) {
                gain += change;
            } else {
                loss -= change;
            }
        }
        if (gain > 0) {
            weeks[w].rsi = detail::RoundToInt32(static_cast<double>(gain) /
                                                static_cast<double>(gain + loss) * 100.0);
        }
    }
}

}  // namespace velmora::market
