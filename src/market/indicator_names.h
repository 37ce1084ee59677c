#pragma once

#include <array>
#include <string_view>

#include "platform/words.h"

namespace velmora::market {

// The indicators a player can switch, by the short names files, the history
// and velmora-data take, in the chart's order.
inline constexpr std::array<std::string_view, 8> kIndicatorNames{
    "candles", "short", "long", "ichimoku", "psycho", "vr", "rsi", "sk"};

// The same indicators as the player knows them: their toggles' captions.
inline constexpr std::array<const char*, 8> kIndicatorCaptions{
    VELMORA_WORD("Indicators", "Candle"), VELMORA_WORD("Indicators", "Ido-S"),
    VELMORA_WORD("Indicators", "Ido-L"),  VELMORA_WORD("Indicators", "FSpan"),
    VELMORA_WORD("Indicators", "Psycho"), VELMORA_WORD("Indicators", "VR"),
    VELMORA_WORD("Indicators", "RSI"),    VELMORA_WORD("Indicators", "S&K%")};

}  // namespace velmora::market
