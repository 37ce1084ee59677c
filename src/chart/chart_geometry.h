#pragma once

#include <cstdint>

#include "market/question_window.h"

namespace velmora::chart {

// Size of the chart bitmap every drawing works on.
inline constexpr int kChartWidth = 510;
inline constexpr int kChartHeight = 360;

// The chart window: weeks 90 to 150, one slot of 6 pixels each.
inline constexpr int kFirstChartWeek = market::kFirstChartWeek;
inline constexpr int kLastChartWeek = market::kAnswerWeek;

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

// Last week drawn of the chart window for shownWeeks; below the window when
// shownWeeks is.
constexpr int LastShownWeek(int shownWeeks) {
    return shownWeeks < kLastChartWeek ? shownWeeks : kLastChartWeek;
}

// The panels, one above the other, share their left axis, their right edge
// and where their grid lines start; each has evenly spaced grid lines from
// its top to its bottom, where the lowest one is only a tick left of the axis.
inline constexpr int kAxisX = 70;
inline constexpr int kPanelRight = 436;
inline constexpr int kGridLeft = 65;
// Where the scale labels left of the axis start, and how far above its grid
// line a label's top lies.
inline constexpr int kScaleLabelX = 4;
inline constexpr int kLabelAboveLine = 5;

struct GridPanel {
    int top;
    int spacing;   // pixels between grid lines
    int lastLine;  // the grid lines are 0 (top) to lastLine (bottom)

    constexpr int LineY(int line) const { return top + spacing * line; }
    constexpr int bottom() const { return LineY(lastLine); }
};

inline constexpr GridPanel kPricePanel{20, 30, 6};
inline constexpr GridPanel kVolumePanel{210, 8, 5};
// +30 %, 0 % and -30 %; framed on both sides, its grid lines run across.
inline constexpr GridPanel kDeviationPanel{260, 15, 2};
inline constexpr GridPanel kOscillatorPanel{300, 10, 5};

// Where the hidden weeks of a question begin, in the price panel.
inline constexpr int kDividerX = 376;

// The rows between the volume and the oscillator panels, which the week
// readout writes over and the deviation panel's redraw clears.
inline constexpr int kReadoutTop = 251;
inline constexpr int kReadoutBottom = 295;

}  // namespace velmora::chart
