#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chart/draw_chart.h"
#include "chart/price_scale.h"
#include "chart_test_support.h"
#include "draw/canvas.h"
#include "market/indicators.h"
#include "market/weekly_file.h"
#include "weekly_text.h"

namespace velmora::chart {
namespace {

namespace palette = draw::palette;
using testing::CountColor;
using testing::CountInk;
using testing::Draw;
using testing::FlatWeeks;
using testing::NoToggles;

TEST(PriceScaleTest, ThirtyPixelsPerBandTruncatedTowardZero) {
    const ClassicBands scale{600, 100};
    const std::vector<std::array<int, 2>> cases{
        {900, 20},  {300, 200}, {650, 95},
        {601, 110}, {603, 110}, {604, 109},
        {555, 123}, {950, 5},   {-2'000'000'000, 600'000'290},
    };
    for (const auto& [price, y] : cases) {
        EXPECT_EQ(PriceY(scale, price), y) << price;
    }
    // Beyond 2^30 pixels the result is held there; the canvas clips it anyway.
    EXPECT_EQ((PriceY(ClassicBands{0, 1}, 2'000'000'000)), -(1 << 30));
    EXPECT_EQ((PriceY(ClassicBands{0, 1}, -2'000'000'000)), 1 << 30);
}

TEST(DrawChartTest, GridLabelsAreRightAlignedBesideTheirLines) {
    const draw::Bitmap bitmap = Draw(FlatWeeks(), 150, NoToggles());
    // Labels 800 .. 300 (the 900 at the top meets the title): three digits
    // right-aligned in eight 6-pixel cells from x 4, the cell's top at y - 5.
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const int top = 20 + 30 * k - 5;
        EXPECT_EQ(CountColor(bitmap, palette::black, 4, top, 4 + 5 * 6, top + 9), 0);
        for (int digit = 5; digit < 8; ++digit) {
            EXPECT_GT(
                CountColor(bitmap, palette::black, 4 + 6 * digit, top, 10 + 6 * digit, top + 9), 0);
        }
        // Nothing in the rows just outside the 9-pixel cell.
        EXPECT_EQ(CountColor(bitmap, palette::black, 4, top - 1, 60, top), 0);
        EXPECT_EQ(CountColor(bitmap, palette::black, 4, top + 9, 60, top + 10), 0);
    }
}

TEST(DrawChartTest, FrameGridAndDividerWhateverTheState) {
    for (const int shown : {140, 150}) {
        SCOPED_TRACE(shown);
        const draw::Bitmap bitmap = Draw(FlatWeeks(), shown, NoToggles());
        EXPECT_EQ(bitmap.Pixel(376, 35), palette::green);
        EXPECT_EQ(bitmap.Pixel(376, 199), palette::green);
        EXPECT_EQ(bitmap.Pixel(70, 100), draw::palette::blue);
        EXPECT_EQ(CountColor(bitmap, draw::palette::blue, 70, 200, 437, 201), 436 - 70);
        // Grid lines run from the tick at x 65 to x 435; the bottom one is a tick.
        // Grid lines are drawn after the axis and the divider and cross them.
        EXPECT_EQ(CountColor(bitmap, palette::aqua, 65, 50, 437, 51), 436 - 65);
        EXPECT_EQ(CountColor(bitmap, palette::aqua, 60, 200, 80, 201), 4);
    }
}

TEST(DrawChartTest, CandleBodiesFollowTheScreenPositions) {
    market::Weeks weeks = FlatWeeks();
    struct Candle {
        const char* name;
        int week;
        std::int32_t open, close;
    };
    const std::vector<Candle> candles{
        {"flat mark although the prices differ", 100, 601, 603},
        {"closed higher: white body", 110, 600, 700},
        {"closed lower: black body", 120, 700, 600},
    };
    for (const Candle& c : candles) {
        weeks[c.week].open = c.open;
        weeks[c.week].close = c.close;
        weeks[c.week].high = 720;
        weeks[c.week].low = 580;
    }
    IndicatorToggles toggles = NoToggles();
    toggles.Set(market::kCandles, true);
    const draw::Bitmap bitmap = Draw(weeks, 150, toggles);

    const int flat = 71 + 6 * 10;
    EXPECT_EQ(CountColor(bitmap, palette::black, flat, 110, flat + 5, 111), 5);
    EXPECT_EQ(bitmap.Pixel(flat + 5, 110), palette::aqua);
    EXPECT_EQ(bitmap.Pixel(flat, 109), palette::white);
    EXPECT_EQ(bitmap.Pixel(flat + 2, 109), palette::black);  // the wick

    const int white = 71 + 6 * 20;  // y 80 to 110
    EXPECT_EQ(CountColor(bitmap, palette::black, white, 80, white + 5, 81), 5);
    EXPECT_EQ(CountColor(bitmap, palette::black, white, 110, white + 5, 111), 5);
    EXPECT_EQ(bitmap.Pixel(white, 95), palette::black);
    EXPECT_EQ(bitmap.Pixel(white + 4, 95), palette::black);
    EXPECT_EQ(CountColor(bitmap, palette::white, white + 1, 81, white + 4, 110),
              3 * 29);                                       // wick hidden
    EXPECT_EQ(bitmap.Pixel(white + 2, 76), palette::black);  // wick above the body

    const int black = 71 + 6 * 30;
    EXPECT_EQ(CountColor(bitmap, palette::black, black, 80, black + 5, 111), 5 * 31);
    EXPECT_EQ(bitmap.Pixel(black + 5, 95), palette::white);
}

TEST(DrawChartTest, HighLabelGoesToTheEarliestShownWeekWithTheHighestHigh) {
    market::Weeks weeks = FlatWeeks(600, 700, 550, 600);
    weeks[100].high = 800;
    weeks[120].high = 800;
    weeks[145].high = 900;  // hidden: moves the scale, not the label
    IndicatorToggles toggles = NoToggles();
    toggles.Set(market::kCandles, true);
    ASSERT_EQ(market::ClassicBandsFor(weeks), (ClassicBands{700, 100}));
    const draw::Bitmap bitmap = Draw(weeks, 140, toggles);
    // y(800) = 80, so the label's top is at 65.
    EXPECT_GT(CountColor(bitmap, palette::red, 71 + 60, 65, 71 + 60 + 18, 74), 0);
    EXPECT_EQ(CountColor(bitmap, palette::red, 71 + 180, 60, 71 + 180 + 18, 80), 0);
    // The low label under week 90 (y(550) = 155, top 162), the last close two
    // slots right of week 140's candle (y(600) = 140, top 135).
    EXPECT_GT(CountColor(bitmap, palette::red, 71, 162, 71 + 18, 171), 0);
    EXPECT_GT(CountColor(bitmap, palette::red, 383, 135, 383 + 18, 144), 0);
}

TEST(DrawChartTest, CandlesOffHidesCandlesAndLabelsButNotTheRest) {
    IndicatorToggles toggles;  // the start state
    toggles.Set(market::kCandles, false);
    const draw::Bitmap bitmap = Draw(FlatWeeks(), 150, toggles);
    EXPECT_EQ(CountColor(bitmap, palette::black, 71, 21, 436, 200), 0);
    EXPECT_EQ(CountColor(bitmap, palette::red, 71, 0, 436, 200), 0);
    EXPECT_EQ(bitmap.Pixel(376, 35), palette::green);
    EXPECT_GT(CountColor(bitmap, draw::palette::blue, 72, 210, 436, 250), 0);  // volume bars
}

// A random walk with indicators, as a loaded stock has.
market::Weeks WalkWeeks(unsigned seed) {
    // The seed fixes the engine's output, but the standard leaves the distribution's algorithm
    // open, so the walk may differ between standard libraries. Tests should rely on the bounds
    // below and not on particular prices.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> move(-40, 40);
    std::uniform_int_distribution<int> volume(1000, 90000);
    market::Weeks weeks;
    int close = 1000;
    for (int i = 1; i <= 150; ++i) {
        market::Week& w = weeks[i];
        std::string date(1, 'd');  // not "d" + ...: GCC 12 -Wrestrict at -O3
        date += std::to_string(i);
        w.date = std::move(date);
        // Each week opens at the close of the week before. Closes stay within 800 to 1200, so
        // highs reach at most 1210 and lows at least 790. Weeks are filled from 1 on, which gives
        // the indicators prices before week 90.
        w.open = close;
        close = std::clamp(close + move(random), 800, 1200);
        w.close = close;
        w.high = std::max(w.open, w.close) + 10;
        w.low = std::min(w.open, w.close) - 10;
        w.volume = volume(random);
    }
    return weeks;
}

TEST(DrawChartTest, HiddenWeeksLeaveNoTraceDuringAQuestion) {
    const IndicatorToggles all = IndicatorToggles::All();
    market::Weeks weeks = WalkWeeks(7);
    weeks[100].high = 1300;  // the extremes lie in shown weeks
    weeks[101].low = 700;
    market::Weeks other = weeks;
    for (int i = 141; i <= 150; ++i) {
        other[i].open = 1250 - 10 * (i - 141);
        other[i].close = 720 + 30 * (i - 141);
        other[i].high = 1290;
        other[i].low = 710;
        other[i].volume = 5'000'000;
        other[i].date = "other";
    }
    market::ComputeIndicators(weeks);
    market::ComputeIndicators(other);
    const draw::Bitmap question = Draw(weeks, 140, all);
    EXPECT_EQ(question, Draw(other, 140, all));
    EXPECT_NE(Draw(weeks, 150, all), Draw(other, 150, all));

    // Right of the divider only the grid, the frames, the silver leading spans
    // and the last-close label of week 140 appear.
    const int labelTop = PriceY(ClassicBands{1000, 200}, weeks[140].close) - 5;
    for (int y = 0; y < 360; ++y) {
        for (int x = 377; x < 450; ++x) {
            const draw::Color c = question.Pixel(x, y);
            const bool gridRow = (y >= 20 && y <= 170 && (y - 20) % 30 == 0) ||
                                 (y >= 210 && y <= 242 && (y - 210) % 8 == 0) ||
                                 (y >= 300 && y <= 340 && (y - 300) % 10 == 0);
            const bool frame = y == 200 || y == 250 || y == 350 || y == 260 || y == 275 ||
                               y == 290 || (x == 436 && y >= 260 && y < 290);
            const bool label = x >= 383 && x < 383 + 30 && y >= labelTop && y < labelTop + 9;
            const bool allowed = c == palette::white || c == draw::palette::silver ||
                                 (gridRow && c == palette::aqua) || (frame && x <= 436) || label;
            ASSERT_TRUE(allowed) << x << "," << y;
        }
    }
}

TEST(DrawChartTest, NoTradedWeekGivesATitleOnlyPage) {
    market::Weeks weeks = FlatWeeks();
    for (int i = 90; i <= 150; ++i) {
        weeks[i].volume = 0;
    }
    ASSERT_EQ(market::ClassicBandsFor(weeks), std::nullopt);
    BoardState board;
    board.stakes[0][0] = 4;
    draw::Bitmap bitmap;
    EXPECT_EQ(DrawChart(bitmap, weeks, 150, IndicatorToggles{}, {"A", "B", "C"},
                        market::ClassicBandsFor(weeks), board),
              ChartDrawn::TitleOnly);
    EXPECT_EQ(bitmap.width(), 510);
    EXPECT_EQ(bitmap.height(), 360);
    EXPECT_GT(CountInk(bitmap, 4, 4, 200, 16), 0);
    EXPECT_EQ(CountInk(bitmap, 0, 16, 510, 360), 0);  // no board either
}

// A file that keeps no volume at all (an index, a metal) loads as a series
// without volumes: its chart and board are drawn, the volume panel empty. A
// file with volumes but none in the chart's weeks keeps the title-only page.
TEST(DrawChartTest, AFileWithoutVolumesDrawsItsChartAndBoard) {
    std::string withVolumes = velmora::testing::WanderingWeeklyFile(600);
    std::string without = withVolumes;
    for (std::size_t at = without.find(",5000\r\n"); at != std::string::npos;
         at = without.find(",5000\r\n", at)) {
        without.replace(at, 5, ",0");
    }
    const struct {
        const char* name;
        std::string text;
        bool withoutVolumes;
        ChartDrawn drawn;
    } cases[] = {
        {"no volume in any week", without, true, ChartDrawn::Complete},
        {"volumes kept", withVolumes, false, ChartDrawn::Complete},
    };
    for (const auto& c : cases) {
        market::Weeks weeks;
        market::LoadWeeklyText(c.text, "W.dat", weeks);
        market::ComputeIndicators(weeks);
        EXPECT_EQ(weeks.withoutVolumes(), c.withoutVolumes) << c.name;
        BoardState board;
        board.stakes[0][0] = 4;
        draw::Bitmap bitmap;
        EXPECT_EQ(DrawChart(bitmap, weeks, 140, IndicatorToggles{}, {"A", "B", "C"},
                            market::ClassicBandsFor(weeks), board),
                  c.drawn)
            << c.name;
        EXPECT_GT(CountInk(bitmap, 440, 16, 510, 200), 0) << c.name;  // the board
        // Volume bars are blue, in the volume panel under weeks 90 to 140.
        EXPECT_EQ(CountColor(bitmap, palette::blue, 72, 212, 372, 249) > 0, !c.withoutVolumes)
            << c.name;
    }
}

TEST(DrawChartTest, EmptyDateOnTheLatestTradedWeekGivesATitleOnlyPageAfterTheSetup) {
    market::Weeks weeks = FlatWeeks();
    weeks[150].volume = 0;
    weeks[149].date.clear();
    // The scale exists (the answer is settled on it) but nothing is drawn on it.
    ASSERT_EQ(market::ClassicBandsFor(weeks), (ClassicBands{600, 100}));
    draw::Bitmap bitmap;
    EXPECT_EQ(DrawChart(bitmap, weeks, 150, IndicatorToggles{}, {}, market::ClassicBandsFor(weeks),
                        BoardState{}),
              ChartDrawn::TitleOnly);
    EXPECT_EQ(CountInk(bitmap, 0, 16, 510, 360), 0);
}

TEST(DrawChartTest, ShownWeeksOutsideTheSeriesDrawsNothing) {
    for (const int shown : {0, -3, 151}) {
        SCOPED_TRACE(shown);
        draw::Bitmap bitmap(20, 10);
        bitmap.SetPixel(3, 3, palette::red);
        const draw::Bitmap before = bitmap;
        EXPECT_EQ(DrawChart(bitmap, FlatWeeks(), shown, IndicatorToggles{}, {},
                            ClassicBands{600, 100}, BoardState{}),
                  ChartDrawn::Nothing);
        EXPECT_EQ(bitmap, before);
    }
}

TEST(DrawChartTest, DrawingTwiceGivesTheSamePicture) {
    market::Weeks weeks = WalkWeeks(11);
    market::ComputeIndicators(weeks);
    const IndicatorToggles all = IndicatorToggles::All();
    BoardState board;
    board.stakes[0][1] = 2;
    const auto scale = market::ClassicBandsFor(weeks);
    draw::Bitmap bitmap;
    EXPECT_EQ(DrawChart(bitmap, weeks, 140, all, {"x", "y", "z"}, scale, board),
              ChartDrawn::Complete);
    const draw::Bitmap first = bitmap;
    DrawChart(bitmap, weeks, 140, all, {"x", "y", "z"}, scale, board);
    EXPECT_EQ(bitmap, first);
}

TEST(DrawChartTest, TitleShowsTheDateOfTheLastShownWeek) {
    market::Weeks weeks = FlatWeeks();
    weeks[140].date = "2008/10/06";
    weeks[150].date = "2008/12/15";
    // Same title text drawn by hand is the reference.
    const auto title = [&](int shown) {
        draw::Bitmap bitmap = Draw(weeks, shown, NoToggles());
        draw::Bitmap crop(440, 12);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 440; ++x) {
                crop.SetPixel(x, y, bitmap.Pixel(x + 4, y + 4));
            }
        }
        return crop;
    };
    const auto expected = [](std::string_view date) {
        draw::Bitmap bitmap(440, 12);
        draw::Canvas canvas(bitmap);
        canvas.font = {"ＭＳ ゴシック", 9, true, palette::black, draw::Charset::ShiftJis};
        canvas.DrawText(0, 0, std::string("\x8F\x54\x91\xAB(") + std::string(date) + ")   ");
        return bitmap;
    };
    EXPECT_EQ(title(140), expected("2008/10/06"));
    EXPECT_EQ(title(150), expected("2008/12/15"));
}

}  // namespace
}  // namespace velmora::chart
