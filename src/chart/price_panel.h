#pragma once

#include "chart/chart_input.h"
#include "chart/draw_chart.h"
#include "platform/canvas.h"

namespace velmora::chart {

// The title line: "週足(" date of week shownWeeks ")" and the stock's texts, in
// black at 9 points. Leaves the canvas's pen, brush and font as they were.
void DrawTitle(platform::Canvas& canvas, const market::Weeks& weeks, int shownWeeks,
               const StockTitle& title);

// Axis, the green divider before week 141, grid lines and price labels.
void DrawPricePanelFrame(platform::Canvas& canvas, const PriceScale& scale);

// Short and long moving averages, as ticked.
void DrawMovingAverages(platform::Canvas& canvas, const ChartInput& in);

// Candles of the shown weeks.
void DrawCandles(platform::Canvas& canvas, const ChartInput& in);

// The shown weeks that carry the highest-high, lowest-low and last-close
// labels; 0 for none.
struct LabelWeeks {
    int high = 0;
    int low = 0;
    int last = 0;
};
LabelWeeks FindLabelWeeks(const market::Weeks& weeks, int shownWeeks);

// Red labels of the highest high, the lowest low and the last close.
void DrawPriceLabels(platform::Canvas& canvas, const ChartInput& in, const LabelWeeks& labels);

}  // namespace velmora::chart
