#include "screens/trainer_chart.h"

#include "chart/odds_chart.h"

#include <gtest/gtest.h>

#include "trainer/weekly_lines.h"

namespace velmora::trainer {
namespace {

using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::WeeklyFileText;

bool SamePixels(const platform::Bitmap& a, const platform::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!(a.Pixel(x, y) == b.Pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// Every line's date moved by a year: the same prices in another period.
std::string OtherDates(std::string text) {
    for (std::size_t at = text.find(",TSE,20"); at != std::string::npos;
         at = text.find(",TSE,20", at + 1)) {
        text[at + 8] = static_cast<char>(text[at + 8] == '9' ? '0' : text[at + 8] + 1);
    }
    return text;
}

// Every week traded a thousand times as much: the same chart of a bigger stock.
std::string ThousandfoldVolumes(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 5)) {
        text.insert(at, "000");
    }
    return text;
}

TEST(TrainerChart, BeforeTheAnswerNeitherHiddenWeeksNorDatesChangeAPixel) {
    SeededNormal normal(31);
    std::vector<std::int32_t> closes = RandomWalkCloses(normal, 180, 1200, 0.04);
    const std::string text = WeeklyFileText(closes);
    for (int line = 171; line <= 180; ++line) {
        closes[static_cast<std::size_t>(line - 1)] += 300;
    }
    const auto base = MakeTrainerQuestion(WeeklyHistory(text), 180);
    const auto hiddenChanged = MakeTrainerQuestion(WeeklyHistory(WeeklyFileText(closes)), 180);
    const auto datesChanged = MakeTrainerQuestion(WeeklyHistory(OtherDates(text)), 180);
    // Volumes show as shares of their average until the answer, so their size
    // cannot name the stock either.
    const auto volumesChanged = MakeTrainerQuestion(WeeklyHistory(ThousandfoldVolumes(text)), 180);
    ASSERT_TRUE(base && hiddenChanged && datesChanged && volumesChanged);
    ASSERT_NE(base->full[150].date, datesChanged->full[150].date);

    const Stakes stakes{1, 0, 2, 0, 0, 0, 0, 3, 0, 0, 1};
    const auto draw = [&](const TrainerQuestion& q, TrainerView view, const std::string& stock) {
        platform::Bitmap bitmap;
        DrawTrainerChart(bitmap, q, view, chart::IndicatorToggles::All(), stakes, {3, 10, stock});
        return bitmap;
    };
    const platform::Bitmap question = draw(*base, TrainerView::Question, "9999 TSE A");
    for (const TrainerQuestion* other : {&*hiddenChanged, &*datesChanged, &*volumesChanged}) {
        EXPECT_TRUE(SamePixels(question, draw(*other, TrainerView::Question, "1111 TSE B")));
        EXPECT_FALSE(SamePixels(draw(*base, TrainerView::Answer, "9999 TSE A"),
                                draw(*other, TrainerView::Answer, "9999 TSE A")));
    }
    // The week readout of every slot, too.
    for (int week = 85; week <= 155; ++week) {
        platform::Bitmap a = question;
        platform::Bitmap b = draw(*datesChanged, TrainerView::Question, "");
        platform::Bitmap c = draw(*hiddenChanged, TrainerView::Question, "");
        platform::Bitmap d = draw(*volumesChanged, TrainerView::Question, "");
        const bool drawn = TrainerWeekReadout(a, week, *base, TrainerView::Question);
        EXPECT_EQ(TrainerWeekReadout(b, week, *datesChanged, TrainerView::Question), drawn);
        EXPECT_EQ(TrainerWeekReadout(c, week, *hiddenChanged, TrainerView::Question), drawn);
        EXPECT_EQ(TrainerWeekReadout(d, week, *volumesChanged, TrainerView::Question), drawn);
        EXPECT_TRUE(SamePixels(a, b)) << "week " << week;
        EXPECT_TRUE(SamePixels(a, c)) << "week " << week;
        EXPECT_TRUE(SamePixels(a, d)) << "week " << week;
        EXPECT_EQ(drawn, week >= 90 && week <= 140) << "week " << week;
    }
}

TEST(TrainerChart, Texts) {
    const std::pair<double, const char*> changes[] = {
        {100, "0.0%"},   {112.5, "+12.5%"}, {97, "-3.0%"},    {100.04, "0.0%"},
        {99.96, "0.0%"}, {99.4, "-0.6%"},   {100.6, "+0.6%"}, {300, "+200.0%"}};
    for (const auto& [price, text] : changes) {
        EXPECT_EQ(chart::PercentChange(price, 100), text);
    }
    EXPECT_EQ(chart::OddsText(109), "10.9");
    EXPECT_EQ(chart::OddsText(23), "2.3");
    EXPECT_EQ(chart::OddsText(50), "5.0");
}

}  // namespace
}  // namespace velmora::trainer
