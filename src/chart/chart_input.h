#pragma once

#include "chart/chart_geometry.h"
#include "chart/draw_chart.h"
#include "chart/price_scale.h"
#include "market/weeks.h"

namespace velmora::chart {

// What the drawing steps of one chart read.
struct ChartInput {
    const market::Weeks& weeks;
    int shownWeeks;
    const IndicatorToggles& toggles;
    PriceScale scale;

    // Last week drawn of the chart window; below the window when shownWeeks is.
    int lastShown() const { return shownWeeks < kLastChartWeek ? shownWeeks : kLastChartWeek; }
};

}  // namespace velmora::chart
