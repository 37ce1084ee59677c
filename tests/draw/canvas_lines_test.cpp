/*
 * Tests which pixels Canvas lines paint, as sets of points, so the order of painting doesn't
 * matter. The rule behind most cases is that a line paints its start but not its end, while the
 * pen still moves to the end. Chained segments rely on both halves of that rule. The clipping
 * tests then demand that cutting a line to the bitmap changes neither the pixels that remain nor,
 * for far-off ends, the time it takes.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "draw/bitmap.h"
#include "draw/canvas.h"

namespace velmora::draw {
namespace {

using Points = std::set<std::pair<int, int>>;

// Every pixel that is not white.
Points Painted(const Bitmap& bitmap) {
    Points points;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.Pixel(x, y) != palette::white) {
                points.emplace(x, y);
            }
        }
    }
    return points;
}

struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    Points expected;
};

TEST(CanvasLineTest, PaintsEverythingButTheEndPoint) {
    // Where the exact line passes halfway between two pixels, the one nearer the end is taken. The
    // shallow line is at y 0.5 for x 1 and paints row 1, and at 1.5 for x 3 and paints row 2.
    const std::vector<LineCase> cases{
        {"horizontal right", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
        {"horizontal left", 4, 1, 1, 1, {{4, 1}, {3, 1}, {2, 1}}},
        {"vertical down", 2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
        {"vertical up", 2, 3, 2, 0, {{2, 3}, {2, 2}, {2, 1}}},
        {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"steep", 0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"one pixel", 3, 3, 4, 3, {{3, 3}}},
        {"zero length", 3, 3, 3, 3, {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(8, 8);
        Canvas canvas(bitmap);
        canvas.DrawLine(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(Painted(bitmap), c.expected);
        // The pen stands on the end point although that pixel is unpainted, also after a line of
        // zero length.
        EXPECT_EQ(canvas.PenX(), c.x1);
        EXPECT_EQ(canvas.PenY(), c.y1);
    }
}

TEST(CanvasLineTest, ChainedSegmentsPaintEachJointOnceAndNotTheLastPoint) {
    Bitmap bitmap(8, 8);
    Canvas canvas(bitmap);
    canvas.pen.color = palette::blue;
    canvas.DrawLine(1, 1, 1, 4);
    // Starts from the pen position 1,4, so the joint that the first line left out is painted here,
    // once. The new end 4,4 stays white.
    canvas.DrawLineTo(4, 4);
    EXPECT_EQ(Painted(bitmap), (Points{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(bitmap.Pixel(1, 4), palette::blue);
}

TEST(CanvasLineTest, DottedPenPaintsEveryOtherPixelFromTheStart) {
    Bitmap bitmap(10, 3);
    Canvas canvas(bitmap);
    canvas.pen.style = PenStyle::Dot;
    canvas.DrawLine(0, 1, 9, 1);
    EXPECT_EQ(Painted(bitmap), (Points{{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}}));
}

TEST(CanvasLineTest, ClippedLinesPaintExactlyTheVisiblePartOfTheWholeLine) {
    // The same line on a big bitmap, cut to the small one, is the reference.
    constexpr int kSize = 30;
    // Has to exceed the largest distance that the lines below reach outside, 300, so that the
    // shifted lines lie wholly on the big bitmap and the reference itself is never clipped.
    constexpr int kMargin = 400;
    const std::vector<std::array<int, 4>> lines{
        {-50, -30, 80, 60}, {-200, 10, 200, 17},   {15, -300, 20, 300}, {29, 29, -300, -100},
        {-5, 40, 40, -5},   {-100, 100, 100, -99}, {10, 10, 10, -300},  {35, 0, 35, 29},
    };
    for (const auto& [x0, y0, x1, y1] : lines) {
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " to " << x1 << "," << y1);
        Bitmap big(kSize + 2 * kMargin, kSize + 2 * kMargin);
        Canvas whole(big);
        whole.DrawLine(x0 + kMargin, y0 + kMargin, x1 + kMargin, y1 + kMargin);
        Points expected;
        for (const auto& [x, y] : Painted(big)) {
            // Keeps the window that matches the small bitmap and shifts it back to 0,0. For the
            // line at x 35 nothing remains, so the small bitmap has to stay white.
            if (x >= kMargin && x < kMargin + kSize && y >= kMargin && y < kMargin + kSize) {
                expected.emplace(x - kMargin, y - kMargin);
            }
        }
        Bitmap small(kSize, kSize);
        Canvas clipped(small);
        clipped.DrawLine(x0, y0, x1, y1);
        EXPECT_EQ(Painted(small), expected);
    }
}

TEST(CanvasLineTest, FarOffEndPointsAreClippedNotWalked) {
    // A walk over two billion pixels would not finish within the test's time.
    Bitmap bitmap(10, 10);
    Canvas canvas(bitmap);
    canvas.DrawLine(-1'000'000'000, 5, 1'000'000'000, 5);
    // The two ends are four billion apart, more than a 32-bit int can hold, so the distance has to
    // be worked out in a wider type.
    canvas.DrawLine(3, -2'000'000'000, 3, 2'000'000'000);
    Points expected;
    for (int i = 0; i < 10; ++i) {
        expected.emplace(i, 5);
        expected.emplace(3, i);
    }
    EXPECT_EQ(Painted(bitmap), expected);

    Bitmap empty(10, 10);
    Canvas outside(empty);
    // Its rows span the bitmap but x never gets past -5, so nothing may be painted.
    outside.DrawLine(-1'000'000'000, -1'000'000'000, -5, 2'000'000'000);
    EXPECT_TRUE(Painted(empty).empty());
}

}  // namespace
}  // namespace velmora::draw
