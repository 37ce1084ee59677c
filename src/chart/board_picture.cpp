#include "chart/board_picture.h"

#include "chart/chart_text.h"
#include "platform/canvas.h"

namespace velmora::chart {

CellArea CellAreaOf(BoardCell cell, const BoardShape& shape) {
    const int left = shape.ColumnLeft(cell.column);
    const int top = kBoardTop + BoardRowHeight(cell.column) * cell.row;
    return {left, top, left + shape.columnWidth, top + BoardRowHeight(cell.column)};
}

void DrawBetBoard(platform::Bitmap& bitmap, const BoardPicture& board) {
    using platform::clBlue;
    using platform::clWhite;
    const int right = bitmap.width();
    const int left = right - kBoardWidth;
    const auto columnLeft = [left](std::size_t column) {
        return left + kBoardColumnWidth * static_cast<int>(column);
    };
    platform::Canvas canvas(bitmap);

    canvas.brush.color = clWhite;
    canvas.FillRect(left, 0, right, kBoardBottom);
    SetChartFont(canvas, 7, clBlue);
    canvas.pen = {clBlue, platform::PenStyle::Solid};

    canvas.TextOut(columnLeft(0), 10, "x8");
    canvas.TextOut(columnLeft(1), 10, "x4");
    canvas.TextOut(columnLeft(2), 10, "x2");

    // The right frame line falls just outside the bitmap; the bitmap's edge
    // closes the x2 cells.
    canvas.MoveTo(left, kBoardTop);
    canvas.LineTo(right, kBoardTop);
    canvas.LineTo(right, kBoardBottom);
    canvas.LineTo(left, kBoardBottom);
    canvas.LineTo(left, kBoardTop);
    for (std::size_t column = 1; column < kBoardColumns; ++column) {
        canvas.MoveTo(columnLeft(column), kBoardTop);
        canvas.LineTo(columnLeft(column), kBoardBottom);
    }
    for (std::size_t column = 0; column < kBoardColumns; ++column) {
        for (int row = 1; row < kBoardRowsInColumn[column]; ++row) {
            const int y = kBoardTop + BoardRowHeight(market::kBoardColumns[column]) * row;
            canvas.MoveTo(columnLeft(column), y);
            canvas.LineTo(columnLeft(column + 1), y);
        }
    }

    // Stakes, each in the top-left corner of its cell; a winning cell is
    // filled yellow first and its stake written on the yellow brush.
    for (std::size_t column = 0; column < kBoardColumns; ++column) {
        for (int row = 0; row < kBoardRowsInColumn[column]; ++row) {
            const int x = columnLeft(column) + 4;
            const int y = kBoardTop + 4 + BoardRowHeight(market::kBoardColumns[column]) * row;
            if (board.winningRows[column] == row) {
                canvas.brush.color = platform::clYellow;
                canvas.FloodFillSurface(x, y, clWhite);
            }
            canvas.TextOut(x, y, FormatInt(board.stakes[column][static_cast<std::size_t>(row)]));
            canvas.brush.color = clWhite;
        }
    }
}

}  // namespace velmora::chart
