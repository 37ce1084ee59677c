#include "chart/price_panel.h"

#include <optional>
#include <string>

#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/line_series.h"
#include "chart/panel_frame.h"

namespace velmora::chart {

using platform::Canvas;

void DrawTitle(Canvas& canvas, const market::Weeks& weeks, int shownWeeks,
               const StockTitle& title) {
    const platform::SavedCanvasState saved(canvas);
    canvas.font.size = 9;
    canvas.font.color = platform::clBlack;
    std::string text(title.labels.titleOpen);
    text += weeks[shownWeeks].Date;
    text += ") ";
    text += title.code;
    text += ' ';
    text += title.name;
    text += ' ';
    text += title.sector;
    canvas.TextOut(4, 4, text);
}

// The price scale's grid lines are the panel's, one band apart.
static_assert(kPricePanel.lastLine == PriceScale::kBands);
static_assert(kPricePanel.spacing == 30 && kPricePanel.LineY(PriceScale::kBands / 2) == 110);

void DrawPricePanelFrame(Canvas& canvas, const PriceScale& scale) {
    DrawPanelAxis(canvas, kPricePanel);

    // Where the hidden weeks of a question begin; drawn in every state.
    canvas.pen.color = platform::clGreen;
    canvas.MoveTo(kDividerX, kPricePanel.top);
    canvas.LineTo(kDividerX, kPricePanel.bottom());

    // The grid lines are the band boundaries of the betting board beside it.
    for (int line = 0; line <= kPricePanel.lastLine; ++line) {
        canvas.font.color = platform::clBlack;
        canvas.TextOut(kScaleLabelX, kPricePanel.LineY(line) - 5,
                       FormatInt(scale.LinePrice(line), 8));
        DrawGridLine(canvas, kPricePanel, line);
    }
}

void DrawMovingAverages(Canvas& canvas, const ChartInput& in) {
    DrawAveragePair(canvas, in.toggles, in.lastShown(), [&in](std::int32_t market::Week::*field) {
        return [&in, field](int week) -> std::optional<int> {
            const std::int32_t value = in.weeks[week].*field;
            return value > 0 ? std::optional<int>(in.scale.Y(value)) : std::nullopt;
        };
    });
}

void DrawCandles(Canvas& canvas, const ChartInput& in) {
    for (int week = kFirstChartWeek; week <= in.lastShown(); ++week) {
        const market::Week& w = in.weeks[week];
        if (w.Open <= 0) {
            continue;
        }
        const int left = SlotLeft(week);
        const int yHigh = in.scale.Y(w.High);
        const int yLow = in.scale.Y(w.Low);
        const int yOpen = in.scale.Y(w.Open);
        const int yClose = in.scale.Y(w.Close);
        canvas.pen.color = platform::clBlack;
        canvas.MoveTo(WickX(week), yHigh);
        canvas.LineTo(WickX(week), yLow);
        // Decided on screen positions: a week whose open and close share a
        // row gets a flat mark even when the prices differ.
        if (yOpen < yClose) {
            canvas.brush.color = platform::clBlack;
            canvas.Rectangle(left, yOpen, left + 5, yClose + 1);
        } else if (yOpen == yClose) {
            canvas.MoveTo(left, yOpen);
            canvas.LineTo(left + 5, yOpen);
        } else {
            canvas.brush.color = platform::clWhite;
            canvas.Rectangle(left, yClose, left + 5, yOpen + 1);
        }
        canvas.brush.color = platform::clWhite;
    }
}

LabelWeeks FindLabelWeeks(const market::Weeks& weeks, int shownWeeks) {
    LabelWeeks labels;
    std::int32_t highest = 0;
    std::int32_t lowest = 999999999;
    for (int week = kFirstChartWeek; week <= kLastChartWeek && week <= shownWeeks; ++week) {
        const market::Week& w = weeks[week];
        if (w.Open <= 0) {
            continue;
        }
        if (w.High > highest) {
            highest = w.High;
            labels.high = week;
        }
        if (w.Low < lowest) {
            lowest = w.Low;
            labels.low = week;
        }
        labels.last = week;
    }
    return labels;
}

void DrawPriceLabels(Canvas& canvas, const ChartInput& in, const LabelWeeks& labels) {
    canvas.font.color = platform::clRed;
    if (labels.high != 0) {
        const market::Week& w = in.weeks[labels.high];
        canvas.TextOut(SlotLeft(labels.high), in.scale.Y(w.High) - 15, FormatInt(w.High));
    }
    if (labels.low != 0) {
        const market::Week& w = in.weeks[labels.low];
        canvas.TextOut(SlotLeft(labels.low), in.scale.Y(w.Low) + 7, FormatInt(w.Low));
    }
    if (labels.last != 0) {
        const market::Week& w = in.weeks[labels.last];
        canvas.TextOut(SlotLeft(labels.last) + 12, in.scale.Y(w.Close) - 5, FormatInt(w.Close));
    }
}

}  // namespace velmora::chart
