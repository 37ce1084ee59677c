/*
 * Draws the price panel of the classic chart on a pixel canvas: title, axis with its price marks,
 * moving averages, candles and red price labels. Heights come from PriceY on the band scale, while
 * the frame takes its lines from kPricePanel, and the assertions below hold the two together.
 * Price labels take two steps: FindLabelWeeks picks the weeks, then DrawPriceLabels places the
 * texts, so a caller can supply its own choice of weeks or wording. Apart from the title
 * functions, these leave their pen, brush or font colours on the canvas.
 */
#include "chart/price_panel.h"

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/line_series.h"
#include "chart/panel_frame.h"
#include "market/price_format.h"

namespace velmora::chart {

using draw::Canvas;

void DrawTitleText(Canvas& canvas, const std::string& text) {
    const draw::SavedCanvasState saved(canvas);
    canvas.font.size = 9;
    canvas.font.color = draw::palette::black;
    canvas.DrawText(kScaleLabelX, kScaleLabelX, text);
}

void DrawTitle(Canvas& canvas, const market::Weeks& weeks, int shownWeeks,
               const StockTitle& title) {
    std::string text(title.labels.titleOpen);
    text += weeks[shownWeeks].date;
    text += ") ";
    text += title.code;
    text += ' ';
    text += title.name;
    text += ' ';
    text += title.sector;
    DrawTitleText(canvas, text);
}

// The price scale's grid lines are the panel's, one band apart.
static_assert(kPricePanel.lastLine == ClassicBands::kBands);
// PriceY has 30 pixels per band and y 110 for the base price written into it. If the panel changed
// without it, candles would no longer agree with the grid. With base 1000 and a band of 50, a
// price of 1050 lands at y 80, exactly one grid line up.
static_assert(kPricePanel.spacing == 30 && kPricePanel.LineY(ClassicBands::kBands / 2) == 110);

void DrawPriceAxis(Canvas& canvas, std::span<const AxisMark> marks) {
    DrawPanelAxis(canvas, kPricePanel);

    // Where the hidden weeks of a question begin; drawn in every state.
    canvas.pen.color = draw::palette::green;
    canvas.DrawLine(kDividerX, kPricePanel.top, kDividerX, kPricePanel.bottom());

    // The font size is the one the caller has set; just the colour is chosen here.
    for (const AxisMark& mark : marks) {
        canvas.font.color = draw::palette::black;
        canvas.DrawText(kScaleLabelX, mark.y - kLabelAboveLine, mark.label);
        canvas.pen.color = draw::palette::aqua;
        canvas.DrawLine(kGridLeft, mark.y, mark.gridRight, mark.y);
    }
}

void DrawPricePanelFrame(Canvas& canvas, const ClassicBands& scale, int priceDecimals) {
    // The grid lines are the band boundaries of the betting board beside it;
    // the lowest is only a tick left of the axis.
    std::vector<AxisMark> marks;
    for (int line = 0; line <= kPricePanel.lastLine; ++line) {
        marks.push_back({kPricePanel.LineY(line),
                         market::FormatPrice(scale.LinePrice(line), priceDecimals, 8),
                         line < kPricePanel.lastLine ? kPanelRight : kAxisX - 1});
    }
    DrawPriceAxis(canvas, marks);
}

void DrawMovingAverages(Canvas& canvas, const ChartInput& in) {
    DrawLinesDrawn(canvas, in.toggles, market::IndicatorDrawing::PriceLines, in.lastShown(),
                   [&in](market::WeekField field) {
                       // DrawLinesDrawn passes in a field and gets back a function from week to y.
                       // The field is captured by value because the inner function outlives this
                       // call. A value of zero or less counts as missing and yields no point.
                       return [&in, field](int week) -> std::optional<int> {
                           const std::int32_t value = in.weeks[week].*field;
                           return value > 0 ? std::optional<int>(PriceY(in.scale, value))
                                            : std::nullopt;
                       };
                   });
}

void DrawCandles(Canvas& canvas, const ChartInput& in) {
    for (int week = kFirstChartWeek; week <= in.lastShown(); ++week) {
        const market::Week& w = in.weeks[week];
        // A week without an open has no candle; its slot stays empty.
        if (w.open <= 0) {
            continue;
        }
        const int left = SlotLeft(week);
        const int yHigh = PriceY(in.scale, w.high);
        const int yLow = PriceY(in.scale, w.low);
        const int yOpen = PriceY(in.scale, w.open);
        const int yClose = PriceY(in.scale, w.close);
        canvas.pen.color = draw::palette::black;
        // The wick goes first, so that the body covers its middle part.
        canvas.DrawLine(WickX(week), yHigh, WickX(week), yLow);
        // Decided on screen positions: a week whose open and close share a
        // row gets a flat mark even when the prices differ.
        if (yOpen < yClose) {
            canvas.brush.color = draw::palette::black;
            canvas.Rectangle(left, yOpen, left + 5, yClose + 1);
        } else if (yOpen == yClose) {
            canvas.DrawLine(left, yOpen, left + 5, yOpen);
        } else {
            canvas.brush.color = draw::palette::white;
            canvas.Rectangle(left, yClose, left + 5, yOpen + 1);
        }
        // Puts the brush back to white after a black body, for whatever is drawn next.
        canvas.brush.color = draw::palette::white;
    }
}

// Strict comparisons let the earliest week win a tie: highs of 120, 150 and 150 label the second
// week. Weeks without an open are passed over, so last is the latest week with data, not
// necessarily shownWeeks. If no week has data, the three stay 0.
LabelWeeks FindLabelWeeks(const market::Weeks& weeks, int shownWeeks) {
    LabelWeeks labels;
    std::int32_t highest = 0;
    std::int32_t lowest = 999999999;
    for (int week = kFirstChartWeek; week <= kLastChartWeek && week <= shownWeeks; ++week) {
        const market::Week& w = weeks[week];
        if (w.open <= 0) {
            continue;
        }
        if (w.high > highest) {
            highest = w.high;
            labels.high = week;
        }
        if (w.low < lowest) {
            lowest = w.low;
            labels.low = week;
        }
        labels.last = week;
    }
    return labels;
}

void DrawPriceLabels(Canvas& canvas, const ChartInput& in, const LabelWeeks& labels,
                     const PriceLabelText& text) {
    // An empty function tests false, and the price is then formatted from in's weeks. The text
    // changes the wording alone; positions still come from in.
    const auto label = [&](int week, std::int32_t market::Week::*field) {
        return text ? text(week, field)
                    : market::FormatPrice(in.weeks[week].*field, in.weeks.priceDecimals());
    };
    canvas.font.color = draw::palette::red;
    // Week 0 stands for no label. The high's text sits 15 pixels above its price and the low's 7
    // below, clear of the wick ends.
    if (labels.high != 0) {
        const market::Week& w = in.weeks[labels.high];
        canvas.DrawText(SlotLeft(labels.high), PriceY(in.scale, w.high) - 15,
                        label(labels.high, &market::Week::high));
    }
    if (labels.low != 0) {
        const market::Week& w = in.weeks[labels.low];
        canvas.DrawText(SlotLeft(labels.low), PriceY(in.scale, w.low) + 7,
                        label(labels.low, &market::Week::low));
    }
    if (labels.last != 0) {
        const market::Week& w = in.weeks[labels.last];
        canvas.DrawText(SlotLeft(labels.last) + 12, PriceY(in.scale, w.close) - 5,
                        label(labels.last, &market::Week::close));
    }
}

}  // namespace velmora::chart
