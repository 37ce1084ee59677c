#pragma once

#include "platform/bitmap.h"

namespace velmora::chart {

// The banners are placed for the screen that shows them: the text stands a
// third of the screen's height down.

// A white 510 x 360 page with "Now Chart Drawing..." while a question loads.
void ShowDrawingBanner(platform::Bitmap& chartBitmap, int screenWidth, int screenHeight);

// A white 510 x 360 page with the game-over text.
void ShowGameOverBanner(platform::Bitmap& chartBitmap, int screenWidth, int screenHeight);

}  // namespace velmora::chart
