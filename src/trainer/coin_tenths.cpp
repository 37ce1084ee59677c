/*
 * Prints a count of tenths as coins with one decimal, in integer arithmetic throughout.
 */
#include "trainer/coin_tenths.h"

namespace velmora::trainer {

std::string FormatCoins(CoinTenths tenths) {
    const bool negative = tenths < 0;
    // Negating as unsigned is defined even for the lowest int64, whose magnitude int64 cannot
    // hold.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

}  // namespace velmora::trainer
