#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::tools {

// Settings of one simulated stock. The same settings always give the same
// prices: the generator and every number drawn from it are fixed here, not
// left to the standard library's distributions.
struct WalkSettings {
    std::uint64_t seed = 1;
    std::chrono::sys_days lastDay{};  // the walk ends in the week holding this day
    int weeks = 150;
    double startPrice = 1000.0;  // yen
    double volatility = 0.02;    // typical daily move, as a share of the price
    double trend = 0.002;        // typical daily drift of a trend, as a share
    double baseVolume = 100000;  // shares on a quiet day
};

// One simulated trading day; prices are whole yen on the exchange's ticks.
struct SimulatedDay {
    std::chrono::sys_days date{};
    std::int32_t open = 0;
    std::int32_t high = 0;
    std::int32_t low = 0;
    std::int32_t close = 0;
    std::int64_t volume = 0;
};

// A random walk with changing trends and calm and busy spells: trading days
// Monday to Friday, except 31 December to 3 January, oldest first.
std::vector<SimulatedDay> SimulatePrices(const WalkSettings& settings);

// The price step of a Tokyo share at price (1 yen up to 3000, 5 up to 5000 ...).
std::int32_t TickSize(double price);

// How a simulated download looks: an English one (UTF-8, ISO dates, oldest
// first, LF) or a Japanese one (Shift-JIS, 2024/01/05 dates, newest first,
// quoted volumes with thousands separators, CR LF).
enum class CsvStyle { English, Japanese };

std::string PricesCsv(std::span<const SimulatedDay> days, CsvStyle style);

}  // namespace velmora::tools
