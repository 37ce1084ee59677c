/*
 * Checks how windows of weekly prices get their theme tags, from three sides. Hand-made charts of
 * 60 bars go straight to ChartThemes, where each case names one theme that must be set and others
 * that must not be. Seeded random walks go through WeeklyHistory and WindowsOf instead, and the
 * tags looked up with ThemesAt are compared with those of the shown weeks, with those after the
 * hidden weeks change, and with rules worked out again from the raw closes. The remaining tests
 * cover the text form of theme sets and charts with nothing to tag.
 */
#include "trainer/themes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/trainer/weekly_lines.h"
#include "trainer/trainer_question.h"
#include "trainer/weekly_history.h"
#include "trainer/window_pool.h"

namespace velmora::trainer {
namespace {

// A crafted chart of 60 weeks whose last is the last shown one: bars from
// closes, each opening at the close before and reaching 0.2 % beyond both.
std::vector<ThemeBar> BarsOf(const std::vector<double>& closes) {
    std::vector<ThemeBar> bars;
    // The first bar has no week before it, so it opens at its own close. This reads front(), so
    // closes must not be empty.
    double before = closes.front();
    for (const double c : closes) {
        const auto open = static_cast<std::int32_t>(std::lround(before));
        const auto close = static_cast<std::int32_t>(std::lround(c));
        // The fields go in as open, high, low, close, volume. Going from 1000 to 1010 gives a high
        // of 1012 and a low of 998. Every bar gets the same volume, so no volume rule can fire
        // unless a test edits a bar.
        bars.push_back({open, static_cast<std::int32_t>(std::lround(std::max(before, c) * 1.002)),
                        static_cast<std::int32_t>(std::lround(std::min(before, c) * 0.998)), close,
                        1000});
        // The unrounded close is carried on. It goes through the same rounding as the next open,
        // so that open still equals this bar's close exactly.
        before = c;
    }
    return bars;
}

// Both the number of bars in a crafted chart and the 1-based position of its last shown week,
// which is why it is passed to ChartThemes as well.
constexpr int kWeeks = 60;

// level for the first weeks, then a straight line in log price to end over
// the last `over` weeks, with a small zigzag of `wiggle` either way.
std::vector<double> Path(double level, double end, int over, double wiggle = 0.005) {
    std::vector<double> closes;
    for (int i = 0; i < kWeeks; ++i) {
        // Counts the weeks into the move: zero or less while still flat, and `over` in the last
        // week. With over = 3, weeks 57, 58 and 59 give 1, 2 and 3, so the base reaches `end`
        // exactly in the last week.
        const int into = i - (kWeeks - 1 - over);
        const double base =
            into <= 0 ? level : level * std::pow(end / level, static_cast<double>(into) / over);
        // Even weeks sit below the line and odd ones above it. The last week, 59, is odd, so a
        // path to 1080 with the default wiggle closes near 1085, and a flat path ends on the upper
        // side of its zigzag.
        closes.push_back(base * (i % 2 == 0 ? 1 - wiggle : 1 + wiggle));
    }
    return closes;
}

// One chart with the theme it must carry and the themes it must not. A theme in neither field is
// left unchecked, since one move can rightly set several. The underscore is needed because `not`
// is an operator word in C++.
struct Crafted {
    const char* what;
    std::vector<ThemeBar> bars;
    Theme theme;              // carried
    std::vector<Theme> not_;  // and these not
};

// Takes the bars by value, so the edit changes a copy that is then returned. The chart needs at
// least two bars, as the edit also gets the one before the last.
std::vector<ThemeBar> WithLast(std::vector<ThemeBar> bars,
                               const std::function<void(ThemeBar& last, ThemeBar& before)>& edit) {
    edit(bars.back(), bars[bars.size() - 2]);
    return bars;
}

TEST(Themes, EachRuleTagsItsCraftedWindowAndNotItsOpposite) {
    // Moves are sized to land clearly on one side of a limit. A crash needs a close at or below 70
    // % of the highest recent close: from a top of 1005 that is 703.5, so the path to 650 passes
    // at about 653 and the one to 750 fails at about 754. The RSI cases use a wiggle of 0.001
    // because a climb of 5 % in eight weeks gains only 0.6 % a week; the default zigzag of about 1
    // % would turn every other week into a fall.
    const std::vector<Crafted> cases = {
        {"a rise of 1 % a week",
         BarsOf(Path(1000, 1000 * std::pow(1.01, 59), 59, 0)),
         Theme::Uptrend,
         {Theme::Downtrend, Theme::Range}},
        {"a fall of 1 % a week",
         BarsOf(Path(1000, 1000 * std::pow(0.99, 59), 59, 0)),
         Theme::Downtrend,
         {Theme::Uptrend, Theme::Range}},
        {"a 1 % zigzag",
         BarsOf(Path(1000, 1000, 1)),
         Theme::Range,
         {Theme::Uptrend, Theme::Downtrend, Theme::BreakoutHigh, Theme::BreakdownLow}},
        {"flat, then up 8 % in three weeks",
         BarsOf(Path(1000, 1080, 3)),
         Theme::BreakoutHigh,
         {Theme::BreakdownLow}},
        {"flat, then down 8 % in three weeks",
         BarsOf(Path(1000, 920, 3)),
         Theme::BreakdownLow,
         {Theme::BreakoutHigh}},
        {"flat, then down 35 % in ten weeks",
         BarsOf(Path(1000, 650, 10)),
         Theme::AfterCrash,
         {Theme::AfterRally}},
        {"flat, then down 25 % in ten weeks",
         BarsOf(Path(1000, 750, 10)),
         Theme::Downtrend,
         {Theme::AfterCrash}},
        {"flat, then up 50 % in ten weeks",
         BarsOf(Path(1000, 1500, 10)),
         Theme::AfterRally,
         {Theme::AfterCrash}},
        {"a 14 % zigzag",
         BarsOf(Path(1000, 1000, 1, 0.07)),
         Theme::HighVolatility,
         {Theme::LowVolatility}},
        {"a 1 % zigzag, calm",
         BarsOf(Path(1000, 1000, 1)),
         Theme::LowVolatility,
         {Theme::HighVolatility}},
        {"a last week that opens above the week before",
         WithLast(BarsOf(Path(1000, 1000, 1)),
                  [](ThemeBar& last, ThemeBar&) {
                      // The week before spans about 993 to 1007, so a low of 1030 leaves the whole
                      // last bar above it, not just its open.
                      last = {1040, 1050, 1030, 1045, 1000};
                  }),
         Theme::Gap,
         {}},
        {"flat, then up 10 % in six weeks",
         BarsOf(Path(1000, 1100, 6)),
         Theme::AboveCloud,
         {Theme::BelowCloud}},
        {"flat, then down 10 % in six weeks",
         BarsOf(Path(1000, 900, 6)),
         Theme::BelowCloud,
         {Theme::AboveCloud}},
        {"down 1 % a week for a year, then up 4 % a week for nine weeks",
         [] {
             std::vector<double> closes;
             for (int i = 0; i < kWeeks; ++i) {
                 // The fall runs to about 605 in week 50, and nine rises of 4 % then lift it to
                 // about 861. The turn is this late and steep so that a fast average can cross a
                 // slower one near the end of the chart. back() is read only after the first 51
                 // closes exist.
                 closes.push_back(i < kWeeks - 9 ? 1000 * std::pow(0.99, i) : closes.back() * 1.04);
             }
             return BarsOf(closes);
         }(),
         Theme::MaCross,
         {}},
        {"flat, then up 5 % in eight weeks",
         BarsOf(Path(1000, 1050, 8, 0.001)),
         Theme::RsiOverbought,
         {Theme::RsiOversold}},
        {"flat, then down 5 % in eight weeks",
         BarsOf(Path(1000, 950, 8, 0.001)),
         Theme::RsiOversold,
         {Theme::RsiOverbought}},
        {"a last week with four times the volume",
         WithLast(BarsOf(Path(1000, 1000, 1)),
                  [](ThemeBar& last, ThemeBar&) { last.volume = 4000; }),
         Theme::VolumeSpike,
         {}},
    };
    for (const Crafted& c : cases) {
        const ThemeSet themes = ChartThemes(c.bars, kWeeks);
        EXPECT_TRUE(HasTheme(themes, c.theme))
            << c.what << ": no " << ThemeId(c.theme) << " in " << ThemeList(themes);
        for (const Theme other : c.not_) {
            EXPECT_FALSE(HasTheme(themes, other))
                << c.what << ": " << ThemeId(other) << " in " << ThemeList(themes);
        }
    }
}

TEST(Themes, AQuietWindowCarriesOnlyRangeAndLowVolatility) {
    // A zigzag that ends in its middle, inside its own thin cloud: every other
    // rule would need a move, a gap, a cross or a spike.
    std::vector<double> closes = Path(1000, 1000, 1);
    // Without this the last close would be 1005, the top of the zigzag. The whole list is compared
    // below, so a single extra theme fails the test.
    closes.back() = 1000;
    EXPECT_EQ(ThemeList(ChartThemes(BarsOf(closes), kWeeks)), "range,low-volatility");
}

TEST(Themes, VolumeSpikeNeedsThreeTimesTheShownAverage) {
    // The other bars have a volume of 1000. 2500 stays below three times that, while 3200 passes
    // even when it counts in its own average: over 51 weeks that is about 1043, and three times it
    // about 3129.
    for (const auto& [volume, spike] : {std::pair{2500, false}, std::pair{3200, true}}) {
        std::vector<ThemeBar> bars = BarsOf(Path(1000, 1000, 1));
        bars.back().volume = volume;
        EXPECT_EQ(HasTheme(ChartThemes(bars, kWeeks), Theme::VolumeSpike), spike) << volume;
    }
}

TEST(Themes, IdsAndListsRoundTrip) {
    for (int t = 0; t < kThemeCount; ++t) {
        EXPECT_EQ(ParseTheme(kThemeIds[static_cast<std::size_t>(t)]), static_cast<Theme>(t));
    }
    const ThemeSet set = ThemeBit(Theme::Gap) | ThemeBit(Theme::Uptrend);
    // The list follows the order of the enum, not the order in which the bits were joined. Parsing
    // accepts any order and skips names it does not know, so a list holding a stray word still
    // gives its valid themes.
    EXPECT_EQ(ThemeList(set), "uptrend,gap");
    EXPECT_EQ(ParseThemeList("gap,nonsense,uptrend"), set);
    EXPECT_EQ(ParseThemeList(""), 0u);
}

// The pool tags windows from the whole file, the question from the shown
// weeks alone: both must agree on every window, and nothing hidden may count.
TEST(Themes, TheWholeFileAndTheShownWeeksGiveTheSameThemes) {
    // The fixed seed makes the walk the same on each run, which the count limits at the end of the
    // test rely on. Another seed may need other limits.
    testing::SeededNormal normal(34);
    std::vector<std::int32_t> closes = testing::RandomWalkCloses(normal, 400, 2000, 0.05);
    const WeeklyHistory history(testing::WeeklyFileText(closes));
    const FileWindows windows = WindowsOf(history);
    ThemeSet seen = 0;
    int checked = 0;
    for (const int end : QuestionEnds(history)) {
        const std::optional<TrainerQuestion> q = MakeTrainerQuestion(history, end);
        ASSERT_TRUE(q);
        const ThemeSet shown = ShownThemes(q->shown);
        ASSERT_EQ(ThemesAt(windows.themeRuns, end), shown) << "window ending at " << end;
        seen |= shown;
        ++checked;
    }
    EXPECT_GT(checked, 300);
    // The walk is wild enough to show most kinds; the agreement above covers them.
    EXPECT_GE(std::popcount(seen), 10) << ThemeList(seen);
}

TEST(Themes, HiddenWeeksNeverChangeAWindowsThemes) {
    testing::SeededNormal normal(7);
    std::vector<std::int32_t> closes = testing::RandomWalkCloses(normal, 200, 2000, 0.05);
    const int end = 180;
    const ThemeSet before =
        ThemesAt(WindowsOf(WeeklyHistory(testing::WeeklyFileText(closes))).themeRuns, end);
    for (int line = end - 9; line <= end; ++line) {
        closes[static_cast<std::size_t>(line - 1)] *= 3;
    }
    EXPECT_EQ(ThemesAt(WindowsOf(WeeklyHistory(testing::WeeklyFileText(closes))).themeRuns, end),
              before);
}

// The rules on ranges of closes, against the closes themselves, for every
// window of a file long enough that the last lines the tagger keeps wrap round
// many times; with unpriced weeks too, which no range may count.
TEST(Themes, NewHighsLowsAndCrashesAgreeWithTheClosesOfEveryWindow) {
    for (const std::size_t unpricedEvery : {std::size_t{0}, std::size_t{17}}) {
        testing::SeededNormal normal(51);
        std::vector<std::int32_t> closes = testing::RandomWalkCloses(normal, 700, 2000, 0.06);
        // The test for a step above zero also keeps the loop from running for ever in the round
        // without unpriced weeks. A close of 0 marks a week without a price.
        for (std::size_t i = unpricedEvery; unpricedEvery > 0 && i < closes.size();
             i += unpricedEvery) {
            closes[i] = 0;
        }
        const WeeklyHistory history(testing::WeeklyFileText(closes));
        const std::vector<ThemeRun> runs = WindowsOf(history).themeRuns;
        // Looks at every line of the range afresh, both ends included, as a plain check on the
        // tagger's own way of keeping extremes. A range with no priced week gives the starting
        // limit, which is why `before > 0` is tested below.
        const auto extreme = [&closes](int first, int last, bool highest) {
            std::int32_t best = highest ? std::numeric_limits<std::int32_t>::min()
                                        : std::numeric_limits<std::int32_t>::max();
            for (int line = first; line <= last; ++line) {
                const std::int32_t c = closes[static_cast<std::size_t>(line - 1)];
                if (c > 0) {
                    best = highest ? std::max(best, c) : std::min(best, c);
                }
            }
            return best;
        };
        std::array<int, 4> held{};
        int checked = 0;
        for (const int end : QuestionEnds(history)) {
            const int last = end - market::kHiddenWeeks;
            const double close = closes[static_cast<std::size_t>(last - 1)];
            const std::int32_t before = extreme(last - 50, last - 4, true);
            // A breakout compares the last four weeks with the 47 before them. Crash and rally
            // compare the last close with the extremes of the last 14 weeks, itself included: from
            // a high of 2000 a crash starts at 1400, and from a low of 1400 a rally starts at
            // 2000.
            const std::array<std::pair<Theme, bool>, 4> expected{{
                {Theme::BreakoutHigh, before > 0 && extreme(last - 3, last, true) > before},
                {Theme::BreakdownLow, before > 0 && extreme(last - 3, last, false) <
                                                        extreme(last - 50, last - 4, false)},
                {Theme::AfterCrash, close <= 0.70 * extreme(last - 13, last, true)},
                {Theme::AfterRally, close >= 1 / 0.70 * extreme(last - 13, last, false)},
            }};
            const ThemeSet themes = ThemesAt(runs, end);
            for (std::size_t k = 0; k < expected.size(); ++k) {
                const auto [theme, holds] = expected[k];
                ASSERT_EQ(HasTheme(themes, theme), holds)
                    << ThemeId(theme) << " of the window ending at " << end << ", unpriced every "
                    << unpricedEvery;
                held[k] += holds ? 1 : 0;
            }
            ++checked;
        }
        EXPECT_GT(checked, 500) << unpricedEvery;
        for (std::size_t k = 0; k < held.size(); ++k) {
            // Each rule both holds and fails somewhere, or the walk shows nothing.
            EXPECT_GT(held[k], 0) << k << ", unpriced every " << unpricedEvery;
            EXPECT_LT(held[k], checked) << k << ", unpriced every " << unpricedEvery;
        }
    }
}

// A chart asked for before the first line or past the last shows no priced
// week, and a file shorter than a window has nothing to tag.
TEST(Themes, ChartsOutsideTheSeriesAndShortFilesCarryNoThemes) {
    const std::vector<ThemeBar> bars = BarsOf(Path(1000, 1500, 10));
    // Shows that these bars do carry themes when asked for at a valid position, so the zeros below
    // come from the position alone.
    ASSERT_NE(ChartThemes(bars, kWeeks), 0u);
    EXPECT_EQ(ChartThemes(bars, 0), 0u);
    EXPECT_EQ(ChartThemes(bars, kWeeks + 1), 0u);
    testing::SeededNormal normal(3);
    // One line short of the first possible window, the longest file that must still give no
    // windows.
    const WeeklyHistory shortFile(testing::WeeklyFileText(
        testing::RandomWalkCloses(normal, kFirstWindowEnd - 1, 2000, 0.05)));
    const FileWindows windows = WindowsOf(shortFile);
    EXPECT_TRUE(windows.questionEnds.empty());
    EXPECT_TRUE(windows.themeRuns.empty());
}

}  // namespace
}  // namespace velmora::trainer
