#include "import/day_month_decision.h"

namespace velmora::importer {

DayMonthDecision::DayMonthDecision(DayMonthOrder order, ProblemCollector& problems,
                                   DatedHandler onDated)
    : order_(order), problems_(problems), onDated_(std::move(onDated)) {}

void DayMonthDecision::Add(PendingRow row) {
    if (order_ == DayMonthOrder::Unknown || orderFromEvidence_) {
        const DayMonthOrder evidence = OrderEvidence(row.reading);
        if (evidence != DayMonthOrder::Unknown) {
            if (order_ == DayMonthOrder::Unknown) {
                order_ = evidence;
                orderFromEvidence_ = true;
                firstEvidence_ = row;
            } else if (evidence != order_ && !mixReported_) {
                mixReported_ = true;
                problems_.Add(row.price.line,
                              "date \"" + row.dateText +
                                  "\" is written in another day/month order than \"" +
                                  firstEvidence_->dateText + "\" on line " +
                                  std::to_string(firstEvidence_->price.line));
            }
        }
    }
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
    const auto date = ResolveDate(row.reading, order_);
    if (!date) {
        if (order_ != DayMonthOrder::Unknown) {
            problems_.Add(row.price.line,
                          "date \"" + row.dateText + "\": no such date in " +
                              (order_ == DayMonthOrder::DayFirst ? "day/month" : "month/day") +
                              " order");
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
        if (row.reading.yearLast && row.reading.first != row.reading.second) {
            problems_.Add(row.price.line, "date \"" + row.dateText +
                                              "\" may be day/month or month/day; "
                                              "give --date-order dmy or --date-order mdy");
            break;
        }
    }
    for (PendingRow& held : waiting_) {
        Pass(held);
    }
    waiting_.clear();
}

}  // namespace velmora::importer
