/*
 * Draws the bet board, puts the cursor frame on one cell and compares the bitmap with a copy taken
 * before the frame. Pixel counts prove the frame's exact area, and single pixels show that the
 * neighbouring grid lines survive.
 */
#include "chart/board_cursor_frame.h"

#include <gtest/gtest.h>

#include "chart/board_picture.h"
#include "chart_test_support.h"

namespace velmora::chart {
namespace {

namespace palette = draw::palette;
using testing::CountColor;

TEST(BoardCursorFrameTest, FramesTheCellInsideItsGridLines) {
    const struct {
        const char* name;
        int left, top, right, bottom;
    } cells[] = {
        {"x8 top", 450, 20, 470, 50},
        {"x4 middle", 470, 80, 490, 140},
        {"x2 bottom, at the bitmap's edge", 490, 110, 510, 200},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.name);
        draw::Bitmap bitmap(510, 360);
        DrawBetBoard(bitmap, BoardState{});
        const draw::Bitmap before = bitmap;
        DrawBoardCursorFrame(bitmap, cell.left, cell.top, cell.right, cell.bottom);
        // The left and top grid lines belong to the cell's bounds, hence the minus 1. For the x8
        // cell this gives 19 by 29, and the ring holds 551 - 15 * 25 = 176 red pixels. Counting
        // over the whole bitmap also rules out red elsewhere.
        const int width = cell.right - cell.left - 1;
        const int height = cell.bottom - cell.top - 1;
        // A ring two pixels wide inside the grid lines.
        EXPECT_EQ(CountColor(bitmap, palette::red, 0, 0, 510, 360),
                  width * height - (width - 4) * (height - 4));
        EXPECT_EQ(bitmap.Pixel(cell.left + 1, cell.top + 1), palette::red);
        EXPECT_EQ(bitmap.Pixel(cell.right - 1, cell.bottom - 1), palette::red);
        // The grid lines and the stake's digit stay as they were.
        EXPECT_EQ(bitmap.Pixel(cell.left, cell.top + 5), before.Pixel(cell.left, cell.top + 5));
        EXPECT_EQ(bitmap.Pixel(cell.left + 5, cell.top), before.Pixel(cell.left + 5, cell.top));
        // The area starts past the ring's two pixels, at left + 3, and ends before right - 2, so
        // it covers just the inside where the digit stands.
        EXPECT_EQ(CountColor(bitmap, draw::palette::blue, cell.left + 3, cell.top + 3,
                             cell.right - 2, cell.bottom - 2),
                  CountColor(before, draw::palette::blue, cell.left + 3, cell.top + 3,
                             cell.right - 2, cell.bottom - 2));
    }
}

}  // namespace
}  // namespace velmora::chart
