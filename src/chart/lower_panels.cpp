/*
 * Draws the three panels below the prices: volume bars, deviation from the moving averages, and
 * oscillators. The frames carry grids and scale labels, and the bars and lines are drawn by
 * separate calls that use the same panel geometry, so a value meets its grid line. Volume is
 * scaled to the largest shown week, while the other two panels have fixed scales. DeviationY and
 * OscillatorY turn values into y, and return nothing where a line has no point.
 */
#include "chart/lower_panels.h"

#include <algorithm>
#include <string>

#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/line_series.h"
#include "chart/panel_frame.h"
#include "market/indicator_table.h"
#include "market/indicators.h"
#include "platform/numbers.h"

namespace velmora::chart {

using draw::Canvas;

namespace {

void DrawVolumeFrame(Canvas& canvas) {
    DrawPanelAxis(canvas, kVolumePanel);
    for (int line = 0; line <= kVolumePanel.lastLine; ++line) {
        DrawGridLine(canvas, kVolumePanel, line);
    }
}

void DrawOscillatorFrame(Canvas& canvas) {
    DrawPanelAxis(canvas, kOscillatorPanel);
    for (int line = 0; line <= kOscillatorPanel.lastLine; ++line) {
        canvas.font.color = draw::palette::black;
        canvas.DrawText(40, kOscillatorPanel.LineY(line) - 5, FormatInt(100 - 20 * line, 3) + "%");
        DrawGridLine(canvas, kOscillatorPanel, line);
    }
}

}  // namespace

void DrawDeviationFrame(Canvas& canvas, int gridRight) {
    const GridPanel& panel = kDeviationPanel;
    canvas.brush.color = draw::palette::white;
    canvas.pen.color = draw::palette::green;
    for (const int x : {kAxisX, kPanelRight}) {
        canvas.DrawLine(x, panel.top, x, panel.bottom());
    }
    canvas.font.color = draw::palette::green;
    // One label for each grid line: the loop below indexes this array up to panel.lastLine, so a
    // further line needs a further label.
    constexpr const char* kLabels[] = {"+30%", "  0%", "-30%"};
    for (int line = 0; line <= panel.lastLine; ++line) {
        canvas.DrawText(kScaleLabelX, panel.LineY(line) - 5, kLabels[line]);
    }
    for (int line = 0; line <= panel.lastLine; ++line) {
        canvas.DrawLine(kGridLeft, panel.LineY(line), gridRight, panel.LineY(line));
    }
}

void DrawLowerPanelFrames(Canvas& canvas) {
    DrawVolumeFrame(canvas);
    DrawDeviationFrame(canvas);
    DrawOscillatorFrame(canvas);
}

void DrawVolumeBars(Canvas& canvas, const ChartInput& in) {
    DrawVolumeBars(canvas, in, [](std::int64_t volume) { return FormatInt(volume, 9); });
}

void DrawVolumeBars(Canvas& canvas, const ChartInput& in, const VolumeLabel& label) {
    // The scale follows the shown weeks only, so it may change at the answer.
    std::int64_t top = 10000;
    // Starting from 10000 keeps the unit below at 250 or more, so the division for the bar heights
    // never meets a zero, even when no week has volume.
    for (int week = kFirstChartWeek; week <= in.lastShown(); ++week) {
        top = std::max(top, in.weeks[week].volume);
    }
    canvas.brush.color = draw::palette::white;
    canvas.font.color = draw::palette::black;
    canvas.DrawText(kScaleLabelX, kVolumePanel.top - 5, label(top));
    // Volume per pixel, with the largest bar 40 pixels high. A top of 10000 gives a unit of 250,
    // and the lower label reads 10000 - 24 * 250 = 4000, which is 16 pixels of 250.
    const std::int64_t unit = top / 40;
    // The volume of a bar 16 pixels high, beside the grid line at y 234.
    canvas.DrawText(kScaleLabelX, kVolumePanel.LineY(3) - 5, label(top - 24 * unit));

    canvas.pen.color = draw::palette::blue;
    canvas.brush.color = draw::palette::blue;
    for (int week = kFirstChartWeek; week <= in.lastShown(); ++week) {
        const std::int64_t volume = in.weeks[week].volume;
        if (volume <= 0) {
            continue;
        }
        // Rounded to the nearest pixel: at a unit of 250, a volume of 4000 is 16 pixels high and
        // one of 100 comes to 0.
        const int height =
            platform::RoundToInt32(static_cast<double>(volume) / static_cast<double>(unit));
        const int left = SlotLeft(week) + 1;
        canvas.Rectangle(left, kVolumePanel.bottom() - height, left + 4, kVolumePanel.bottom());
    }
}

std::optional<int> DeviationY(const market::Weeks& weeks, int week, std::int32_t average) {
    const std::optional<std::int32_t> offset = market::DeviationOffset(weeks, week, average);
    if (!offset) {
        return std::nullopt;
    }
    // Added in 64 bits and then clamped, so an extreme offset can't overflow the int that the
    // canvas takes.
    return static_cast<int>(std::clamp<std::int64_t>(
        kDeviationPanel.LineY(1) + std::int64_t{*offset}, -(1 << 30), 1 << 30));
}

void DrawDeviationLines(Canvas& canvas, const market::Weeks& weeks, int shownWeeks,
                        const IndicatorToggles& toggles) {
    // Each moving average's distance from the close, in the average's colour.
    const auto seriesFor = [&weeks](market::WeekField field) {
        return [&weeks, field](int week) { return DeviationY(weeks, week, weeks[week].*field); };
    };
    // Both averages are offered here; DrawRowLines skips the one whose toggle is off.
    for (const std::size_t average : {market::kShortAverage, market::kLongAverage}) {
        DrawRowLines(canvas, toggles, average, LastShownWeek(shownWeeks), seriesFor);
    }
}

std::optional<int> OscillatorY(std::int32_t value) {
    // Two percent make one pixel, so 60 lies 30 pixels above the panel's bottom. Values over 100
    // are not clamped here: 240 gives 120 pixels.
    const std::int32_t v = platform::RoundToInt32(value / 2.0);
    if (v < 0) {
        return std::nullopt;
    }
    return kOscillatorPanel.bottom() - v;
}

void DrawOscillatorLines(Canvas& canvas, const ChartInput& in) {
    // Oscillator lines are solid whatever the pen drew before.
    if (in.toggles.Any(market::IndicatorDrawing::Oscillator)) {
        canvas.pen.style = draw::PenStyle::Solid;
    }
    DrawLinesDrawn(canvas, in.toggles, market::IndicatorDrawing::Oscillator, in.lastShown(),
                   [&in](market::WeekField field) {
                       return [&in, field](int week) { return OscillatorY(in.weeks[week].*field); };
                   });
}

}  // namespace velmora::chart
