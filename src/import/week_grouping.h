#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "import/price_csv.h"

namespace velmora::importer {

// One calendar week, Monday to Sunday, built from the rows that fall in it.
struct WeekBar {
    std::chrono::sys_days firstDay{};  // the week's first row, which dates the week
    int firstLine = 0;                 // input lines of its first and last row
    int lastLine = 0;
    PriceText open;        // of the first row
    PriceText high;        // the highest high
    PriceText low;         // the lowest low
    PriceText close;       // of the last row
    Volume volume;         // summed
    int firstSecond = -1;  // the first row's time of day, for bars within a day
};

// The Monday of the week that holds date.
std::chrono::sys_days WeekMonday(std::chrono::sys_days date);

// Groups rows into calendar weeks as they come, oldest first or newest first
// (dates strictly rising or strictly falling), keeping only the weeks.
class WeekGrouper {
  public:
    WeekGrouper() = default;
    // Room for the weeks of an input of inputBytes bytes, made at once: a
    // list that doubles again and again touches twice the memory.
    explicit WeekGrouper(std::uintmax_t inputBytes);

    void Add(const DailyPrice& row);
    // The weeks, oldest first.
    std::vector<WeekBar> Finish() &&;

  private:
    std::vector<WeekBar> weeks_;
    std::chrono::sys_days monday_{};
};

// Groups rows (oldest first, dates strictly rising) into calendar weeks.
// A weekly input, one row per week, gives one bar per row. A week is dated by
// its first row, so the date of a week does not move when later days of it
// are added by a newer download.
std::vector<WeekBar> GroupByWeek(std::span<const DailyPrice> oldestFirst);

}  // namespace velmora::importer
