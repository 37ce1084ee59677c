#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "market/indicator_table.h"

namespace velmora::market {

// The indicator toggles as a comma list of their short names, in the table's
// order: candles, short, long, ichimoku, psycho, vr, rsi, sk; "none" when
// none is on.
std::string IndicatorListText(const IndicatorToggles& toggles);

// The toggles a comma list of those names ticks; "none" ticks none. Nothing
// for an unknown or empty name.
std::optional<IndicatorToggles> ParseIndicatorList(std::string_view list);

// Bit i set for each kIndicators[i] named in a comma list; unknown names are
// ignored.
unsigned IndicatorBits(std::string_view list);

}  // namespace velmora::market
