#pragma once

#include <array>
#include <string_view>

namespace velmora::market {

// The indicators a player can switch, by the short names files, the history
// and velmora-data take, in the chart's order.
inline constexpr std::array<std::string_view, 8> kIndicatorNames{
    "candles", "short", "long", "ichimoku", "psycho", "vr", "rsi", "sk"};

// The same indicators as the player knows them: their toggles' captions.
inline constexpr std::array<std::string_view, 8> kIndicatorCaptions{
    "Candle", "Ido-S", "Ido-L", "FSpan", "Psycho", "VR", "RSI", "S&K%"};

}  // namespace velmora::market
