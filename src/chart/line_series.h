#pragma once

#include <optional>

#include "chart/chart_geometry.h"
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
            canvas.MoveTo(x - 6, previousY);
            canvas.LineTo(x, *y);
            ends.end = {x, *y};
        } else {
            ends.start = {x, *y};
        }
        previousY = *y;
    }
    return ends;
}

}  // namespace velmora::chart
