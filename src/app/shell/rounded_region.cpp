#include "app/shell/rounded_region.h"

#include <algorithm>
#include <cmath>

namespace velmora::app {

QRegion RoundedRegion(QSize size, int cornerWidth, int cornerHeight) {
    const double rx = cornerWidth / 2.0;
    const double ry = cornerHeight / 2.0;
    QRegion region;
    for (int y = 0; y < size.height(); ++y) {
        // Distance of the pixel row's centre from the corner ellipses' centre row.
        const double fromTop = ry - (y + 0.5);
        const double fromBottom = (y + 0.5) - (size.height() - ry);
        const double dy = std::max(fromTop, fromBottom);
        int inset = 0;
        if (dy > 0) {
            const double half = rx * std::sqrt(std::max(0.0, 1.0 - (dy / ry) * (dy / ry)));
            // The first pixel whose centre lies right of the ellipse's edge.
            inset = static_cast<int>(std::ceil(rx - half - 0.5));
        }
        if (size.width() > 2 * inset) {
            region += QRect(inset, y, size.width() - 2 * inset, 1);
        }
    }
    return region;
}

}  // namespace velmora::app
