#pragma once

#include <QImage>

namespace velmora::artwork {

// The program's icon at side x side pixels: three candles on a dark rounded
// tile with a cyan rim. Unlike the bitmaps it has a transparent background.
QImage ProgramIcon(int side);

}  // namespace velmora::artwork
