#pragma once

#include <algorithm>
#include <cstdint>

namespace velmora::chart {

// Maps prices to y in the chart: BasePrice at y 110, one BandWidth per 30
// pixels, upwards for higher prices. Nothing is clipped; results are held
// within +-2^30 so that far-off values stay plain ints for the canvas, which
// clips them.
struct PriceScale {
    std::int32_t BasePrice = 0;
    std::int32_t BandWidth = 1;

    int Y(std::int64_t price) const {
        const std::int64_t q = (price - BasePrice) * 30 / BandWidth;  // truncates toward zero
        return static_cast<int>(std::clamp<std::int64_t>(110 - q, -(1 << 30), 1 << 30));
    }
};

}  // namespace velmora::chart
