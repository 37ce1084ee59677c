#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "market/random_walk.h"

namespace velmora::testing {

// A weekly price file for closes (oldest first): open, high and low around
// each close, a date from the line number, CR LF line ends.
inline std::string WeeklyFileText(const std::vector<std::int32_t>& closes,
                                  const std::string& code = "9999") {
    std::string text;
    for (std::size_t i = 0; i < closes.size(); ++i) {
        const std::int32_t c = closes[i];
        const std::int32_t open = i > 0 ? closes[i - 1] : c;
        const std::int32_t high = std::max(open, c) + 1;
        const std::int32_t low = std::max(1, std::min(open, c) - 1);
        const int day = static_cast<int>(i);
        text += code + ",TSE," + std::to_string(2000 + day / 52) + "/" +
                std::to_string(1 + day % 52 / 5) + "/" + std::to_string(1 + day % 5 * 5) + "," +
                std::to_string(open) + "," + std::to_string(high) + "," + std::to_string(low) +
                "," + std::to_string(c) + "," + std::to_string(1000 + 37 * (day % 11)) + "\r\n";
    }
    return text;
}

// text with the close (field 6) of line (1-based) written as close, the
// other bytes as they are: "431" becoming "431.5" adds a decimal to one line.
inline std::string WithCloseText(std::string text, int line, const std::string& close) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    std::size_t field = start;
    for (int comma = 0; comma < 6; ++comma) {
        field = text.find(',', field) + 1;
    }
    return text.replace(field, text.find(',', field) - field, close);
}

}  // namespace velmora::testing
