#pragma once

#include <QImage>
#include <QString>

namespace velmora::artwork {

inline constexpr int kTitleWidth = 272;
inline constexpr int kTitleHeight = 83;

// The menu's title picture: the program's name in glowing gold over a faint
// weekly candle chart, with the tagline naming the game beneath, in lineFont.
QImage TitlePicture(const QString& tagline, const char* lineFont, double tracking);

}  // namespace velmora::artwork
