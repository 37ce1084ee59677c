/*
 * Paints the betting board on a silver 510 by 360 page and reads the pixels back. The silver page
 * is what makes the checks work: a pixel that is still silver was left alone, while white, blue
 * and yellow come from the board. A BoardState supplies the stakes, indexed by column and then
 * row, and one winning row per column. The tests then either count colours inside rectangles or
 * compare whole bitmaps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "chart/board_picture.h"
#include "chart_test_support.h"
#include "draw/bitmap.h"

namespace velmora::chart {
namespace {

namespace palette = draw::palette;
using testing::CountColor;
using testing::CountInk;

constexpr int L = 450;  // left edge of the board on a 510-pixel bitmap

draw::Bitmap BoardOnGreyPage(const BoardState& board) {
    draw::Bitmap bitmap(510, 360);
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 510; ++x) {
            bitmap.SetPixel(x, y, draw::palette::silver);
        }
    }
    DrawBetBoard(bitmap, board);
    return bitmap;
}

TEST(DrawBetBoardTest, ClearsItsAreaAndDrawsTheGrid) {
    const draw::Bitmap bitmap = BoardOnGreyPage(BoardState{});
    // The board covers x 450..509, y 0..199 and nothing else.
    EXPECT_EQ(bitmap.Pixel(449, 100), draw::palette::silver);
    // Row 200 carries the bottom grid line, so 201 is the first row that must still be silver.
    EXPECT_EQ(bitmap.Pixel(L, 201), draw::palette::silver);
    EXPECT_EQ(bitmap.Pixel(L + 30, 5), palette::white);
    // Grid lines, each a row or column of blue pixels.
    struct Line {
        const char* name;
        int x1, y1, x2, y2;  // inclusive
    };
    const std::vector<Line> lines{
        {"top", L, 20, 509, 20},
        {"bottom", L, 200, 509, 200},
        {"left", L, 20, L, 200},
        {"x4 column", L + 20, 20, L + 20, 199},
        {"x2 column", L + 40, 20, L + 40, 199},
        {"x8 row 1", L, 50, L + 19, 50},
        {"x8 row 5", L, 170, L + 19, 170},
        {"x4 row 1", L + 20, 80, L + 39, 80},
        {"x4 row 2", L + 20, 140, L + 39, 140},
        {"x2 row", L + 40, 110, 509, 110},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        // A line is horizontal or vertical, so one difference is zero: "top" gives 59 + 0 + 1 = 60
        // pixels and "left" gives 0 + 180 + 1 = 181.
        const int length = (line.x2 - line.x1) + (line.y2 - line.y1) + 1;
        // The + 1 turns the inclusive ends into the exclusive bounds that CountColor takes.
        EXPECT_EQ(CountColor(bitmap, palette::blue, line.x1, line.y1, line.x2 + 1, line.y2 + 1),
                  length);
    }
    // The x8 row lines stop at the x4 column; the x4 cells are not cut there.
    EXPECT_EQ(bitmap.Pixel(L + 30, 50), palette::white);
    // Headings at y 10 and a "0" in every cell.
    EXPECT_GT(CountColor(bitmap, palette::blue, L, 10, L + 20, 19), 0);
    EXPECT_GT(CountColor(bitmap, palette::blue, L + 40, 10, 510, 19), 0);
    // Samples x8 row 4, whose top is 20 + 4 * 30 = 140; the text starts four pixels in from the
    // cell's left and top.
    EXPECT_GT(CountColor(bitmap, palette::blue, L + 4, 144, L + 19, 153), 0);
}

TEST(DrawBetBoardTest, WinningCellsAreFilledYellowUpToTheirLines) {
    BoardState board;
    board.stakes[0][2] = 3;
    // One winning row per column, in the order x8, x4, x2.
    board.winningRows = {2, 1, 0};
    const draw::Bitmap bitmap = BoardOnGreyPage(board);
    struct Cell {
        const char* name;
        // x1 and y1 lie one past a grid line, while x2 and y2 are exclusive and fall on the next
        // one. The x2 column has no line at its right, so its cells end at 510.
        int x1, y1, x2, y2;  // inside, between the grid lines
        bool wins;
    };
    const std::vector<Cell> cells{
        {"x8 row 2", L + 1, 81, L + 20, 110, true},
        {"x8 row 1", L + 1, 51, L + 20, 80, false},
        {"x8 row 3", L + 1, 111, L + 20, 140, false},
        {"x4 row 1", L + 21, 81, L + 40, 140, true},
        {"x4 row 0", L + 21, 21, L + 40, 80, false},
        {"x2 row 0, closed by the bitmap's edge", L + 41, 21, 510, 110, true},
        {"x2 row 1", L + 41, 111, 510, 200, false},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.name);
        const int area = (c.x2 - c.x1) * (c.y2 - c.y1);
        const int yellow = CountColor(bitmap, palette::yellow, c.x1, c.y1, c.x2, c.y2);
        const int white = CountColor(bitmap, palette::white, c.x1, c.y1, c.x2, c.y2);
        const int ink = CountColor(bitmap, palette::blue, c.x1, c.y1, c.x2, c.y2);
        EXPECT_GT(ink, 0);  // the stake, written on the cell's own colour
        // Fill and ink together must account for the whole inside, so one pixel of silver or of
        // the wrong fill fails. For x8 row 2 that is 19 * 29 = 551 pixels.
        EXPECT_EQ((c.wins ? yellow : white) + ink, area);
    }
    EXPECT_EQ(CountColor(bitmap, palette::yellow, 0, 0, L, 360), 0);
}

TEST(DrawBetBoardTest, StakesAreWrittenAsPlainNumbers) {
    BoardState nine;
    nine.stakes[1][2] = 9;
    const BoardState zero;
    const draw::Bitmap withNine = BoardOnGreyPage(nine);
    const draw::Bitmap withZero = BoardOnGreyPage(zero);
    // Only the x4 row 2 cell differs.
    EXPECT_NE(withNine, withZero);
    // Copying the text area of the x4 row 2 cell from the zero board must remove the whole
    // difference, which proves that the stake changes nothing outside that area.
    draw::Bitmap patched = withNine;
    for (int y = 144; y < 153; ++y) {
        for (int x = L + 24; x < L + 40; ++x) {
            patched.SetPixel(x, y, withZero.Pixel(x, y));
        }
    }
    EXPECT_EQ(patched, withZero);
    // The digit has ink in the first seven columns of the text area, so no padding pushes it to
    // the right.
    EXPECT_GT(CountInk(withNine, L + 24, 144, L + 31, 153), 0);
}

}  // namespace
}  // namespace velmora::chart
