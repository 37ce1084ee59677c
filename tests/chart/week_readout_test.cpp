/*
 * Checks the week readout and the redraw that removes it, by comparing whole bitmaps rather than
 * single calls. HandReadout paints the reference picture with plain Canvas calls, and WeekReadout
 * has to match it pixel for pixel for the same week and page colour. The later tests go the other
 * way: RedrawDeviationPanel has to bring the covered strip back from the weeks, the shown week and
 * the toggles alone. The strip in question is x 0 to 509 and y 251 to 294 throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/odds_chart.h"
#include "chart/week_readout.h"
#include "chart_test_support.h"
#include "draw/canvas.h"
#include "market/indicators.h"

namespace velmora::chart {
namespace {

namespace palette = draw::palette;
using testing::CountColor;
using testing::FlatWeeks;

// What a readout of week w with its mark at markX looks like on a page of
// colour page: the band, the mark, then the two lines written by hand.
draw::Bitmap HandReadout(const market::Week& w, int markX, draw::Color page) {
    // The order matters here: the band would wipe out a mark drawn before it, and the text, which
    // is opaque within its cells, has to come last to hide a mark that falls under it.
    draw::Bitmap bitmap(510, 360);
    draw::Canvas canvas(bitmap);
    canvas.brush.color = page;
    canvas.FillRect(0, 0, 510, 360);
    canvas.brush.color = draw::palette::white;
    canvas.FillRect(0, 251, 510, 295);
    canvas.pen.color = palette::gray;
    // DrawLine leaves out its end point, so the mark covers rows 261 to 270, ten pixels.
    canvas.DrawLine(markX, 261, markX, 271);
    canvas.font = {"ＭＳ ゴシック", 9, true, draw::palette::blue, draw::Charset::ShiftJis};
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    // 始 高 安 / 終 出 前 in Shift-JIS.
    canvas.DrawText(
        80, 260,
        w.date + " \x8E\x6E " + n(w.open) + " \x8D\x82 " + n(w.high) + " \x88\xC0 " + n(w.low));
    // Ten spaces take the place of the ten-character date, which puts the first label of this line
    // under the first label of the line above. The 9-point font is 12 pixels high, so rows 260 and
    // 272 make the two lines touch without overlapping.
    canvas.DrawText(80, 272,
                    std::string(10, ' ') + " \x8F\x49 " + n(w.close) + " \x8F\x6F " + n(w.volume) +
                        " \x91\x4F " + n(w.change));
    return bitmap;
}

TEST(WeekReadoutTest, DrawsOnlyShownWeeksOfTheChartWindow) {
    struct Case {
        int week;
        int shown;
        bool drawn;
    };
    // A week is drawn when it lies between 90 and the shown week, both ends included. With 140
    // shown, week 140 is drawn and 141 is not; 89 lies before the window, and with 89 shown no
    // week qualifies, so 110 is refused too.
    const std::vector<Case> cases{
        {90, 150, true},   {91, 150, true},   {140, 140, true}, {150, 150, true},
        {141, 140, false}, {151, 150, false}, {89, 150, false}, {110, 89, false},
    };
    market::Weeks weeks = FlatWeeks();
    for (int i = 90; i <= 150; ++i) {
        weeks[i].open = 500 + i;  // tells the weeks apart
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " shown " << c.shown);
        draw::Bitmap bitmap(510, 360);
        // A copy taken before the call, so that a refused week can be shown to leave the bitmap
        // untouched.
        const draw::Bitmap blank = bitmap;
        EXPECT_EQ(WeekReadout(bitmap, c.week, weeks, c.shown), c.drawn);
        if (!c.drawn) {
            EXPECT_EQ(bitmap, blank);
        } else {
            EXPECT_EQ(bitmap, HandReadout(weeks[c.week], VertexX(c.week), draw::palette::white));
        }
    }
}

TEST(WeekReadoutTest, MarkIsTenPixelsUnderTheColumnAndTextCoversIt) {
    const market::Weeks weeks = FlatWeeks();
    struct Case {
        int week;
        int markX;
        int markPixels;  // visible where the text does not cover it
    };
    // The columns are 6 pixels apart from x 74 at week 90, so week 103 stands at 74 + 13 * 6 =
    // 152. They are written as numbers so that an error in VertexX can't hide here. The text
    // starts at x 80: the mark at 74 stays clear on its left and 434 on its right, while 152 is
    // covered.
    for (const Case c : {Case{90, 74, 10}, Case{150, 434, 10}, Case{103, 152, 0}}) {
        SCOPED_TRACE(c.week);
        draw::Bitmap bitmap(510, 360);
        WeekReadout(bitmap, c.week, weeks, 150);
        EXPECT_EQ(CountColor(bitmap, palette::gray, 0, 251, 510, 295), c.markPixels);
        // The same count in this one column and in the whole band means that there is no gray
        // anywhere else in the band.
        EXPECT_EQ(CountColor(bitmap, palette::gray, c.markX, 261, c.markX + 1, 271), c.markPixels);
    }
}

// Flat weeks with the figures of week 120 set, the minus of the change included.
market::Weeks WeeksWithAReadout() {
    market::Weeks weeks = FlatWeeks();
    market::Week& w = weeks[120];
    w.date = "2008/03/10";
    w.open = 1000;
    w.high = 1100;
    w.low = 950;
    w.close = 980;
    w.volume = 123456;
    w.change = -25;
    return weeks;
}

TEST(WeekReadoutTest, TwoLinesOfFiguresOverAWhiteBand) {
    const market::Weeks weeks = WeeksWithAReadout();
    const market::Week& w = weeks[120];

    draw::Bitmap bitmap(510, 360);
    draw::Canvas grey(bitmap);
    // New bitmaps are white, so on a white page a missing band would go unnoticed; silver makes
    // its edges visible.
    grey.brush.color = draw::palette::silver;
    grey.FillRect(0, 0, 510, 360);
    ASSERT_TRUE(WeekReadout(bitmap, 120, weeks, 150));
    EXPECT_EQ(bitmap, HandReadout(w, 254, draw::palette::silver));

    // The same texts spelt out, with the minus sign of the change.
    draw::Bitmap expected(510, 360);
    // No mark is drawn in this picture. It would stand at x 254, where the first line of text
    // covers rows 260 to 271 and hides it completely, so the bitmaps are still equal.
    draw::Canvas canvas(expected);
    canvas.brush.color = draw::palette::silver;
    canvas.FillRect(0, 0, 510, 360);
    canvas.brush.color = draw::palette::white;
    canvas.FillRect(0, 251, 510, 295);
    canvas.font = {"ＭＳ ゴシック", 9, true, draw::palette::blue, draw::Charset::ShiftJis};
    canvas.DrawText(80, 260, "2008/03/10 \x8E\x6E 1000 \x8D\x82 1100 \x88\xC0 950");
    canvas.DrawText(80, 272, "           \x8F\x49 980 \x8F\x6F 123456 \x91\x4F -25");
    EXPECT_EQ(bitmap, expected);
}

TEST(WeekReadoutTest, EnglishLabelsStandWhereTheJapaneseOnesDo) {
    const market::Weeks weeks = WeeksWithAReadout();
    const market::Week& w = weeks[120];
    const auto silverPage = [] {
        draw::Bitmap page(510, 360);
        draw::Canvas silver(page);
        silver.brush.color = draw::palette::silver;
        silver.FillRect(0, 0, 510, 360);
        return page;
    };
    draw::Bitmap bitmap = silverPage();
    ASSERT_TRUE(WeekReadout(bitmap, 120, weeks, 150, ChartLabels::English()));

    // The labels in half-width letters, each as wide as its full-width
    // Japanese one, so every figure keeps its place.
    draw::Bitmap expected = silverPage();
    draw::Canvas canvas(expected);
    canvas.brush.color = draw::palette::white;
    canvas.FillRect(0, 251, 510, 295);
    canvas.pen.color = palette::gray;
    canvas.DrawLine(254, 261, 254, 271);
    canvas.font = {"ＭＳ ゴシック", 9, true, draw::palette::blue, draw::Charset::ShiftJis};
    canvas.DrawText(80, 260, "2008/03/10 O  1000 H  1100 L  950");
    canvas.DrawText(80, 272, "           C  980 V  123456 Chg -25");
    EXPECT_EQ(bitmap, expected);
    // The Japanese readout differs only in the labels' letters.
    draw::Bitmap japanese = silverPage();
    ASSERT_TRUE(WeekReadout(japanese, 120, weeks, 150));
    EXPECT_EQ(japanese, HandReadout(w, 254, draw::palette::silver));
    // Guards against a labels argument that is ignored, which would make the two readouts the
    // same.
    EXPECT_NE(japanese, bitmap);
}

TEST(WeekReadoutTest, RedrawGivesTheDeviationPanelBack) {
    market::Weeks weeks = FlatWeeks();
    for (int i = 90; i <= 150; ++i) {
        // Closes run from 600 to 630 in steps of 5, so the curves to be restored are not flat
        // lines.
        weeks[i].close = 600 + 5 * (i % 7);
        weeks[i].shortAverage = i % 9 == 0 ? 0 : 650;  // gaps too; never on a grid row
        weeks[i].longAverage = 590;
    }
    for (const int shown : {140, 150}) {
        SCOPED_TRACE(shown);
        const IndicatorToggles toggles;
        const draw::Bitmap chart = testing::Draw(weeks, shown, toggles);
        draw::Bitmap bitmap = chart;
        ASSERT_TRUE(WeekReadout(bitmap, 94, weeks, shown));
        // Without a visible change first, the final comparison would pass even if the redraw did
        // nothing.
        ASSERT_NE(bitmap, chart);
        RedrawDeviationPanel(bitmap, weeks, shown, toggles);
        // The grid lines of the redraw stop at 430 instead of 436.
        for (const int y : {260, 275, 290}) {
            for (int x = 430; x < 436; ++x) {
                EXPECT_EQ(bitmap.Pixel(x, y), draw::palette::white) << x << "," << y;
                // Once checked, the eighteen pixels that are known to differ are set to the
                // chart's own, so the comparison below can demand equality for the rest of the
                // bitmap.
                bitmap.SetPixel(x, y, chart.Pixel(x, y));
            }
        }
        EXPECT_EQ(bitmap, chart);
    }
}

TEST(WeekReadoutTest, RedrawUsesTheBoxesTickedNowAndNoCurveBeforeWeek90) {
    market::Weeks weeks = FlatWeeks();
    for (int i = 90; i <= 150; ++i) {
        weeks[i].shortAverage = 700;  // y 270
        weeks[i].longAverage = 600;   // y 275 + round(-50 * 50 / 650) = 271
    }
    // The short average has values as well, so blue pixels in the strip would mean that its
    // unticked box was ignored.
    IndicatorToggles longOnly = testing::NoToggles();
    longOnly.Set(market::kLongAverage, true);
    draw::Bitmap bitmap(510, 360);
    RedrawDeviationPanel(bitmap, weeks, 150, longOnly);
    EXPECT_EQ(CountColor(bitmap, draw::palette::blue, 0, 251, 510, 295), 0);
    EXPECT_EQ(bitmap.Pixel(200, 271), draw::palette::red);

    // Week 60 comes before the first charted week, so no red curve may appear, yet the green line
    // on row 275 is still drawn in full: x 65 to 429, 365 pixels.
    draw::Bitmap early(510, 360);
    RedrawDeviationPanel(early, weeks, 60, IndicatorToggles{});
    EXPECT_EQ(CountColor(early, draw::palette::red, 0, 251, 510, 295), 0);
    EXPECT_EQ(CountColor(early, draw::palette::green, 65, 275, 430, 276), 430 - 65);
}

}  // namespace
}  // namespace velmora::chart
