#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "draw/bitmap.h"
#include "market/indicators.h"
#include "market/weeks.h"
#include "platform/words.h"

namespace velmora::market {

// How the chart draws an indicator. The price panel layers by this: the cloud
// under everything, then the price lines in the table's order, the candles on
// top.
enum class IndicatorDrawing {
    Candles,     // the prices themselves, with their high, low and last-close labels
    Cloud,       // the Ichimoku overlay, in colours of its own
    PriceLines,  // its lines over the prices
    Oscillator,  // its lines in the oscillator panel, 0 to 100
};

// A field of a week an indicator's computation fills, and the colours of its
// line on the classic chart and on the trainer's where the indicator draws as
// lines (the cloud draws in colours of its own).
using WeekField = std::int32_t Week::*;
struct IndicatorLine {
    WeekField field;
    draw::Color classic{};
    draw::Color painted{};
};

inline constexpr std::array<IndicatorLine, 1> kShortAverageLines{
    {{&Week::shortAverage, draw::palette::blue, {0x2f, 0x6f, 0xdf}}}};
inline constexpr std::array<IndicatorLine, 1> kLongAverageLines{
    {{&Week::longAverage, draw::palette::red, {0xc0, 0x6a, 0x00}}}};
inline constexpr std::array<IndicatorLine, 5> kIchimokuLines{{{&Week::conversionLine},
                                                              {&Week::baseLine},
                                                              {&Week::leadingSpan2},
                                                              {&Week::leadingSpan1},
                                                              {&Week::laggingSpan}}};
inline constexpr std::array<IndicatorLine, 1> kPsychoLineLines{
    {{&Week::psychoLine, draw::palette::maroon, {0x8e, 0x44, 0xad}}}};
inline constexpr std::array<IndicatorLine, 1> kVolumeRatioLines{
    {{&Week::volumeRatio, draw::palette::olive, {0x80, 0x80, 0x00}}}};
inline constexpr std::array<IndicatorLine, 1> kRsiLines{
    {{&Week::rsi, draw::palette::teal, {0x00, 0x80, 0x80}}}};
inline constexpr std::array<IndicatorLine, 2> kStochasticsLines{
    {{&Week::slowK, draw::palette::blue, {0x2f, 0x6f, 0xdf}},
     {&Week::slowD, draw::palette::red, {0xd2, 0x3f, 0x3a}}}};

// Where a toggle stands on the classic screens' indicator bar: its place
// from the left (also its key, 1 to 8), and whether it sits two pixels lower
// on the game screen's staggered row.
struct BarPlace {
    std::size_t place = 0;
    bool lowered = false;
};

// One indicator a player can switch: the short name files, the history and
// velmora-data take; its key in the settings and its toggle's object name;
// the caption printed on its toggle, the name it is known by in full and its
// toggle's description; whether a game starts with it shown; its place on
// the classic bar, if it has one (the trainer's bar shows every row, the
// placed ones first); the stem of its toggle's pictures; the longest window
// it reads, in weeks; the computation that derives it from a loaded series
// (none for the candles, which draw the prices themselves) and the fields
// that computation fills, in the order the chart draws them; and how the
// chart draws it.
struct IndicatorRow {
    std::string_view name;
    std::string_view key;
    const char* caption;
    const char* fullCaption;
    const char* description;
    bool shownAtStart = false;
    std::optional<BarPlace> bar;
    const char* image;
    int window = 0;
    void (*compute)(Weeks&) = nullptr;
    std::span<const IndicatorLine> fields;
    IndicatorDrawing drawing = IndicatorDrawing::Oscillator;
};

// Every switchable indicator, in the chart's and the computation's order. A
// row's place is also its toggle's index and its bit in the history's
// indicator flags, so rows are only ever added at the end.
inline constexpr std::array<IndicatorRow, 8> kIndicators{{
    {.name = "candles",
     .key = "candles",
     .caption = VELMORA_WORD("Indicators", "Candle"),
     .fullCaption = VELMORA_WORD("IndicatorToggles", "Candles"),
     .description =
         VELMORA_WORD("IndicatorToggles", "Shows or hides the candles and the price labels"),
     .shownAtStart = true,
     .bar = BarPlace{0},
     .image = "CANDLE",
     .drawing = IndicatorDrawing::Candles},
    {.name = "short",
     .key = "shortAverage",
     .caption = VELMORA_WORD("Indicators", "Ido-S"),
     .fullCaption = VELMORA_WORD("IndicatorToggles", "Short average"),
     .description = VELMORA_WORD("IndicatorToggles", "Shows or hides the 13-week moving average"),
     .shownAtStart = true,
     .bar = BarPlace{1},
     .image = "IDOS",
     .window = 13,
     .compute = &ComputeShortAverage,
     .fields = kShortAverageLines,
     .drawing = IndicatorDrawing::PriceLines},
    {.name = "long",
     .key = "longAverage",
     .caption = VELMORA_WORD("Indicators", "Ido-L"),
     .fullCaption = VELMORA_WORD("IndicatorToggles", "Long average"),
     .description = VELMORA_WORD("IndicatorToggles", "Shows or hides the 26-week moving average"),
     .shownAtStart = true,
     .bar = BarPlace{2},
     .image = "IDOL",
     .window = 26,
     .compute = &ComputeLongAverage,
     .fields = kLongAverageLines,
     .drawing = IndicatorDrawing::PriceLines},
    {.name = "ichimoku",
     .key = "ichimoku",
     .caption = VELMORA_WORD("Indicators", "FSpan"),
     .fullCaption = VELMORA_WORD("IndicatorToggles", "Ichimoku"),
     .description = VELMORA_WORD("IndicatorToggles", "Shows or hides the Ichimoku cloud"),
     .shownAtStart = true,
     .bar = BarPlace{3, true},
     .image = "FSPAN",
     .window = 10,
     .compute = &ComputeIchimoku,
     .fields = kIchimokuLines,
     .drawing = IndicatorDrawing::Cloud},
    {.name = "psycho",
     .key = "psychoLine",
     .caption = VELMORA_WORD("Indicators", "Psycho"),
     .fullCaption = VELMORA_WORD("IndicatorToggles", "Psychological line"),
     .description = VELMORA_WORD("IndicatorToggles", "Shows or hides the psychological line"),
     .bar = BarPlace{6, true},
     .image = "PSYCHO",
     .window = 12,
     .compute = &ComputePsychoLine,
     .fields = kPsychoLineLines},
    {.name = "vr",
     .key = "volumeRatio",
     .caption = VELMORA_WORD("Indicators", "VR"),
     .fullCaption = VELMORA_WORD("IndicatorToggles", "Volume ratio"),
     .description = VELMORA_WORD("IndicatorToggles", "Shows or hides the volume ratio"),
     .bar = BarPlace{4},
     .image = "VR",
     .window = 10,
     .compute = &ComputeVolumeRatio,
     .fields = kVolumeRatioLines},
    {.name = "rsi",
     .key = "rsi",
     .caption = VELMORA_WORD("Indicators", "RSI"),
     .fullCaption = VELMORA_WORD("IndicatorToggles", "RSI"),
     .description = VELMORA_WORD("IndicatorToggles", "Shows or hides the relative strength index"),
     .bar = BarPlace{5},
     .image = "RSI",
     .window = 10,
     .compute = &ComputeRsi,
     .fields = kRsiLines},
    {.name = "sk",
     .key = "stochastics",
     .caption = VELMORA_WORD("Indicators", "S&K%"),
     .fullCaption = VELMORA_WORD("IndicatorToggles", "Stochastics"),
     .description = VELMORA_WORD("IndicatorToggles", "Shows or hides the slow stochastics"),
     .bar = BarPlace{7, true},
     .image = "SK",
     .window = 13,
     .compute = &ComputeStochastics,
     .fields = kStochasticsLines},
}};

// Every row has its words and its toggle's pictures.
static_assert([] {
    for (const IndicatorRow& row : kIndicators) {
        if (row.name.empty() || row.key.empty() || row.caption == nullptr ||
            row.fullCaption == nullptr || row.description == nullptr || row.image == nullptr) {
            return false;
        }
    }
    return true;
}());

// The place in the table of the row whose key is key; the first row for an
// unknown key, which the tests rule out for every key the program uses.
constexpr std::size_t IndicatorIndex(std::string_view key) {
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        if (kIndicators[i].key == key) {
            return i;
        }
    }
    return 0;
}

