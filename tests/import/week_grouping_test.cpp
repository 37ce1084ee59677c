/*
 * Checks how daily prices become weekly bars and how those bars become the text of the weekly
 * file. Rows built by small helpers go through GroupByWeek, or through WeekGrouper one at a time,
 * and the bars that come out are compared field by field. ComposeWeeklyFile then gets bars, mostly
 * written by hand, and is checked for its exact lines or for the problems it reports. Each price
 * is a text with a number beside it, and several tests turn on the text alone. Line numbers travel
 * with the rows, so that a problem can point back to the input.
 */
#include "import/week_grouping.h"

#include <gtest/gtest.h>

#include "import/weekly_file_text.h"

namespace velmora::importer {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

sys_days Day(int y, unsigned m, unsigned d) {
    return year_month_day{year(y), month(m), day(d)};
}

PriceText Price(double value) {
    // std::to_string prints six decimals: 100 becomes "100.000000", loses its zeros to "100." and
    // then the point. The point stops the search, so zeros in front of it stay. A price with more
    // than six decimals would get a text that differs from its value.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return {text, value};
}

DailyPrice Row(sys_days date, int line, double open, double high, double low, double close,
               double volume) {
    return {date, line, Price(open), Price(high), Price(low), Price(close), Volume::Near(volume)};
}

TEST(WeekMonday, WeeksRunMondayToSunday) {
    EXPECT_EQ(WeekMonday(Day(2024, 1, 1)), Day(2024, 1, 1));  // a Monday
    EXPECT_EQ(WeekMonday(Day(2024, 1, 7)), Day(2024, 1, 1));  // the Sunday after it
    EXPECT_EQ(WeekMonday(Day(2024, 1, 8)), Day(2024, 1, 8));
    EXPECT_EQ(WeekMonday(Day(2004, 1, 1)), Day(2003, 12, 29));  // across the year
    EXPECT_EQ(WeekMonday(Day(2004, 3, 6)), Day(2004, 3, 1));    // across a leap day
}

TEST(GroupByWeek, FirstOpenHighestHighLowestLowLastCloseSummedVolume) {
    // The second week takes its high of 130 and low of 90 from its middle row, its open of 111
    // from 30 December and its close of 121 from Sunday. No field can come out right by copying a
    // single row.
    const std::vector<DailyPrice> days{
        // Thursday and Friday of one week.
        Row(Day(2003, 12, 25), 2, 100, 110, 95, 105, 1000),
        Row(Day(2003, 12, 26), 3, 104, 112, 101, 111, 2000),
        // A week that spans the new year; its Sunday row still belongs to it.
        Row(Day(2003, 12, 30), 4, 111, 115, 108, 109, 500),
        Row(Day(2004, 1, 2), 5, 109, 130, 90, 125, 700),
        Row(Day(2004, 1, 4), 6, 125, 126, 120, 121, 300),
        // A lone Monday.
        Row(Day(2004, 1, 5), 7, 121, 121, 119, 120, 0),
    };
    const std::vector<WeekBar> weeks = GroupByWeek(days);
    // Also keeps the loop below inside the three expected entries.
    ASSERT_EQ(weeks.size(), 3u);
    const struct {
        sys_days firstDay;
        int firstLine, lastLine;
        const char *open, *high, *low, *close;
        double volume;
    } expected[] = {
        {Day(2003, 12, 25), 2, 3, "100", "112", "95", "111", 3000},
        {Day(2003, 12, 30), 4, 6, "111", "130", "90", "121", 1500},
        {Day(2004, 1, 5), 7, 7, "121", "121", "119", "120", 0},
    };
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        const WeekBar& w = weeks[i];
        // A bar is dated by its first row, not by its Monday: the first week gives Thursday 25
        // December, though its Monday is the 22nd.
        EXPECT_EQ(w.firstDay, expected[i].firstDay) << i;
        EXPECT_EQ(w.firstLine, expected[i].firstLine) << i;
        EXPECT_EQ(w.lastLine, expected[i].lastLine) << i;
        EXPECT_EQ(w.open.text, expected[i].open) << i;
        EXPECT_EQ(w.high.text, expected[i].high) << i;
        EXPECT_EQ(w.low.text, expected[i].low) << i;
        EXPECT_EQ(w.close.text, expected[i].close) << i;
        EXPECT_EQ(w.volume.value(), expected[i].volume) << i;
    }
}

// With one row in each calendar week, grouping must change nothing, so weekly downloads can take
// the same path as daily ones.
TEST(GroupByWeek, WeeklyInputStaysOneLinePerWeek) {
    const std::vector<DailyPrice> weekly{
        Row(Day(2024, 1, 8), 2, 10, 12, 9, 11, 50),
        Row(Day(2024, 1, 15), 3, 11, 13, 10, 12, 60),
        Row(Day(2024, 1, 22), 4, 12, 14, 11, 13, 70),
    };
    const std::vector<WeekBar> weeks = GroupByWeek(weekly);
    ASSERT_EQ(weeks.size(), 3u);
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        EXPECT_EQ(weeks[i].firstDay, weekly[i].date);
        EXPECT_EQ(weeks[i].close, weekly[i].close);
        EXPECT_EQ(weeks[i].volume, weekly[i].volume);
    }
    // No rows make no weeks, not one empty bar.
    EXPECT_TRUE(GroupByWeek({}).empty());
}

