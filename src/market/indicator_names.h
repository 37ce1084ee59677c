#pragma once

#include <array>
#include <string_view>

namespace velmora::market {

// The indicators a player can switch, by the short names files, the history
// and velmora-data take, in the chart's order.
inline constexpr std::array<std::string_view, 8> kIndicatorNames{
    "candles", "short", "long", "ichimoku", "psycho", "vr", "rsi", "sk"};

}  // namespace velmora::market
