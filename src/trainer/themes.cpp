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

std::vector<std::int32_t>& ThemeTagger::RangeTable::Start(std::size_t size, bool isMax) {
    max = isMax;
    levels.resize(std::max<std::size_t>(levels.size(), 1));
    levels[0].assign(size, isMax ? std::numeric_limits<std::int32_t>::min()
                                 : std::numeric_limits<std::int32_t>::max());
    return levels[0];
}

void ThemeTagger::RangeTable::Build() {
    const std::size_t size = levels[0].size();
    // No rule asks about more than the 51 shown weeks at once.
    std::size_t k = 1;
    for (std::size_t width = 1; 2 * width <= size && 2 * width <= kShownWeeks; width *= 2, ++k) {
        if (levels.size() <= k) {
            levels.emplace_back();
        }
        const std::vector<std::int32_t>& below = levels[k - 1];
        std::vector<std::int32_t>& level = levels[k];
        level.resize(size - 2 * width + 1);
        for (std::size_t i = 0; i < level.size(); ++i) {
            level[i] =
                max ? std::max(below[i], below[i + width]) : std::min(below[i], below[i + width]);
        }
    }
    // Levels a longer series needed are kept for the next, unused here.
}

std::int32_t ThemeTagger::RangeTable::Query(int first, int last) const {
    const auto size = static_cast<unsigned>(last - first + 1);
    const int k = std::bit_width(size) - 1;
    const std::vector<std::int32_t>& level = levels[static_cast<std::size_t>(k)];
    const std::int32_t a = level[static_cast<std::size_t>(first)];
    const std::int32_t b = level[static_cast<std::size_t>(last - (1 << k) + 1)];
    return max ? std::max(a, b) : std::min(a, b);
}

ThemeTagger::ThemeTagger(std::span<const ThemeBar> bars) {
    Tag(bars);
}

void ThemeTagger::Tag(std::span<const ThemeBar> bars) {
    bars_.assign(bars.begin(), bars.end());
    const std::size_t n = bars_.size();
    const auto prefix = [n](auto& sums) { sums.assign(n + 1, 0); };
    prefix(pricedCount_);
    prefix(closeSum_);
    prefix(logSum_);
    prefix(lineLogSum_);
    prefix(logSquareSum_);
    prefix(lineSum_);
    prefix(lineSquareSum_);
    prefix(returnCount_);
    prefix(returnSum_);
    prefix(returnSquareSum_);
    prefix(gainSum_);
    prefix(lossSum_);
    prefix(volumeSum_);
    std::vector<std::int32_t>& closeHigh = closeMax_.Start(n + 1, true);
    std::vector<std::int32_t>& closeLow = closeMin_.Start(n + 1, false);
    std::vector<std::int32_t>& high = highMax_.Start(n + 1, true);
    std::vector<std::int32_t>& low = lowMin_.Start(n + 1, false);
    std::uint64_t previousLog = 0;
    std::int32_t previousClose = 0;
    bool previousPriced = false;
    for (std::size_t i = 1; i <= n; ++i) {
        const ThemeBar& bar = bars_[i - 1];
        const bool priced = bar.close > 0;
        const std::uint64_t y = priced ? LogOf(bar.close) : 0;
        const std::uint64_t x = i;
        pricedCount_[i] = pricedCount_[i - 1] + (priced ? 1 : 0);
        closeSum_[i] = closeSum_[i - 1] + (priced ? bar.close : 0);
        logSum_[i] = logSum_[i - 1] + y;
        lineLogSum_[i] = lineLogSum_[i - 1] + (priced ? x * y : 0);
        logSquareSum_[i] = logSquareSum_[i - 1] + y * y;
        lineSum_[i] = lineSum_[i - 1] + (priced ? x : 0);
        lineSquareSum_[i] = lineSquareSum_[i - 1] + (priced ? x * x : 0);
        const bool pair = priced && previousPriced;
        const std::uint64_t r = pair ? y - previousLog : 0;
        returnCount_[i] = returnCount_[i - 1] + (pair ? 1 : 0);
        returnSum_[i] = returnSum_[i - 1] + r;
        returnSquareSum_[i] = returnSquareSum_[i - 1] + r * r;
        // The chart's change bridges unpriced weeks to the last priced close.
        const std::int64_t change =
            priced && previousClose > 0 ? std::int64_t{bar.close} - previousClose : 0;
        gainSum_[i] = gainSum_[i - 1] + std::max<std::int64_t>(change, 0);
        lossSum_[i] = lossSum_[i - 1] + std::max<std::int64_t>(-change, 0);
        volumeSum_[i] = volumeSum_[i - 1] + (priced ? bar.volume : 0);
        if (priced) {
            closeHigh[i] = bar.close;
            closeLow[i] = bar.close;
            high[i] = bar.high;
            low[i] = bar.low;
            previousClose = bar.close;
        }
        previousLog = y;
        previousPriced = priced;
    }
    shortAverage_.assign(n + 1, 0);
    longAverage_.assign(n + 1, 0);
    crossCount_.assign(n + 1, 0);
    gapCount_.assign(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        const int line = static_cast<int>(i);
        shortAverage_[i] = Average(line, kShortAverage);
        longAverage_[i] = Average(line, kLongAverage);
        bool cross = false;
        bool gap = false;
        if (i > 1 && Priced(line) && Priced(line - 1)) {
            const ThemeBar& bar = bars_[i - 1];
            const ThemeBar& before = bars_[i - 2];
            gap = bar.low > before.high || bar.high < before.low;
        }
        if (i > 1 && Priced(line) && longAverage_[i - 1] > 0) {
            const std::int64_t now = std::int64_t{shortAverage_[i]} - longAverage_[i];
            const std::int64_t then = std::int64_t{shortAverage_[i - 1]} - longAverage_[i - 1];
            cross = (then <= 0 && now > 0) || (then >= 0 && now < 0);
        }
        crossCount_[i] = crossCount_[i - 1] + (cross ? 1 : 0);
        gapCount_[i] = gapCount_[i - 1] + (gap ? 1 : 0);
    }
    for (RangeTable* table : {&closeMax_, &closeMin_, &highMax_, &lowMin_}) {
        table->Build();
    }
}

