#pragma once

#include <cstdint>
#include <string>

#include "market/board_cell.h"

namespace velmora::chart {

// One cell of a board that pays its own odds on a band of prices.
struct OddsCell {
    market::BoardCell cell;
    double low = 0;               // price, inclusive
    double high = 0;              // price, exclusive
    std::int64_t oddsTenths = 0;  // paid per coin staked, in tenths
    int stake = 0;
    bool won = false;
};

// "+12.5%", "0.0%", "-3.0%": the change from base to price.
std::string PercentChange(double price, double base);

// The odds as the board shows them, from tenths: "10.9".
std::string OddsText(std::int64_t oddsTenths);

}  // namespace velmora::chart
