#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "market/question_window.h"
#include "market/weeks.h"

namespace velmora::trainer {

// What kind of chart a question shows, tagged by fixed rules from the shown
// weeks alone (the hidden ten never count), so that a player can see which
// kinds they read well and practise the others. A window carries any number.
enum class Theme : std::uint8_t {
    Uptrend,
    Downtrend,
    Range,
    BreakoutHigh,
    BreakdownLow,
    AfterCrash,
    AfterRally,
    HighVolatility,
    LowVolatility,
    Gap,
    AboveCloud,
    BelowCloud,
    MaCross,
    RsiOverbought,
    RsiOversold,
    VolumeSpike,
};
inline constexpr int kThemeCount = 16;

// One bit per theme, bit i for Theme(i).
using ThemeSet = std::uint32_t;

constexpr ThemeSet ThemeBit(Theme theme) {
    return ThemeSet{1} << static_cast<unsigned>(theme);
}
constexpr bool HasTheme(ThemeSet set, Theme theme) {
    return (set & ThemeBit(theme)) != 0;
}

// The ids the tool prints and the history keeps, in Theme order.
inline constexpr std::array<std::string_view, kThemeCount> kThemeIds{
    "uptrend",     "downtrend",   "range",           "breakout-high",  "breakdown-low",
    "after-crash", "after-rally", "high-volatility", "low-volatility", "gap",
    "above-cloud", "below-cloud", "ma-cross",        "rsi-overbought", "rsi-oversold",
    "volume-spike"};

std::string_view ThemeId(Theme theme);
std::optional<Theme> ParseTheme(std::string_view id);
// The ids of set's themes in Theme order.
std::vector<std::string_view> ThemeIds(ThemeSet set);
// A comma list of ids, as ThemeIds joined; and back (unknown ids ignored).
std::string ThemeList(ThemeSet set);
ThemeSet ParseThemeList(std::string_view list);

// The player's name of a theme and one line on what it usually suggests for
// the next weeks, in the player's language.
std::string ThemeName(Theme theme);
std::string ThemeHint(Theme theme);

// One line of a price series as the loader reads it, in price units; a close
// of 0 or less is an unpriced week.
struct ThemeBar {
    std::int32_t open = 0;
    std::int32_t high = 0;
    std::int32_t low = 0;
    std::int32_t close = 0;
    std::int64_t volume = 0;
};

// Tags every window of one series in constant time each: the sums, highs and
// lows the rules need are worked out once for the whole series, in integers,
// so that a window's themes are exactly the same whether the series is the
// whole file or only the weeks the chart shows.
class ThemeTagger {
  public:
    ThemeTagger() = default;
    explicit ThemeTagger(std::span<const ThemeBar> bars);  // line 1 first
    // Tags another series, reusing the storage of the last: the pool tags
    // thousands of files on each reading thread.
    void Tag(std::span<const ThemeBar> bars);

    // The themes of the chart whose last shown week is line lastShown
    // (1-based): its 51 shown weeks are lastShown - 50 to lastShown.
    ThemeSet At(int lastShown) const;
    // The themes of the window ending at endLine, whose last ten lines are hidden.
    ThemeSet OfWindow(int endLine) const;

    int LineCount() const { return static_cast<int>(bars_.size()); }

  private:
    // Indices are lines; index 0 is the empty line before the first.
    struct RangeTable {
        // levels_[k][i]: best of lines i .. i + 2^k - 1.
        std::vector<std::vector<std::int32_t>> levels;
        bool max = true;
        // Level 0 of size lines, each the worst value, to be filled; then Build.
        std::vector<std::int32_t>& Start(std::size_t size, bool isMax);
        void Build();
        std::int32_t Query(int first, int last) const;
    };

    bool Priced(int line) const;
    std::int32_t Average(int line, int weeks) const;
    std::int32_t Count(const std::vector<std::int32_t>& counts, int first, int last) const;
    std::int32_t Midpoint(int first, int last) const;

    std::vector<ThemeBar> bars_;
    // Prefix sums to line i; the fixed-point ones wrap, which keeps every
    // difference of them exact.
    std::vector<std::int64_t> pricedCount_, closeSum_;
    std::vector<std::uint64_t> logSum_, lineLogSum_, logSquareSum_, lineSum_, lineSquareSum_;
    std::vector<std::int64_t> returnCount_;
    std::vector<std::uint64_t> returnSum_, returnSquareSum_;
    std::vector<std::int64_t> gainSum_, lossSum_, volumeSum_;
    // Per line: the chart's averages, and counts to it of weeks where they
    // crossed and of gaps.
    std::vector<std::int32_t> shortAverage_, longAverage_;
    std::vector<std::int32_t> crossCount_, gapCount_;
    RangeTable closeMax_, closeMin_, highMax_, lowMin_;
};

// The themes of a question's shown weeks: slots 1 to 140 of the series it
// was loaded into (the hidden slots are never read).
ThemeSet ShownThemes(const market::Weeks& weeks);

}  // namespace velmora::trainer
