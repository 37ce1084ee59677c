/*
 * Places the betting board's cells in the chart bitmap and paints the board. The cell lookup
 * follows whatever column width its shape gives, while the painting keeps to the fixed column
 * width at the bitmap's right edge. Both take their row heights from the same function, so at the
 * default shape a looked-up cell matches the painted grid.
 */
#include "chart/board_picture.h"

#include "chart/chart_text.h"
#include "draw/canvas.h"

namespace velmora::chart {

CellArea CellAreaOf(BoardCell cell, const BoardShape& shape) {
    // With the default shape, x4 row 1 gives left 450 + 20 = 470 and top 20 + 60 = 80, hence right
    // 490 and bottom 140.
    const int left = shape.ColumnLeft(cell.column);
    const int top = kBoardTop + BoardRowHeight(cell.column) * cell.row;
    return {left, top, left + shape.columnWidth, top + BoardRowHeight(cell.column)};
}

void DrawBetBoard(draw::Bitmap& bitmap, const BoardState& board) {
    namespace palette = draw::palette;
    const int right = bitmap.width();
    const int left = right - kBoardWidth;
    const auto columnLeft = [left](std::size_t column) {
        return left + kBoardColumnWidth * static_cast<int>(column);
    };
    draw::Canvas canvas(bitmap);

    canvas.brush.color = palette::white;
    canvas.FillRect(left, 0, right, kBoardBottom);
    SetChartFont(canvas, 7, palette::blue);
    canvas.pen = {palette::blue, draw::PenStyle::Solid};

    canvas.DrawText(columnLeft(0), 10, "x8");
    canvas.DrawText(columnLeft(1), 10, "x4");
    canvas.DrawText(columnLeft(2), 10, "x2");

    // The right frame line falls just outside the bitmap; the bitmap's edge
    // closes the x2 cells.
    canvas.DrawLine(left, kBoardTop, right, kBoardTop);
    // Each of these continues from the end of the line before, so their order matters.
    canvas.DrawLineTo(right, kBoardBottom);
    canvas.DrawLineTo(left, kBoardBottom);
    canvas.DrawLineTo(left, kBoardTop);
    for (std::size_t column = 1; column < market::kBoardColumnCount; ++column) {
        canvas.DrawLine(columnLeft(column), kBoardTop, columnLeft(column), kBoardBottom);
    }
    for (std::size_t column = 0; column < market::kBoardColumnCount; ++column) {
        // Row 0 is skipped because the frame already draws its top line; x4 gets lines at y 80 and
        // 140.
        for (int row = 1; row < market::kBoardRowsInColumn[column]; ++row) {
            const int y = kBoardTop + BoardRowHeight(market::kBoardColumns[column]) * row;
            canvas.DrawLine(columnLeft(column), y, columnLeft(column + 1), y);
        }
    }

    // Stakes, each in the top-left corner of its cell; a winning cell is
    // filled yellow first and its stake written on the yellow brush.
    for (std::size_t column = 0; column < market::kBoardColumnCount; ++column) {
        for (int row = 0; row < market::kBoardRowsInColumn[column]; ++row) {
            const int x = columnLeft(column) + 4;
            const int y = kBoardTop + 4 + BoardRowHeight(market::kBoardColumns[column]) * row;
            if (board.winningRows[column] == row) {
                canvas.brush.color = draw::palette::yellow;
                // The fill spreads over white from the stake's position and stops at the blue
                // grid, so it must come after the grid and before the digits.
                canvas.FloodFillSurface(x, y, palette::white);
            }
            canvas.DrawText(x, y, FormatInt(board.stakes[column][static_cast<std::size_t>(row)]));
            // Back to white, or the next stake would be written on yellow.
            canvas.brush.color = palette::white;
        }
    }
}

}  // namespace velmora::chart
