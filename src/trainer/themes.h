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

// The themes of a chart are worked out from its 51 shown weeks, lastShown - 50
// to lastShown, in integers, so that they are exactly the same whether the
// series is the whole file or only the weeks the chart shows.
//
// Tags the windows of one series in a single pass over its lines: each rule's
// running window takes in a line and lets go of the one that leaves it, so a
// window costs constant time and the pass keeps only the last lines.
class ThemeTagger {
  public:
    // The themes of the windows of bars (line 1 first) ending at ends
    // (ascending; a window's last ten lines are hidden), one per end. Valid
    // until the next call, whose storage it is: a reading thread tags
    // thousands of files.
    std::span<const ThemeSet> OfWindows(std::span<const ThemeBar> bars, std::span<const int> ends);

  private:
    std::vector<ThemeSet> themes_;
};

// The themes of the chart whose last shown week is line lastShown (1-based)
// of bars.
ThemeSet ChartThemes(std::span<const ThemeBar> bars, int lastShown);

// The themes of a question's shown weeks: slots 1 to 140 of the series it
// was loaded into (the hidden slots are never read).
ThemeSet ShownThemes(const market::Weeks& weeks);

}  // namespace velmora::trainer
