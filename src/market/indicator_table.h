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
// velmora-data take; its key in the settings and its toggle's object name;
// the caption printed on its toggle and the name it is known by in full;
// and the toggle itself.
struct IndicatorRow {
    std::string_view name;
    std::string_view key;
    const char* caption;
    const char* fullCaption;
    bool IndicatorToggles::*toggle;
};

// Every switchable indicator, in the chart's order. A row's place is also its
// bit in the history's indicator flags, so rows are only ever added at the end.
inline constexpr std::array<IndicatorRow, 8> kIndicators{{
    {"candles", "candles", VELMORA_WORD("Indicators", "Candle"),
     VELMORA_WORD("IndicatorToggles", "Candles"), &IndicatorToggles::candles},
    {"short", "shortAverage", VELMORA_WORD("Indicators", "Ido-S"),
     VELMORA_WORD("IndicatorToggles", "Short average"), &IndicatorToggles::shortAverage},
    {"long", "longAverage", VELMORA_WORD("Indicators", "Ido-L"),
     VELMORA_WORD("IndicatorToggles", "Long average"), &IndicatorToggles::longAverage},
    {"ichimoku", "ichimoku", VELMORA_WORD("Indicators", "FSpan"),
     VELMORA_WORD("IndicatorToggles", "Ichimoku"), &IndicatorToggles::ichimoku},
    {"psycho", "psychoLine", VELMORA_WORD("Indicators", "Psycho"),
     VELMORA_WORD("IndicatorToggles", "Psychological line"), &IndicatorToggles::psychoLine},
    {"vr", "volumeRatio", VELMORA_WORD("Indicators", "VR"),
     VELMORA_WORD("IndicatorToggles", "Volume ratio"), &IndicatorToggles::volumeRatio},
    {"rsi", "rsi", VELMORA_WORD("Indicators", "RSI"), VELMORA_WORD("IndicatorToggles", "RSI"),
     &IndicatorToggles::rsi},
    {"sk", "stochastics", VELMORA_WORD("Indicators", "S&K%"),
     VELMORA_WORD("IndicatorToggles", "Stochastics"), &IndicatorToggles::stochastics},
}};

// The row whose key is key; the first row for an unknown key, which the
// tests rule out for every key the program uses.
constexpr const IndicatorRow& IndicatorWithKey(std::string_view key) {
    for (const IndicatorRow& row : kIndicators) {
        if (row.key == key) {
            return row;
        }
    }
    return kIndicators[0];
}

}  // namespace velmora::market
