/*
 * Checks how a point on the chart maps to a board cell, a week, a place beside the weeks or
 * nothing, and how a cell maps back to its rectangle. Tables of points go through ExpectHits,
 * which calls HitChart for one BoardShape. Many points sit on either side of a boundary, so a
 * limit that is off by one pixel fails a row. The board hangs on the right edge of the bitmap, so
 * its left edge follows from the bitmap width and the column width.
 */
#include "chart/chart_hit.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::chart {
namespace {

using market::BoardColumn;

// Two different misses that the tests keep apart: a point can lie in the board's zone and still
// select no cell, and that must not be reported as a point beside the weeks.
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

void ExpectHits(const BoardShape& shape, const std::vector<HitCase>& cases) {
    for (const HitCase& c : cases) {
        EXPECT_EQ(HitChart(c.x, c.y, shape), c.hit) << c.x << "," << c.y;
    }
}

// With 20-pixel columns the board starts at 510 - 3 * 20 = 450. The week is 90 + (x - 71) / 6 in
// whole numbers, so x 376 gives 90 + 50 = 140 and x 436, the last slot pixel, gives 150.
TEST(HitChartTest, ClassicBoardCellsThenWeeksThenBeside) {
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

// Three 23-pixel columns put the left edge at 510 - 69 = 441, so x 441 to 449 now hit x8 cells.
// Rows and week slots do not depend on the column width.
TEST(HitChartTest, AWideBoardMovesItsLeftEdge) {
    ExpectHits({.bitmapWidth = 510, .columnWidth = kWideBoardColumnWidth},
               {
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

TEST(HitChartTest, ABoardOnThePriceScaleHitsItsOwnRows) {
    BoardShape shape{.bitmapWidth = 510, .columnWidth = kWideBoardColumnWidth};
    // x8 from 60 to 120 in six rows of 10; x4 and x2 over the same span.
    shape.cellRows = std::array<CellRows, market::kBoardCellCount>{{
        {60, 70},
        {70, 80},
        {80, 90},
        {90, 100},
        {100, 110},
        {110, 120},
        {60, 80},
        {80, 100},
        {100, 120},
        {60, 90},
        {90, 120},
    }};
    // Moving the cells does not move the board's zone, which still spans y 20 to 200: (441, 20)
    // lies above the first row, yet is kNothing and not kBeside.
    ExpectHits(shape, {
                          {441, 60, Cell(BoardColumn::X8, 0)},
                          {441, 69, Cell(BoardColumn::X8, 0)},
                          {441, 70, Cell(BoardColumn::X8, 1)},
                          {463, 119, Cell(BoardColumn::X8, 5)},
                          {441, 120, kNothing},
                          {441, 59, kNothing},
                          {441, 20, kNothing},
                          {470, 99, Cell(BoardColumn::X4, 1)},
                          {470, 100, Cell(BoardColumn::X4, 2)},
                          {509, 89, Cell(BoardColumn::X2, 0)},
                          {509, 90, Cell(BoardColumn::X2, 1)},
                          {500, 200, kNothing},
                          {440, 90, kBeside},
                      });
    // Row 1 of x4 is entry 7 of cellRows, after six x8 rows and x4 row 0, which gives y 80 to 100.
    EXPECT_EQ(CellAreaOf({BoardColumn::X4, 1}, shape), (CellArea{464, 80, 487, 100}));
}

TEST(CellAreaTest, AreasFollowTheBoardsGrid) {
    const struct {
        BoardCell cell;
        int columnWidth;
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
        // Two opposite corners are probed. Right and bottom are exclusive, hence the - 1: for x8
        // row 0 the points are (450, 20) and (469, 49).
        for (const auto& [x, y] :
             {std::pair{a.left, a.top}, std::pair{a.right - 1, a.bottom - 1}}) {
            EXPECT_EQ(HitChart(x, y, shape), ChartHit(c.cell)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace velmora::chart
