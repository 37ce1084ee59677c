#pragma once

#include <QImage>

#include "draw/bitmap.h"

namespace velmora::app {

// A finished chart bitmap as an image for the screen, pixel for pixel.
QImage ChartImage(const draw::Bitmap& bitmap);

}  // namespace velmora::app
