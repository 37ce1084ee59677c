#pragma once

#include <functional>
#include <span>
#include <string>

#include "chart/chart_geometry.h"
#include "chart/chart_input.h"
#include "chart/draw_chart.h"
#include "draw/canvas.h"

namespace velmora::chart {

// The title line: "週足(" date of week shownWeeks ")" and the stock's texts, in
// black at 9 points. Leaves the canvas's pen, brush and font as they were.
void DrawTitle(draw::Canvas& canvas, const market::Weeks& weeks, int shownWeeks,
               const StockTitle& title);

// Writes text as the title line, in black at 9 points at the top left. Leaves
// the canvas's pen, brush and font as they were.
void DrawTitleText(draw::Canvas& canvas, const std::string& text);

// One grid line of the price panel with its label left of the axis.
struct AxisMark {
    int y = 0;
    std::string label;
    int gridRight = kPanelRight;  // where the aqua line stops
};

// Axis, the green divider before week 141, and the marks in order.
void DrawPriceAxis(draw::Canvas& canvas, std::span<const AxisMark> marks);

// The classic scale's marks: its seven band lines labelled with their prices.
void DrawPricePanelFrame(draw::Canvas& canvas, const ClassicBands& scale, int priceDecimals);

// Short and long moving averages, as ticked.
void DrawMovingAverages(draw::Canvas& canvas, const ChartInput& in);

// Candles of the shown weeks.
void DrawCandles(draw::Canvas& canvas, const ChartInput& in);

// The shown weeks that carry the highest-high, lowest-low and last-close
// labels; 0 for none.
struct LabelWeeks {
    int high = 0;
    int low = 0;
    int last = 0;
};
LabelWeeks FindLabelWeeks(const market::Weeks& weeks, int shownWeeks);

// The text of a price label: the value of field in week.
using PriceLabelText = std::function<std::string(int week, std::int32_t market::Week::*field)>;

// Red labels of the highest high, the lowest low and the last close, placed
// by in's weeks on in's scale; the prices as written, unless text says.
void DrawPriceLabels(draw::Canvas& canvas, const ChartInput& in, const LabelWeeks& labels,
                     const PriceLabelText& text = {});

}  // namespace velmora::chart
