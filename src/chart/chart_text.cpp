/*
 * Formats the chart's figures and sets its common font.
 */
#include "chart/chart_text.h"

#include <cstdio>

namespace velmora::chart {

std::string FormatInt(std::int64_t value, int width) {
    char buffer[32];
    // The width is a minimum, so longer numbers are not cut; it must stay below 32 for n to fit
    // the buffer.
    const int n =
        std::snprintf(buffer, sizeof buffer, "%*lld", width, static_cast<long long>(value));
    return std::string(buffer, static_cast<std::size_t>(n));
}

void SetChartFont(draw::Canvas& canvas, int points, draw::Color color) {
    canvas.font.charset = draw::Charset::ShiftJis;
    canvas.font.name = std::string(kChartFace);
    canvas.font.size = points;
    canvas.font.bold = true;
    canvas.font.color = color;
}

}  // namespace velmora::chart