constexpr const IndicatorRow& IndicatorWithKey(std::string_view key) {
    return kIndicators[IndicatorIndex(key)];
}

// The rows the chart draws in ways of their own.
inline constexpr std::size_t kCandles = IndicatorIndex("candles");
inline constexpr std::size_t kShortAverage = IndicatorIndex("shortAverage");
inline constexpr std::size_t kLongAverage = IndicatorIndex("longAverage");
inline constexpr std::size_t kIchimoku = IndicatorIndex("ichimoku");
static_assert(kIndicators[kCandles].drawing == IndicatorDrawing::Candles &&
              kIndicators[kShortAverage].key == "shortAverage" &&
              kIndicators[kLongAverage].key == "longAverage" &&
              kIndicators[kIchimoku].drawing == IndicatorDrawing::Cloud);

// Which indicators the chart shows, a switch per row of the table; the
// default is the state a game starts in.
class IndicatorToggles {
  public:
    constexpr IndicatorToggles() {
        for (std::size_t i = 0; i < kIndicators.size(); ++i) {
            Set(i, kIndicators[i].shownAtStart);
        }
    }
    static constexpr IndicatorToggles All() { return IndicatorToggles(kAllBits); }
    static constexpr IndicatorToggles None() { return IndicatorToggles(0); }

