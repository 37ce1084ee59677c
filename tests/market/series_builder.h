#pragma once

#include <string>
#include <utility>
#include <vector>

#include "market/weeks.h"

namespace velmora::testing {

struct Bar {
    int open;
    int high;
    int low;
    int close;
    int volume = 1000;
};

// A series whose last bars.size() slots hold bars, oldest first, like a
// loaded file of that many lines.
inline market::Weeks SeriesOf(const std::vector<Bar>& bars) {
    market::Weeks weeks;
    int slot = market::kWeekCount - static_cast<int>(bars.size()) + 1;
    for (const Bar& b : bars) {
        auto& w = weeks[slot++];
        std::string date(1, 'd');  // not "d" + ...: GCC 12 -Wrestrict at -O3
        date += std::to_string(slot - 1);
        w.date = std::move(date);
        w.open = b.open;
        w.high = b.high;
        w.low = b.low;
        w.close = b.close;
        w.volume = b.volume;
    }
    return weeks;
}

// n bars whose close is close(i) for i = 0..n-1, with high/low one either side.
template <typename CloseFn>
std::vector<Bar> BarsOf(int n, CloseFn close) {
    std::vector<Bar> bars;
    for (int i = 0; i < n; ++i) {
        const int c = close(i);
        bars.push_back({c, c + 1, c - 1, c});
    }
    return bars;
}

}  // namespace velmora::testing
