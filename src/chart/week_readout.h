#pragma once

#include <string>

#include "chart/chart_text.h"
#include "chart/draw_chart.h"
#include "draw/bitmap.h"
#include "market/weeks.h"

namespace velmora::chart {

// Clears the deviation panel's band, marks week under its slot and writes the
// two lines of its figures there; the caller decides what they say.
void DrawReadoutLines(draw::Bitmap& chartBitmap, int week, const std::string& first,
                      const std::string& second);

// The two lines alone, with no week marked.
void DrawReadoutText(draw::Bitmap& chartBitmap, const std::string& first,
                     const std::string& second);

// Writes the figures of week over the deviation panel's band. Returns false,
// drawing nothing, when the week is outside the chart window or not shown.
bool WeekReadout(draw::Bitmap& chartBitmap, int week, const market::Weeks& weeks, int shownWeeks,
                 const ChartLabels& labels = ChartLabels::Japanese());

// Brings the deviation panel back after a readout, with the curves of the
// boxes ticked now.
void RedrawDeviationPanel(draw::Bitmap& chartBitmap, const market::Weeks& weeks, int shownWeeks,
                          const IndicatorToggles& toggles);

}  // namespace velmora::chart
