#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora::market {

// Spread of the weekly log returns between neighbouring priced weeks.
struct WeeklyVolatility {
    int returns = 0;   // priced weekly returns counted
    double sigma = 0;  // their sample standard deviation (n - 1), 0 for fewer than two

    // Fair odds need a spread measured on enough weeks and some movement.
    static constexpr int kMinReturns = 20;
    bool Usable() const { return returns >= kMinReturns && sigma > 0; }
};

// The volatility of a run of closes, oldest first; a close of 0 or less is an
// unpriced week and breaks the pair on either side of it.
WeeklyVolatility MeasureVolatility(std::span<const std::int32_t> closes);

// The weekly returns of a whole file's closes, worked out once: the window
// pool asks of every window of every file whether its volatility is usable,
// and the windows overlap in all but one week.
class WeeklyReturns {
  public:
    explicit WeeklyReturns(std::span<const std::int32_t> closes);

    // MeasureVolatility(closes.subspan(first, count)).Usable(), exactly, and
    // mostly after a few weeks.
    bool Usable(std::size_t first, std::size_t count) const;

  private:
    // returns_[i]: the log return of closes[i + 1] on closes[i], NaN where
    // either is unpriced (a priced pair's return never is).
    std::vector<double> returns_;
    // pricedBefore_[i]: priced returns among the first i.
    std::vector<int> pricedBefore_;
};

}  // namespace velmora::market
