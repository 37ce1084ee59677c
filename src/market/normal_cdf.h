#pragma once

#include <cmath>

namespace velmora::market {

// Standard normal distribution function: the chance model prices every band
// with it, the trainer's odds and the judgement of both modes' answers alike.
inline double NormalCdf(double z) {
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

}  // namespace velmora::market
