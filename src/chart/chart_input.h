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
    ClassicBands scale;

    int lastShown() const { return LastShownWeek(shownWeeks); }
};

}  // namespace velmora::chart
