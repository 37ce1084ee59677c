/*
 * Steps the keyboard cursor across the betting board. Left and right take the neighbouring column
 * and the row at the remembered height, while up and down choose a row and set that height anew.
 * Columns and rows are clamped to the board, and the result tells the caller whether to redraw.
 */
#include "screens/board_cursor.h"

#include <algorithm>

namespace velmora::screens {

using market::BoardColumn;
namespace {

// Half x8 rows a row of column spans.
int HalfRowsPerRow(BoardColumn column) {
    return 2 * market::X8RowsPerRow(column);
}

// The row of column beside the height, counted from the board's top.
int RowAtHeight(BoardColumn column, int halfRows) {
    return std::clamp(halfRows / HalfRowsPerRow(column), 0, market::RowsIn(column) - 1);
}

BoardColumn ColumnAt(int index) {
    return market::kBoardColumns[static_cast<std::size_t>(
        std::clamp(index, 0, market::kBoardColumnCount - 1))];
}

}  // namespace

bool BoardCursor::Move(CursorMove move, bool questionOpen) {
    if (!questionOpen) {
        return false;
    }
    if (!shown_) {
        shown_ = true;
        return true;
    }
    const BoardCell before = cell_;
    const int column = static_cast<int>(market::ColumnIndex(cell_.column));
    switch (move) {
        case CursorMove::Left:
        case CursorMove::Right:
            cell_.column = ColumnAt(column + (move == CursorMove::Left ? -1 : 1));
            cell_.row = RowAtHeight(cell_.column, halfRows_);
            break;
        case CursorMove::Up:
        case CursorMove::Down:
            cell_.row = std::clamp(cell_.row + (move == CursorMove::Up ? -1 : 1), 0,
                                   market::RowsIn(cell_.column) - 1);
            // With two x8 rows to a row, row 1 gives 3 * 4 / 2 = 6; x8 then lands on row 6 / 2 =
            // 3, and going back gives 6 / 4 = 1 again.
            halfRows_ = (2 * cell_.row + 1) * HalfRowsPerRow(cell_.column) / 2;
            break;
    }
    return cell_ != before;
}

}  // namespace velmora::screens
