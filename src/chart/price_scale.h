#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "market/weeks.h"

namespace velmora::chart {

// Maps prices to y in the price panel: basePrice at y 110, one bandWidth per
// 30 pixels, upwards for higher prices. The seven grid lines of the panel,
// and the rows of the betting board beside it, lie on the band boundaries.
// Nothing is clipped; results are held within +-2^30 so that far-off values
// stay plain ints for the canvas, which clips them.
struct PriceScale {
    // The number of bands between the top and the bottom grid line.
    static constexpr int kBands = 6;

    std::int32_t basePrice = 0;
    std::int32_t bandWidth = 1;

    int Y(std::int64_t price) const {
        const std::int64_t q = (price - basePrice) * 30 / bandWidth;  // truncates toward zero
        return static_cast<int>(std::clamp<std::int64_t>(110 - q, -(1 << 30), 1 << 30));
    }

    // Price on grid line `line`, 0 the top one (basePrice + 3 bands) to
    // kBands the bottom one (basePrice - 3 bands). Band k lies between lines
    // k and k + 1.
    std::int64_t LinePrice(int line) const {
        return std::int64_t{basePrice} + std::int64_t{kBands / 2 - line} * bandWidth;
    }

    bool operator==(const PriceScale&) const = default;
};

// Price units per band for a price: the step of the first row of the price
// table whose interval holds it, 2000000 when none does.
std::int32_t PriceStepFor(std::int32_t price);

// The scale of a classic question: from the price range of weeks 90 to 150,
// hidden weeks included, so that it stays put at the answer. The band width
// is the step for the middle of the range, doubled until three bands each way
// of the base hold the range; the base is the middle rounded to a multiple of
// the width. A series with decimals looks its step up with as many of them
// dropped as keep the middle below 100000, where the table's steps jump
// tenfold. Nothing when none of those weeks was traded.
std::optional<PriceScale> ClassicPriceScale(const market::Weeks& weeks);

}  // namespace velmora::chart
