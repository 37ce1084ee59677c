#include "app/zoom_steps.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

TEST(ZoomStepsTest, StepsUpAndDownStoppingAtTheEnds) {
    const struct {
        int from, in, out;
    } cases[] = {
        {100, 150, 100}, {150, 200, 100}, {200, 250, 150}, {250, 300, 200}, {300, 300, 250}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomIn(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomOut(c.from), c.out) << c.from;
        EXPECT_TRUE(IsZoomStep(c.from));
    }
    EXPECT_FALSE(IsZoomStep(175));
    EXPECT_FALSE(IsZoomStep(0));
}

// The first start follows the screen: a screen the desktop scales by 2 starts
// at 200%, the size 100% has on a plain screen.
TEST(ZoomStepsTest, TheDefaultFollowsThePixelRatio) {
    const struct {
        double ratio;
        int zoom;
    } cases[] = {{1.0, 100}, {1.2, 100}, {1.25, 100}, {1.3, 150}, {1.5, 150},
                 {2.0, 200}, {2.5, 250}, {3.0, 300},  {4.0, 300}, {0.5, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomForPixelRatio(c.ratio), c.zoom) << c.ratio;
    }
}

}  // namespace
}  // namespace velmora::app
