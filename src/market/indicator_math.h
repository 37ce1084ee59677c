#pragma once

// Helpers shared by the indicator files; not part of the market interface.

#include <cstdint>
#include <limits>

#include "market/weeks.h"
#include "platform/numbers.h"

namespace velmora::market::detail {

using platform::RoundToInt32;

// A 64-bit intermediate stored into a 32-bit field. Supported data always
// fits; anything else saturates rather than being undefined.
inline std::int32_t Narrow(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// A price of an earlier week on the scale of the anchor week.
inline std::int32_t Adjusted(std::int32_t price, double factor) {
    // Loaded series have every factor 1.0; skip the rounding that cannot change anything.
    if (factor == 1.0) {
        return price;
    }
    return RoundToInt32(static_cast<double>(price) * factor);
}

// Product of AdjustFactor over weeks first..last.
inline double FactorProduct(const Weeks& weeks, int first, int last) {
    double product = 1.0;
    for (int k = last; k >= first; --k) {
        product *= weeks[k].adjustFactor;
    }
    return product;
}

// lowest + Round(range / 2), or 0 when the range is empty.
inline std::int32_t Midpoint(std::int64_t highest, std::int64_t lowest) {
    if (highest - lowest <= 0) {
        return 0;
    }
    return Narrow(lowest + RoundToInt32(static_cast<double>(highest - lowest) / 2.0));
}

}  // namespace velmora::market::detail
