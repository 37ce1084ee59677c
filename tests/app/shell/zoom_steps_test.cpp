#include "app/shell/zoom_steps.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

TEST(ZoomStepsTest, StepsUpAndDownStoppingAtTheEnds) {
    const struct {
        int from, in, out;
    } cases[] = {{100, 125, 100}, {125, 150, 100}, {150, 175, 125}, {175, 200, 150},
                 {200, 250, 175}, {250, 300, 200}, {300, 300, 250}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomIn(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomOut(c.from), c.out) << c.from;
        EXPECT_TRUE(IsZoomStep(c.from));
    }
    EXPECT_FALSE(IsZoomStep(160));
    EXPECT_FALSE(IsZoomStep(0));
}

// The first start follows the screen: a screen the desktop scales by 2 starts
// at 200%, the size 100% has on a plain screen.
TEST(ZoomStepsTest, TheDefaultFollowsThePixelRatio) {
    const struct {
        double ratio;
        int zoom;
    } cases[] = {{1.0, 100},  {1.1, 100}, {1.2, 125}, {1.25, 125}, {1.3, 125}, {1.5, 150},
                 {1.75, 175}, {2.0, 200}, {2.5, 250}, {3.0, 300},  {4.0, 300}, {0.5, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomForPixelRatio(c.ratio), c.zoom) << c.ratio;
    }
}

}  // namespace
}  // namespace velmora::app
