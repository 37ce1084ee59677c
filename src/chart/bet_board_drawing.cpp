#include <array>

#include "chart/betting_board.h"
#include "chart/chart_text.h"
#include "platform/canvas.h"

namespace velmora::chart {

void DrawBetBoard(platform::Bitmap& bitmap, const BettingBoard& board) {
    using platform::clBlue;
    using platform::clWhite;
    const int right = bitmap.width();
    const int left = right - 60;
    platform::Canvas canvas(bitmap);

    canvas.brush.color = clWhite;
    canvas.FillRect(left, 0, right, 200);
    SetChartFont(canvas, 7, clBlue);
    canvas.pen = {clBlue, platform::PenStyle::Solid};

    canvas.TextOut(left, 10, "x8");
    canvas.TextOut(left + 20, 10, "x4");
    canvas.TextOut(left + 40, 10, "x2");

    // The right frame line falls just outside the bitmap; the bitmap's edge
    // closes the x2 cells.
    canvas.MoveTo(left, 20);
    canvas.LineTo(right, 20);
    canvas.LineTo(right, 200);
    canvas.LineTo(left, 200);
    canvas.LineTo(left, 20);
    for (int i = 1; i <= 2; ++i) {
        canvas.MoveTo(left + 20 * i, 20);
        canvas.LineTo(left + 20 * i, 200);
    }
    for (int i = 1; i <= 5; ++i) {
        canvas.MoveTo(left, 20 + 30 * i);
        canvas.LineTo(left + 20, 20 + 30 * i);
    }
    for (int i = 1; i <= 2; ++i) {
        canvas.MoveTo(left + 20, 20 + 60 * i);
        canvas.LineTo(left + 40, 20 + 60 * i);
    }
    canvas.MoveTo(left + 40, 110);
    canvas.LineTo(right, 110);

    // Stakes, each in the top-left corner of its cell; a winning cell is
    // filled yellow first and its stake written on the yellow brush.
    constexpr std::array<int, BettingBoard::kColumns> kRowHeight{30, 60, 90};
    for (std::size_t column = 0; column < BettingBoard::kColumns; ++column) {
        for (int row = 0; row < BettingBoard::kRowsInColumn[column]; ++row) {
            const int x = left + 4 + 20 * static_cast<int>(column);
            const int y = 24 + kRowHeight[column] * row;
            if (board.WinningBins[column] == row) {
                canvas.brush.color = platform::clYellow;
                canvas.FloodFillSurface(x, y, clWhite);
            }
            canvas.TextOut(x, y, FormatInt(board.Bets[column][static_cast<std::size_t>(row)]));
            canvas.brush.color = clWhite;
        }
    }
}

}  // namespace velmora::chart
