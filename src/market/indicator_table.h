#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "market/indicators.h"
#include "market/weeks.h"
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

// The fields of a week an indicator's computation fills.
using WeekField = std::int32_t Week::*;
inline constexpr std::array<WeekField, 1> kShortAverageFields{&Week::shortAverage};
inline constexpr std::array<WeekField, 1> kLongAverageFields{&Week::longAverage};
inline constexpr std::array<WeekField, 5> kIchimokuFields{&Week::conversionLine, &Week::baseLine,
                                                          &Week::leadingSpan2, &Week::leadingSpan1,
                                                          &Week::laggingSpan};
inline constexpr std::array<WeekField, 1> kPsychoLineFields{&Week::psychoLine};
inline constexpr std::array<WeekField, 1> kVolumeRatioFields{&Week::volumeRatio};
inline constexpr std::array<WeekField, 1> kRsiFields{&Week::rsi};
inline constexpr std::array<WeekField, 2> kStochasticsFields{&Week::slowK, &Week::slowD};

// One indicator a player can switch: the short name files, the history and
// velmora-data take; its key in the settings and its toggle's object name;
// the caption printed on its toggle and the name it is known by in full;
// the toggle itself; its place on the indicator bar, counted from the left
// (also its key, 1 to 8); the longest window it reads, in weeks; the
// computation that derives it from a loaded series (none for the candles,
// which draw the prices themselves) and the fields that computation fills,
// in the order the chart draws them; and whether the chart draws those
// fields as lines of the oscillator panel (the others draw on the prices).
struct IndicatorRow {
    std::string_view name;
    std::string_view key;
    const char* caption;
    const char* fullCaption;
    bool IndicatorToggles::*toggle;
    std::size_t barPlace;
    int window;
    void (*compute)(Weeks&);
    std::span<const WeekField> fields;
    bool oscillator = false;
};

// Every switchable indicator, in the chart's and the computation's order. A
// row's place is also its bit in the history's indicator flags, so rows are
// only ever added at the end.
inline constexpr std::array<IndicatorRow, 8> kIndicators{{
    {"candles",
     "candles",
     VELMORA_WORD("Indicators", "Candle"),
     VELMORA_WORD("IndicatorToggles", "Candles"),
     &IndicatorToggles::candles,
     0,
     0,
     nullptr,
     {}},
    {"short", "shortAverage", VELMORA_WORD("Indicators", "Ido-S"),
     VELMORA_WORD("IndicatorToggles", "Short average"), &IndicatorToggles::shortAverage, 1, 13,
     &ComputeShortAverage, kShortAverageFields},
    {"long", "longAverage", VELMORA_WORD("Indicators", "Ido-L"),
     VELMORA_WORD("IndicatorToggles", "Long average"), &IndicatorToggles::longAverage, 2, 26,
     &ComputeLongAverage, kLongAverageFields},
    {"ichimoku", "ichimoku", VELMORA_WORD("Indicators", "FSpan"),
     VELMORA_WORD("IndicatorToggles", "Ichimoku"), &IndicatorToggles::ichimoku, 3, 10,
     &ComputeIchimoku, kIchimokuFields},
    {"psycho", "psychoLine", VELMORA_WORD("Indicators", "Psycho"),
     VELMORA_WORD("IndicatorToggles", "Psychological line"), &IndicatorToggles::psychoLine, 6, 12,
     &ComputePsychoLine, kPsychoLineFields, true},
    {"vr", "volumeRatio", VELMORA_WORD("Indicators", "VR"),
     VELMORA_WORD("IndicatorToggles", "Volume ratio"), &IndicatorToggles::volumeRatio, 4, 10,
     &ComputeVolumeRatio, kVolumeRatioFields, true},
    {"rsi", "rsi", VELMORA_WORD("Indicators", "RSI"), VELMORA_WORD("IndicatorToggles", "RSI"),
     &IndicatorToggles::rsi, 5, 10, &ComputeRsi, kRsiFields, true},
    {"sk", "stochastics", VELMORA_WORD("Indicators", "S&K%"),
     VELMORA_WORD("IndicatorToggles", "Stochastics"), &IndicatorToggles::stochastics, 7, 13,
     &ComputeStochastics, kStochasticsFields, true},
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

namespace velmora::market {

// The row standing at a place on the indicator bar.
constexpr const IndicatorRow& IndicatorAtBarPlace(std::size_t place) {
    for (const IndicatorRow& row : kIndicators) {
        if (row.barPlace == place) {
            return row;
        }
    }
    return kIndicators[0];
}

// Every place on the bar holds exactly one row.
static_assert([] {
    for (std::size_t place = 0; place < kIndicators.size(); ++place) {
        if (IndicatorAtBarPlace(place).barPlace != place) {
            return false;
        }
    }
    return true;
}());

}  // namespace velmora::market
