#include "market/indicator_math.h"
#include "market/indicators.h"

namespace velmora::market {

// Change, weeks 2..150: a gap of empty weeks is bridged to the last priced close.
void ComputeWeeklyChange(Weeks& weeks) {
    std::int32_t previous = weeks[1].close;
    for (int k = 2; k <= kWeekCount; ++k) {
        Week& week = weeks[k];
        if (!week.priced()) {
            continue;
        }
        if (previous > 0) {
            week.change = detail::Narrow(std::int64_t{week.close} -
                                         detail::Adjusted(previous, week.adjustFactor));
        }
        previous = week.close;
    }
}

}  // namespace velmora::market
