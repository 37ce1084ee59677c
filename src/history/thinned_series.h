#pragma once

#include <cstddef>
#include <vector>

namespace velmora::history {

// A series of points, one per answer, kept to at most twice limit points
// however long the history: when full, every other point goes and from then
// on only every second one is kept, and so on. The last point offered is
// always kept, so a plot ends where the history does.
template <typename Point>
class ThinnedSeries {
  public:
    explicit ThinnedSeries(std::size_t limit = 1000) : limit_(limit) {}

    void Add(const Point& point) {
        last_ = point;
        hasLast_ = true;
        if (offered_++ % stride_ != 0) {
            return;
        }
        lastKept_ = offered_;
        points_.push_back(point);
        if (points_.size() >= 2 * limit_) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < points_.size(); i += 2) {
                points_[kept++] = points_[i];
            }
            points_.resize(kept);
            stride_ *= 2;
        }
    }

    // The kept points, the last one offered included.
    std::vector<Point> Points() const {
        std::vector<Point> points = points_;
        if (hasLast_ && lastKept_ != offered_) {
            points.push_back(last_);
        }
        return points;
    }

  private:
    std::size_t limit_;
    std::size_t stride_ = 1;
    std::size_t offered_ = 0;
    std::size_t lastKept_ = 0;
    std::vector<Point> points_;
    Point last_{};
    bool hasLast_ = false;
};

}  // namespace velmora::history
