/*
 * Tests the area operations of Canvas on bitmaps small enough to read as text. Each test paints
 * with the canvas's pen and brush, then Picture turns the bitmap into rows of characters to
 * compare with a drawing in the source. The last test uses a full-size bitmap instead and only
 * counts what the fill has missed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/bitmap.h"
#include "draw/canvas.h"

namespace velmora::draw {
namespace {

// The bitmap as rows of characters, one per pixel, from a colour legend.
std::vector<std::string> Picture(const Bitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            const Color c = bitmap.Pixel(x, y);
            // A colour outside the legend becomes a question mark, which none of the expected
            // pictures contain, so a stray colour fails the comparison.
            row += c == palette::white    ? '.'
                   : c == palette::black  ? '#'
                   : c == palette::blue   ? 'b'
                   : c == palette::yellow ? 'y'
                                          : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(CanvasAreaTest, FillRectExcludesRightAndBottomEdgesAndClips) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::vector<std::string> expected;
    };
    // Corners 1,1 and 4,3 paint columns 1 to 3 and rows 1 to 2. Swapped corners give the same
    // area, equal x values give nothing, and corners far outside are cut to the bitmap.
    const std::vector<Case> cases{
        {"inside", 1, 1, 4, 3, {"......", ".bbb..", ".bbb..", "......"}},
        {"swapped corners", 4, 3, 1, 1, {"......", ".bbb..", ".bbb..", "......"}},
        {"empty", 2, 2, 2, 4, {"......", "......", "......", "......"}},
        {"beyond every edge", -9, -9, 99, 99, {"bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(6, 4);
        Canvas canvas(bitmap);
        canvas.brush.color = palette::blue;
        canvas.FillRect(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Picture(bitmap), c.expected);
    }
}

TEST(CanvasAreaTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    Bitmap bitmap(7, 6);
    Canvas canvas(bitmap);
    canvas.pen.color = palette::black;
    canvas.brush.color = palette::blue;
    // The right and bottom edges are excluded here as well: the outline runs over columns 1 to 5
    // and rows 1 to 4, which leaves 3 by 2 pixels for the brush.
    canvas.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Picture(bitmap), (std::vector<std::string>{
                                   ".......",
                                   ".#####.",
                                   ".#bbb#.",
                                   ".#bbb#.",
                                   ".#####.",
                                   ".......",
                               }));
    // The brush is the caller's again afterwards.
    EXPECT_EQ(canvas.brush.color, palette::blue);
}

TEST(CanvasAreaTest, ThinRectanglesAreAllOutline) {
    Bitmap bitmap(7, 3);
    Canvas canvas(bitmap);
    // Blue would show if the brush reached a rectangle that has no inside.
    canvas.brush.color = palette::blue;
    canvas.Rectangle(1, 1, 6, 2);  // one row high: a flat 5-pixel mark
    EXPECT_EQ(Picture(bitmap), (std::vector<std::string>{".......", ".#####.", "......."}));
}

TEST(CanvasAreaTest, FloodFillStopsAtBordersOfAnotherColour) {
    Bitmap bitmap(8, 6);
    Canvas canvas(bitmap);
    canvas.pen.color = palette::black;
    canvas.brush.color = palette::white;
    canvas.Rectangle(1, 1, 6, 5);
    // A diagonal gap does not let the fill through: it spreads in four
    // directions only.
    bitmap.SetPixel(7, 0, palette::black);
    canvas.brush.color = palette::yellow;
    // The last argument is the colour that gets replaced, not the border colour. The fill starts
    // inside the rectangle, whose interior the white brush has just painted, and ends at any pixel
    // that isn't white.
    canvas.FloodFillSurface(3, 2, palette::white);
    EXPECT_EQ(Picture(bitmap), (std::vector<std::string>{
                                   ".......#",
                                   ".#####..",
                                   ".#yyy#..",
                                   ".#yyy#..",
                                   ".#####..",
                                   "........",
                               }));
}

TEST(CanvasAreaTest, FloodFillDoesNothingOffTheSurfaceOrOutside) {
    Bitmap bitmap(4, 4);
    bitmap.SetPixel(1, 1, palette::black);
    const Bitmap before = bitmap;
    Canvas canvas(bitmap);
    canvas.brush.color = palette::yellow;
    canvas.FloodFillSurface(1, 1, palette::white);  // the point is not white
    canvas.FloodFillSurface(-1, 2, palette::white);
    // Row 4 is the first one below a bitmap of height 4, so this checks the exact limit.
    canvas.FloodFillSurface(2, 4, palette::white);
    EXPECT_EQ(bitmap, before);
}

TEST(CanvasAreaTest, FloodFillCoversALargeWindingAreaWithoutRecursion) {
    // A comb of walls makes a path that turns at every column pair.
    Bitmap bitmap(510, 360);
    Canvas canvas(bitmap);
    canvas.pen.color = palette::black;
    for (int x = 1; x < 510; x += 2) {
        // Walls stand on the odd columns and each leaves one pixel open, by turns at the bottom
        // and at the top. The wall at x 1 covers rows 0 to 358 and the one at x 3 covers rows 1 to
        // 359, since the end point isn't painted. The fill therefore has to go down one column and
        // up the next, along a path of about 92,000 pixels; a call nested for each pixel would go
        // that deep.
        const bool fromTop = (x / 2) % 2 == 0;
        canvas.DrawLine(x, fromTop ? 0 : 1, x, fromTop ? 359 : 360);
    }
    canvas.brush.color = palette::yellow;
    canvas.FloodFillSurface(0, 0, palette::white);
    int white = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 510; ++x) {
            white += bitmap.Pixel(x, y) == palette::white ? 1 : 0;
        }
    }
    // No white left means that the fill got through each gap up to the last column.
    EXPECT_EQ(white, 0);
}

}  // namespace
}  // namespace velmora::draw
