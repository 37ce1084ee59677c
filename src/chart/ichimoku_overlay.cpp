/*
 * Draws the Ichimoku lines on the price scale: the two leading spans first, joined at both ends
 * and hatched between, then the conversion, base and lagging lines over them. Each line is a
 * DrawLineSeries call given a function that turns a week's stored value into a y, where zero or
 * less counts as missing. The canvas pen is shared by these steps, so their order decides which
 * colour and style each gets; the saved state covers the caller's own pen.
 */
#include "chart/ichimoku_overlay.h"

#include <algorithm>
#include <optional>

#include "chart/chart_geometry.h"
#include "chart/line_series.h"

namespace velmora::chart {

using draw::Canvas;

int LeadingSpanEnd(int shownWeeks) {
    // shownWeeks is 140 or 150 in play; other values must not run the spans
    // past the last week.
    return shownWeeks >= kLastChartWeek ? kLastChartWeek : std::min(shownWeeks + 5, kLastChartWeek);
}

namespace {

bool Set(const SeriesPoint& p) {
    return p.x > 0 && p.y > 0;
}

// One diagonal stroke per week from span 2 at its vertex to span 1 one slot to
// the left, where the two lie at least 2 pixels apart.
void DrawCloudHatching(Canvas& canvas, const ChartInput& in, int end) {
    for (int week = kFirstChartWeek + 1; week <= end; ++week) {
        const std::int32_t span2 = in.weeks[week].leadingSpan2;
        // Span 1 is read one week back, which is why the loop starts a week after the first chart
        // week.
        const std::int32_t span1 = in.weeks[week - 1].leadingSpan1;
        if (span2 <= 0 || span1 <= 0) {
            continue;
        }
        const int y2 = PriceY(in.scale, span2);
        const int y1 = PriceY(in.scale, span1);
        // Only the sign of top matters. With y2 at 100, a y1 of 102 gives 101 and a stroke, while
        // 101 gives 0 and none.
        const int top = y2 + 1 < y1 ? y2 + 1 : (y1 + 1 < y2 ? y1 + 1 : 0);
        if (top > 0) {
            canvas.DrawLine(VertexX(week), y2, VertexX(week - 1), y1);
        }
    }
}

}  // namespace

void DrawIchimokuOverlay(Canvas& canvas, const ChartInput& in) {
    const draw::SavedCanvasState saved(canvas);
    const auto series = [&](std::int32_t market::Week::*field) {
        return [&in, field](int week) -> std::optional<int> {
            const std::int32_t value = in.weeks[week].*field;
            return value > 0 ? std::optional<int>(PriceY(in.scale, value)) : std::nullopt;
        };
    };
    const int end = LeadingSpanEnd(in.shownWeeks);

    canvas.pen = {draw::palette::silver, draw::PenStyle::Solid};
    const SeriesEnds span2 =
        DrawLineSeries(canvas, kFirstChartWeek, end, series(&market::Week::leadingSpan2));
    const SeriesEnds span1 =
        DrawLineSeries(canvas, kFirstChartWeek, end, series(&market::Week::leadingSpan1));
    // A span with fewer than two values has no end point and keeps -1, so closing the cloud would
    // draw to a place off the bitmap.
    if (Set(span2.start) && Set(span2.end) && Set(span1.start) && Set(span1.end)) {
        canvas.DrawLine(span2.start.x, span2.start.y, span1.start.x, span1.start.y);
        canvas.DrawLine(span2.end.x, span2.end.y, span1.end.x, span1.end.y);
        DrawCloudHatching(canvas, in, end);
    }

    canvas.pen = {draw::palette::green, draw::PenStyle::Solid};
    DrawLineSeries(canvas, kFirstChartWeek, in.lastShown(), series(&market::Week::conversionLine));
    // The base line keeps the green of the conversion line; the dots alone tell them apart.
    canvas.pen.style = draw::PenStyle::Dot;
    DrawLineSeries(canvas, kFirstChartWeek, in.lastShown(), series(&market::Week::baseLine));
    canvas.pen = {draw::palette::red, draw::PenStyle::Dot};
    DrawLineSeries(canvas, kFirstChartWeek, in.lastShown() - 5, series(&market::Week::laggingSpan));
}

}  // namespace velmora::chart
