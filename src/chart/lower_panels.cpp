#include "chart/lower_panels.h"

#include <algorithm>
#include <string>

#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/line_series.h"
#include "market/indicators.h"
#include "platform/numbers.h"

namespace velmora::chart {

using platform::Canvas;

namespace {

void DrawVolumeFrame(Canvas& canvas) {
    canvas.brush.color = platform::clWhite;
    canvas.pen.color = platform::clBlue;
    canvas.MoveTo(70, 210);
    canvas.LineTo(70, 250);
    canvas.LineTo(436, 250);
    canvas.pen.color = platform::clAqua;
    for (int k = 0; k <= 5; ++k) {
        const int y = 210 + 8 * k;
        canvas.MoveTo(65, y);
        canvas.LineTo(k < 5 ? 436 : 69, y);
    }
}

void DrawDeviationFrame(Canvas& canvas) {
    canvas.brush.color = platform::clWhite;
    canvas.pen.color = platform::clGreen;
    canvas.MoveTo(70, 260);
    canvas.LineTo(70, 290);
    canvas.MoveTo(436, 260);
    canvas.LineTo(436, 290);
    canvas.font.color = platform::clGreen;
    canvas.TextOut(4, 255, "+30%");
    canvas.TextOut(4, 270, "  0%");
    canvas.TextOut(4, 285, "-30%");
    for (const int y : {260, 275, 290}) {
        canvas.MoveTo(65, y);
        canvas.LineTo(436, y);
    }
}

void DrawOscillatorFrame(Canvas& canvas) {
    canvas.brush.color = platform::clWhite;
    canvas.pen.color = platform::clBlue;
    canvas.MoveTo(70, 300);
    canvas.LineTo(70, 350);
    canvas.LineTo(436, 350);
    for (int k = 0; k <= 5; ++k) {
        const int y = 300 + 10 * k;
        canvas.font.color = platform::clBlack;
        canvas.TextOut(40, y - 5, FormatInt(100 - 20 * k, 3) + "%");
        canvas.pen.color = platform::clAqua;
        canvas.MoveTo(65, y);
        canvas.LineTo(k < 5 ? 436 : 69, y);
    }
}

}  // namespace

void DrawLowerPanelFrames(Canvas& canvas) {
    DrawVolumeFrame(canvas);
    DrawDeviationFrame(canvas);
    DrawOscillatorFrame(canvas);
}

void DrawVolumeBars(Canvas& canvas, const ChartInput& in) {
    // The scale follows the shown weeks only, so it may change at the answer.
    std::int32_t top = 10000;
    for (int week = kFirstChartWeek; week <= in.lastShown(); ++week) {
        top = std::max(top, in.weeks[week].Volume);
    }
    canvas.brush.color = platform::clWhite;
    canvas.font.color = platform::clBlack;
    canvas.TextOut(4, 205, FormatInt(top, 9));
    const std::int32_t unit = top / 40;
    // The volume of a bar 16 pixels high, beside the grid line at y 234.
    canvas.TextOut(4, 229, FormatInt(top - 24 * unit, 9));

    canvas.pen.color = platform::clBlue;
    canvas.brush.color = platform::clBlue;
    for (int week = kFirstChartWeek; week <= in.lastShown(); ++week) {
        const std::int32_t volume = in.weeks[week].Volume;
        if (volume <= 0) {
            continue;
        }
        const int height = platform::RoundToInt32(static_cast<double>(volume) / unit);
        const int left = SlotLeft(week) + 1;
        canvas.Rectangle(left, 250 - height, left + 4, 250);
    }
}

std::optional<int> DeviationY(const market::Weeks& weeks, int week, std::int32_t average) {
    const std::optional<std::int32_t> offset = market::DeviationOffset(weeks, week, average);
    if (!offset) {
        return std::nullopt;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(275 + std::int64_t{*offset}, -(1 << 30), 1 << 30));
}

void DrawDeviationLines(Canvas& canvas, const ChartInput& in) {
    DrawAveragePair(canvas, in.toggles, in.lastShown(), [&in](std::int32_t market::Week::*field) {
        return [&in, field](int week) { return DeviationY(in.weeks, week, in.weeks[week].*field); };
    });
}

std::optional<int> OscillatorY(std::int32_t value) {
    const std::int32_t v = platform::RoundToInt32(value / 2.0);
    if (v < 0) {
        return std::nullopt;
    }
    return 350 - v;
}

void DrawOscillatorLines(Canvas& canvas, const ChartInput& in) {
    struct Line {
        bool ticked;
        std::int32_t market::Week::*field;
        platform::Color color;
    };
    const Line lines[] = {
        {in.toggles.psychoLine, &market::Week::PsychoLine, platform::clMaroon},
        {in.toggles.volumeRatio, &market::Week::VolumeRatio, platform::clOlive},
        {in.toggles.rsi, &market::Week::RSI, platform::clTeal},
        {in.toggles.stochastics, &market::Week::SK, platform::clBlue},
        {in.toggles.stochastics, &market::Week::SD, platform::clRed},
    };
    for (const Line& line : lines) {
        if (!line.ticked) {
            continue;
        }
        canvas.pen = {line.color, platform::PenStyle::Solid};
        DrawLineSeries(canvas, kFirstChartWeek, in.lastShown(),
                       [&in, &line](int week) { return OscillatorY(in.weeks[week].*line.field); });
    }
}

}  // namespace velmora::chart
