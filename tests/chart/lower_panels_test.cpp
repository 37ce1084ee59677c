/*
 * Checks the volume bars, the deviation lines and the oscillator lines below the price chart. Most
 * tests fill weeks 90 to 150 with constant values, so that a line is horizontal and one pixel
 * column, x 200, is enough to read its row. Toggles start with none set and a test switches on
 * just the lines it needs, while volume bars appear without a toggle. Expected rows are written
 * out as numbers, and DeviationY and OscillatorY are also called directly to confirm that they
 * agree with the picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/lower_panels.h"
#include "chart_test_support.h"
#include "draw/canvas.h"

namespace velmora::chart {
namespace {

namespace palette = draw::palette;
using testing::CountColor;
using testing::Draw;
using testing::FlatWeeks;
using testing::NoToggles;

// Height of the blue bar of week i, counted up from row 249.
int BarHeight(const draw::Bitmap& bitmap, int week) {
    // A bar is four pixels wide and starts one pixel inside its six-pixel slot: week 100 has its
    // slot at x 131 and its bar at 132 to 135.
    const int left = 72 + 6 * (week - 90);
    int h = 0;
    // Counting stops at the first row that is not blue across all four pixels, so a grid line
    // showing through a bar would cut its height short. The limit of 60 ends the loop above the
    // tallest expected bar, which is 40.
    while (h < 60 && CountColor(bitmap, palette::blue, left, 249 - h, left + 4, 250 - h) == 4) {
        ++h;
    }
    return h;
}

TEST(VolumeBarsTest, HeightsFollowTheShownMaximum) {
    struct Case {
        const char* name;
        std::int32_t largest;
        std::vector<std::array<std::int32_t, 2>> volumeAndHeight;
    };
    // The scale top is 40 pixels high, so one pixel stands for 250 at a top of 10000 and for 2500
    // at 100000. Halves go to the even number: 125 / 250 = 0.5 gives 0, 375 / 250 = 1.5 gives 2,
    // and 51250 / 2500 = 20.5 gives 20.
    const std::vector<Case> cases{
        {"scale floor 10000", 9000, {{125, 0}, {375, 2}, {10000, 40}, {9000, 36}}},
        {"largest 100000", 100000, {{1250, 0}, {3750, 2}, {100000, 40}, {51250, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Volumes start at zero so that only the weeks set below can have a bar or affect the
        // scale.
        market::Weeks weeks = FlatWeeks(650, 800, 500, 650, 0);
        weeks[150].volume = c.largest;
        for (std::size_t i = 0; i < c.volumeAndHeight.size(); ++i) {
            weeks[100 + static_cast<int>(i)].volume = c.volumeAndHeight[i][0];
        }
        const draw::Bitmap bitmap = Draw(weeks, 150, NoToggles());
        for (std::size_t i = 0; i < c.volumeAndHeight.size(); ++i) {
            EXPECT_EQ(BarHeight(bitmap, 100 + static_cast<int>(i)), c.volumeAndHeight[i][1])
                << c.volumeAndHeight[i][0];
        }
        EXPECT_EQ(BarHeight(bitmap, 99), 0);  // no volume, no bar
    }
}

TEST(VolumeBarsTest, LabelsAreTheScaleTopAndTheSixteenPixelVolume) {
    // Each label drawn by hand at its place is the reference.
    struct Case {
        std::int32_t largest;
        const char* top;
        const char* lower;
    };
    // The lower label is the volume of a 16-pixel bar: 10000 * 16 / 40 = 4000. A largest volume of
    // 100 still gives a top of 10000, the smallest scale. Both texts are padded to nine
    // characters, which aligns them at the right.
    for (const Case c :
         {Case{100, "    10000", "     4000"}, Case{100000, "   100000", "    40000"}}) {
        SCOPED_TRACE(c.top);
        market::Weeks weeks = FlatWeeks(650, 800, 500, 650, 50);
        weeks[120].volume = c.largest;
        const draw::Bitmap chart = Draw(weeks, 150, NoToggles());
        draw::Bitmap expected = chart;
        draw::Canvas canvas(expected);
        canvas.font = {"ＭＳ ゴシック", 7, true, draw::palette::black, draw::Charset::ShiftJis};
        canvas.brush.color = draw::palette::white;
        // Clearing the strip before writing the labels by hand removes whatever the chart drew
        // there, so a stray or misplaced pixel shows up as a difference.
        canvas.FillRect(0, 205, 64, 238);
        canvas.DrawText(4, 205, c.top);
        // The two labels are 24 rows apart, the distance between the 40-pixel and the 16-pixel
        // height.
        canvas.DrawText(4, 229, c.lower);
        EXPECT_EQ(chart, expected);
    }
}

TEST(VolumeBarsTest, HiddenWeeksDoNotSetTheScale) {
    market::Weeks weeks = FlatWeeks(650, 800, 500, 650, 10000);
    weeks[145].volume = 1'000'000;
    // With 140 weeks shown, week 145 is hidden, so 10000 is the maximum and its bar has the full
    // height.
    EXPECT_EQ(BarHeight(Draw(weeks, 140, NoToggles()), 100), 40);
    EXPECT_EQ(BarHeight(Draw(weeks, 150, NoToggles()), 100), 0);  // 10000 / 25000 rounds to 0
}

// Rows of the given colour in column x between y1 and y2.
std::vector<int> RowsOf(const draw::Bitmap& bitmap, draw::Color color, int x, int y1, int y2) {
    std::vector<int> rows;
    for (int y = y1; y < y2; ++y) {
        if (bitmap.Pixel(x, y) == color) {
            rows.push_back(y);
        }
    }
    return rows;
}

TEST(DeviationLinesTest, CloseAgainstItsAverageInTwoPercentSteps) {
    struct Case {
        std::int32_t average, close;
        int y;
    };
    // The deviation is measured against the close, not the average: the row is 275 - 50 * (close -
    // average) / close, one pixel per two percent. An average of 1100 with a close of 1000 gives
    // 275 + 5 = 280; 1000 with 1300 gives 50 * 300 / 1300 = 11.5 pixels up, which lands on row
    // 263.
    for (const Case c : {Case{1100, 1000, 280}, Case{900, 1000, 270}, Case{1000, 1000, 275},
                         Case{1000, 1300, 263}}) {
        SCOPED_TRACE(::testing::Message() << c.average << " against " << c.close);
        market::Weeks weeks = FlatWeeks(c.close, c.close, c.close, c.close);
        for (int i = 90; i <= 150; ++i) {
            weeks[i].shortAverage = c.average;
            weeks[i].longAverage = c.average;
        }
        IndicatorToggles shortOnly = NoToggles();
        shortOnly.Set(market::kShortAverage, true);
        IndicatorToggles longOnly = NoToggles();
        longOnly.Set(market::kLongAverage, true);
        // Comparing the full list of rows also proves that the line is one pixel thick and appears
        // nowhere else in the panel. In the case with equal values it must cover the green centre
        // line at row 275.
        EXPECT_EQ(RowsOf(Draw(weeks, 150, shortOnly), palette::blue, 200, 251, 295),
                  std::vector<int>{c.y});
        EXPECT_EQ(RowsOf(Draw(weeks, 150, longOnly), draw::palette::red, 200, 251, 295),
                  std::vector<int>{c.y});
        EXPECT_EQ(DeviationY(weeks, 120, c.average), c.y);
    }
}

TEST(DeviationLinesTest, OffLeavesFrameLabelsAndGridOnly) {
    market::Weeks weeks = FlatWeeks();
    for (int i = 90; i <= 150; ++i) {
        // Both averages differ from the close of 650, so their lines would run off the centre row
        // if they were drawn despite the toggles.
        weeks[i].shortAverage = 700;
        weeks[i].longAverage = 600;
    }
    const draw::Bitmap bitmap = Draw(weeks, 150, NoToggles());
    EXPECT_EQ(CountColor(bitmap, palette::blue, 0, 251, 510, 295), 0);
    EXPECT_EQ(CountColor(bitmap, draw::palette::red, 0, 251, 510, 295), 0);
    // The centre line must be unbroken from x 65 through 436.
    EXPECT_EQ(CountColor(bitmap, draw::palette::green, 65, 275, 437, 276), 436 - 65 + 1);
    EXPECT_GT(CountColor(bitmap, draw::palette::green, 4, 255, 30, 294), 0);  // labels
}

TEST(OscillatorLinesTest, HalfTheValueUpFromRow350RoundedToEven) {
    struct Case {
        std::int32_t value;
        int y;
    };
    // Halves go to the even number: 3 / 2 = 1.5 gives 2 and row 348, and 5 / 2 = 2.5 also gives 2
    // and row 348. A value of 0 is drawn, on row 350, and 120 is not held at 100 but rises to row
    // 290.
    for (const Case c : {Case{100, 300}, Case{0, 350}, Case{1, 350}, Case{3, 348}, Case{5, 348},
                         Case{7, 346}, Case{120, 290}}) {
        SCOPED_TRACE(c.value);
        market::Weeks weeks = FlatWeeks();
        for (int i = 90; i <= 150; ++i) {
            weeks[i].psychoLine = c.value;
        }
        IndicatorToggles toggles = NoToggles();
        toggles.Set(market::IndicatorIndex("psychoLine"), true);
        EXPECT_EQ(RowsOf(Draw(weeks, 150, toggles), draw::palette::maroon, 200, 280, 360),
                  std::vector<int>{c.y});
        EXPECT_EQ(OscillatorY(c.value), c.y);
    }
}

TEST(OscillatorLinesTest, EachBoxDrawsItsLinesInOrder) {
    market::Weeks weeks = FlatWeeks();
    for (int i = 90; i <= 150; ++i) {
        // The psychological line and the volume ratio share row 340, and slowK and slowD share row
        // 320, so the colour found there tells which line was drawn last.
        weeks[i].psychoLine = 20;  // y 340
        weeks[i].volumeRatio = 20;
        weeks[i].rsi = 40;    // y 330
        weeks[i].slowK = 60;  // y 320
        weeks[i].slowD = 60;
    }
    struct Case {
        const char* name;
        std::string_view box;
        std::vector<std::pair<int, draw::Color>> rows;
    };
    const std::vector<Case> cases{
        {"psychological line", "psychoLine", {{340, draw::palette::maroon}}},
        {"VR over the psychological line's place", "volumeRatio", {{340, draw::palette::olive}}},
        {"RSI", "rsi", {{330, draw::palette::teal}}},
        {"SD drawn over SK", "stochastics", {{320, draw::palette::red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndicatorToggles toggles = NoToggles();
        toggles.Set(market::IndicatorIndex(c.box), true);
        const draw::Bitmap bitmap = Draw(weeks, 150, toggles);
        for (const auto& [y, color] : c.rows) {
            EXPECT_EQ(bitmap.Pixel(200, y), color);
        }
    }
    // With both boxes on, olive must win on the shared row, so the volume ratio has to be drawn
    // after the psychological line.
    IndicatorToggles both = NoToggles();
    both.Set(market::IndicatorIndex("psychoLine"), true);
    both.Set(market::IndicatorIndex("volumeRatio"), true);
    EXPECT_EQ(Draw(weeks, 150, both).Pixel(200, 340), draw::palette::olive);
}

}  // namespace
}  // namespace velmora::chart
