#include "trainer/themes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "platform/words.h"

namespace velmora::trainer {
namespace {

// The rules, each on the 51 shown weeks W = lastShown - 50 .. lastShown:
constexpr int kShownWeeks = 51;
// trend and range: the last 26 shown weeks
constexpr int kTrendWeeks = 26;
constexpr int kLeastTrendWeeks = 13;       // priced weeks a trend needs
constexpr double kTrendMove = 0.13976194;  // ln 1.15: the fitted line moves 15 %
constexpr double kTrendFit = 0.5;          // and explains half the movement (R²)
constexpr double kRangeSpan = 1.20;        // highest close at most 20 % over the lowest
// breakouts, gaps, crosses, volume: something in the last 4 shown weeks
constexpr int kRecentWeeks = 4;
// crash and rally: the last close against the extreme of the last 14 closes (13 weeks)
constexpr int kCrashWeeks = 13;
constexpr double kCrashRatio = 0.70;      // 30 % under the highest
constexpr double kRallyRatio = 1 / 0.70;  // as far over the lowest, in log terms
// volatility of the shown weekly log returns
constexpr int kLeastReturns = 20;
constexpr double kHighSigma = 0.06;  // about 43 % a year
constexpr double kLowSigma = 0.02;   // about 14 % a year
// RSI over 10 weeks, as the chart draws it
constexpr int kRsiWeeks = 10;
constexpr std::int64_t kOverbought = 70;
constexpr std::int64_t kOversold = 30;
// averages as the chart draws them
constexpr int kShortAverage = 13;
constexpr int kLongAverage = 26;
// the cloud the chart draws at a week: spans from data five weeks before it
constexpr int kCloudShift = 5;
constexpr int kSpan2Weeks = 10;
constexpr int kConversionWeeks = 5;
constexpr int kBaseWeeks = 2;
constexpr std::int64_t kVolumeSpike = 3;  // times the shown weeks' average

// Logarithms of closes in fixed point: integer sums of them are the same
// whatever line a series starts at, which floating sums are not.
constexpr double kLogScale = 16777216.0;  // 2^24

std::uint64_t LogOf(std::int32_t close) {
    return static_cast<std::uint64_t>(
        std::llround(std::log(static_cast<double>(close)) * kLogScale));
}

// The true value of a wrapped sum that fits in 64 signed bits.
std::int64_t Signed(std::uint64_t wrapped) {
    return std::bit_cast<std::int64_t>(wrapped);
}

struct NamedTheme {
    const char* name;
    const char* hint;
};
constexpr std::array<NamedTheme, kThemeCount> kThemeWords{{
    {VELMORA_WORD("Themes", "Uptrend"),
     VELMORA_WORD("Themes",
                  "A steady rise often goes on, but ten weeks are long: keep the far bands.")},
    {VELMORA_WORD("Themes", "Downtrend"),
     VELMORA_WORD("Themes", "A steady fall often goes on; rebounds are sharp when they come.")},
    {VELMORA_WORD("Themes", "Range"),
     VELMORA_WORD("Themes",
                  "A quiet range tends to hold for a while; breaks out of it are often large.")},
    {VELMORA_WORD("Themes", "New high"),
     VELMORA_WORD("Themes", "New highs tend to draw buyers; the odds already price the spread.")},
    {VELMORA_WORD("Themes", "New low"),
     VELMORA_WORD("Themes", "New lows draw sellers, but the spread of outcomes is wide.")},
    {VELMORA_WORD("Themes", "After a crash"),
     VELMORA_WORD("Themes",
                  "After a crash the spread stays wide: both a rebound and a further fall.")},
    {VELMORA_WORD("Themes", "After a rally"),
     VELMORA_WORD("Themes", "After a sharp rally pullbacks are common; the spread stays wide.")},
    {VELMORA_WORD("Themes", "High volatility"),
     VELMORA_WORD("Themes", "Wild weeks: the board is wide, and far bands come in more often.")},
    {VELMORA_WORD("Themes", "Low volatility"),
     VELMORA_WORD("Themes", "Calm weeks: calm tends to last, but it ends abruptly.")},
    {VELMORA_WORD("Themes", "Gap"),
     VELMORA_WORD("Themes", "A recent gap: news moved the price; gaps are often partly filled.")},
    {VELMORA_WORD("Themes", "Above the cloud"),
     VELMORA_WORD("Themes", "Above the cloud the trend is up; the cloud below is support.")},
    {VELMORA_WORD("Themes", "Below the cloud"),
     VELMORA_WORD("Themes", "Below the cloud the trend is down; the cloud above is resistance.")},
    {VELMORA_WORD("Themes", "Average cross"),
     VELMORA_WORD("Themes", "The averages just crossed: a turn that often needs weeks to show.")},
    {VELMORA_WORD("Themes", "RSI overbought"),
     VELMORA_WORD("Themes", "RSI 70 or more: strong buying, often followed by a pause.")},
    {VELMORA_WORD("Themes", "RSI oversold"),
     VELMORA_WORD("Themes", "RSI 30 or less: strong selling, often followed by a rebound.")},
    {VELMORA_WORD("Themes", "Volume spike"),
     VELMORA_WORD("Themes", "A volume spike marks news: the next weeks are often wider.")},
}};

}  // namespace

std::string_view ThemeId(Theme theme) {
    return kThemeIds[static_cast<std::size_t>(theme)];
}

std::optional<Theme> ParseTheme(std::string_view id) {
    const auto found = std::find(kThemeIds.begin(), kThemeIds.end(), id);
    if (found == kThemeIds.end()) {
        return std::nullopt;
    }
    return static_cast<Theme>(found - kThemeIds.begin());
}

std::vector<std::string_view> ThemeIds(ThemeSet set) {
    std::vector<std::string_view> ids;
    for (int t = 0; t < kThemeCount; ++t) {
        if (HasTheme(set, static_cast<Theme>(t))) {
            ids.push_back(kThemeIds[static_cast<std::size_t>(t)]);
        }
    }
    return ids;
}

std::string ThemeList(ThemeSet set) {
    std::string list;
    for (const std::string_view id : ThemeIds(set)) {
        if (!list.empty()) {
            list += ',';
        }
        list += id;
    }
    return list;
}

ThemeSet ParseThemeList(std::string_view list) {
    ThemeSet set = 0;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (const auto theme = ParseTheme(list.substr(0, comma))) {
            set |= ThemeBit(*theme);
        }
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return set;
}

std::string ThemeName(Theme theme) {
    return platform::Words("Themes", kThemeWords[static_cast<std::size_t>(theme)].name);
}

std::string ThemeHint(Theme theme) {
    return platform::Words("Themes", kThemeWords[static_cast<std::size_t>(theme)].hint);
}

namespace {

// The rings below keep the last lines a rule looks back over; a power of two.
constexpr int kRing = 64;
static_assert(kRing > kShownWeeks);

std::size_t Slot(int line) {
    return static_cast<std::size_t>(line) & (kRing - 1);
}

// The chart's high/low midpoint of a range of priced lines with these extremes.
std::int32_t MidpointOf(std::int64_t highest, std::int64_t lowest) {
    if (highest - lowest <= 0) {
        return 0;
    }
    return static_cast<std::int32_t>(
        lowest + platform::RoundToInt32(static_cast<double>(highest - lowest) / 2.0));
}

// The chart's moving average of priced closes, rounded as the chart rounds.
std::int32_t AverageOf(std::int64_t sum, std::int64_t count) {
    if (sum <= 0) {
        return 0;
    }
    return platform::RoundToInt32(static_cast<double>(sum) / static_cast<double>(count));
}

// The highest (or lowest) priced value of any range of the last lines in two
// look-ups: for each line, the best of the 2, 4, ... 32 lines to it, each
// level made of two halves of the one below as the line comes in. An unpriced
// line, or one before the first, holds the worst value.
template <bool kHighest>
class RingRanges {
  public:
    RingRanges() {
        for (Values& level : levels_) {
            level.fill(kWorst);
        }
    }
    void Put(int line, bool priced, std::int32_t value) {
        levels_[0][Slot(line)] = priced ? value : kWorst;
        for (std::size_t k = 1; k < kLevels; ++k) {
            const Values& below = levels_[k - 1];
            levels_[k][Slot(line)] = Best(below[Slot(line)], below[Slot(line - (1 << (k - 1)))]);
        }
    }
    // Of lines first (clamped to line 1) to last, within the last 32 put.
    std::int32_t Of(int first, int last) const {
        first = std::max(first, 1);
        if (last < first) {
            return kWorst;
        }
        const int k = std::bit_width(static_cast<unsigned>(last - first + 1)) - 1;
        const Values& level = levels_[static_cast<std::size_t>(k)];
        return Best(level[Slot(last)], level[Slot(first + (1 << k) - 1)]);
    }

