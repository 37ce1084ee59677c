#include "chart/odds_chart.h"

#include <cmath>
#include <cstdio>

namespace velmora::chart {

std::string PercentChange(double price, double base) {
    const double percent = (price / base - 1) * 100;
    // No sign on a change that shows as zero.
    if (std::abs(percent) < 0.05) {
        return "0.0%";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f%%", percent);
    return text;
}

std::string OddsText(std::int64_t oddsTenths) {
    return std::to_string(oddsTenths / 10) + "." + std::to_string(oddsTenths % 10);
}

}  // namespace velmora::chart
