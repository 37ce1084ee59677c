#include "chart/price_panel.h"

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/line_series.h"
#include "chart/panel_frame.h"

namespace velmora::chart {

using platform::Canvas;

void DrawTitleText(Canvas& canvas, const std::string& text) {
    const platform::SavedCanvasState saved(canvas);
    canvas.font.size = 9;
    canvas.font.color = platform::clBlack;
    canvas.TextOut(kScaleLabelX, kScaleLabelX, text);
}

void DrawTitle(Canvas& canvas, const market::Weeks& weeks, int shownWeeks,
               const StockTitle& title) {
    std::string text(title.labels.titleOpen);
    text += weeks[shownWeeks].Date;
    text += ") ";
    text += title.code;
    text += ' ';
    text += title.name;
    text += ' ';
    text += title.sector;
    DrawTitleText(canvas, text);
}

// The price scale's grid lines are the panel's, one band apart.
static_assert(kPricePanel.lastLine == PriceScale::kBands);
static_assert(kPricePanel.spacing == 30 && kPricePanel.LineY(PriceScale::kBands / 2) == 110);

void DrawPriceAxis(Canvas& canvas, std::span<const AxisMark> marks) {
    DrawPanelAxis(canvas, kPricePanel);

    // Where the hidden weeks of a question begin; drawn in every state.
    canvas.pen.color = platform::clGreen;
    canvas.MoveTo(kDividerX, kPricePanel.top);
    canvas.LineTo(kDividerX, kPricePanel.bottom());

    for (const AxisMark& mark : marks) {
        canvas.font.color = platform::clBlack;
        canvas.TextOut(kScaleLabelX, mark.y - kLabelAboveLine, mark.label);
        canvas.pen.color = platform::clAqua;
        canvas.MoveTo(kGridLeft, mark.y);
        canvas.LineTo(mark.gridRight, mark.y);
    }
}

void DrawPricePanelFrame(Canvas& canvas, const PriceScale& scale) {
    // The grid lines are the band boundaries of the betting board beside it;
    // the lowest is only a tick left of the axis.
    std::vector<AxisMark> marks;
    for (int line = 0; line <= kPricePanel.lastLine; ++line) {
        marks.push_back({kPricePanel.LineY(line), FormatInt(scale.LinePrice(line), 8),
                         line < kPricePanel.lastLine ? kPanelRight : kAxisX - 1});
    }
    DrawPriceAxis(canvas, marks);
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

void DrawPriceLabels(Canvas& canvas, const ChartInput& in, const LabelWeeks& labels,
                     const PriceLabelText& text) {
    const auto label = [&](int week, std::int32_t market::Week::*field) {
        return text ? text(week, field) : FormatInt(in.weeks[week].*field);
    };
    canvas.font.color = platform::clRed;
    if (labels.high != 0) {
        const market::Week& w = in.weeks[labels.high];
        canvas.TextOut(SlotLeft(labels.high), in.scale.Y(w.High) - 15,
                       label(labels.high, &market::Week::High));
    }
    if (labels.low != 0) {
        const market::Week& w = in.weeks[labels.low];
        canvas.TextOut(SlotLeft(labels.low), in.scale.Y(w.Low) + 7,
                       label(labels.low, &market::Week::Low));
    }
    if (labels.last != 0) {
        const market::Week& w = in.weeks[labels.last];
        canvas.TextOut(SlotLeft(labels.last) + 12, in.scale.Y(w.Close) - 5,
                       label(labels.last, &market::Week::Close));
    }
}

}  // namespace velmora::chart