  private:
    static constexpr std::int32_t kWorst = kHighest ? std::numeric_limits<std::int32_t>::min()
                                                    : std::numeric_limits<std::int32_t>::max();
    // Up to 32 lines: no rule asks about more than the 47 before the recent weeks.
    static constexpr std::size_t kLevels = 6;
    static std::int32_t Best(std::int32_t a, std::int32_t b) {
        return kHighest ? std::max(a, b) : std::min(a, b);
    }
    using Values = std::array<std::int32_t, kRing>;
    std::array<Values, kLevels> levels_;
};

// The ranges of the closes, highs and lows the rules look at.
struct PriceRanges {
    RingRanges<true> closeHigh;
    RingRanges<false> closeLow;
    RingRanges<true> high;
    RingRanges<false> low;

    void Put(int line, const ThemeBar& bar) {
        const bool priced = bar.close > 0;
        closeHigh.Put(line, priced, bar.close);
        closeLow.Put(line, priced, bar.close);
        high.Put(line, priced, bar.high);
        low.Put(line, priced, bar.low);
    }
    // The chart's high/low midpoint of the priced lines first to last.
    std::int32_t Midpoint(int first, int last) const {
        return MidpointOf(high.Of(first, last), low.Of(first, last));
    }
};

// What the rules take of one line, kept while a running window holds it.
struct LineTerms {
    ThemeBar bar;
    bool priced = false;
    bool pair = false;            // priced, and so is the line before
    std::uint64_t log = 0;        // of the close, in fixed point
    std::uint64_t logReturn = 0;  // on the line before, for a pair
    // Its terms of the sums, 0 for an unpriced line or one not in the series.
    std::uint64_t lineTerm = 0, lineSquare = 0, lineLog = 0, logSquare = 0, returnSquare = 0;
    std::int64_t close = 0, volume = 0, gain = 0, loss = 0;
    std::int32_t shortAverage = 0, longAverage = 0;
    bool gap = false, cross = false;
};

// Sums over the last lines of a running window, in integers: the fixed-point
// ones wrap, which keeps them exact whatever line the series starts at.
struct RunningSums {
    std::int64_t trendCount = 0;
    std::uint64_t lineSum = 0, lineSquareSum = 0, logSum = 0, lineLogSum = 0, logSquareSum = 0;
    std::int64_t returnCount = 0;
    std::uint64_t returnSum = 0, returnSquareSum = 0;
    std::int64_t shownPriced = 0, shownVolume = 0;
    std::int64_t gain = 0, loss = 0;
    std::int64_t shortSum = 0, shortCount = 0, longSum = 0, longCount = 0;
};

// The themes of the chart whose last shown week is line L, from the terms of
// the lines to it and the sums and extremes of the windows ending at it.
ThemeSet ThemesOfChart(int L, const std::array<LineTerms, kRing>& ring, const RunningSums& sums,
                       const PriceRanges& prices) {
    const auto at = [&ring](int line) -> const LineTerms& { return ring[Slot(line)]; };
    const LineTerms& last = at(L);
    if (!last.priced) {
        return 0;
    }
    ThemeSet themes = 0;
    // Without a branch: whether a rule holds is as good as random.
    const auto set = [&themes](Theme theme, bool holds) {
        themes |= static_cast<ThemeSet>(holds) << static_cast<unsigned>(theme);
    };
    const int firstShown = std::max(1, L - kShownWeeks + 1);
    const std::int32_t close = last.bar.close;
    // Trend: least squares of the log closes on the week over the last 26.
    const std::int64_t n = sums.trendCount;
    bool trending = false;
    if (n >= kLeastTrendWeeks) {
        const auto u = static_cast<std::uint64_t>(L);
        const auto un = static_cast<std::uint64_t>(n);
        const std::uint64_t sx = sums.lineSum;
        const std::uint64_t sy = sums.logSum;
        // Weeks counted from the last shown one keep every sum small and exact.
        const auto dx = static_cast<double>(Signed(sx - un * u));
        const auto dxx = static_cast<double>(Signed(sums.lineSquareSum - 2 * u * sx + un * u * u));
        const auto dxy = static_cast<double>(Signed(sums.lineLogSum - u * sy));
        const auto y = static_cast<double>(sy);
        const double count = static_cast<double>(n);
        const double varX = dxx - dx * dx / count;
        const double covXY = dxy - dx * y / count;
        const double varY = static_cast<double>(sums.logSquareSum) - y * y / count;
        if (varX > 0 && varY > 0) {
            const double move = covXY / varX * (kTrendWeeks - 1) / kLogScale;
            const double fit = covXY * covXY / (varX * varY);
            trending = fit >= kTrendFit && std::abs(move) >= kTrendMove;
            set(Theme::Uptrend, trending && move > 0);
            set(Theme::Downtrend, trending && move < 0);
        }
        const std::int32_t highest = prices.closeHigh.Of(L - kTrendWeeks + 1, L);
        const std::int32_t lowest = prices.closeLow.Of(L - kTrendWeeks + 1, L);
        set(Theme::Range, !trending && static_cast<double>(highest) <= kRangeSpan * lowest);
    }

    // A new high or low of the shown weeks within the last four.
    const int recentFirst = std::max(firstShown, L - kRecentWeeks + 1);
    if (recentFirst > firstShown) {
        const std::int32_t before = prices.closeHigh.Of(firstShown, recentFirst - 1);
        const std::int32_t beforeLow = prices.closeLow.Of(firstShown, recentFirst - 1);
        if (before > 0) {
            set(Theme::BreakoutHigh, prices.closeHigh.Of(recentFirst, L) > before);
            set(Theme::BreakdownLow, prices.closeLow.Of(recentFirst, L) < beforeLow);
        }
    }

    // The last close against the highest and lowest of the last 13 weeks.
    const double top = prices.closeHigh.Of(L - kCrashWeeks, L);
    const double bottom = prices.closeLow.Of(L - kCrashWeeks, L);
    set(Theme::AfterCrash, close <= kCrashRatio * top);
    set(Theme::AfterRally, close >= kRallyRatio * bottom);

    // Volatility of the shown weekly log returns.
    if (sums.returnCount >= kLeastReturns) {
        const auto sum = static_cast<double>(Signed(sums.returnSum));
        const auto squares = static_cast<double>(Signed(sums.returnSquareSum));
        const double r = static_cast<double>(sums.returnCount);
        const double variance = std::max(0.0, (squares - sum * sum / r) / (r - 1));
        const double sigma = std::sqrt(variance) / kLogScale;
        set(Theme::HighVolatility, sigma >= kHighSigma);
        set(Theme::LowVolatility, sigma <= kLowSigma);
    }

    // Recent weeks, each against the week before it within the shown ones:
    // gaps, average crosses, volume.
    const int sinceFirst = std::max(firstShown + 1, L - kRecentWeeks + 1);
    for (int line = sinceFirst; line <= L; ++line) {
        const LineTerms& week = at(line);
        set(Theme::Gap, week.gap);
        set(Theme::MaCross, week.cross);
        set(Theme::VolumeSpike,
            sums.shownVolume > 0 && week.priced &&
                week.bar.volume * sums.shownPriced >= kVolumeSpike * sums.shownVolume);
    }

    // The chart's RSI at the last shown week.
    set(Theme::RsiOverbought,
        sums.gain > 0 && 100 * sums.gain >= kOverbought * (sums.gain + sums.loss));
    set(Theme::RsiOversold,
        sums.loss > 0 && 100 * sums.gain <= kOversold * (sums.gain + sums.loss));

    // The chart's cloud at the last shown week, from the weeks five before it.
    const int t = L - kCloudShift;
    if (t >= kSpan2Weeks) {
        const std::int32_t span2 = prices.Midpoint(t - kSpan2Weeks + 1, t);
        const std::int32_t conversion = prices.Midpoint(t - kConversionWeeks + 1, t);
        const std::int32_t base = prices.Midpoint(t - kBaseWeeks + 1, t);
        std::int64_t span1 = 0;
        if (conversion > 0 && base > 0) {
            const std::int64_t gap = std::llabs(std::int64_t{conversion} - base);
            span1 = std::min(conversion, base) +
                    std::int64_t{platform::RoundToInt32(static_cast<double>(gap) / 2.0)};
        }
        if (span1 > 0 && span2 > 0) {
            set(Theme::AboveCloud, close > std::max<std::int64_t>(span1, span2));
            set(Theme::BelowCloud, close < std::min<std::int64_t>(span1, span2));
        }
    }
    return themes;
}

// The themes of the charts whose last shown weeks are lines[k] - hidden
// (ascending), in one pass over bars: each running window takes in a line
// and lets go of the one that leaves it.
void TagCharts(std::span<const ThemeBar> bars, std::span<const int> lines, int hidden,
               std::vector<ThemeSet>& themes) {
    themes.clear();
    themes.reserve(lines.size());
    std::size_t next = 0;
    const int count = static_cast<int>(bars.size());
    for (; next < lines.size() && lines[next] - hidden < 1; ++next) {
        themes.push_back(0);
    }
    std::array<LineTerms, kRing> ring{};
    RunningSums sums;
    PriceRanges prices;
    std::int32_t previousClose = 0;
    const LineTerms none{};  // of the lines before the first
    for (int i = 1; i <= count && next < lines.size() && lines[next] - hidden <= count; ++i) {
        LineTerms& line = ring[Slot(i)];
        const LineTerms& before = ring[Slot(i - 1)];
        const bool hasBefore = i > 1;
        line = LineTerms{};
        line.bar = bars[static_cast<std::size_t>(i - 1)];
        line.priced = line.bar.close > 0;
        line.log = line.priced ? LogOf(line.bar.close) : 0;
        line.pair = line.priced && hasBefore && before.priced;
        line.logReturn = line.pair ? line.log - before.log : 0;
        // The chart's change bridges unpriced weeks to the last priced close.
        const std::int64_t change =
            line.priced && previousClose > 0 ? std::int64_t{line.bar.close} - previousClose : 0;
        line.gain = std::max<std::int64_t>(change, 0);
        line.loss = std::max<std::int64_t>(-change, 0);
        if (line.priced) {
            previousClose = line.bar.close;
        }

        const auto x = static_cast<std::uint64_t>(i);
        line.lineTerm = line.priced ? x : 0;
        line.lineSquare = line.priced ? x * x : 0;
        line.lineLog = line.priced ? x * line.log : 0;
        line.logSquare = line.log * line.log;
        line.returnSquare = line.logReturn * line.logReturn;
        line.close = line.priced ? line.bar.close : 0;
        line.volume = line.priced ? line.bar.volume : 0;

        // Each sum takes in line i and lets go of the line that leaves its window.
        const auto leaving = [&](int width) -> const LineTerms& {
            return i - width >= 1 ? ring[Slot(i - width)] : none;
        };
        const auto pricedChange = [&line](const LineTerms& out) {
            return std::int64_t{line.priced} - std::int64_t{out.priced};
        };
        const LineTerms& trendOut = leaving(kTrendWeeks);
        sums.trendCount += pricedChange(trendOut);
        sums.lineSum += line.lineTerm - trendOut.lineTerm;
        sums.lineSquareSum += line.lineSquare - trendOut.lineSquare;
        sums.logSum += line.log - trendOut.log;
        sums.lineLogSum += line.lineLog - trendOut.lineLog;
        sums.logSquareSum += line.logSquare - trendOut.logSquare;
        // The shown weeks' returns: each line's on the line before, within them.
        const LineTerms& returnOut = leaving(kShownWeeks - 1);
        sums.returnCount += std::int64_t{line.pair} - std::int64_t{returnOut.pair};
        sums.returnSum += line.logReturn - returnOut.logReturn;
        sums.returnSquareSum += line.returnSquare - returnOut.returnSquare;
        const LineTerms& shownOut = leaving(kShownWeeks);
        sums.shownPriced += pricedChange(shownOut);
        sums.shownVolume += line.volume - shownOut.volume;
        const LineTerms& rsiOut = leaving(kRsiWeeks);
        sums.gain += line.gain - rsiOut.gain;
        sums.loss += line.loss - rsiOut.loss;
        const LineTerms& shortOut = leaving(kShortAverage);
        sums.shortSum += line.close - shortOut.close;
        sums.shortCount += pricedChange(shortOut);
        const LineTerms& longOut = leaving(kLongAverage);
        sums.longSum += line.close - longOut.close;
        sums.longCount += pricedChange(longOut);

        line.shortAverage = AverageOf(sums.shortSum, sums.shortCount);
        line.longAverage = AverageOf(sums.longSum, sums.longCount);
        if (hasBefore && line.priced && before.priced) {
            line.gap = line.bar.low > before.bar.high || line.bar.high < before.bar.low;
        }
        if (hasBefore && line.priced && before.longAverage > 0) {
            const std::int64_t now = std::int64_t{line.shortAverage} - line.longAverage;
            const std::int64_t then = std::int64_t{before.shortAverage} - before.longAverage;
            line.cross = (then <= 0 && now > 0) || (then >= 0 && now < 0);
        }

        prices.Put(i, line.bar);

        for (; next < lines.size() && lines[next] - hidden == i; ++next) {
            themes.push_back(ThemesOfChart(i, ring, sums, prices));
        }
    }
    // Charts past the series' end show nothing priced.
    themes.resize(lines.size(), 0);
}

}  // namespace

std::span<const ThemeSet> ThemeTagger::OfWindows(std::span<const ThemeBar> bars,
                                                 std::span<const int> ends) {
    TagCharts(bars, ends, market::kHiddenWeeks, themes_);
    return themes_;
}

ThemeSet ChartThemes(std::span<const ThemeBar> bars, int lastShown) {
    std::vector<ThemeSet> themes;
    TagCharts(bars, std::span(&lastShown, 1), 0, themes);
    return themes.front();
}

ThemeSet ShownThemes(const market::Weeks& weeks) {
    std::vector<ThemeBar> bars;
    bars.reserve(market::kLastShownWeek);
    for (int slot = 1; slot <= market::kLastShownWeek; ++slot) {
        const market::Week& w = weeks[slot];
        bars.push_back({w.open, w.high, w.low, w.close, w.volume});
    }
    return ChartThemes(bars, market::kLastShownWeek);
}

}  // namespace velmora::trainer
