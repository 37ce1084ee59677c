/*
 * Checks the weekly oscillators against figures worked out by hand. A series comes either from
 * price bars through SeriesOf, which fills the slots up to 150, or from WithChanges, which sets
 * changes and volumes itself so that one Compute function can run alone. Each function writes its
 * result into the Weeks object it is given, and the tests read it back there. An expected 0 can be
 * a true zero or stand for no value.
 */
#include <gtest/gtest.h>

#include "market/indicators.h"
#include "platform/numbers.h"
#include "series_builder.h"

namespace velmora::market {
namespace {

using velmora::testing::Bar;
using velmora::testing::BarsOf;
using velmora::testing::SeriesOf;

// Sets the changes of weeks first.. directly and runs one oscillator.
Weeks WithChanges(int first, std::initializer_list<int> changes, int volume = 100) {
    // Weeks outside the list keep their defaults. The last week, first plus the list size minus 1,
    // must not pass 150, since Weeks throws on an index outside its slots; ten changes from 141
    // just fit.
    Weeks weeks;
    int w = first;
    for (const int c : changes) {
        weeks[w].change = c;
        weeks[w].volume = volume;
        weeks[w].close = 1000;
        ++w;
    }
    return weeks;
}

TEST(Oscillators, RisingEveryWeek) {
    Weeks weeks = SeriesOf(BarsOf(150, [](int i) { return 100 + i; }));
    ComputeIndicators(weeks);
    EXPECT_EQ(weeks[11].psychoLine, 0);  // not computed before week 12
    // Bar i lands in week i + 1 and week 1 has no rise, so weeks 1..12 hold 11 rises: 11 / 12 is
    // 91.7%, rounded to 92. Week 13 drops week 1 from the window and reaches 100.
    EXPECT_EQ(weeks[12].psychoLine, 92);
    EXPECT_EQ(weeks[13].psychoLine, 100);
    EXPECT_EQ(weeks[10].rsi, 100);
    EXPECT_EQ(weeks[10].volumeRatio, 95);  // week 1 counts as unchanged
    EXPECT_EQ(weeks[11].volumeRatio, 100);
    EXPECT_EQ(weeks[9].rsi, 0);
}

TEST(Oscillators, PsychoLineTakesThirteenValues) {
    // Entry n is n x 100 / 12 rounded to the nearest whole: 1 gives 8.3 and so 8, 2 gives 16.7 and
    // so 17.
    const int expected[] = {0, 8, 17, 25, 33, 42, 50, 58, 67, 75, 83, 92, 100};
    for (int rising = 0; rising <= 12; ++rising) {
        Weeks weeks;
        for (int j = 1; j <= 12; ++j) {
            weeks[j].change = j <= rising ? 1 : -1;
        }
        ComputePsychoLine(weeks);
        EXPECT_EQ(weeks[12].psychoLine, expected[rising]) << rising;
    }
}

TEST(Oscillators, WindowTables) {
    // In the last row the volume ratio is (100 + 800 / 2) / 1000 = 50, unchanged weeks counting
    // half. RSI weighs the size of the changes: 30 / (30 + 10) = 75, where counting weeks would
    // give 50.
    const struct {
        const char* name;
        std::initializer_list<int> changes;  // weeks 141..150
        int vr;
        int rsi;
    } cases[] = {
        {"unchanged", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 50, 0},
        {"falling", {-1, -2, -3, -1, -1, -1, -1, -1, -1, -1}, 0, 0},
        {"+30 -10", {30, -10, 0, 0, 0, 0, 0, 0, 0, 0}, 50, 75},
    };
    for (const auto& c : cases) {
        Weeks weeks = WithChanges(141, c.changes);
        ComputeVolumeRatio(weeks);
        ComputeRsi(weeks);
        EXPECT_EQ(weeks[150].volumeRatio, c.vr) << c.name;
        EXPECT_EQ(weeks[150].rsi, c.rsi) << c.name;
    }
}

TEST(Oscillators, TwelveUnchangedWeeks) {
    Weeks weeks = WithChanges(139, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ComputePsychoLine(weeks);
    ComputeVolumeRatio(weeks);
    ComputeRsi(weeks);
    EXPECT_EQ(weeks[150].volumeRatio, 50);
    EXPECT_EQ(weeks[150].rsi, 0);
    EXPECT_EQ(weeks[150].psychoLine, 0);
}

TEST(Oscillators, VolumeRatioWithoutVolumeHasNoValue) {
    // Every week rises, but the volumes add up to 0, so there is nothing to divide by and the
    // result is 0 instead of 100.
    Weeks weeks = WithChanges(141, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0);
    ComputeVolumeRatio(weeks);
    EXPECT_EQ(weeks[150].volumeRatio, 0);
}

TEST(Stochastics, ClosingAtTheHighOrTheLow) {
    // 13 steady weeks, then three weeks closing at their 13-week high or low.
    std::vector<Bar> atHigh(13, Bar{100, 110, 90, 100});
    std::vector<Bar> atLow = atHigh;
    for (int k = 0; k < 3; ++k) {
        atHigh.push_back({100, 120 + k, 95, 120 + k});
        atLow.push_back({100, 105, 80 - k, 80 - k});
    }
    Weeks high = SeriesOf(atHigh);
    ComputeIndicators(high);
    EXPECT_EQ(high[150].slowK, 100);
    Weeks low = SeriesOf(atLow);
    ComputeIndicators(low);
    EXPECT_EQ(low[150].slowK, 0);
    EXPECT_EQ(low[150].slowD, 0);
}

TEST(Stochastics, TheWindowTakesTheWeeksWithAnOpen) {
    // 13 steady weeks in slots 135..147, then three closing at 105: the three
    // windows (136..148 to 138..150) all hold slot 140, whose week varies.
    const struct {
        const char* name;
        Bar week140;
        std::int32_t sk;
    } cases[] = {
        {"steady", {100, 110, 90, 100}, 75},  // 3 x 15 / (3 x 20)
        {"no open: its range is left out", {0, 200, 10, 100}, 75},
        {"an open: its range counts", {100, 200, 10, 100}, 50},  // 3 x 95 / (3 x 190)
        {"an open without a close still counts", {100, 200, 10, 0}, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bar> bars(13, Bar{100, 110, 90, 100});
        bars[5] = c.week140;
        bars.insert(bars.end(), 3, Bar{100, 110, 90, 105});
        Weeks weeks = SeriesOf(bars);
        // 16 bars start at slot 150 - 16 + 1 = 135, so bars[5] is slot 140. If the number of bars
        // changes, this stops the case before SK is compared for the wrong week.
        ASSERT_EQ(weeks[140].high, c.week140.high);
        ComputeStochastics(weeks);
        EXPECT_EQ(weeks[150].slowK, c.sk);
    }
}

TEST(Stochastics, FlatPricesGiveNoValue) {
    // High equals low throughout, so the range that SK divides by is 0.
    Weeks weeks = SeriesOf(std::vector<Bar>(15, Bar{500, 500, 500, 500}));
    ComputeIndicators(weeks);
    for (int w = 136; w <= 150; ++w) {
        EXPECT_EQ(weeks[w].slowK, 0);
        EXPECT_EQ(weeks[w].slowD, 0);
    }
}

TEST(Stochastics, FirstValueAtTheThirdPricedWeekFromWeek13) {
    Weeks weeks = SeriesOf(BarsOf(150, [](int i) { return 1000 + (i * 37) % 50; }));
    ComputeIndicators(weeks);
    EXPECT_EQ(weeks[14].slowK, 0);
    EXPECT_GT(weeks[15].slowK, 0);
    // The two earlier SK values enter even when they are 0.
    EXPECT_EQ(weeks[15].slowD, platform::RoundToInt32(weeks[15].slowK / 3.0));
    EXPECT_EQ(weeks[16].slowD, platform::RoundToInt32((weeks[16].slowK + weeks[15].slowK) / 3.0));
}

TEST(Stochastics, SignalLineDividesByThree) {
    Weeks weeks;
    // SK of weeks 13 and 14 stays 0, so SD of week 15 is (0 + 0 + 60) / 3 = 20: the divisor is
    // three however many of the values are 0.
    weeks[15].slowK = 60;
    // Only the SD step: SK is given.
    for (int w = 13; w <= kWeekCount; ++w) {
        weeks[w].close = 0;  // no priced week: SK stays as set
    }
    ComputeStochastics(weeks);
    EXPECT_EQ(weeks[15].slowD, 20);
}

}  // namespace
}  // namespace velmora::market
