#include "chart/board_cursor_frame.h"

#include "draw/canvas.h"

namespace velmora::chart {

void DrawBoardCursorFrame(draw::Bitmap& bitmap, int left, int top, int right, int bottom) {
    constexpr int kWidth = 2;
    draw::Canvas canvas(bitmap);
    canvas.brush.color = draw::palette::red;
    // The stake's digits start 4 pixels in from the grid lines, clear of it.
    const int inLeft = left + 1;
    const int inTop = top + 1;
    canvas.FillRect(inLeft, inTop, right, inTop + kWidth);
    canvas.FillRect(inLeft, bottom - kWidth, right, bottom);
    canvas.FillRect(inLeft, inTop, inLeft + kWidth, bottom);
    canvas.FillRect(right - kWidth, inTop, right, bottom);
}

}  // namespace velmora::chart
