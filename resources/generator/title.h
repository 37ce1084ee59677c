#pragma once

#include <QImage>

namespace velmora::artwork {

inline constexpr int kTitleWidth = 272;
inline constexpr int kTitleHeight = 83;

// The menu's title picture: the program's name in glowing gold over a faint
// weekly candle chart, with a line naming the game beneath.
QImage TitlePicture();

}  // namespace velmora::artwork
