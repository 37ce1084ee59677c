#include "market/indicator_math.h"
#include "market/indicators.h"

namespace velmora::market {

// VolumeRatio, weeks 10..150: (rising volume + half the unchanged volume) over
// the total volume of the window, falling weeks included.
void ComputeVolumeRatio(Weeks& weeks) {
    constexpr int kWindow = 10;
    for (int w = kWindow; w <= kWeekCount; ++w) {
        std::int64_t up = 0;
        std::int64_t flat = 0;
        std::int64_t total = 0;
        for (int j = w - kWindow + 1; j <= w; ++j) {
            const Week& week = weeks[j];
            if (week.change > 0) {
                up += week.volume;
            } else if (week.change == 0) {
                flat += week.volume;
            }
            total += week.volume;
        }
        if (total > 0) {
            const double ratio = (static_cast<double>(up) + static_cast<double>(flat) / 2.0) /
                                 static_cast<double>(total);
            weeks[w].volumeRatio = detail::RoundToInt32(ratio * 100.0);
        }
    }
}

}  // namespace velmora::market
