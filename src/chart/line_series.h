#pragma once

#include <optional>

#include "chart/chart_geometry.h"
#include "chart/draw_chart.h"
#include "market/weeks.h"
#include "platform/canvas.h"

namespace velmora::chart {

// A point of a line series in bitmap pixels.
struct SeriesPoint {
    int x = -1;
    int y = -1;
};

// Where a series started (the latest vertex drawn without a line to it) and
// where its last line ended; the Ichimoku cloud is closed between them.
struct SeriesEnds {
    SeriesPoint start;
    SeriesPoint end;
};

// Draws one line series over weeks first..last with the canvas's current pen.
// yOf(week) gives the y of a week's point, or nothing when the week has no
// value. Each point is joined to the last earlier point that had a value,
// from the vertex one slot to its left, as long as that point's y is above 0.
template <typename YOf>
SeriesEnds DrawLineSeries(platform::Canvas& canvas, int first, int last, YOf yOf) {
    SeriesEnds ends;
    int previousY = 0;
    for (int week = first; week <= last; ++week) {
        const std::optional<int> y = yOf(week);
        if (!y) {
            continue;
        }
        const int x = VertexX(week);
        if (previousY > 0) {
            canvas.DrawLine(x - 6, previousY, x, *y);
            ends.end = {x, *y};
        } else {
            ends.start = {x, *y};
        }
        previousY = *y;
    }
    return ends;
}

// The two moving averages as line series over weeks 90..last: the short one
// in blue, then the long one in red, each only while its box is ticked.
// seriesFor(field) gives the yOf of DrawLineSeries for that average's field.
template <typename SeriesFor>
void DrawAveragePair(platform::Canvas& canvas, const IndicatorToggles& toggles, int last,
                     SeriesFor seriesFor) {
    if (toggles.shortAverage) {
        canvas.pen.color = platform::palette::blue;
        DrawLineSeries(canvas, kFirstChartWeek, last, seriesFor(&market::Week::shortAverage));
    }
    if (toggles.longAverage) {
        canvas.pen.color = platform::palette::red;
        DrawLineSeries(canvas, kFirstChartWeek, last, seriesFor(&market::Week::longAverage));
    }
}

}  // namespace velmora::chart
