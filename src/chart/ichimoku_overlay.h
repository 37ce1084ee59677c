#pragma once

#include "chart/chart_input.h"
#include "draw/canvas.h"

namespace velmora::chart {

// The last week the leading spans are drawn to: 5 weeks into the hidden
// stretch of a question, never past week 150.
int LeadingSpanEnd(int shownWeeks);

// Leading spans with their hatched cloud, conversion line, base line and
// lagging span. Leaves the canvas's pen, brush and font as they were.
void DrawIchimokuOverlay(draw::Canvas& canvas, const ChartInput& in);

}  // namespace velmora::chart
