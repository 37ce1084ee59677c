#pragma once

#include <cstdint>

namespace velmora::chart {

// Size of the chart bitmap every drawing works on.
inline constexpr int kChartWidth = 510;
inline constexpr int kChartHeight = 360;

// The chart window: weeks 90 to 150, one slot of 6 pixels each.
inline constexpr int kFirstChartWeek = 90;
inline constexpr int kLastChartWeek = 150;

// Left edge of the candle body of week i; the wick lies 2 pixels right of it,
// the vertex of every line series 3 pixels right.
constexpr int SlotLeft(int week) {
    return 71 + 6 * (week - kFirstChartWeek);
}
constexpr int WickX(int week) {
    return SlotLeft(week) + 2;
}
constexpr int VertexX(int week) {
    return SlotLeft(week) + 3;
}

}  // namespace velmora::chart
