/*
 * Scales the gap between an average and a week's close, positive when the average is higher.
 */
#include "market/indicator_math.h"
#include "market/indicators.h"

namespace velmora::market {

std::optional<std::int32_t> DeviationOffset(const Weeks& weeks, int i, std::int32_t average) {
    const std::int32_t close = weeks[i].close;
    if (average <= 0 || close <= 0) {
        return std::nullopt;
    }
    // 110 against 100 gives 500, then 5; 64 bits prevent overflow.
    const std::int64_t scaled = (std::int64_t{average} - close) * 50;
    return detail::RoundToInt32(static_cast<double>(scaled) / close);
}

}  // namespace velmora::market