TEST(ComposeWeeklyFile, WritesTheGamesLineLayoutWithInputPriceTexts) {
    std::vector<WeekBar> weeks{
        {Day(2004, 8, 19),
         2,
         3,
         {"100.00", 100},
         {"109.08", 109.08},
         {"95.96", 95.96},
         {"108.31", 108.31},
         33780500},
        {Day(2004, 8, 23),
         4,
         8,
         {"110.75", 110.75},
         {"113.48", 113.48},
         {"103.57", 103.57},
         {"106.15", 106.15},
         Volume::Of(28027400, 28027400.5)},
    };
    // Price texts are copied with their zeros, so "100.00" is not shortened to 100. Lines end in
    // CRLF, the last one too.
    const WeeklyFileText file = ComposeWeeklyFile(weeks, "GOOG", "NASDAQ", 1.0, "in.csv");
    EXPECT_TRUE(file.problems.empty());
    EXPECT_EQ(file.text,
              "GOOG,NASDAQ,2004/08/19,100.00,109.08,95.96,108.31,33780500\r\n"
              "GOOG,NASDAQ,2004/08/23,110.75,113.48,103.57,106.15,28027400\r\n");

    // The volume is divided by the unit and rounded to a whole number: 33780500 gives 33780.5,
    // written as 33780, and 28027400 gives 28027.4, written as 28027.
    const WeeklyFileText thousands = ComposeWeeklyFile(weeks, "GOOG", "NASDAQ", 1000, "in.csv");
    EXPECT_NE(thousands.text.find(",33780\r\n"), std::string::npos);
    EXPECT_NE(thousands.text.find(",28027\r\n"), std::string::npos);
}

// Nine digits in all: next to 12345.67 a price of 0.00001 would read as 0.
TEST(ComposeWeeklyFile, APriceTheFilesDecimalsWouldMakeZeroIsAProblem) {
    // 12345.67 uses five of the nine digits before its point, which leaves four decimals for the
    // whole file, and 0.00001 would become 0.0000. All the numbers beside the texts are 1, so the
    // outcome can only come from the texts.
    std::vector<WeekBar> weeks{
        {Day(2024, 1, 8), 2, 3, {"12000", 1}, {"12345.67", 1}, {"11000", 1}, {"12000", 1}, 5},
        {Day(2024, 1, 15), 4, 8, {"0.0001", 1}, {"0.0002", 1}, {"0.00001", 1}, {"0.0001", 1}, 5},
    };
    const WeeklyFileText file = ComposeWeeklyFile(weeks, "A", "B", 1.0, "in.csv");
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].line, 4);
    EXPECT_NE(file.problems[0].message.find("low of 0.00001"), std::string::npos)
        << file.problems[0].message;
    EXPECT_NE(file.problems[0].message.find("the 4 decimal places"), std::string::npos);
    // 0.0001 just fits into four decimals, so changing this one text clears the problem.
    weeks[1].low.text = "0.0001";
    EXPECT_TRUE(ComposeWeeklyFile(weeks, "A", "B", 1.0, "in.csv").problems.empty());
}

// A download that prints its floats in full gets the prices they were made from.
TEST(ComposeWeeklyFile, WritesFloatsPrintedInFullAsTheirShortestText) {
    // 26.090000152587891 is what the 32-bit float nearest to 26.09 looks like when printed as a
    // double. The low, 26.01, is already short and must stay as it is.
    const std::vector<WeekBar> weeks{{Day(2003, 6, 19),
                                      2,
                                      3,
                                      {"26.090000152587891", 26.09},
                                      {"26.389999389648438", 26.39},
                                      {"26.01", 26.01},
                                      {"26.329999923706055", 26.33},
                                      100}};
    EXPECT_EQ(ComposeWeeklyFile(weeks, "MSFT", "US", 1.0, "in.csv").text,
              "MSFT,US,2003/06/19,26.09,26.39,26.01,26.33,100\r\n");
}

