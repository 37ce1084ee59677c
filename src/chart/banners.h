#pragma once

#include "platform/bitmap.h"

namespace velmora::chart {

// Size of the game screen, which places the banner text.
inline constexpr int kGameScreenWidth = 543;
inline constexpr int kGameScreenHeight = 443;

// A white 510 x 360 page with "Now Chart Drawing..." while a question loads.
void ShowDrawingBanner(platform::Bitmap& chartBitmap, int screenWidth = kGameScreenWidth,
                       int screenHeight = kGameScreenHeight);

// A white 510 x 360 page with the game-over text.
void ShowGameOverBanner(platform::Bitmap& chartBitmap, int screenWidth = kGameScreenWidth,
                        int screenHeight = kGameScreenHeight);

}  // namespace velmora::chart
