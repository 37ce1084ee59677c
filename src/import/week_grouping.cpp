#include "import/week_grouping.h"

#include <algorithm>

namespace velmora::importer {

std::chrono::sys_days WeekMonday(std::chrono::sys_days date) {
    const std::chrono::weekday weekday(date);
    // Weekday subtraction wraps to 0 to 6 days, so a Sunday goes back 6; Thursday 2004/08/19 goes
    // back 3, to 2004/08/16.
    return date - (weekday - std::chrono::Monday);
}

WeekGrouper::WeekGrouper(std::uintmax_t inputBytes) {
    // A daily row takes 25 bytes at the least, five rows a week; and the
    // years an import reads (1900 to 2100) hold fewer than 10,500 weeks.
    constexpr std::uintmax_t kBytesAWeek = 5 * 25;
    constexpr std::uintmax_t kMostWeeks = 10'500;
    weeks_.reserve(static_cast<std::size_t>(std::min(inputBytes / kBytesAWeek, kMostWeeks)));
}

void WeekGrouper::Add(const DailyPrice& row) {
    const std::chrono::sys_days rowMonday = WeekMonday(row.date);
    if (weeks_.empty() || rowMonday != monday_) {
        monday_ = rowMonday;
        weeks_.push_back({.firstDay = row.date,
                          .firstLine = row.line,
                          .lastLine = row.line,
                          .open = row.open,
                          .high = row.high,
                          .low = row.low,
                          .close = row.close,
                          .volume = row.volume,
                          .firstSecond = row.secondOfDay});
        return;
    }
    WeekBar& week = weeks_.back();
    // A newest-first file brings the week's days backwards; of equal highs
    // and lows the earlier day's text is kept either way.
    const bool earlier = BarTime(row) < std::pair(week.firstDay, week.firstSecond);
    if (row.high.value > week.high.value || (earlier && row.high.value == week.high.value)) {
        week.high = row.high;
    }
    if (row.low.value < week.low.value || (earlier && row.low.value == week.low.value)) {
        week.low = row.low;
    }
    if (earlier) {
        week.firstDay = row.date;
        week.firstSecond = row.secondOfDay;
        week.firstLine = row.line;
        week.open = row.open;
    } else {
        week.lastLine = row.line;
        week.close = row.close;
    }
    week.volume += row.volume;
}

std::vector<WeekBar> WeekGrouper::Finish() && {
    // A single week needs no turning.
    if (weeks_.size() > 1 && weeks_.back().firstDay < weeks_.front().firstDay) {
        std::reverse(weeks_.begin(), weeks_.end());
    }
    return std::move(weeks_);
}

std::vector<WeekBar> GroupByWeek(std::span<const DailyPrice> oldestFirst) {
    WeekGrouper grouper;
    for (const DailyPrice& row : oldestFirst) {
        grouper.Add(row);
    }
    return std::move(grouper).Finish();
}

}  // namespace velmora::importer
