#pragma once

#include <QRegion>
#include <QSize>

namespace velmora::app {

// The visible shape of a screen: the rectangle (0, 0) to size with corners cut
// to quarter ellipses of cornerWidth x cornerHeight. A pixel belongs to it when
// its centre lies inside the rounded rectangle.
QRegion RoundedRegion(QSize size, int cornerWidth = 10, int cornerHeight = 10);

}  // namespace velmora::app
