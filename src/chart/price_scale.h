#pragma once

#include <algorithm>
#include <cstdint>

#include "market/classic_bands.h"

namespace velmora::chart {

using market::ClassicBands;

// Maps prices to y in the price panel: basePrice at y 110, one bandWidth per
// 30 pixels, upwards for higher prices, so that the seven grid lines of the
// panel lie on the band boundaries. Nothing is clipped; results are held
// within +-2^30 so that far-off values stay plain ints for the canvas, which
// clips them.
inline int PriceY(const ClassicBands& bands, std::int64_t price) {
    const std::int64_t q =
        (price - bands.basePrice) * 30 / bands.bandWidth;  // truncates toward zero
    return static_cast<int>(std::clamp<std::int64_t>(110 - q, -(1 << 30), 1 << 30));
}

}  // namespace velmora::chart
