#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/date_text.h"
#include "import/header_finder.h"
#include "import/number_text.h"
#include "import/price_csv.h"
#include "import/problem_collector.h"

namespace velmora::importer {

// The cells of one data row that an import reads, by PriceColumn; empty for
// a column the header does not name. They are views into the line being
// read, so a row is read while its line is at hand; HeldRow keeps one longer.
struct RowCells {
    int line = 0;
    std::array<std::string_view, kPriceColumnCount> cell;
    // The line all cells lie in, whose bytes around a cell may be read; empty
    // when the cells are not all views into one line.
    std::string_view text;

    std::string_view operator[](PriceColumn c) const {
        return cell[static_cast<std::size_t>(static_cast<int>(c))];
    }
};

// A row's cells copied, for a row that waits until later lines decide how
// it reads.
struct HeldRow {
    int line = 0;
    std::array<std::string, kPriceColumnCount> cell;

    explicit HeldRow(const RowCells& row);
    RowCells View() const;
};

// Cuts lines without quotes straight into their cells, as SplitCsvFields
// and CellsOf would, without a list of fields: most lines of most downloads.
class PlainRowCutter {
  public:
    explicit PlainRowCutter(const Header& header);

    // The line's cells; false when a quote comes before the end of the fields
    // the header reads, when the first field is blank (the row may be blank)
    // or when the line has fewer fields than the header needs. Those lines
    // go through SplitCsvFields and CellsOf. Only the header's columns are
    // set: row is kept from line to line, its other cells empty throughout.
    bool Cut(std::string_view line, int lineNumber, RowCells& row) const;

  private:
    char separator_;
    std::vector<int> columnOfField_;  // -1 for a field no column reads
};

// A data row before its date is settled.
struct PendingRow {
    DailyPrice price;
    DateReading reading;
    std::string dateText;  // kept for a date that waits for its day/month order
};

// The header's cells of a split line (views into the same bytes); a row shorter than the header's
// columns is a problem.
std::optional<RowCells> CellsOf(std::span<const std::string_view> fields, const Header& header,
                                int line, ProblemCollector& problems);

// Reads a row's date and numbers, written with mark, into read (kept by the
// caller from row to row, so that nothing is built anew for each). A row that
// cannot be a price (a missing or unreadable value, a price that is not above
// 0, a high below the low, an open or close outside them) gives false; each
// of its problems is reported.
bool ReadRow(const RowCells& row, DecimalMark mark, ProblemCollector& problems, PendingRow& read);

}  // namespace velmora::importer
