/*
 * Computes the logarithmic price change up to the last shown week; 110 after 100 gives about
 * 0.095.
 */
#include "market/question_window.h"

#include <cmath>

namespace velmora::market {

double Trend13(const Weeks& weeks) {
    const std::int32_t now = weeks[kLastShownWeek].close;
    const std::int32_t before = weeks[kLastShownWeek - kTrendWeeks].close;
    return now > 0 && before > 0 ? std::log(static_cast<double>(now) / before) : 0.0;
}

}  // namespace velmora::market
