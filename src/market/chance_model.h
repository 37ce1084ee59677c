#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora::market {

// The chance model both modes and the history price every band with: the
// log change of the close over the weeks ahead is normal, driftless, with the
// weekly spread of the shown weeks grown by the square root of time.

// Weeks from the last shown close to the one that settles a question.
inline constexpr int kWeeksAhead = 10;

// Standard normal distribution function.
inline double NormalCdf(double z) {
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// The chance that the close kWeeksAhead after shownClose lands in
// [low, high) under the model with weekly spread sigmaWeekly; what a band is
// won with by no skill.
inline double DriftlessBandChance(double low, double high, double shownClose, double sigmaWeekly) {
    const double spread = sigmaWeekly * std::sqrt(static_cast<double>(kWeeksAhead));
    const auto below = [&](double price) {
        return price <= 0 ? 0.0 : NormalCdf(std::log(price / shownClose) / spread);
    };
    return std::max(0.0, below(high) - below(low));
}

// The fair odds of a band won with chance (0 < chance <= 1), in tenths of the
// stake: 1 / chance rounded down to a tenth, so that odds printed are odds
// paid and no band pays more than it is worth (less by under a tenth).
inline std::int64_t FairOddsTenths(double chance) {
    return static_cast<std::int64_t>(std::floor(10.0 / chance));
}

}  // namespace velmora::market
