/*
 * Checks the trainer chart through the pixels it paints and the geometry it reports. Seeded random
 * closes are written as weekly file text, read into a WeeklyHistory and cut into a question, which
 * DrawTrainerChart paints into a bitmap while returning the shape of its board. One test changes
 * the input text in one respect at a time and compares whole bitmaps, before and after the answer.
 * Another holds the returned shape, the hit test and the painted colours against each other. The
 * last covers the short texts for price changes and odds.
 */
#include "screens/trainer_chart.h"

#include "chart/odds_chart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chart/chart_hit.h"
#include "trainer/weekly_lines.h"

namespace velmora::screens {

using trainer::FairBoard;
using trainer::MakeTrainerQuestion;
using trainer::WeeklyHistory;
namespace {

using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::WeeklyFileText;

// Sizes are compared first, so the loops never ask b for a pixel beyond its edges.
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
        // Offset 8 from the comma is the last digit of the year. A 9 wraps to 0 without a carry,
        // so 2019 becomes 2010, and every line keeps its length.
        text[at + 8] = static_cast<char>(text[at + 8] == '9' ? '0' : text[at + 8] + 1);
    }
    return text;
}

// Every week traded a thousand times as much: the same chart of a bigger stock.
std::string ThousandfoldVolumes(std::string text) {
    // The volume is the last field, so zeros put before the line end multiply it by 1000. The
    // insertion moves that line end to at + 3, and the search resumes behind it at at + 5;
    // resuming any earlier than at + 4 would find the same line end again and never finish.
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
    // Lines count from 1, so this raises indexes 170 to 179, the last ten closes. The text was
    // built before this loop and keeps the old prices for the base question.
    for (int line = 171; line <= 180; ++line) {
        closes[static_cast<std::size_t>(line - 1)] += 300;
    }
    const auto base = MakeTrainerQuestion(WeeklyHistory(text), 180);
    const auto hiddenChanged = MakeTrainerQuestion(WeeklyHistory(WeeklyFileText(closes)), 180);
    const auto datesChanged = MakeTrainerQuestion(WeeklyHistory(OtherDates(text)), 180);
    // Volumes show as shares of their average until the answer, so their size
    // cannot name the stock either.
    const auto volumesChanged = MakeTrainerQuestion(WeeklyHistory(ThousandfoldVolumes(text)), 180);
    // Past 10^12 a week, beyond what shares in integers hold.
    const auto volumesHuge = MakeTrainerQuestion(
        WeeklyHistory(ThousandfoldVolumes(ThousandfoldVolumes(ThousandfoldVolumes(text)))), 180);
    ASSERT_TRUE(base && hiddenChanged && datesChanged && volumesChanged && volumesHuge);
    // Shows that the date change reached the question; otherwise equal pixels would prove nothing
    // about dates.
    ASSERT_NE(base->full[150].date, datesChanged->full[150].date);

    const Stakes stakes{1, 0, 2, 0, 0, 0, 0, 3, 0, 0, 1};
    // The stock name is a parameter so that question views can be drawn under different names and
    // still be required to match.
    const auto draw = [&](const TrainerQuestion& q, TrainerView view, const std::string& stock) {
        platform::Bitmap bitmap;
        DrawTrainerChart(bitmap, q, view, market::IndicatorToggles::All(), stakes, {3, 10, stock});
        return bitmap;
    };
    const platform::Bitmap question = draw(*base, TrainerView::Question, "9999 TSE A");
    for (const TrainerQuestion* other :
         {&*hiddenChanged, &*datesChanged, &*volumesChanged, &*volumesHuge}) {
        EXPECT_TRUE(SamePixels(question, draw(*other, TrainerView::Question, "1111 TSE B")));
        // Both sides carry the same stock name here, so the difference must come from the changed
        // data. That shows each change is visible once answered, and that the equality before the
        // answer is a real result.
        EXPECT_FALSE(SamePixels(draw(*base, TrainerView::Answer, "9999 TSE A"),
                                draw(*other, TrainerView::Answer, "9999 TSE A")));
    }
    // The week readout of every slot, too.
    for (int week = 85; week <= 155; ++week) {
        // A fresh copy for each week, because the readout paints into the bitmap it is given.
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
        // The loop runs past both ends on purpose: weeks 85 to 89 and 141 to 155 must report that
        // nothing was drawn, weeks 90 to 140 that a readout was.
        EXPECT_EQ(drawn, week >= 90 && week <= 140) << "week " << week;
    }
}

