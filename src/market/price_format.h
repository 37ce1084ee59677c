#pragma once

#include <cstdint>
#include <string>

namespace velmora::market {

// A value in units of 10^-decimals as decimal text, right-aligned in width:
// 850 with 2 decimals gives "8.50", -5 with 2 "-0.05", 850 with none "850".
std::string FormatPrice(std::int64_t units, int decimals, int width = 0);

// The value of units of 10^-decimals: 850 with 2 decimals is 8.5; units may
// be fractional, as a band edge is.
double PriceValue(double units, int decimals);

// 10^decimals, for 0 <= decimals <= 18.
std::int64_t UnitsPerWhole(int decimals);

}  // namespace velmora::market
