#pragma once

#include <QImage>

namespace velmora::artwork {

// The counter's digit bitmaps are all this size, so a seven-digit counter of
// 161 x 25 is exactly seven of them.
inline constexpr int kDigitWidth = 23;
inline constexpr int kDigitHeight = 25;

// One glowing orange seven-segment digit on black; unlit segments glimmer
// faintly, like a display.
QImage DigitPicture(int digit);

}  // namespace velmora::artwork
