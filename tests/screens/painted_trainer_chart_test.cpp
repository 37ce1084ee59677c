// The trainer's chart as the painter lays it out: blind before the answer,
// its board readable and hit where it is drawn at any size, and its texts.

#include "chart/painted_trainer_chart.h"

#include "chart/painted_numbers.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <memory>
#include <variant>

#include "screens/trainer_chart.h"
#include "trainer/weekly_lines.h"

namespace velmora::screens {
namespace {

using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::WeeklyFileText;
using trainer::MakeTrainerQuestion;
using trainer::WeeklyHistory;

// Qt's painter needs a GUI application for its fonts, for the whole run.
class PaintingEnvironment final : public ::testing::Environment {
  public:
    // The application is made when the test run starts and destroyed in TearDown, while main is
    // still running, so it does not linger until static objects are torn down.
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

  private:
    // QGuiApplication takes argc by reference and keeps using argv, so both must outlive it. They
    // are members for that reason, declared before app_ so that they are destroyed after it.
    int argc_ = 1;
    char name_[16] = "painted_tests";
    // The array ends in a null pointer, as a program's argv does, and argc_ counts just the name
    // before it.
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};
// Registration has to come before RUN_ALL_TESTS, and initialising a namespace-scope constant
// achieves that without a main of its own. GoogleTest takes ownership of the environment and
// deletes it.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PaintingEnvironment);

QFont ChartFont() {
    QFont font;
    // A size in pixels rather than points keeps the text height independent of the screen's
    // resolution.
    font.setPixelSize(14);
    return font;
}

QImage Render(const chart::TrainerScene& scene, QSize size = {1000, 700}) {
    return chart::RenderTrainerChart(size, 1.0, scene, ChartFont());
}

// Every line's date moved by a year: the same prices in another period.
std::string OtherDates(std::string text) {
    for (std::size_t at = text.find(",TSE,20"); at != std::string::npos;
         at = text.find(",TSE,20", at + 1)) {
        // The match is seven characters long and ends in the year's first two digits, so at + 8 is
        // the year's last digit. 2023 becomes 2024, while a 9 wraps to 0 without a carry: 2019
        // becomes 2010. The text keeps its length, so the search can go on from the next
        // character.
        text[at + 8] = static_cast<char>(text[at + 8] == '9' ? '0' : text[at + 8] + 1);
    }
    return text;
}

// Every week traded a thousand times as much: the same chart of a bigger stock.
std::string ThousandfoldVolumes(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 5)) {
        // The zeros go directly before the line end and so lengthen the line's last field: 1200
        // becomes 1200000. That line end now starts at at + 3, and searching from at + 5 steps
        // past it. Searching from at + 1 would find the same one again and never finish.
        text.insert(at, "000");
    }
    return text;
}

TEST(PaintedTrainerChart, BeforeTheAnswerNeitherHiddenWeeksNorDatesNorVolumeSizesShow) {
    SeededNormal normal(31);
    // The fixed seed gives the same walk on each run. The text is made from these closes before
    // the loop below changes them, so it keeps the original prices.
    std::vector<std::int32_t> closes = RandomWalkCloses(normal, 180, 1200, 0.04);
    const std::string text = WeeklyFileText(closes);
    // Lines count from 1 and the vector from 0, hence line - 1. Only the last ten of the 180
    // closes move, which are the weeks the question must not give away.
    for (int line = 171; line <= 180; ++line) {
        closes[static_cast<std::size_t>(line - 1)] += 300;
    }
    const auto base = MakeTrainerQuestion(WeeklyHistory(text), 180);
    const auto hiddenChanged = MakeTrainerQuestion(WeeklyHistory(WeeklyFileText(closes)), 180);
    const auto datesChanged = MakeTrainerQuestion(WeeklyHistory(OtherDates(text)), 180);
    const auto volumesChanged = MakeTrainerQuestion(WeeklyHistory(ThousandfoldVolumes(text)), 180);
    // Past 10^12 a week.
    const auto volumesHuge = MakeTrainerQuestion(
        WeeklyHistory(ThousandfoldVolumes(ThousandfoldVolumes(ThousandfoldVolumes(text)))), 180);
    ASSERT_TRUE(base && hiddenChanged && datesChanged && volumesChanged && volumesHuge);
    // Guards the test itself: if OtherDates changed nothing, the comparison of the two pictures
    // would pass without proving anything.
    ASSERT_NE(base->full[150].date, datesChanged->full[150].date);

    const Stakes stakes{1, 0, 2, 0, 0, 0, 0, 3, 0, 0, 1};
    const auto scene = [&](const TrainerQuestion& q, TrainerView view, const std::string& stock,
                           std::optional<int> week = std::nullopt) {
        chart::TrainerScene s =
            TrainerSceneOf(q, view, market::IndicatorToggles::All(), stakes, {3, 10, stock}, false);
        s.readoutWeek = week;
        return s;
    };
    for (const std::optional<int> week : {std::optional<int>{}, std::optional<int>{90},
                                          std::optional<int>{117}, std::optional<int>{140}}) {
        // The stock name differs as well as the data, so a single painted letter of it would make
        // the images unequal. The rounds cover a chart without a readout and readouts at three
        // weeks, since a readout is another place where a date or a volume could slip out.
        const QImage question = Render(scene(*base, TrainerView::Question, "9999 TSE A", week));
        for (const TrainerQuestion* other :
             {&*hiddenChanged, &*datesChanged, &*volumesChanged, &*volumesHuge}) {
            EXPECT_EQ(question, Render(scene(*other, TrainerView::Question, "1111 TSE B", week)))
                << "week " << week.value_or(0);
        }
    }
    // The counterpart of the loop above: once answered, the same changes must be visible. The
    // stock name is now equal on both sides, so a difference can come only from the hidden weeks,
    // the dates or the volumes.
    const QImage answer = Render(scene(*base, TrainerView::Answer, "9999 TSE A"));
    for (const TrainerQuestion* other : {&*hiddenChanged, &*datesChanged, &*volumesChanged}) {
        EXPECT_NE(answer, Render(scene(*other, TrainerView::Answer, "9999 TSE A")));
    }
    EXPECT_EQ(scene(*base, TrainerView::Question, "9999 TSE A").title.find("9999"),
              std::string::npos);
    EXPECT_NE(scene(*base, TrainerView::Answer, "9999 TSE A").title.find("9999 TSE A"),
              std::string::npos);
}

