#pragma once

#include <cstddef>
#include <optional>

#include "chart/chart_geometry.h"
#include "chart/draw_chart.h"
#include "draw/canvas.h"
#include "market/indicator_table.h"
#include "market/weeks.h"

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
SeriesEnds DrawLineSeries(draw::Canvas& canvas, int first, int last, YOf yOf) {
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

// The lines of the row at index as line series over weeks 90..last, each in
// its classic colour, while the row is shown. seriesFor(field) gives the yOf
// of DrawLineSeries for that field. The pen keeps its style.
template <typename SeriesFor>
void DrawRowLines(draw::Canvas& canvas, const IndicatorToggles& toggles, std::size_t index,
                  int last, SeriesFor seriesFor) {
    if (!toggles[index]) {
        return;
    }
    for (const market::IndicatorLine& line : market::kIndicators[index].fields) {
        canvas.pen.color = line.classic;
        DrawLineSeries(canvas, kFirstChartWeek, last, seriesFor(line.field));
    }
}

// The lines of every shown row drawn that way, in the table's order.
template <typename SeriesFor>
void DrawLinesDrawn(draw::Canvas& canvas, const IndicatorToggles& toggles,
                    market::IndicatorDrawing drawing, int last, SeriesFor seriesFor) {
    for (std::size_t i = 0; i < market::kIndicators.size(); ++i) {
        if (market::kIndicators[i].drawing == drawing) {
            DrawRowLines(canvas, toggles, i, last, seriesFor);
        }
    }
}

}  // namespace velmora::chart
