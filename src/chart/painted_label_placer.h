#pragma once

#include <QRectF>
#include <vector>

namespace velmora::chart::painted {

// Labels placed one by one where they cover nothing placed before.
class LabelPlacer {
  public:
    explicit LabelPlacer(QRectF bounds) : bounds_(bounds) {}
    void Block(const QRectF& r) { placed_.push_back(r); }
    // The first candidate inside the bounds that covers nothing; else the
    // one that covers least.
    QRectF Place(const std::vector<QRectF>& candidates);

  private:
    QRectF bounds_;
    std::vector<QRectF> placed_;
};

}  // namespace velmora::chart::painted
