#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "import/problem_collector.h"
#include "import/row_reader.h"

namespace velmora::importer {

// Settles the dates of the rows in file order. Rows with dates like
// 01/02/2003 wait until a row (13/02/2003) or the caller tells the file's
// day/month order; a row written in the other order is a problem.
class DayMonthDecision {
  public:
    using DatedHandler = std::function<void(const DailyPrice&)>;

    DayMonthDecision(DayMonthOrder order, ProblemCollector& problems, DatedHandler onDated);

    void Add(PendingRow&& row);
    // Passes on the rows still waiting; when their order stayed unknown,
    // that is a problem unless their dates read the same either way.
    void Finish();

  private:
    void Pass(PendingRow& row);

    DayMonthOrder order_;
    bool orderFromEvidence_ = false;
    ProblemCollector& problems_;
    DatedHandler onDated_;
    std::vector<PendingRow> waiting_;
    std::optional<PendingRow> firstEvidence_;
    bool mixReported_ = false;
};

}  // namespace velmora::importer
