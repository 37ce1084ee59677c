/*
 * Measures how widely weekly log returns scatter, in a single pass over the closes.
 */
#include "trainer/volatility.h"

#include <cmath>

namespace velmora::trainer {

WeeklyVolatility MeasureVolatility(std::span<const std::int32_t> closes) {
    // Welford's update: one pass, no cancellation between large sums.
    int n = 0;
    double mean = 0;
    double squares = 0;
    for (std::size_t i = 1; i < closes.size(); ++i) {
        if (closes[i - 1] <= 0 || closes[i] <= 0) {
            continue;
        }
        const double r = std::log(static_cast<double>(closes[i]) / closes[i - 1]);
        ++n;
        const double delta = r - mean;
        mean += delta / n;
        // Multiplies the deviation from the old mean by that from the new: returns 0.1 and 0.3
        // give 0.2 * 0.1 = 0.02, so sigma is about 0.141.
        squares += delta * (r - mean);
    }
    WeeklyVolatility v;
    v.returns = n;
    v.sigma = n >= 2 ? std::sqrt(squares / (n - 1)) : 0.0;
    return v;
}

}  // namespace velmora::trainer
