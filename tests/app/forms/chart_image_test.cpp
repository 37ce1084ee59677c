// A chart bitmap copied into a screen image.

#include <gtest/gtest.h>

#include "app/forms/chart_image.h"

namespace velmora::app {
namespace {

TEST(ChartImage, CopiesEveryPixelInItsRow) {
    // Three wide and two high, so a mixed-up row stride shows.
    draw::Bitmap bitmap(3, 2);
    bitmap.SetPixel(0, 0, draw::palette::red);
    bitmap.SetPixel(2, 0, draw::palette::blue);
    bitmap.SetPixel(1, 1, draw::palette::green);

    const QImage image = ChartImage(bitmap);

    ASSERT_EQ(image.size(), QSize(3, 2));
    const QRgb white = qRgb(255, 255, 255);
    const QRgb expected[2][3] = {{qRgb(255, 0, 0), white, qRgb(0, 0, 255)},
                                 {white, qRgb(0, 128, 0), white}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << "," << y;
        }
    }
}

TEST(ChartImage, AnEmptyBitmapGivesAnEmptyImage) {
    EXPECT_TRUE(ChartImage(draw::Bitmap()).isNull());
}

}  // namespace
}  // namespace velmora::app
