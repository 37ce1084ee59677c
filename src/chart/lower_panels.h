#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "chart/chart_input.h"
#include "draw/canvas.h"

namespace velmora::chart {

// Frames, grids and scale labels of the volume, deviation and oscillator
// panels, in that order.
void DrawLowerPanelFrames(draw::Canvas& canvas);

// The volume scale from the shown weeks, its two labels and the bars. label
// writes a volume as its scale shows it, nine characters wide.
using VolumeLabel = std::function<std::string(std::int64_t)>;
void DrawVolumeBars(draw::Canvas& canvas, const ChartInput& in, const VolumeLabel& label);
// The same with the volumes written as they are.
void DrawVolumeBars(draw::Canvas& canvas, const ChartInput& in);

// The deviation panel's frame, scale labels and grid lines; the grid lines
// run from kGridLeft to gridRight.
void DrawDeviationFrame(draw::Canvas& canvas, int gridRight = kPanelRight);

// Deviation of the close from the short and long moving average, as ticked,
// over the shown weeks of the chart window.
void DrawDeviationLines(draw::Canvas& canvas, const market::Weeks& weeks, int shownWeeks,
                        const IndicatorToggles& toggles);

// Psychological line, VR, RSI, SK and SD, as ticked, in that order.
void DrawOscillatorLines(draw::Canvas& canvas, const ChartInput& in);

// y of a week's deviation from average in the deviation panel, nothing when
// the average or the close is missing.
std::optional<int> DeviationY(const market::Weeks& weeks, int week, std::int32_t average);

// y of an oscillator percentage: 350 for 0, 300 for 100; nothing below 0.
std::optional<int> OscillatorY(std::int32_t value);

}  // namespace velmora::chart
