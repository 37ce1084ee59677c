#include <gtest/gtest.h>

#include <vector>

#include "chart/chart_geometry.h"
#include "chart/ichimoku_overlay.h"
#include "chart_test_support.h"

namespace velmora::chart {
namespace {

namespace palette = draw::palette;
using testing::CountColor;
using testing::Draw;
using testing::FlatWeeks;
using testing::NoToggles;

IndicatorToggles OverlayOnly() {
    IndicatorToggles toggles = NoToggles();
    toggles.Set(market::kIchimoku, true);
    return toggles;
}

// Spans constant from their first week on; scale B 600, W 100.
market::Weeks SpanWeeks(std::int32_t span2, std::int32_t span1, int from2 = 90, int from1 = 90) {
    market::Weeks weeks = FlatWeeks();
    for (int i = 90; i <= 150; ++i) {
        weeks[i].leadingSpan2 = i >= from2 ? span2 : 0;
        weeks[i].leadingSpan1 = i >= from1 ? span1 : 0;
    }
    return weeks;
}

TEST(IchimokuOverlayTest, HatchingOnlyWhereTheSpansLieTwoPixelsApart) {
    struct Case {
        const char* name;
        std::int32_t span2, span1;
        int strokesInRow94;  // row between y 95 and y 93
    };
    const std::vector<Case> cases{
        {"equal spans", 650, 650, 0},                // both at y 95
        {"span 1 two pixels higher", 650, 657, 60},  // y 95 and 93
        {"span 2 two pixels higher", 657, 650, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const draw::Bitmap bitmap = Draw(SpanWeeks(c.span2, c.span1), 150, OverlayOnly());
        // One stroke per week 91..150 crosses row 94 between two vertices.
        int strokes = 0;
        for (int week = 91; week <= 150; ++week) {
            strokes +=
                CountColor(bitmap, palette::silver, VertexX(week) - 5, 94, VertexX(week), 95) > 0;
        }
        EXPECT_EQ(strokes, c.strokesInRow94);
        EXPECT_EQ(CountColor(bitmap, palette::silver, 71, 96, 437, 200), 0);
        EXPECT_EQ(CountColor(bitmap, palette::silver, 71, 21, 437, 93), 0);
    }
}

TEST(IchimokuOverlayTest, CloudIsClosedBetweenTheFirstVerticesOfEachSpan) {
    // Span 2 (y 95) begins at week 100, span 1 (y 80) at week 95.
    const draw::Bitmap bitmap = Draw(SpanWeeks(650, 700, 100, 95), 150, OverlayOnly());
    EXPECT_EQ(bitmap.Pixel(VertexX(100), 95), palette::silver);
    // The closing line from (VertexX(100), 95) to (VertexX(95), 80) crosses
    // the slots of weeks 96 to 98, where neither span has a stroke.
    EXPECT_GT(CountColor(bitmap, palette::silver, VertexX(96), 82, VertexX(99), 94), 3);
    // Nothing of span 2 left of its start.
    EXPECT_EQ(CountColor(bitmap, palette::silver, 71, 95, VertexX(95), 96), 0);
}

TEST(IchimokuOverlayTest, WhatReachesPastTheDividerDuringAQuestion) {
    market::Weeks weeks = SpanWeeks(650, 657);
    for (int i = 90; i <= 150; ++i) {
        weeks[i].conversionLine = 720;  // y 74
        weeks[i].baseLine = 620;        // y 104
        weeks[i].laggingSpan = 560;     // y 122
    }
    const draw::Bitmap question = Draw(weeks, 140, OverlayOnly());
    // Spans run to week 145, five weeks into the hidden stretch.
    EXPECT_EQ(question.Pixel(VertexX(145), 95), palette::silver);
    EXPECT_EQ(CountColor(question, palette::silver, VertexX(145) + 1, 21, 437, 200), 0);
    // The conversion line stops at week 140's vertex (x 374), the lagging
    // span at week 135's (x 344); the base line is dotted.
    EXPECT_EQ(question.Pixel(373, 74), palette::green);
    EXPECT_NE(question.Pixel(374, 74), palette::green);
    EXPECT_EQ(CountColor(question, palette::green, 377, 74, 437, 75), 0);  // 376 is the divider
    EXPECT_EQ(CountColor(question, palette::red, 71, 122, 345, 123), (344 - 74) / 2);
    EXPECT_EQ(CountColor(question, palette::red, 345, 122, 437, 123), 0);
    EXPECT_EQ(CountColor(question, palette::green, 74, 104, 374, 105), 300 / 2);

    const draw::Bitmap answer = Draw(weeks, 150, OverlayOnly());
    EXPECT_EQ(answer.Pixel(VertexX(150), 95), palette::silver);
    EXPECT_EQ(answer.Pixel(433, 74), palette::green);
    EXPECT_EQ(answer.Pixel(VertexX(145) - 2, 122), palette::red);
}

TEST(IchimokuOverlayTest, SpanEndAndTheCanvasStateAfterwards) {
    EXPECT_EQ(LeadingSpanEnd(140), 145);
    EXPECT_EQ(LeadingSpanEnd(150), 150);
    EXPECT_EQ(LeadingSpanEnd(147), 150);  // never past the last week
    EXPECT_EQ(LeadingSpanEnd(100), 105);

    const market::Weeks weeks = SpanWeeks(650, 657);
    draw::Bitmap bitmap(510, 360);
    draw::Canvas canvas(bitmap);
    canvas.pen = {draw::palette::olive, draw::PenStyle::Dot};
    const IndicatorToggles toggles = OverlayOnly();
    DrawIchimokuOverlay(canvas, ChartInput{weeks, 150, toggles, ClassicBands{600, 100}});
    EXPECT_EQ(canvas.pen.color, draw::palette::olive);
    EXPECT_EQ(canvas.pen.style, draw::PenStyle::Dot);
}

TEST(IchimokuOverlayTest, FramesAndGridCrossOverTheOverlay) {
    market::Weeks weeks = SpanWeeks(600, 600);  // on the grid line at y 110
    const draw::Bitmap bitmap = Draw(weeks, 150, OverlayOnly());
    EXPECT_EQ(CountColor(bitmap, palette::silver, 65, 110, 437, 111), 0);
    EXPECT_EQ(bitmap.Pixel(200, 110), draw::palette::aqua);
}

}  // namespace
}  // namespace velmora::chart
