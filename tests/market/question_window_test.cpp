/*
 * Checks the thirteen-week trend and the numbering of the board cells. The trend cases set single
 * closes in an otherwise empty series, while the cell test walks the whole board with one running
 * index and converts each cell both ways.
 */
#include "market/question_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "market/board_cell.h"

namespace velmora::market {
namespace {

TEST(Trend13Test, LogChangeOverThirteenWeeksBeforeTheLastShown) {
    const struct {
        std::int32_t before, now;  // closes of weeks 127 and 140
        double trend;
    } cases[] = {
        {100, 150, std::log(1.5)},
        {200, 100, std::log(0.5)},
        {100, 100, 0.0},
        {0, 150, 0.0},  // no close 13 weeks before
        {100, 0, 0.0},  // no last shown close
    };
    for (const auto& c : cases) {
        Weeks weeks;
        weeks[127].close = c.before;
        weeks[140].close = c.now;
        // This close and the one in week 128 are decoys next to the two weeks that count. An end
        // point one week late would give log(9999 / 100) or log(150) in the first case instead of
        // log(1.5).
        weeks[141].close = 9999;  // hidden weeks never count
        weeks[128].close = 1;
        EXPECT_DOUBLE_EQ(Trend13(weeks), c.trend) << c.before << " " << c.now;
    }
}

TEST(BoardCellTest, IndicesRunColumnByColumnAndBack) {
    // The index is not reset between columns, so a cell's index is the rows of the columns before
    // it plus its own row, from 0.
    int index = 0;
    for (const BoardColumn column : kBoardColumns) {
        for (int row = 0; row < RowsIn(column); ++row, ++index) {
            EXPECT_EQ(CellIndex({column, row}), index);
            EXPECT_EQ(CellAtIndex(index), (BoardCell{column, row}));
        }
        EXPECT_EQ(ParseColumn(ColumnName(column)), column);
    }
    EXPECT_EQ(index, kBoardCellCount);
    EXPECT_EQ(ColumnName(BoardColumn::X4), "x4");
    EXPECT_EQ(ParseColumn("x16"), std::nullopt);
    EXPECT_EQ(X8RowsPerRow(BoardColumn::X2), 3);
}

}  // namespace
}  // namespace velmora::market
