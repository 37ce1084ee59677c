#include "market/indicator_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "market/indicators.h"
#include "series_builder.h"

namespace velmora::market {
namespace {

using velmora::testing::BarsOf;
using velmora::testing::SeriesOf;

// Every week field a computation could write, so that a row's list can be
// checked against what its function really touches.
constexpr WeekField kAllFields[] = {&Week::shortAverage, &Week::longAverage,  &Week::conversionLine,
                                    &Week::baseLine,     &Week::leadingSpan2, &Week::leadingSpan1,
                                    &Week::laggingSpan,  &Week::psychoLine,   &Week::volumeRatio,
                                    &Week::rsi,          &Week::slowK,        &Week::slowD};

Weeks LoadedSeries() {
    Weeks weeks = SeriesOf(BarsOf(150, [](int i) { return 1000 + 7 * (i % 9) + i; }));
    ComputeWeeklyChange(weeks);
    return weeks;
}

bool Listed(const IndicatorRow& row, WeekField field) {
    return std::ranges::find(row.fields, field, &IndicatorLine::field) != row.fields.end();
}

TEST(IndicatorTable, EachComputationFillsTheFieldsOfItsRowAndNoOthers) {
    const Weeks before = LoadedSeries();
    for (const IndicatorRow& row : kIndicators) {
        if (row.compute == nullptr) {
            EXPECT_TRUE(row.fields.empty()) << row.name;
            continue;
        }
        Weeks after = before;
        row.compute(after);
        for (WeekField field : kAllFields) {
            bool changed = false;
            for (int i = 1; i <= kWeekCount; ++i) {
                changed = changed || after[i].*field != before[i].*field;
            }
            EXPECT_EQ(changed, Listed(row, field)) << row.name;
        }
    }
}

// The first week holding a value of a single-field row is its window: the
// table's window and the computation's agree.
TEST(IndicatorTable, ASingleFieldRowsFirstValueIsAtTheEndOfItsFirstWindow) {
    Weeks weeks = LoadedSeries();
    ComputeIndicators(weeks);
    for (const IndicatorRow& row : kIndicators) {
        if (row.fields.size() != 1) {
            continue;
        }
        int first = 0;
        for (int i = kWeekCount; i >= 1; --i) {
            if (weeks[i].*row.fields[0].field != 0) {
                first = i;
            }
        }
        EXPECT_EQ(first, row.window) << row.name;
    }
}

// A row drawn as lines without colours would draw them in the default black
// on both charts; the candles and the cloud draw in colours of their own.
TEST(IndicatorTable, EveryRowDrawnAsLinesColoursEachLineOnBothCharts) {
    const draw::Color unset{};
    for (const IndicatorRow& row : kIndicators) {
        const bool lines = row.drawing == IndicatorDrawing::PriceLines ||
                           row.drawing == IndicatorDrawing::Oscillator;
        if (!lines) {
            continue;
        }
        EXPECT_FALSE(row.fields.empty()) << row.name;
        for (const IndicatorLine& line : row.fields) {
            EXPECT_NE(line.classic, unset) << row.name;
            EXPECT_NE(line.painted, unset) << row.name;
        }
    }
}

TEST(IndicatorTable, KeysNamesAndPicturesAreDistinct) {
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        for (std::size_t j = i + 1; j < kIndicators.size(); ++j) {
            EXPECT_NE(kIndicators[i].name, kIndicators[j].name);
            EXPECT_NE(kIndicators[i].key, kIndicators[j].key);
            EXPECT_NE(kIndicators[i].image, std::string_view(kIndicators[j].image));
        }
    }
}

}  // namespace
}  // namespace velmora::market
