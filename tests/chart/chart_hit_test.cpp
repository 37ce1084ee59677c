/*
 * Checks how a point on the chart is turned into a board cell, a week, the space beside the weeks,
 * or nothing. HitChart works on whole pixels of the classic bitmap and derives the board's place
 * from a BoardShape, while HitPaintedChart takes fractional points and a layout holding explicit
 * rectangles. CellAreaOf is tested as the inverse of HitChart: the area it gives for a cell must
 * hit that same cell. Most cases sit on either side of an edge, because the areas include their
 * left and top but not their right and bottom.
 */
#include "chart/chart_hit.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::chart {
namespace {

using market::BoardColumn;

// Nothing and beside are separate results: an empty variant against a BesideWeeks value, so a test
// that mixes them up fails.
const ChartHit kNothing = std::monostate{};
const ChartHit kBeside = BesideWeeks{};

ChartHit Cell(BoardColumn column, int row) {
    return BoardCell{column, row};
}
ChartHit Week(int week) {
    return ChartWeek{week};
}

struct HitCase {
    int x, y;
    ChartHit hit;
};

// The coordinates are added to the failure message because the cases share one assertion.
void ExpectHits(const BoardShape& shape, const std::vector<HitCase>& cases) {
    for (const HitCase& c : cases) {
        EXPECT_EQ(HitChart(c.x, c.y, shape), c.hit) << c.x << "," << c.y;
    }
}

TEST(HitChartTest, ClassicBoardCellsThenWeeksThenBeside) {
    // The column width is left at its default, and the expected edges 450, 470 and 490 show it to
    // be 20. Week slots follow 90 + (x - 71) / 6, rounded down: x 376 gives 90 + 50 = 140 and x
    // 436 gives 150. At x 437 the formula would reach 151, past the last week, and the point
    // selects nothing.
    ExpectHits({.bitmapWidth = 510},
               {
                   // Cells: x8 rows of 30 pixels, x4 of 60, x2 of 90, from y 20.
                   {450, 20, Cell(BoardColumn::X8, 0)},
                   {469, 49, Cell(BoardColumn::X8, 0)},
                   {469, 50, Cell(BoardColumn::X8, 1)},
                   {450, 199, Cell(BoardColumn::X8, 5)},
                   {470, 20, Cell(BoardColumn::X4, 0)},
                   {489, 80, Cell(BoardColumn::X4, 1)},
                   {489, 199, Cell(BoardColumn::X4, 2)},
                   {490, 109, Cell(BoardColumn::X2, 0)},
                   {509, 110, Cell(BoardColumn::X2, 1)},
                   // The board's zone takes its right and bottom edges, which
                   // select no cell.
                   {450, 200, kNothing},
                   {510, 100, kNothing},
                   // Above and below the board, and left of it.
                   {450, 19, kBeside},
                   {450, 201, kBeside},
                   {449, 100, kBeside},
                   // Week slots, six pixels each, any height.
                   {71, 0, Week(90)},
                   {76, 359, Week(90)},
                   {77, 100, Week(91)},
                   {376, 100, Week(140)},
                   {436, 300, Week(150)},
                   {437, 100, kNothing},
                   {70, 100, kBeside},
                   {438, 100, kBeside},
                   {20, 300, kBeside},
               });
}

TEST(HitChartTest, AWideBoardMovesItsLeftEdge) {
    // The board is anchored at the right, so its left edge is 510 - 3 * 23 = 441 and the columns
    // start at 441, 464 and 487. Row heights and week slots do not change with the width: x 436 is
    // still week 150.
    ExpectHits({.bitmapWidth = 510, .columnWidth = 23}, {
                                                            {441, 20, Cell(BoardColumn::X8, 0)},
                                                            {463, 49, Cell(BoardColumn::X8, 0)},
                                                            {463, 50, Cell(BoardColumn::X8, 1)},
                                                            {464, 20, Cell(BoardColumn::X4, 0)},
                                                            {486, 199, Cell(BoardColumn::X4, 2)},
                                                            {487, 110, Cell(BoardColumn::X2, 1)},
                                                            {509, 109, Cell(BoardColumn::X2, 0)},
                                                            {440, 100, kBeside},
                                                            {500, 19, kBeside},
                                                            {500, 200, kNothing},
                                                            {436, 100, Week(150)},
                                                        });
}

TEST(CellAreaTest, AreasFollowTheBoardsGrid) {
    const struct {
        BoardCell cell;
        int columnWidth;
        // Left, top, right, bottom, with right and bottom exclusive. For x4 row 1 at width 23,
        // left is 441 + 23 = 464 and top is 20 + 60 = 80.
        CellArea area;
    } cases[] = {
        {{BoardColumn::X8, 0}, 20, {450, 20, 470, 50}},
        {{BoardColumn::X8, 5}, 20, {450, 170, 470, 200}},
        {{BoardColumn::X4, 0}, 20, {470, 20, 490, 80}},
        {{BoardColumn::X4, 2}, 20, {470, 140, 490, 200}},
        {{BoardColumn::X2, 0}, 20, {490, 20, 510, 110}},
        {{BoardColumn::X2, 1}, 20, {490, 110, 510, 200}},
        {{BoardColumn::X4, 1}, 23, {464, 80, 487, 140}},
    };
    for (const auto& c : cases) {
        const BoardShape shape{.bitmapWidth = 510, .columnWidth = c.columnWidth};
        EXPECT_EQ(CellAreaOf(c.cell, shape), c.area) << CellIndex(c.cell);
        // Every point inside the area hits its cell.
        const CellArea a = c.area;
        // The first and the last pixel stand for the whole rectangle. The - 1 is needed because
        // right and bottom already belong to the neighbour or the board's edge: x8 row 0 is probed
        // at 450,20 and 469,49.
        for (const auto& [x, y] :
             {std::pair{a.left, a.top}, std::pair{a.right - 1, a.bottom - 1}}) {
            EXPECT_EQ(HitChart(x, y, shape), ChartHit(c.cell)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace velmora::chart

namespace velmora::chart {
namespace {

// The painted chart's layout: cells first, then the week slots within the
// panels, beside them elsewhere; nothing before anything is painted.
TEST(HitPaintedChartTest, CellsThenWeeksThenBeside) {
    // Slots start at 100 + 10 * (week - 90), so week 150 covers x 700 up to but not including 710.
    // Unlike in HitChart, the height counts here: a point above chartTop, or at chartBottom or
    // below, is no week.
    PaintedChartLayout layout{.hasChart = true,
                              .cells = {},
                              .firstSlotLeft = 100,
                              .slotWidth = 10,
                              .chartTop = 50,
                              .chartBottom = 400};
    layout.cells[0] = {800, 60, 900, 110};
    // Cells are stored flat, six x8 rows, then three x4 rows, then two x2 rows, so x2 row 1 has
    // index 6 + 3 + 1 = 10.
    layout.cells[10] = {1000, 200, 1100, 400};
    // Fractions such as 899.9 and 109.9 show that an area reaches right up to its exclusive edge.
    // The point 800,60 lies right of the last slot, so it would count as beside the weeks if cells
    // were not tried first.
    const struct {
        double x;
        double y;
        ChartHit hit;
    } cases[] = {
        {800, 60, BoardCell{BoardColumn::X8, 0}},
        {899.9, 109.9, BoardCell{BoardColumn::X8, 0}},
        {900, 60, BesideWeeks{}},
        {1050, 399, BoardCell{BoardColumn::X2, 1}},
        {100, 50, ChartWeek{90}},
        {109.9, 399, ChartWeek{90}},
        {110, 200, ChartWeek{91}},
        {709.9, 200, ChartWeek{150}},
        {710, 200, BesideWeeks{}},
        {99, 200, BesideWeeks{}},
        {300, 49, std::monostate{}},
        {300, 400, std::monostate{}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitPaintedChart(c.x, c.y, layout), c.hit) << c.x << "," << c.y;
    }
    // The same point hit x8 row 0 above; with a default layout it must select nothing.
    EXPECT_EQ(HitPaintedChart(800, 60, PaintedChartLayout{}), ChartHit{std::monostate{}});
}

}  // namespace
}  // namespace velmora::chart
