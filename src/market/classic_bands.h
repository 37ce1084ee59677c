#pragma once

#include <cstdint>
#include <optional>

#include "market/weeks.h"

namespace velmora::market {

// The six price bands of a classic question: three above basePrice and three
// below, bandWidth each. The rows of the betting board are these bands, and
// the chart draws its grid lines on their boundaries.
struct ClassicBands {
    // The number of bands between the top and the bottom boundary.
    static constexpr int kBands = 6;

    std::int32_t basePrice = 0;
    std::int32_t bandWidth = 1;

    // Price on boundary `line`, 0 the top one (basePrice + 3 bands) to kBands
    // the bottom one (basePrice - 3 bands). Band k lies between lines k and
    // k + 1.
    std::int64_t LinePrice(int line) const {
        return std::int64_t{basePrice} + std::int64_t{kBands / 2 - line} * bandWidth;
    }

    // The band, 0 the top one, whose [lower, upper) holds price; nothing
    // above or below all six.
    std::optional<int> BandOf(std::int64_t price) const {
        for (int band = 0; band < kBands; ++band) {
            if (LinePrice(band + 1) <= price && price < LinePrice(band)) {
                return band;
            }
        }
        return std::nullopt;
    }

    bool operator==(const ClassicBands&) const = default;
};

// Price units per band for a price: the step of the first row of the price
// table whose interval holds it, 2000000 when none does.
std::int32_t PriceStepFor(std::int32_t price);

// The bands of a classic question: from the price range of weeks 90 to 150,
// hidden weeks included, so that they stay put at the answer. The band width
// is the step for the middle of the range, doubled until three bands each way
// of the base hold the range; the base is the middle rounded to a multiple of
// the width. A series with decimals looks its step up with as many of them
// dropped as keep the middle below 100000, where the table's steps jump
// tenfold. Nothing when none of those weeks was traded.
std::optional<ClassicBands> ClassicBandsFor(const Weeks& weeks);

}  // namespace velmora::market
