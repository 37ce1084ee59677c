#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chart/draw_chart.h"

namespace velmora::chart {

// The indicator toggles as a comma list of short names, in the chart's order:
// candles, short, long, ichimoku, psycho, vr, rsi, sk; "none" when none is on.
std::string IndicatorListText(const IndicatorToggles& toggles);

// The toggles a comma list of those names ticks; "none" ticks none. Nothing
// for an unknown or empty name.
std::optional<IndicatorToggles> ParseIndicatorList(std::string_view list);

}  // namespace velmora::chart