// The board stands on the price scale: each column's cells tile its bands
// top to bottom, the middle edge (the last shown close) lies on the axis's 0 %
// grid line, and the hit test finds exactly the cells drawn, winners
// included.
TEST(TrainerChart, TheBoardSitsOnThePriceScaleAndIsHitWhereItIsDrawn) {
    using chart::BoardColumn;
    // Spreads from 0.01 to 0.12 vary how far the closes wander. Seed 5 with 0.04 appears in both
    // views, so one and the same question is checked before and after its answer.
    const struct {
        std::uint64_t seed;
        double spread;
        TrainerView view;
    } cases[] = {
        {3, 0.01, TrainerView::Question}, {5, 0.04, TrainerView::Question},
        {7, 0.12, TrainerView::Question}, {5, 0.04, TrainerView::Answer},
        {11, 0.08, TrainerView::Answer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seed " << c.seed << " spread " << c.spread);
        SeededNormal normal(c.seed);
        const auto q = MakeTrainerQuestion(
            WeeklyHistory(WeeklyFileText(RandomWalkCloses(normal, 180, 1200, c.spread))), 180);
        ASSERT_TRUE(q);
        platform::Bitmap bitmap;
        const chart::BoardShape shape = DrawTrainerChart(bitmap, *q, c.view, {}, {}, {1, 10, ""});
        ASSERT_TRUE(shape.cellRows);
        const auto area = [&](BoardColumn column, int row) {
            return chart::CellAreaOf({column, row}, shape);
        };
        for (const BoardColumn column : market::kBoardColumns) {
            const int rows = market::RowsIn(column);
            // With the first top and the last bottom inside the board, the tiling checked below
            // keeps the rows between them inside too.
            EXPECT_GE(area(column, 0).top, chart::kBoardTop);
            EXPECT_LE(area(column, rows - 1).bottom, chart::kBoardBottom);
            EXPECT_EQ(area(column, 0).top, area(BoardColumn::X8, 0).top);
            for (int row = 0; row < rows; ++row) {
                EXPECT_LT(area(column, row).top, area(column, row).bottom);
                if (row + 1 < rows) {
                    // A bottom edge is exclusive and equals the next row's top, so neighbouring
                    // cells neither overlap nor leave a gap.
                    EXPECT_EQ(area(column, row).bottom, area(column, row + 1).top);
                }
            }
        }
        // The 0 % grid line starts left of the axis, where nothing else is drawn.
        const int zeroY = area(BoardColumn::X8, 3).top;
        // Three X8 rows and one X2 row lie above this edge, and both columns must put it at the
        // same height.
        EXPECT_EQ(zeroY, area(BoardColumn::X2, 1).top);
        EXPECT_NE(bitmap.Pixel(chart::kGridLeft + 1, zeroY), platform::palette::white);
        // White two pixels lower shows that the colour at zeroY is a thin line and not a filled
        // background.
        EXPECT_EQ(bitmap.Pixel(chart::kGridLeft + 1, zeroY + 2), platform::palette::white);

        const auto won = q->board.WinningCells(q->answerClose);
        bool anyYellow = false;
        // The last y is kBoardBottom itself, which no cell contains because bottoms are exclusive;
        // a hit reported there fails the area check below.
        for (int y = chart::kBoardTop; y <= chart::kBoardBottom; ++y) {
            for (int x = shape.left(); x < shape.bitmapWidth; ++x) {
                const chart::ChartHit hit = chart::HitChart(x, y, shape);
                const auto* cell = std::get_if<chart::BoardCell>(&hit);
                if (bitmap.Pixel(x, y) == platform::palette::yellow) {
                    anyYellow = true;
                    ASSERT_NE(cell, nullptr) << x << "," << y;
                    // In the question view this alone would accept a winner coloured too early;
                    // the anyYellow comparison after the loops rules that out.
                    EXPECT_TRUE(won[static_cast<std::size_t>(market::CellIndex(*cell))]);
                }
                if (cell) {
                    const chart::CellArea a = chart::CellAreaOf(*cell, shape);
                    EXPECT_TRUE(x >= a.left && x < a.right && y >= a.top && y < a.bottom)
                        << x << "," << y;
                }
            }
        }
        // A winner shows in yellow just inside its top-left corner.
        for (int i = 0; i < FairBoard::kCellCount; ++i) {
            const chart::CellArea a = chart::CellAreaOf(market::CellAtIndex(i), shape);
            const bool yellow = bitmap.Pixel(a.left + 1, a.top + 1) == platform::palette::yellow;
            EXPECT_EQ(yellow, c.view == TrainerView::Answer && won[static_cast<std::size_t>(i)])
                << "cell " << i;
        }
        // A close outside every band leaves no winner, and then even the answer view must show no
        // yellow.
        EXPECT_EQ(anyYellow, c.view == TrainerView::Answer &&
                                 std::find(won.begin(), won.end(), true) != won.end());
    }
}

TEST(TrainerChart, Texts) {
    // Changes are rounded to one decimal, and one that rounds to zero loses its sign: 99.96
    // against 100 is -0.04 %, shown as "0.0%" and not "-0.0%".
    const std::pair<double, const char*> changes[] = {
        {100, "0.0%"},   {112.5, "+12.5%"}, {97, "-3.0%"},    {100.04, "0.0%"},
        {99.96, "0.0%"}, {99.4, "-0.6%"},   {100.6, "+0.6%"}, {300, "+200.0%"}};
    for (const auto& [price, text] : changes) {
        EXPECT_EQ(chart::PercentChange(price, 100), text);
    }
    // Odds are passed in tenths, so 109 reads 10.9, and a whole number keeps its decimal: 50 reads
    // 5.0.
    EXPECT_EQ(chart::OddsText(109), "10.9");
    EXPECT_EQ(chart::OddsText(23), "2.3");
    EXPECT_EQ(chart::OddsText(50), "5.0");
}

}  // namespace
}  // namespace velmora::screens
