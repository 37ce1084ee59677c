#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace velmora::app {

// The zooms the player can choose, in percent. A zoom counts device pixels:
// at 200% a chart pixel is two device pixels wide, whatever the desktop's own
// scaling, so integer zooms keep the chart's pixels whole; the steps between
// them let a laptop's screen take more than 100%.
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};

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

// The length of layoutLength layout pixels at percent on a screen of
// pixelRatio, in that screen's logical pixels, rounded as the screens round it.
inline int ZoomedLength(int layoutLength, int percent, double pixelRatio) {
    return static_cast<int>(std::lround(layoutLength * (percent / 100.0) / pixelRatio));
}

// The largest step at which a window of layoutWidth by layoutHeight layout
// pixels fits an area of availableWidth by availableHeight logical pixels;
// the smallest step when none does, since the program must show something.
inline int LargestFittingZoom(int availableWidth, int availableHeight, double pixelRatio,
                              int layoutWidth, int layoutHeight) {
    int largest = kZoomSteps.front();
    for (const int step : kZoomSteps) {
        if (ZoomedLength(layoutWidth, step, pixelRatio) <= availableWidth &&
            ZoomedLength(layoutHeight, step, pixelRatio) <= availableHeight) {
            largest = step;
        }
    }
    return largest;
}

}  // namespace velmora::app