    // Whether the row at index is shown; index below kIndicators.size().
    constexpr bool operator[](std::size_t index) const { return (bits_ >> index & 1u) != 0; }
    constexpr void Set(std::size_t index, bool shown) {
        bits_ = shown ? bits_ | 1u << index : bits_ & ~(1u << index);
    }
    // Whether any row drawn that way is shown.
    constexpr bool Any(IndicatorDrawing drawing) const {
        for (std::size_t i = 0; i < kIndicators.size(); ++i) {
            if (kIndicators[i].drawing == drawing && (*this)[i]) {
                return true;
            }
        }
        return false;
    }

    bool operator==(const IndicatorToggles&) const = default;

  private:
    static_assert(kIndicators.size() < 32, "a bit per row");
    static constexpr std::uint32_t kAllBits = (1u << kIndicators.size()) - 1;
    explicit constexpr IndicatorToggles(std::uint32_t bits) : bits_(bits) {}

    std::uint32_t bits_ = 0;
};

// The index of the row standing at a place on the classic bar, if any.
constexpr std::optional<std::size_t> IndicatorAtBarPlace(std::size_t place) {
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        if (kIndicators[i].bar && kIndicators[i].bar->place == place) {
            return i;
        }
    }
    return std::nullopt;
}

// The classic bar has eight places, each holding exactly one row.
inline constexpr std::size_t kClassicBarPlaces = 8;
static_assert([] {
    std::size_t placed = 0;
    for (const IndicatorRow& row : kIndicators) {
        placed += row.bar ? 1 : 0;
    }
    for (std::size_t place = 0; place < kClassicBarPlaces; ++place) {
        if (!IndicatorAtBarPlace(place)) {
            return false;
        }
    }
    return placed == kClassicBarPlaces;
}());

}  // namespace velmora::market
