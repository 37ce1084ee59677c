#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "import/price_csv.h"

namespace velmora::importer {

// How far apart a file's bars are, from the spacing of their dates: daily
// and weekly bars make weeks, bars within a day are grouped into them, but a
// monthly file would make one week of every month.
class BarPeriod {
  public:
    void Add(const DailyPrice& row);

    // The usual number of days from one dated bar to the next (the median), 0
    // before four days are seen.
    int TypicalGap() const;
    // True when a day holds more than one bar.
    bool intraday() const { return intraday_; }
    // A week holds one bar at most; a file whose bars lie further apart than
    // this has no weekly prices to give.
    static constexpr int kLongestWeeklyGap = 14;

  private:
    static constexpr int kLongestCounted = 400;
    std::array<int, kLongestCounted + 1> gaps_{};  // how often each gap in days came
    std::optional<std::chrono::sys_days> previous_;
    bool intraday_ = false;
};

}  // namespace velmora::importer
