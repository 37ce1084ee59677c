/*
 * Compares each dated row with the one before it and reports repeated dates at once, but holds
 * back steps in the wrong direction until the direction is known. Add files every step under the
 * direction it contradicts; Finish, called once after the last row, passes on one of the two lists
 * and drops the other.
 */
#include "import/date_order_check.h"
#include "platform/words.h"

#include <utility>

namespace velmora::importer {
namespace {

// Out-of-order steps kept word for word; more are counted.
constexpr int kKeptOrderBreaks = 100;

}  // namespace

void DateOrderCheck::Add(const DailyPrice& row) {
    if (previous_) {
        const Dated& before = *previous_;
        // Pairs compare by date first and by second of the day only within one date, so bars of
        // one day at different times are no duplicates.
        const auto at = std::pair(row.date, row.secondOfDay);
        const auto beforeAt = std::pair(before.date, before.secondOfDay);
        if (at == beforeAt) {
            problems_.Add(
                row.line,
                platform::Fill(platform::Words("Import", "date %1 also appears on line %2"),
                               {FormatDate(row.date), std::to_string(before.line)}));
        } else {
            const bool falling = at < beforeAt;
            Breaks& breaks = falling ? risingBreaks_ : fallingBreaks_;
            if (++breaks.count <= kKeptOrderBreaks) {
                breaks.kept.push_back(
                    {problems_.fileName(), row.line,
                     platform::Fill(falling
                                        ? platform::Words("Import",
                                                          "date %1 is out of order: the file runs "
                                                          "oldest first, and line %2 has %3")
                                        : platform::Words("Import",
                                                          "date %1 is out of order: the file runs "
                                                          "newest first, and line %2 has %3"),
                                    {FormatDate(row.date), std::to_string(before.line),
                                     FormatDate(before.date)})});
            }
        }
    }
    if (!first_) {
        first_ = Dated{row.date, row.secondOfDay, row.line};
    }
    // Set even after a wrong step: for days 1, 2, 9, 3, 4 only the row with 3 is noted, since 4 is
    // compared with 3.
    previous_ = Dated{row.date, row.secondOfDay, row.line};
}

bool DateOrderCheck::newestFirst() const {
    // Equal ends, a single row or no rows count as oldest first.
    return first_ && previous_ &&
           std::pair(previous_->date, previous_->secondOfDay) <
               std::pair(first_->date, first_->secondOfDay);
}

void DateOrderCheck::Finish() {
    // Days 5, 4, 6, 1 run newest first, so only the step up to 6 is reported.
    const Breaks& breaks = newestFirst() ? fallingBreaks_ : risingBreaks_;
    for (const Problem& p : breaks.kept) {
        problems_.Add(p);
    }
    // With 103 breaks, 100 are listed and this line says 3 more.
    if (breaks.count > kKeptOrderBreaks) {
        problems_.AddToFile(
            platform::Fill(platform::Words("Import", "and %1 more dates out of order"),
                           {std::to_string(breaks.count - kKeptOrderBreaks)}));
    }
}

}  // namespace velmora::importer