bool ThemeTagger::Priced(int line) const {
    return line >= 1 && line <= LineCount() && bars_[static_cast<std::size_t>(line - 1)].close > 0;
}

// The chart's moving average at line: priced closes of the weeks before it
// that exist, rounded as the chart rounds.
std::int32_t ThemeTagger::Average(int line, int weeks) const {
    const auto last = static_cast<std::size_t>(line);
    const auto before = static_cast<std::size_t>(std::max(0, line - weeks));
    const std::int64_t sum = closeSum_[last] - closeSum_[before];
    const std::int64_t count = pricedCount_[last] - pricedCount_[before];
    if (sum <= 0) {
        return 0;
    }
    return platform::RoundToInt32(static_cast<double>(sum) / static_cast<double>(count));
}

std::int32_t ThemeTagger::Count(const std::vector<std::int32_t>& counts, int first,
                                int last) const {
    return last < first ? 0
                        : counts[static_cast<std::size_t>(last)] -
                              counts[static_cast<std::size_t>(first - 1)];
}

// The chart's high/low midpoint of the priced lines first..last.
std::int32_t ThemeTagger::Midpoint(int first, int last) const {
    first = std::max(first, 1);
    if (last < first) {
        return 0;
    }
    const std::int64_t highest = highMax_.Query(first, last);
    const std::int64_t lowest = lowMin_.Query(first, last);
    if (highest - lowest <= 0) {
        return 0;
    }
    return static_cast<std::int32_t>(
        lowest + platform::RoundToInt32(static_cast<double>(highest - lowest) / 2.0));
}