TEST(ComposeWeeklyFile, AVolumeBeyond64BitsIsAProblemAtTheWeeksFirstLine) {
    // 2147483648 is 2^31, one more than a signed 32-bit number holds, and must pass. 1e19 is above
    // the signed 64-bit limit of about 9.22e18 and must not.
    std::vector<WeekBar> weeks{
        {Day(2024, 1, 8), 2, 3, {"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}, Volume::Near(2147483648.0)},
        {Day(2024, 1, 15), 4, 8, {"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}, Volume::Near(1e19)},
    };
    const WeeklyFileText file = ComposeWeeklyFile(weeks, "A", "B", 1.0, "in.csv");
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].line, 4);
    EXPECT_NE(file.problems[0].message.find("lines 4 to 8"), std::string::npos);
    EXPECT_EQ(file.problems[0].kind, ProblemKind::VolumeTooLarge);
    // Which option settles it is the tool's to say.
    EXPECT_EQ(file.problems[0].message.find("--"), std::string::npos);
    // In units of 10 the large volume is 1e18, which fits, so the limit applies to the number
    // written and not to the sum before the division.
    EXPECT_TRUE(ComposeWeeklyFile(weeks, "A", "B", 10.0, "in.csv").problems.empty());
}

// A week's volume is the exact sum of its days, however many digits: no
// double on the way from the cells to the weekly file.
TEST(ComposeWeeklyFile, VolumesStayExactWholeNumbers) {
    // 9007199254740993 is 2^53+1, which a double cannot hold. The fourth case adds 1000 to the
    // largest 64-bit number, so the sum must be kept wider until it is divided:
    // 9223372036854776.807 is written as ...777. The last two end in exactly one half and go to
    // the even neighbour, 993.5 up to 994 and 992.5 down to 992.
    const struct {
        std::vector<std::int64_t> days;  // of one week
        double unit;
        const char* written;
    } cases[] = {
        {{9007199254740993}, 1, ",9007199254740993\r\n"},
        {{4503599627370497, 4503599627370497}, 1, ",9007199254740994\r\n"},
        {{9223372036854775807}, 1, ",9223372036854775807\r\n"},
        {{9223372036854775807, 1000}, 1000, ",9223372036854777\r\n"},
        {{9007199254740993500}, 1000, ",9007199254740994\r\n"},
        {{9007199254740992500}, 1000, ",9007199254740992\r\n"},
    };
    for (const auto& c : cases) {
        std::vector<DailyPrice> days;
        for (std::size_t i = 0; i < c.days.size(); ++i) {
            // Days count on from Monday 8 January, so up to seven entries stay in one week. Lines
            // start at 2, as below a header.
            days.push_back({.date = Day(2024, 1, 8) + std::chrono::days(i),
                            .line = static_cast<int>(i) + 2,
                            .open = {"1", 1},
                            .high = {"1", 1},
                            .low = {"1", 1},
                            .close = {"1", 1},
                            .volume = Volume::Of(c.days[i], static_cast<double>(c.days[i]))});
        }
        const WeeklyFileText file =
            ComposeWeeklyFile(GroupByWeek(days), "A", "B", c.unit, "in.csv");
        ASSERT_TRUE(file.problems.empty()) << c.written;
        // The leading comma in the expected text makes this match the whole volume cell and not
        // just its last digits.
        EXPECT_TRUE(file.text.ends_with(c.written)) << file.text;
    }
}

TEST(WeekGrouper, NewestFirstRowsMakeTheSameWeeks) {
    std::vector<DailyPrice> rows;
    sys_days day = sys_days(year(2024) / 1 / 3);
    // The steps of 1, 2 and 3 days in turn give weeks with different numbers of rows, some of them
    // on weekends.
    for (int i = 0; i < 40; ++i, day += std::chrono::days(1 + i % 3)) {
        const auto price = [](int v) { return PriceText{std::to_string(v), double(v)}; };
        // Equal highs and lows in a week: the earlier day's text must win.
        rows.push_back({.date = day,
                        .line = i + 2,
                        .open = price(100 + i),
                        .high = {i % 2 ? "200" : "200.0", 200},
                        .low = {i % 2 ? "50" : "50.0", 50},
                        .close = price(120 + i),
                        .volume = Volume::Near(10.0 * i)});
    }
    const std::vector<WeekBar> oldestFirst = GroupByWeek(rows);
    WeekGrouper grouper;
    // The same rows with their own line numbers, fed from last to first. The earliest day of a
    // week now arrives last and must still supply its open, firstDay and firstLine.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        grouper.Add(*it);
    }
    // Finish is called on an rvalue, so the grouper is given up here and is not used again.
    const std::vector<WeekBar> newestFirst = std::move(grouper).Finish();
    // Stops before newestFirst is indexed by the length of the other list.
    ASSERT_EQ(newestFirst.size(), oldestFirst.size());
    for (std::size_t i = 0; i < oldestFirst.size(); ++i) {
        const WeekBar& a = oldestFirst[i];
        const WeekBar& b = newestFirst[i];
        EXPECT_EQ(a.firstDay, b.firstDay) << i;
        EXPECT_EQ(a.firstLine, b.firstLine) << i;
        EXPECT_EQ(a.lastLine, b.lastLine) << i;
        EXPECT_EQ(a.open, b.open) << i;
        EXPECT_EQ(a.high, b.high) << i;
        EXPECT_EQ(a.low, b.low) << i;
        EXPECT_EQ(a.close, b.close) << i;
        EXPECT_EQ(a.volume, b.volume) << i;
    }
}

}  // namespace
}  // namespace velmora::importer
