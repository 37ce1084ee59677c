#include <gtest/gtest.h>

#include "chart/banners.h"
#include "chart_test_support.h"

namespace velmora::chart {
namespace {

using testing::CountColor;
using testing::CountInk;

TEST(BannersTest, WhitePageWithTheTextAtItsPlace) {
    struct Case {
        const char* name;
        void (*show)(draw::Bitmap&, int, int);
        int x;
    };
    for (const Case c :
         {Case{"drawing", ShowDrawingBanner, 40}, Case{"game over", ShowGameOverBanner, 140}}) {
        SCOPED_TRACE(c.name);
        // A chart first: the banner must leave no trace of it.
        draw::Bitmap bitmap = testing::Draw(testing::FlatWeeks(), 150, IndicatorToggles{});
        c.show(bitmap, 543, 443);  // the game screen
        EXPECT_EQ(bitmap.width(), 510);
        EXPECT_EQ(bitmap.height(), 360);
        // The text cell: y from 443 / 3 = 147, 21 pixels high at 16 points.
        const int ink = CountColor(bitmap, draw::palette::blue, c.x, 147, 510, 168);
        EXPECT_GT(ink, 50);
        EXPECT_EQ(CountInk(bitmap, 0, 0, 510, 360), ink);
    }
}

TEST(BannersTest, ScreenHeightPlacesTheTextAndSizeIsAlways510By360) {
    draw::Bitmap bitmap(20, 20);
    ShowDrawingBanner(bitmap, 543, 300);
    EXPECT_EQ(bitmap.width(), 510);
    EXPECT_EQ(bitmap.height(), 360);
    EXPECT_GT(CountInk(bitmap, 40, 100, 510, 121), 50);
    EXPECT_EQ(CountInk(bitmap, 0, 121, 510, 360), 0);
    EXPECT_EQ(CountInk(bitmap, 0, 0, 510, 100), 0);
}

}  // namespace
}  // namespace velmora::chart
