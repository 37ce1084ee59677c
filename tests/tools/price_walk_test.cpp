/*
 * Tests the simulated daily prices, their CSV text and the tick sizes they keep to. Most tests
 * start from Settings, which varies only the seed, and pass the result to SimulatePrices. The days
 * are then checked directly, grouped into weeks by the importer, or written by PricesCsv and read
 * back with ReadPriceCsv. Using the real importer means that a sample file which passes here is
 * one the program can import.
 */
#include "tools/sample-prices/price_walk.h"

#include <gtest/gtest.h>

#include "import/price_csv.h"
#include "import/week_grouping.h"
#include "platform/encoding.h"

namespace velmora::tools {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// 27 June 2025 is a Friday and so can be a trading day itself. That lets a test demand that the
// walk ends exactly on it.
WalkSettings Settings(std::uint64_t seed) {
    return {.seed = seed,
            .lastDay = year_month_day{year(2025), month(6), day(27)},
            .weeks = 160,
            .startPrice = 2800,
            .volatility = 0.03,
            .trend = 0.003,
            .baseVolume = 500000};
}

TEST(SimulatePrices, TheSameSeedGivesTheSameWalkAndAnotherSeedAnother) {
    const auto a = SimulatePrices(Settings(7));
    const auto b = SimulatePrices(Settings(7));
    const auto c = SimulatePrices(Settings(8));
    // The loop indexes b by the length of a, so the test has to stop here if the lengths differ.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].close, b[i].close);
        EXPECT_EQ(a[i].volume, b[i].volume);
    }
    // Two seeds may agree on single days, so the whole texts are compared and one difference
    // anywhere is enough.
    EXPECT_NE(PricesCsv(a, CsvStyle::English), PricesCsv(c, CsvStyle::English));
}

// 160 weeks are about three years, so the walk crosses several year ends and the checks for 31
// December and 1 to 3 January have days to act on.
TEST(SimulatePrices, DaysAreTradingDaysWithCandlesOnTheTicks) {
    const auto days = SimulatePrices(Settings(3));
    ASSERT_FALSE(days.empty());
    for (const SimulatedDay& d : days) {
        const std::chrono::weekday weekday(d.date);
        const year_month_day ymd(d.date);
        EXPECT_NE(weekday, std::chrono::Saturday);
        EXPECT_NE(weekday, std::chrono::Sunday);
        EXPECT_FALSE(ymd.month() == month(1) && ymd.day() <= day(3));
        EXPECT_FALSE(ymd.month() == month(12) && ymd.day() == day(31));
        EXPECT_GT(d.low, 0);
        EXPECT_LE(d.low, std::min(d.open, d.close));
        EXPECT_GE(d.high, std::max(d.open, d.close));
        for (const std::int32_t price : {d.open, d.high, d.low, d.close}) {
            // Each price is measured against the tick of its own band. On a day that crosses 3000,
            // the high must be a multiple of 5 while the low may be any whole number.
            EXPECT_EQ(price % TickSize(price), 0) << price;
        }
        EXPECT_GT(d.volume, 0);
    }
    // The walk covers the asked weeks and ends in the week of the last day.
    EXPECT_EQ(importer::GroupByWeek([&] {
                  // Only the date is filled in, because only the number of weeks is looked at.
                  std::vector<importer::DailyPrice> rows;
                  for (const SimulatedDay& d : days) {
                      rows.push_back({.date = d.date});
                  }
                  return rows;
              }())
                  .size(),
              160u);
    EXPECT_EQ(days.back().date, sys_days(year_month_day{year(2025), month(6), day(27)}));
}

TEST(PricesCsv, BothStylesReadBackAsTheSameDays) {
    const auto days = SimulatePrices(Settings(11));
    // The header is compared in CP932, the encoding the Japanese style is written in. The first
    // column name is enough to tell it from UTF-8.
    const std::string japanese = PricesCsv(days, CsvStyle::Japanese);
    EXPECT_TRUE(japanese.starts_with(platform::Utf8ToCp932("日付,始値,高値,安値,終値,出来高\r\n")));
    for (const CsvStyle style : {CsvStyle::English, CsvStyle::Japanese}) {
        const importer::PriceCsv csv = importer::ReadPriceCsv(PricesCsv(days, style), "sim.csv");
        // The streamed message is evaluated only when the assertion fails, so front() isn't called
        // on an empty list.
        ASSERT_TRUE(csv.problems.empty()) << csv.problems.front().message;
        ASSERT_EQ(csv.rows.size(), days.size());
        for (std::size_t i = 0; i < days.size(); ++i) {
            EXPECT_EQ(csv.rows[i].date, days[i].date);
            // The close is compared as text, which also catches a changed notation, such as 2800.0
            // for 2800, that a comparison of numbers would let pass.
            EXPECT_EQ(csv.rows[i].close.text, std::to_string(days[i].close));
            EXPECT_EQ(csv.rows[i].volume.In(1.0), days[i].volume);
        }
    }
}

TEST(TickSize, FollowsThePriceBands) {
    // The cases stand on both sides of each band's limit. The limit itself belongs to the lower
    // band: 3000 still moves by 1, and 3001 already by 5.
    const struct {
        double price;
        std::int32_t tick;
    } cases[] = {{1, 1},      {3000, 1},   {3001, 5},   {5000, 5},   {5001, 10},
                 {30000, 10}, {30001, 50}, {50000, 50}, {50001, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(TickSize(c.price), c.tick) << c.price;
    }
}

}  // namespace
}  // namespace velmora::tools