// At any size and for calm and wild windows alike: each column's cells tile
// its bands, inside the chart, at least as tall as their three lines of text;
// the hit test finds each cell where it is drawn and each week on its slot.
TEST(PaintedTrainerChart, TheBoardIsReadableAndHitWhereItIsDrawnAtAnySize) {
    using market::BoardColumn;
    const struct {
        std::uint64_t seed;
        double spread;
        TrainerView view;
        QSize size;
    } cases[] = {
        {3, 0.004, TrainerView::Question, {840, 540}},
        {3, 0.01, TrainerView::Question, {1400, 1000}},
        {5, 0.04, TrainerView::Answer, {1000, 600}},
        {7, 0.12, TrainerView::Question, {2400, 1400}},
        {11, 0.08, TrainerView::Answer, {1400, 1000}},
    };
    // Measured with the font that is handed to the painter, so the limit of three lines follows
    // the font actually installed on the machine.
    const double textHeight = QFontMetricsF(ChartFont()).height();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seed " << c.seed << " spread " << c.spread << " "
                                          << c.size.width() << "x" << c.size.height());
        SeededNormal normal(c.seed);
        const auto q = MakeTrainerQuestion(
            WeeklyHistory(WeeklyFileText(RandomWalkCloses(normal, 180, 1200, c.spread))), 180);
        ASSERT_TRUE(q);
        const chart::TrainerScene scene = TrainerSceneOf(*q, c.view, {}, {}, {1, 10, ""}, false);
        QImage image(c.size, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Painting returns the layout it used, and the checks below and the hit test read that
        // layout instead of working out positions a second time.
        const chart::PaintedChartLayout layout =
            chart::PaintTrainerChart(painter, QSizeF(c.size), scene, ChartFont());
        painter.end();
        ASSERT_TRUE(layout.hasChart);
        const auto cell = [&](BoardColumn column, int row) {
            return layout.cells[static_cast<std::size_t>(market::CellIndex({column, row}))];
        };
        for (const BoardColumn column : market::kBoardColumns) {
            const int rows = market::RowsIn(column);
            // Columns start at one common height, whatever their number of rows. X8 serves as the
            // reference.
            EXPECT_NEAR(cell(column, 0).top, cell(BoardColumn::X8, 0).top, 1e-6);
            for (int row = 0; row < rows; ++row) {
                const chart::PaintedRect r = cell(column, row);
                EXPECT_GE(r.bottom - r.top, 3 * textHeight) << "row " << row;
                EXPECT_GE(r.left, 0);
                EXPECT_LE(r.right, c.size.width());
                EXPECT_GE(r.top, layout.chartTop);
                EXPECT_LE(r.bottom, c.size.height());
                if (row + 1 < rows) {
                    // A cell's bottom is the next one's top, so no gap or overlap is left between
                    // rows. The tolerance only absorbs floating-point rounding.
                    EXPECT_NEAR(r.bottom, cell(column, row + 1).top, 1e-6);
                }
                const chart::ChartHit hit =
                    chart::HitPaintedChart((r.left + r.right) / 2, (r.top + r.bottom) / 2, layout);
                // An assertion, because std::get on the next line throws if the variant holds
                // something else.
                ASSERT_TRUE(std::holds_alternative<market::BoardCell>(hit));
                EXPECT_EQ(std::get<market::BoardCell>(hit), (market::BoardCell{column, row}));
            }
        }
        // The last shown close splits the board in the middle.
        EXPECT_NEAR(cell(BoardColumn::X8, 3).top, cell(BoardColumn::X2, 1).top, 1e-6);
        for (int week = chart::kFirstChartWeek; week <= chart::kLastChartWeek; ++week) {
            // Adding 0.5 aims at the middle of the week's slot: the first week is probed half a
            // slot width right of firstSlotLeft, the second one and a half. Probing an edge would
            // let rounding decide between two neighbours.
            const double x =
                layout.firstSlotLeft + (week - chart::kFirstChartWeek + 0.5) * layout.slotWidth;
            EXPECT_EQ(chart::HitPaintedChart(x, layout.chartBottom - 1, layout),
                      chart::ChartHit{chart::ChartWeek{week}});
        }
        // Five pixels left of the first slot is still level with the chart but on no week, and the
        // hit test reports that as its own kind of result rather than as the nearest week.
        EXPECT_EQ(chart::HitPaintedChart(layout.firstSlotLeft - 5, layout.chartTop + 5, layout),
                  chart::ChartHit{chart::BesideWeeks{}});
        // Wider than tall windows give the weeks the room, not the board.
        EXPECT_GT(layout.slotWidth * 61, c.size.width() * 0.5);
    }
}

