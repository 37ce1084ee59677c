/*
 * Counts the day gaps between successive bars and reads their median off the counts, without
 * storing the dates.
 */
#include "import/bar_period.h"

#include <cstdlib>

namespace velmora::importer {

void BarPeriod::Add(const DailyPrice& row) {
    if (previous_) {
        const int gap = std::abs(static_cast<int>((row.date - *previous_).count()));
        if (gap == 0) {
            intraday_ = true;
            return;
        }
        // Longer gaps share the last slot, which keeps the index in range.
        ++gaps_[static_cast<std::size_t>(std::min(gap, kLongestCounted))];
    }
    previous_ = row.date;
}

int BarPeriod::TypicalGap() const {
    int total = 0;
    for (const int count : gaps_) {
        total += count;
    }
    // Two or three dates say little about a file's period.
    constexpr int kFewestGaps = 3;
    if (total < kFewestGaps) {
        return 0;
    }
    int seen = 0;
    for (std::size_t gap = 0; gap < gaps_.size(); ++gap) {
        seen += gaps_[gap];
        // Gaps 7, 7, 7, 28: total is 4, and at gap 7 seen is 3, so 7 is returned.
        if (total > 0 && 2 * seen >= total) {
            return static_cast<int>(gap);
        }
    }
    return 0;
}

}  // namespace velmora::importer
