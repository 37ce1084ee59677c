#include "market/indicator_math.h"
#include "market/indicators.h"

namespace velmora::market {

// PsychoLine, weeks 12..150: rising weeks of the last 12 in percent. The
// divisor stays 12 also over empty weeks.
void ComputePsychoLine(Weeks& weeks) {
    constexpr int kWindow = 12;
    for (int w = kWindow; w <= kWeekCount; ++w) {
        int rising = 0;
        for (int j = w - kWindow + 1; j <= w; ++j) {
            rising += weeks[j].change > 0 ? 1 : 0;
        }
        weeks[w].psychoLine = detail::RoundToInt32(rising / double{kWindow} * 100.0);
    }
}

}  // namespace velmora::market
