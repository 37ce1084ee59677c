#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace velmora::app {

// The zooms the player can choose, in percent. A zoom counts device pixels:
// at 200% a chart pixel is two device pixels wide, whatever the desktop's own
// scaling, so integer zooms keep the chart's pixels whole.
inline constexpr std::array<int, 5> kZoomSteps{100, 150, 200, 250, 300};

constexpr bool IsZoomStep(int percent) {
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

// The next step up or down from percent; the ends stay where they are.
constexpr int ZoomIn(int percent) {
    for (const int step : kZoomSteps) {
        if (step > percent) {
            return step;
        }
    }
    return kZoomSteps.back();
}
constexpr int ZoomOut(int percent) {
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
        if (*step < percent) {
            return *step;
        }
    }
    return kZoomSteps.front();
}

// The step nearest to a screen's device pixel ratio, so that a screen the
// desktop scales by 2 starts at 200%: the size 100% has on a plain screen.
inline int ZoomForPixelRatio(double ratio) {
    int best = kZoomSteps.front();
    for (const int step : kZoomSteps) {
        if (std::abs(step - ratio * 100) < std::abs(best - ratio * 100)) {
            best = step;
        }
    }
    return best;
}

}  // namespace velmora::app
