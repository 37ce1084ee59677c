#include "market/volatility.h"

#include <cmath>
#include <limits>

namespace velmora::market {
namespace {

double LogReturn(std::int32_t before, std::int32_t after) {
    return std::log(static_cast<double>(after) / before);
}

// Welford's update: one pass, no cancellation between large sums. Its sum of
// squares never falls: each step adds delta times (r - the new mean), and the
// new mean lies between the old one and r also after rounding, so both
// factors have delta's sign.
struct Spread {
    int n = 0;
    double mean = 0;
    double squares = 0;
    void Add(double r) {
        ++n;
        const double delta = r - mean;
        mean += delta / n;
        squares += delta * (r - mean);
    }
};

}  // namespace

WeeklyVolatility MeasureVolatility(std::span<const std::int32_t> closes) {
    Spread spread;
    for (std::size_t i = 1; i < closes.size(); ++i) {
        if (closes[i - 1] <= 0 || closes[i] <= 0) {
            continue;
        }
        spread.Add(LogReturn(closes[i - 1], closes[i]));
    }
    WeeklyVolatility v;
    v.returns = spread.n;
    v.sigma = spread.n >= 2 ? std::sqrt(spread.squares / (spread.n - 1)) : 0.0;
    return v;
}

WeeklyReturns::WeeklyReturns(std::span<const std::int32_t> closes) {
    const std::size_t pairs = closes.empty() ? 0 : closes.size() - 1;
    returns_.resize(pairs);
    pricedBefore_.resize(pairs + 1, 0);
    for (std::size_t i = 0; i < pairs; ++i) {
        const bool priced = closes[i] > 0 && closes[i + 1] > 0;
        returns_[i] =
            priced ? LogReturn(closes[i], closes[i + 1]) : std::numeric_limits<double>::quiet_NaN();
        pricedBefore_[i + 1] = pricedBefore_[i] + (priced ? 1 : 0);
    }
}

bool WeeklyReturns::Usable(std::size_t first, std::size_t count) const {
    if (count < 2) {
        return false;
    }
    // The pairs of closes first .. first + count - 1.
    const std::size_t begin = first;
    const std::size_t end = first + count - 1;
    const int priced = pricedBefore_[end] - pricedBefore_[begin];
    if (priced < WeeklyVolatility::kMinReturns) {
        return false;
    }
    // The same steps as MeasureVolatility, in the same order. The sum of
    // squares only grows, so the first step that leaves its quotient by
    // n - 1 of the whole window above zero leaves sigma above zero too.
    Spread spread;
    for (std::size_t i = begin; i < end; ++i) {
        if (std::isnan(returns_[i])) {
            continue;
        }
        spread.Add(returns_[i]);
        if (spread.squares / (priced - 1) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace velmora::market
