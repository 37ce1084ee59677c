/*
 * Checks the values ComputeIndicators writes into a series of weekly prices, and the separate
 * DeviationOffset calculation. Most tests fill a Weeks table, run ComputeIndicators on it in place
 * and read single weeks whose results can be worked out by hand. Weeks are numbered from 1 to
 * kWeekCount, and shorter series sit at the end of the table, so two bars occupy weeks 149 and
 * 150. In the indicator fields 0 stands for no value, which is why several tests expect it.
 */
#include "market/indicators.h"

#include <gtest/gtest.h>

#include "series_builder.h"

namespace velmora::market {
namespace {

using velmora::testing::Bar;
using velmora::testing::BarsOf;
using velmora::testing::SeriesOf;

// The first week holding a value, or 0 when none does.
template <typename Field>
int FirstWeekWithValue(const Weeks& weeks, Field field) {
    // Slots count from 1, which leaves 0 free as the answer for a field that is never set.
    for (int i = 1; i <= kWeekCount; ++i) {
        if (weeks[i].*field != 0) {
            return i;
        }
    }
    return 0;
}

TEST(ComputeIndicators, FirstWeeksHoldingAValueInAFullFile) {
    // Neighbouring closes differ by 8, or by -55 where i % 9 wraps, so no change is 0 and mistaken
    // for a missing value. The expected weeks follow from the window lengths: LeadingSpan1 needs
    // the five weeks of ConversionLine plus a shift of five, giving 10, and LeadingSpan2 needs ten
    // plus five, giving 15.
    Weeks weeks = SeriesOf(BarsOf(150, [](int i) { return 1000 + 7 * (i % 9) + i; }));
    ComputeIndicators(weeks);
    const struct {
        std::int32_t Week::*field;
        const char* name;
        int first;
    } cases[] = {
        {&Week::change, "Change", 2},
        {&Week::baseLine, "BaseLine", 2},
        {&Week::conversionLine, "ConversionLine", 5},
        {&Week::leadingSpan1, "LeadingSpan1", 10},
        {&Week::shortAverage, "ShortAverage", 13},
        {&Week::leadingSpan2, "LeadingSpan2", 15},
        {&Week::longAverage, "LongAverage", 26},
        {&Week::laggingSpan, "LaggingSpan", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstWeekWithValue(weeks, c.field), c.first) << c.name;
    }
    // LaggingSpan takes the close from five weeks later, so the last five weeks have nothing to
    // read.
    for (int i = 146; i <= 150; ++i) {
        EXPECT_EQ(weeks[i].laggingSpan, 0) << i;
    }
    EXPECT_EQ(weeks[145].laggingSpan, weeks[150].close);
}

TEST(ComputeIndicators, ShortFileAveragesWhatItHas) {
    Weeks weeks = SeriesOf(BarsOf(60, [](int i) { return 500 + 10 * i; }));
    ComputeIndicators(weeks);
    // The 60 bars fill weeks 91 to 150. Empty slots inside a window are left out of the average:
    // week 91 averages its own 500, and week 92 gives (500 + 510) / 2 = 505.
    EXPECT_EQ(weeks[91].shortAverage, 500);
    EXPECT_EQ(weeks[91].longAverage, 500);
    EXPECT_EQ(weeks[91].change, 0);
    EXPECT_EQ(weeks[91].baseLine, 500);  // midpoint of week 91 alone: 499..501
    EXPECT_EQ(weeks[92].shortAverage, 505);
    EXPECT_EQ(weeks[90].shortAverage, 0);
}

TEST(ComputeIndicators, AveragesRoundHalfToEven) {
    const struct {
        int first;
        int second;
        int average;
    } cases[] = {{100, 101, 100}, {101, 102, 102}};
    // The averages are 100.5 and 101.5, which go to the even neighbours 100 and 102. Both windows
    // hold just these two priced weeks, so the short and long averages agree.
    for (const auto& c : cases) {
        Weeks weeks = SeriesOf(
            {{c.first, c.first, c.first, c.first}, {c.second, c.second, c.second, c.second}});
        ComputeIndicators(weeks);
        EXPECT_EQ(weeks[150].shortAverage, c.average);
        EXPECT_EQ(weeks[150].longAverage, c.average);
    }
}

TEST(ComputeIndicators, MidpointOfAFlatWindowHasNoValue) {
    Weeks weeks = SeriesOf(std::vector<Bar>(5, Bar{500, 500, 500, 500}));
    ComputeIndicators(weeks);
    // When the highest high equals the lowest low the result is 0, not the price of 500.
    EXPECT_EQ(weeks[150].conversionLine, 0);
    EXPECT_EQ(weeks[150].baseLine, 0);
}

TEST(ComputeIndicators, MidpointRangesRoundHalfToEven) {
    // Ranges of 5 and 7 over two weeks: lowest + 2 and lowest + 4.
    const struct {
        int high;
        int midpoint;
    } cases[] = {{105, 102}, {107, 104}};
    for (const auto& c : cases) {
        // The lowest low is 100, so the half ranges of 2.5 and 3.5 round to 2 and 4 before they
        // are added to it.
        Weeks weeks = SeriesOf({{100, 101, 100, 100}, {101, c.high, 101, 101}});
        ComputeIndicators(weeks);
        EXPECT_EQ(weeks[150].baseLine, c.midpoint);
    }
}

TEST(ComputeIndicators, LeadingSpan2IsTheTenWeekMidpointFiveWeeksBefore) {
    // Close of slot s is 997 + 3s; weeks 31..40 span lows 1089 to highs 1118.
    Weeks weeks = SeriesOf(BarsOf(150, [](int i) { return 1000 + 3 * i; }));
    ComputeIndicators(weeks);
    // The half range is rounded, not the midpoint: rounding 1103.5 itself to even would give 1104
    // instead of 1103.
    EXPECT_EQ(weeks[45].leadingSpan2, 1089 + 14);  // range 29: 14.5 goes to 14
    EXPECT_EQ(weeks[14].leadingSpan2, 0);
}

TEST(ComputeIndicators, LeadingSpan1IsTheMidpointOfBothLinesFiveWeeksBefore) {
    // Weeks 36..40 give ConversionLine 120 (lows from 100, highs to 140); weeks
    // 39..40 give BaseLine 111 (102..120).
    Weeks weeks;
    const Bar bars[] = {{120, 140, 115, 120},
                        {120, 130, 110, 120},
                        {120, 125, 100, 120},
                        {110, 120, 102, 110},
                        {110, 120, 104, 110}};
    // The bars sit in the middle of the table so that week 45, five weeks after the last one,
    // still exists. It has no price of its own and must receive the span all the same.
    int slot = 36;
    for (const Bar& b : bars) {
        weeks[slot].open = b.open;
        weeks[slot].high = b.high;
        weeks[slot].low = b.low;
        weeks[slot].close = b.close;
        ++slot;
    }
    ComputeIndicators(weeks);
    // The span is built from these two lines, so the test stops here if either is wrong.
    ASSERT_EQ(weeks[40].conversionLine, 120);
    ASSERT_EQ(weeks[40].baseLine, 111);
    EXPECT_EQ(weeks[45].leadingSpan1, 115);  // 111 + 4.5 rounded to the even 4
}

TEST(ComputeIndicators, ChangeBridgesEmptyWeeks) {
    Weeks weeks;
    weeks[10].close = 100;
    weeks[12].close = 105;
    weeks[13].close = 103;
    ComputeIndicators(weeks);
    EXPECT_EQ(weeks[10].change, 0);  // first priced week
    EXPECT_EQ(weeks[11].change, 0);
    // The comparison goes back past empty week 11 to the last priced week: 105 - 100 = 5.
    EXPECT_EQ(weeks[12].change, 5);
    EXPECT_EQ(weeks[13].change, -2);
}

// A full file that trades at 400 until week 144 and at 200 from week 145,
// each week 2 either side; with split set, week 145 carries the factor 0.5
// of a two-for-one split, which puts the earlier weeks on its scale.
Weeks SplitSeries(bool split) {
    Weeks weeks = SeriesOf(BarsOf(150, [](int i) { return i + 1 < 145 ? 400 : 200; }));
    for (int i = 1; i <= kWeekCount; ++i) {
        weeks[i].high = weeks[i].close + 2;
        weeks[i].low = weeks[i].close - 2;
    }
    // Stored prices are the same in both variants; only the factor differs, so any difference in
    // the results comes from the adjustment.
    if (split) {
        weeks[145].adjustFactor = 0.5;
    }
    ComputeIndicators(weeks);
    return weeks;
}

TEST(ComputeIndicators, AdjustmentFactorPutsEarlierPricesOnTheLaterScale) {
    const Weeks split = SplitSeries(true);
    const Weeks plain = SplitSeries(false);
    // Without the factor the short average covers seven closes of 400 and six of 200, 4000 / 13,
    // rounded to 308. The long one covers twenty and six, 9200 / 26, rounded to 354. A lagging
    // span counts the week's own factor too, so week 145 gets 200 / 0.5 = 400.
    const struct {
        const char* name;
        std::int32_t Week::*field;
        int week;
        std::int32_t withFactor;
        std::int32_t without;
    } cases[] = {
        // Seven earlier closes of 400 count as 200: 13 x 200 / 13.
        {"short average", &Week::shortAverage, 150, 200, 308},
        {"long average", &Week::longAverage, 150, 200, 354},
        {"change across the split", &Week::change, 145, 0, -200},
        {"change before it", &Week::change, 144, 0, 0},
        // Weeks 143..147: highs 201 (402 x 0.5) and 202, lows 199 and 198.
        {"conversion line", &Week::conversionLine, 147, 200, 300},
        // Both come from week 142 (midpoint 400) times the factors of 142..146.
        {"leading span 2", &Week::leadingSpan2, 147, 200, 400},
        {"leading span 1", &Week::leadingSpan1, 147, 200, 400},
        // The close of week 146 divided by the factors of 141..146.
        {"lagging span", &Week::laggingSpan, 141, 400, 200},
        {"lagging span after the split", &Week::laggingSpan, 145, 400, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(split[c.week].*c.field, c.withFactor);
        EXPECT_EQ(plain[c.week].*c.field, c.without);
    }
    // The stochastics read the prices as stored.
    for (int i = 13; i <= kWeekCount; ++i) {
        EXPECT_EQ(split[i].slowK, plain[i].slowK) << i;
        EXPECT_EQ(split[i].slowD, plain[i].slowD) << i;
    }
    // Guards against the loop above passing merely because slowK was zero everywhere.
    EXPECT_GT(split[150].slowK, 0);
}

TEST(DeviationOffset, MeasuresAgainstTheCloseInTwoPercentSteps) {
    // The offset is the average's distance from the close in percent, halved: 110 against 100 is
    // 10 percent, or 5 steps. Halves go to even, so 0.5 gives 0 and 1.5 gives 2. A zero close, or
    // an average of zero or below, gives no offset, which differs from a real offset of 0. The
    // last case would be about 50 billion steps and is held at the largest int.
    const struct {
        int close;
        int average;
        std::optional<int> offset;
    } cases[] = {{100, 110, 5}, {100, 90, -5}, {100, 101, 0},
                 {100, 103, 2}, {100, 100, 0}, {100, 0, {}},
                 {0, 100, {}},  {100, -5, {}}, {1, 999'999'999, 2147483647}};
    for (const auto& c : cases) {
        Weeks weeks;
        weeks[100].close = c.close;
        EXPECT_EQ(DeviationOffset(weeks, 100, c.average), c.offset) << c.close << "/" << c.average;
    }
}

}  // namespace
}  // namespace velmora::market
