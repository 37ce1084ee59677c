/*
 * Prices are whole units plus a count of decimals; a table pins their exact text, then the scaling
 * helpers.
 */
#include "market/price_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora::market {
namespace {

TEST(FormatPrice, WritesUnitsWithTheirDecimalsRightAligned) {
    const struct {
        // Includes the lowest 64-bit value, whose plain negation would overflow.
        std::int64_t units;
        int decimals;
        // A minimum: 0 adds no padding, 8 puts one space before the seven characters of 1.08745.
        int width;
        const char* text;
    } cases[] = {
        {850, 2, 0, "8.50"},
        {850, 0, 0, "850"},
        {-5, 2, 0, "-0.05"},
        {0, 2, 0, "0.00"},
        {108745, 5, 8, " 1.08745"},
        {672, 4, 8, "  0.0672"},
        {1200, 0, 8, "    1200"},
        {123456789, 9, 0, "0.123456789"},
        {std::numeric_limits<std::int64_t>::min(), 0, 0, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPrice(c.units, c.decimals, c.width), c.text) << c.units;
    }
    EXPECT_DOUBLE_EQ(PriceValue(850, 2), 8.5);
    EXPECT_EQ(UnitsPerWhole(0), 1);
    EXPECT_EQ(UnitsPerWhole(9), 1'000'000'000);
}

}  // namespace
}  // namespace velmora::market