TEST(PaintedTrainerChart, TextsTellTicksApartAndShortenVolumesInEachLanguage) {
    // English shortens by thousands, Japanese by 万 (10^4) and 億 (10^8), so 89,900,000 is 89.9 M
    // but 8,990万. 245,000,000 is 2.45億 and rounds up to 2.5億. Below 10,000 both write the number
    // in full.
    const struct {
        std::int64_t volume;
        const char* english;
        const char* japanese;
    } volumes[] = {
        {1'144'497'867, "1.1 B", "11.4億"}, {89'900'000, "89.9 M", "8,990万"},
        {245'000'000, "245 M", "2.5億"},    {12'345, "12.3 K", "1.2万"},
        {9'999, "9,999", "9,999"},          {0, "0", "0"},
    };
    for (const auto& v : volumes) {
        EXPECT_EQ(chart::ShortVolume(v.volume, false), v.english);
        EXPECT_EQ(chart::ShortVolume(v.volume, true), v.japanese);
    }
    // Prices are integers with an implied number of decimals: 280000000 kept with four is 28,000,
    // and 123450 kept with two is 1,234.50. The third argument is how many decimals to write.
    EXPECT_EQ(chart::GroupedPrice(280000000, 4, 0, false), "28,000");
    EXPECT_EQ(chart::GroupedPrice(123450, 2, 2, true), "1,234.50");
    EXPECT_EQ(chart::GroupedPrice(5, 0, 0, false), "5");

    // A file kept with four decimals whose prices are whole writes none;
    // one quarter-tick price asks for two.
    market::Weeks weeks;
    weeks.SetPriceDecimals(4);
    for (int week = 90; week <= 150; ++week) {
        weeks[week].open = weeks[week].high = weeks[week].low = weeks[week].close = 280000000;
    }
    EXPECT_EQ(chart::TickDecimals(weeks, 150), 0);
    // With four implied decimals this is 27,999.75, so one low among the drawn weeks is enough to
    // raise the answer from 0 to 2.
    weeks[120].low = 279997500;
    EXPECT_EQ(chart::TickDecimals(weeks, 150), 2);
    // Beyond the drawn weeks nothing counts.
    EXPECT_EQ(chart::TickDecimals(weeks, 110), 0);
    // This is 28,000.0001, which needs all four decimals. Week 100 lies before the limit of 110,
    // unlike week 120 above, so it counts.
    weeks[100].close = 280000001;
    EXPECT_EQ(chart::TickDecimals(weeks, 110), 4);
    // Grid steps: lines 30 pixels apart at least, quarters only for prices.
    const struct {
        double range;
        bool quarters;
        double step;
        int decimals;
    } steps[] = {
        {30, true, 5, 0},      {22, true, 2.5, 1},     {22, false, 5, 0},
        {0.45, true, 0.05, 2}, {0.22, true, 0.025, 3}, {900, true, 100, 0},
    };
    for (const auto& s : steps) {
        // 300 pixels with lines at least 30 apart leave room for ten steps. A range of 22 needs at
        // least 2.2 a step, which becomes 2.5 with quarters allowed and 5 without; 900 needs 90
        // and becomes 100.
        const double step = chart::NiceStep(s.range, 300, 30, s.quarters);
        EXPECT_DOUBLE_EQ(step, s.step) << s.range;
        EXPECT_EQ(chart::StepDecimals(step), s.decimals) << s.range;
    }
    EXPECT_EQ(chart::PercentChange(112.5, 100), "+12.5%");
    // Odds are kept in tenths, so 109 reads 10.9.
    EXPECT_EQ(chart::OddsText(109), "10.9");
}

}  // namespace
}  // namespace velmora::screens