ThemeSet ThemeTagger::At(int lastShown) const {
    const int L = lastShown;
    if (L < 1 || L > LineCount() || !Priced(L)) {
        return 0;
    }
    ThemeSet themes = 0;
    const auto set = [&themes](Theme theme, bool holds) {
        if (holds) {
            themes |= ThemeBit(theme);
        }
    };
    const int firstShown = std::max(1, L - kShownWeeks + 1);
    const std::int32_t close = bars_[static_cast<std::size_t>(L - 1)].close;
    const auto at = [](const auto& sums, int line) { return sums[static_cast<std::size_t>(line)]; };

    // Trend: least squares of the log closes on the week over the last 26.
    const int trendFirst = std::max(1, L - kTrendWeeks + 1);
    const std::int64_t n = at(pricedCount_, L) - at(pricedCount_, trendFirst - 1);
    bool trending = false;
    if (n >= kLeastTrendWeeks) {
        const auto u = static_cast<std::uint64_t>(L);
        const auto un = static_cast<std::uint64_t>(n);
        const std::uint64_t sx = at(lineSum_, L) - at(lineSum_, trendFirst - 1);
        const std::uint64_t sxx = at(lineSquareSum_, L) - at(lineSquareSum_, trendFirst - 1);
        const std::uint64_t sy = at(logSum_, L) - at(logSum_, trendFirst - 1);
        const std::uint64_t sxy = at(lineLogSum_, L) - at(lineLogSum_, trendFirst - 1);
        const std::uint64_t syy = at(logSquareSum_, L) - at(logSquareSum_, trendFirst - 1);
        // Weeks counted from the last shown one keep every sum small and exact.
        const auto dx = static_cast<double>(Signed(sx - un * u));
        const auto dxx = static_cast<double>(Signed(sxx - 2 * u * sx + un * u * u));
        const auto dxy = static_cast<double>(Signed(sxy - u * sy));
        const auto y = static_cast<double>(sy);
        const double count = static_cast<double>(n);
        const double varX = dxx - dx * dx / count;
        const double covXY = dxy - dx * y / count;
        const double varY = static_cast<double>(syy) - y * y / count;
        if (varX > 0 && varY > 0) {
            const double move = covXY / varX * (kTrendWeeks - 1) / kLogScale;
            const double fit = covXY * covXY / (varX * varY);
            trending = fit >= kTrendFit && std::abs(move) >= kTrendMove;
            set(Theme::Uptrend, trending && move > 0);
            set(Theme::Downtrend, trending && move < 0);
        }
        const std::int32_t highest = closeMax_.Query(trendFirst, L);
        const std::int32_t lowest = closeMin_.Query(trendFirst, L);
        set(Theme::Range, !trending && static_cast<double>(highest) <= kRangeSpan * lowest);
    }

    // A new high or low of the shown weeks within the last four.
    const int recentFirst = std::max(firstShown, L - kRecentWeeks + 1);
    if (recentFirst > firstShown) {
        const std::int32_t before = closeMax_.Query(firstShown, recentFirst - 1);
        const std::int32_t beforeLow = closeMin_.Query(firstShown, recentFirst - 1);
        if (before > 0) {
            set(Theme::BreakoutHigh, closeMax_.Query(recentFirst, L) > before);
            set(Theme::BreakdownLow, closeMin_.Query(recentFirst, L) < beforeLow);
        }
    }

    // The last close against the highest and lowest of the last 13 weeks.
    const int crashFirst = std::max(firstShown, L - kCrashWeeks);
    const double top = closeMax_.Query(crashFirst, L);
    const double bottom = closeMin_.Query(crashFirst, L);
    set(Theme::AfterCrash, close <= kCrashRatio * top);
    set(Theme::AfterRally, close >= kRallyRatio * bottom);

    // Volatility of the shown weekly log returns.
    const std::int64_t returns = at(returnCount_, L) - at(returnCount_, firstShown);
    if (returns >= kLeastReturns) {
        const auto sum =
            static_cast<double>(Signed(at(returnSum_, L) - at(returnSum_, firstShown)));
        const auto squares =
            static_cast<double>(Signed(at(returnSquareSum_, L) - at(returnSquareSum_, firstShown)));
        const double r = static_cast<double>(returns);
        const double variance = std::max(0.0, (squares - sum * sum / r) / (r - 1));
        const double sigma = std::sqrt(variance) / kLogScale;
        set(Theme::HighVolatility, sigma >= kHighSigma);
        set(Theme::LowVolatility, sigma <= kLowSigma);
    }

    // Recent weeks, each against the week before it within the shown ones:
    // gaps, average crosses, volume.
    const int sinceFirst = std::max(firstShown + 1, L - kRecentWeeks + 1);
    set(Theme::Gap, Count(gapCount_, sinceFirst, L) > 0);
    set(Theme::MaCross, Count(crossCount_, sinceFirst, L) > 0);
    const std::int64_t shownPriced = at(pricedCount_, L) - at(pricedCount_, firstShown - 1);
    const std::int64_t shownVolume = at(volumeSum_, L) - at(volumeSum_, firstShown - 1);
    for (int line = sinceFirst; line <= L && shownVolume > 0; ++line) {
        const ThemeBar& bar = bars_[static_cast<std::size_t>(line - 1)];
        set(Theme::VolumeSpike,
            bar.close > 0 && bar.volume * shownPriced >= kVolumeSpike * shownVolume);
    }

    // The chart's RSI at the last shown week.
    const int rsiFirst = std::max(1, L - kRsiWeeks + 1);
    const std::int64_t gain = at(gainSum_, L) - at(gainSum_, rsiFirst - 1);
    const std::int64_t loss = at(lossSum_, L) - at(lossSum_, rsiFirst - 1);
    set(Theme::RsiOverbought, gain > 0 && 100 * gain >= kOverbought * (gain + loss));
    set(Theme::RsiOversold, loss > 0 && 100 * gain <= kOversold * (gain + loss));

    // The chart's cloud at the last shown week, from the weeks five before it.
    const int t = L - kCloudShift;
    if (t >= kSpan2Weeks) {
        const std::int32_t span2 = Midpoint(t - kSpan2Weeks + 1, t);
        const std::int32_t conversion = Midpoint(t - kConversionWeeks + 1, t);
        const std::int32_t base = Midpoint(t - kBaseWeeks + 1, t);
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

ThemeSet ThemeTagger::OfWindow(int endLine) const {
    return At(endLine - market::kHiddenWeeks);
}

ThemeSet ShownThemes(const market::Weeks& weeks) {
    std::vector<ThemeBar> bars;
    bars.reserve(market::kLastShownWeek);
    for (int slot = 1; slot <= market::kLastShownWeek; ++slot) {
        const market::Week& w = weeks[slot];
        bars.push_back({w.open, w.high, w.low, w.close, w.volume});
    }
    return ThemeTagger(bars).At(market::kLastShownWeek);
}

}  // namespace velmora::trainer
