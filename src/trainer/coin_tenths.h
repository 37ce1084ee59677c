#pragma once

#include <cstdint>
#include <string>

namespace velmora::trainer {

// Trainer coins are counted in tenths, so fractional payouts add up exactly.
using CoinTenths = std::int64_t;

inline constexpr CoinTenths kTenthsPerCoin = 10;

// "12.3", "0.0", "-4.5": always one decimal, so whole and fractional amounts
// line up in a column.
std::string FormatCoins(CoinTenths tenths);

}  // namespace velmora::trainer
