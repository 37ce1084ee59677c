#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/date_text.h"
#include "import/header_finder.h"
#include "import/price_csv.h"
#include "import/problem_collector.h"

namespace velmora::importer {

// A data row before its date is settled. Its prices are only meaningful
// when no problem was found in the row.
struct PendingRow {
    DailyPrice price;
    DateReading reading;
    std::string dateText;
};

// Reads the cells of one data row by the header's columns; every problem of
// the row is reported. Nothing when the date could not be read.
std::optional<PendingRow> ReadRow(const std::vector<std::string>& cells, const Header& header,
                                  int line, ProblemCollector& problems);

}  // namespace velmora::importer
