// The screens' rounded shape: full rectangle but for the quarter ellipses of
// 10 x 10 at the corners.

#include <gtest/gtest.h>

#include "app/shell/rounded_region.h"

namespace velmora::app {
namespace {

struct PixelCase {
    int x;
    int y;
    bool inside;
};

// For the 328 x 358 menu. Each corner loses 3 pixels of its edge row and one
// of the next two rows; from the fourth row on the rows are whole.
constexpr int kW = 328;
constexpr int kH = 358;
constexpr PixelCase kMenuPixels[] = {
    {0, 0, false},          {2, 0, false},          {3, 0, true},           {0, 1, false},
    {1, 1, true},           {0, 2, false},          {1, 2, true},           {0, 3, true},
    {kW / 2, 0, true},      {0, kH / 2, true},      {kW / 2, kH / 2, true}, {kW - 1, 0, false},
    {kW - 3, 0, false},     {kW - 4, 0, true},      {kW - 1, 3, true},      {0, kH - 1, false},
    {3, kH - 1, true},      {0, kH - 4, true},      {0, kH - 3, false},     {kW - 1, kH - 1, false},
    {kW - 4, kH - 1, true}, {kW - 1, kH - 4, true}, {kW - 2, kH - 2, true}, {kW, 5, false},
    {5, kH, false},
};

TEST(RoundedRegion, CutsOnlyTheCorners) {
    const QRegion region = RoundedRegion(QSize(kW, kH));
    for (const PixelCase& p : kMenuPixels) {
        EXPECT_EQ(region.contains(QPoint(p.x, p.y)), p.inside) << "pixel " << p.x << ", " << p.y;
    }
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, kW, kH));
}

TEST(RoundedRegion, EveryCornerLosesTheSameFivePixels) {
    for (const QSize size : {QSize(328, 358), QSize(543, 443), QSize(575, 252)}) {
        const QRegion region = RoundedRegion(size);
        long long area = 0;
        for (const QRect& r : region) {
            area += static_cast<long long>(r.width()) * r.height();
        }
        EXPECT_EQ(area, static_cast<long long>(size.width()) * size.height() - 4 * 5)
            << size.width() << " x " << size.height();
    }
}

}  // namespace
}  // namespace velmora::app
