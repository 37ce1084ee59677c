#include "chart/price_scale.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace velmora::chart {
namespace {

TEST(PriceScaleTest, GridLinesAndYOnTheBandBoundaries) {
    const ClassicBands scale{600, 100};
    for (int line = 0; line <= ClassicBands::kBands; ++line) {
        EXPECT_EQ(PriceY(scale, scale.LinePrice(line)), 20 + 30 * line) << line;
    }
    // Between lines y truncates toward the base line.
    EXPECT_EQ(PriceY(scale, 651), 95);
    EXPECT_EQ(PriceY(scale, 549), 125);
    // Far-off prices stay plain ints.
    EXPECT_EQ((PriceY(ClassicBands{0, 1}, std::int64_t{1} << 40)), -(1 << 30));
}

}  // namespace
}  // namespace velmora::chart
