#pragma once

#include "draw/bitmap.h"

namespace velmora::chart {

// The banners are placed for the screen that shows them: the text stands a
// third of the screen's height down. The classic game screen's client area,
// which both banners are placed for there.
inline constexpr int kGameScreenWidth = 543;
inline constexpr int kGameScreenHeight = 443;

// A white 510 x 360 page with "Now Chart Drawing..." while a question loads.
void ShowDrawingBanner(draw::Bitmap& chartBitmap, int screenWidth = kGameScreenWidth,
                       int screenHeight = kGameScreenHeight);

// A white 510 x 360 page with the game-over text.
void ShowGameOverBanner(draw::Bitmap& chartBitmap, int screenWidth = kGameScreenWidth,
                        int screenHeight = kGameScreenHeight);

}  // namespace velmora::chart
