#pragma once

#include <string>
#include <string_view>

namespace velmora::testing {

// The text of a weekly price file of `lines` weeks whose closes wander around
// base, within 20 either side. Every close lies below its week's high and
// above its low, so it always falls in one of the board's bands.
inline std::string WanderingWeeklyFile(int base, int lines = 150, std::string_view code = "c",
                                       std::string_view market = "m") {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const int close = base + (i * 37) % 41 - 20;
        text.append(code).append(",").append(market);
        text += ",2020/" + std::to_string(i) + "," + std::to_string(close - 3) + "," +
                std::to_string(close + 9) + "," + std::to_string(close - 8) + "," +
                std::to_string(close) + ",5000\r\n";
    }
    return text;
}

}  // namespace velmora::testing
