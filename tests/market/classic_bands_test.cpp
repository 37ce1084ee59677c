#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "market/classic_bands.h"

namespace velmora::market {
namespace {

TEST(PriceStepForTest, FirstRowHoldingThePrice) {
    const std::vector<std::array<std::int32_t, 2>> cases{
        {0, 30},
        {99, 30},
        {100, 50},
        {999, 100},
        {1000, 200},
        {2999, 400},
        {50000, 5000},
        {99999, 5000},
        {100000, 50000},
        {999999999, 2000000},
        {1000000000, 2000000},
        {-1, 2000000},
    };
    for (const auto& [price, step] : cases) {
        EXPECT_EQ(PriceStepFor(price), step) << price;
    }
}

// Weeks 90..150 traded between lowest and highest.
Weeks RangeWeeks(std::int32_t lowest, std::int32_t highest) {
    Weeks weeks;
    for (int i = 90; i <= 150; ++i) {
        Week& w = weeks[i];
        w.date = "2008/" + std::to_string(i);
        w.open = w.high = w.low = w.close = lowest;
        w.volume = 1000;
    }
    weeks[120].high = highest;
    return weeks;
}

TEST(BandSetupTest, WidthAndBaseFromThePriceRange) {
    struct Case {
        std::int32_t lowest, highest, width, base;
    };
    const std::vector<Case> cases{
        {880, 1130, 200, 1000},   // no doubling
        {500, 800, 100, 600},     // 6.5 rounds to the even 6
        {100, 1000, 200, 600},    // one doubling
        {100, 5000, 1600, 3200},  // two doublings move the base too
        {1000, 1000, 200, 1000}, {300, 900, 100, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lowest << ".." << c.highest);
        EXPECT_EQ(ClassicBandsFor(RangeWeeks(c.lowest, c.highest)),
                  (ClassicBands{c.base, c.width}));
    }
}

// Prices in cents get the bands their whole prices would, however many
// digits the cents add; small prices keep their finer steps.
TEST(BandSetupTest, DecimalsDoNotCoarsenTheBands) {
    struct Case {
        int decimals;
        std::int32_t lowest, highest, width, base;
    };
    const std::vector<Case> cases{
        {0, 1200, 1300, 200, 1200},
        {2, 120000, 130000, 20000, 120000},  // 1200.00 to 1300.00
        {2, 840, 860, 100, 800},             // 8.40 to 8.60: bands of 1.00
        {5, 105000, 112000, 20000, 100000},  // 1.05000 to 1.12000
        {0, 105000, 112000, 50000, 100000},  // whole prices keep the tenfold jump
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.decimals << ": " << c.lowest << ".." << c.highest);
        Weeks weeks = RangeWeeks(c.lowest, c.highest);
        weeks.SetPriceDecimals(c.decimals);
        EXPECT_EQ(ClassicBandsFor(weeks), (ClassicBands{c.base, c.width}));
    }
}

TEST(BandSetupTest, HiddenWeeksCountAndUnopenedWeeksDoNot) {
    Weeks weeks = RangeWeeks(500, 800);
    weeks[150].high = 1400;  // a hidden week widens the range
    weeks[95].open = 0;      // a week without an open is left out
    weeks[95].low = 1;
    EXPECT_EQ(ClassicBandsFor(weeks), (ClassicBands{1000, 200}));
}

TEST(BandSetupTest, NoTradedWeekGivesNoScale) {
    Weeks weeks = RangeWeeks(500, 800);
    for (int i = 90; i <= 150; ++i) {
        weeks[i].volume = 0;
    }
    weeks[89].volume = 1000;  // outside the window
    EXPECT_EQ(ClassicBandsFor(weeks), std::nullopt);
    weeks[150].volume = 1;  // the latest week alone is enough
    EXPECT_NE(ClassicBandsFor(weeks), std::nullopt);
}

TEST(ClassicBandsTest, LinesStepDownByTheWidthFromTheTop) {
    const ClassicBands bands{600, 100};
    for (int line = 0; line <= ClassicBands::kBands; ++line) {
        EXPECT_EQ(bands.LinePrice(line), 900 - 100 * line) << line;
    }
}

}  // namespace
}  // namespace velmora::market
