/*
 * Turns rows with parsed dates into dated prices and hands them on in the order they came. Add
 * lets a row through at once while the order is known or nothing has needed it; otherwise it
 * queues the row, and the first row that proves an order releases the queue through Pass. Finish
 * has to follow the last Add, since it empties a queue that no row settled.
 */
#include "import/day_month_decision.h"
#include "platform/words.h"

namespace velmora::importer {

DayMonthDecision::DayMonthDecision(DayMonthOrder order, ProblemCollector& problems,
                                   DatedHandler onDated)
    : order_(order), problems_(problems), onDated_(std::move(onDated)) {}

void DayMonthDecision::Add(PendingRow&& row) {
    // An order given by the caller is not compared with the rows here: under MonthFirst,
    // 13/02/2003 comes out in Pass as a date that does not exist.
    if (order_ == DayMonthOrder::Unknown || orderFromEvidence_) {
        const DayMonthOrder evidence = OrderEvidence(row.reading);
        if (evidence != DayMonthOrder::Unknown) {
            if (order_ == DayMonthOrder::Unknown) {
                order_ = evidence;
                orderFromEvidence_ = true;
                firstEvidence_ = row;
            } else if (evidence != order_ && !mixReported_) {
                mixReported_ = true;
                problems_.Add(
                    row.price.line,
                    platform::Fill(platform::Words("Import",
                                                   "date \"%1\" is written in another day/month "
                                                   "order than \"%2\" on line %3"),
                                   {row.dateText, firstEvidence_->dateText,
                                    std::to_string(firstEvidence_->price.line)}));
            }
        }
    }
    // Once a row is queued, rows with whole dates queue behind it; passed on directly they would
    // overtake earlier rows.
    if (order_ == DayMonthOrder::Unknown && (row.reading.yearLast || !waiting_.empty())) {
        waiting_.push_back(std::move(row));
        return;
    }
    for (PendingRow& held : waiting_) {
        Pass(held);
    }
    waiting_.clear();
    Pass(row);
}

void DayMonthDecision::Pass(PendingRow& row) {
    if (!row.reading.yearLast) {
        // Most dates are whole already; straight on, without an optional
        // date on the way.
        row.price.date = std::chrono::sys_days(row.reading.date);
        onDated_(row.price);
        return;
    }
    const auto date = ResolveDate(row.reading, order_);
    if (!date) {
        if (order_ != DayMonthOrder::Unknown) {
            problems_.Add(
                row.price.line,
                platform::Fill(
                    order_ == DayMonthOrder::DayFirst
                        ? platform::Words("Import", "date \"%1\": no such date in day/month order")
                        : platform::Words("Import", "date \"%1\": no such date in month/day order"),
                    {row.dateText}));
        }
        return;
    }
    row.price.date = std::chrono::sys_days(*date);
    onDated_(row.price);
}

void DayMonthDecision::Finish() {
    if (waiting_.empty()) {
        return;
    }
    for (const PendingRow& row : waiting_) {
        // 05/05/2003 is the same day in both orders, so only unequal numbers raise the question.
        // One report is enough, as one answer settles the order for the whole queue.
        if (row.reading.yearLast && row.reading.first != row.reading.second) {
            problems_.Add(row.price.line,
                          platform::Fill(platform::Words(
                                             "Import", "date \"%1\" may be day/month or month/day"),
                                         {row.dateText}),
                          ProblemKind::DateOrderUnknown, {row.dateText});
            break;
        }
    }
    for (PendingRow& held : waiting_) {
        Pass(held);
    }
    waiting_.clear();
}

}  // namespace velmora::importer
