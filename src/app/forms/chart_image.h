#pragma once

#include <QImage>

#include "platform/bitmap.h"

namespace velmora::app {

// A finished chart bitmap as an image for the screen, pixel for pixel.
QImage ChartImage(const platform::Bitmap& bitmap);

}  // namespace velmora::app
