#pragma once

#include "chart/chart_text.h"
#include "chart/draw_chart.h"
#include "market/weeks.h"
#include "platform/bitmap.h"

namespace velmora::chart {

// Where a click on the chart image lands.
enum class ChartZone {
    Board,      // the betting board (BoardCellAt)
    WeekSlots,  // x 71 to 437: WeekReadout
    Beside,     // anywhere else: RedrawDeviationPanel
};

// The zone of (X, Y) on a chart bitmap bitmapWidth wide. Only the board zone
// depends on Y.
ChartZone ZoneAt(int X, int Y, int bitmapWidth);

// Writes the figures of the shown week under X over the deviation panel's
// band. Returns false, drawing nothing, when X selects no shown week.
bool WeekReadout(platform::Bitmap& chartBitmap, int X, const market::Weeks& weeks, int shownWeeks,
                 const ChartLabels& labels = ChartLabels::Japanese());

// Brings the deviation panel back after a readout, with the curves of the
// boxes ticked now.
void RedrawDeviationPanel(platform::Bitmap& chartBitmap, const market::Weeks& weeks, int shownWeeks,
                          const IndicatorToggles& toggles);

}  // namespace velmora::chart
