#pragma once

#include <cstdint>
#include <span>

namespace velmora::trainer {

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

}  // namespace velmora::trainer
