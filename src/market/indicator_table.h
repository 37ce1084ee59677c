#pragma once

#include <array>
#include <string_view>

#include "platform/words.h"

namespace velmora::market {

// Which indicators the chart shows; the defaults are the state a game starts in.
struct IndicatorToggles {
    bool candles = true;       // candles and the high, low and last-close labels
    bool shortAverage = true;  // 13-week moving average and its deviation line
    bool longAverage = true;   // 26-week moving average and its deviation line
    bool ichimoku = true;      // Ichimoku overlay
    bool psychoLine = false;   // psychological line
    bool volumeRatio = false;  // volume ratio
    bool rsi = false;          // RSI
    bool stochastics = false;  // slow stochastics %K and %D

    static constexpr IndicatorToggles All() {
        return {true, true, true, true, true, true, true, true};
    }
    static constexpr IndicatorToggles None() {
        return {false, false, false, false, false, false, false, false};
    }
    bool operator==(const IndicatorToggles&) const = default;
};

// One indicator a player can switch: the short name files, the history and
// velmora-data take, the caption of its toggle, and the toggle itself.
struct IndicatorRow {
    std::string_view name;
    const char* caption;
    bool IndicatorToggles::*toggle;
};

// Every switchable indicator, in the chart's order. A row's place is also its
// bit in the history's indicator flags, so rows are only ever added at the end.
inline constexpr std::array<IndicatorRow, 8> kIndicators{{
    {"candles", VELMORA_WORD("Indicators", "Candle"), &IndicatorToggles::candles},
    {"short", VELMORA_WORD("Indicators", "Ido-S"), &IndicatorToggles::shortAverage},
    {"long", VELMORA_WORD("Indicators", "Ido-L"), &IndicatorToggles::longAverage},
    {"ichimoku", VELMORA_WORD("Indicators", "FSpan"), &IndicatorToggles::ichimoku},
    {"psycho", VELMORA_WORD("Indicators", "Psycho"), &IndicatorToggles::psychoLine},
    {"vr", VELMORA_WORD("Indicators", "VR"), &IndicatorToggles::volumeRatio},
    {"rsi", VELMORA_WORD("Indicators", "RSI"), &IndicatorToggles::rsi},
    {"sk", VELMORA_WORD("Indicators", "S&K%"), &IndicatorToggles::stochastics},
}};

}  // namespace velmora::market
