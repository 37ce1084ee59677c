#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "import/date_text.h"
#include "import/header_finder.h"
#include "import/number_text.h"
#include "import/price_csv.h"
#include "import/problem_collector.h"

namespace velmora::importer {

// The cells of one data row that an import reads, by PriceColumn; empty for
// a column the header does not name.
struct RowCells {
    int line = 0;
    std::array<std::string, kPriceColumnCount> cell;

    const std::string& operator[](PriceColumn c) const {
        return cell[static_cast<std::size_t>(static_cast<int>(c))];
    }
};

// A data row before its date is settled.
struct PendingRow {
    DailyPrice price;
    DateReading reading;
    std::string dateText;
};

// The header's cells of a split line; a row shorter than the header's
// columns is a problem.
std::optional<RowCells> CellsOf(std::vector<std::string>& cells, const Header& header, int line,
                                ProblemCollector& problems);

// Reads a row's date and numbers, written with mark. A row that cannot be a
// price (a missing or unreadable value, a price that is not above 0, a high
// below the low, an open or close outside them) gives nothing; each of its
// problems is reported.
std::optional<PendingRow> ReadRow(const RowCells& row, DecimalMark mark,
                                  ProblemCollector& problems);

}  // namespace velmora::importer
