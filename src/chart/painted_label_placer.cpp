/*
 * Picks a place for each label among candidate boxes, taking the one that overlaps the labels
 * already placed least, and remembers it for later calls.
 */
#include "chart/painted_label_placer.h"

#include <algorithm>
#include <limits>

namespace velmora::chart::painted {

QRectF LabelPlacer::Place(const std::vector<QRectF>& candidates) {
    QRectF best;
    double bestCover = std::numeric_limits<double>::max();
    for (QRectF c : candidates) {
        // Moved inside the bounds before measuring; std::clamp needs a candidate no larger than
        // the bounds.
        c.moveLeft(std::clamp(c.left(), bounds_.left(), bounds_.right() - c.width()));
        c.moveTop(std::clamp(c.top(), bounds_.top(), bounds_.bottom() - c.height()));
        double cover = 0;
        for (const QRectF& p : placed_) {
            const QRectF overlap = c.intersected(p);
            cover += overlap.width() * overlap.height();
        }
        // Strictly less, so on a tie the earlier candidate wins.
        if (cover < bestCover) {
            best = c;
            bestCover = cover;
            if (cover == 0) {
                break;
            }
        }
    }
    placed_.push_back(best);
    return best;
}

}  // namespace velmora::chart::painted
