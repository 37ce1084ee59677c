#include "import/week_grouping.h"

namespace velmora::importer {

std::chrono::sys_days WeekMonday(std::chrono::sys_days date) {
    const std::chrono::weekday weekday(date);
    return date - (weekday - std::chrono::Monday);
}

std::vector<WeekBar> GroupByWeek(std::span<const DailyPrice> oldestFirst) {
    std::vector<WeekBar> weeks;
    std::chrono::sys_days monday{};
    for (const DailyPrice& row : oldestFirst) {
        const std::chrono::sys_days rowMonday = WeekMonday(row.date);
        if (weeks.empty() || rowMonday != monday) {
            monday = rowMonday;
            weeks.push_back({.firstDay = row.date,
                             .firstLine = row.line,
                             .lastLine = row.line,
                             .open = row.open,
                             .high = row.high,
                             .low = row.low,
                             .close = row.close,
                             .volume = row.volume});
            continue;
        }
        WeekBar& week = weeks.back();
        week.lastLine = row.line;
        if (row.high.value > week.high.value) {
            week.high = row.high;
        }
        if (row.low.value < week.low.value) {
            week.low = row.low;
        }
        week.close = row.close;
        week.volume += row.volume;
    }
    return weeks;
}

}  // namespace velmora::importer
