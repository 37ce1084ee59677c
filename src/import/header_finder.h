#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "import/column_names.h"
#include "import/problem_collector.h"

namespace velmora::importer {

// Title lines some brokers put above the header; the header must come soon.
inline constexpr int kHeaderSearchLines = 20;

// Where the columns of a price CSV are.
struct Header {
    int line = 0;  // from 1: the last line of the header
    char separator = ',';
    std::array<int, kPriceColumnCount> index{};  // field of each PriceColumn, -1 when absent
    std::string ticker;    // given by a "Ticker" row of a header over several rows
    char decimalHint = 0;  // the decimal mark of the header's language, '.' or ','

    int Field(PriceColumn column) const {
        return index[static_cast<std::size_t>(static_cast<int>(column))];
    }
    bool Has(PriceColumn column) const { return Field(column) >= 0; }
    // Fields a data row needs: up to the last column the header names.
    int FieldsNeeded() const;
};

// Finds the header among the first lines of a file. The header is the line
// that names the date column; the price columns may instead be named on a
// line above it, as in exports that spread the header over three rows
// ("Price,Close,High,…" / "Ticker,AAPL,AAPL,…" / "Date,,,…").
class HeaderFinder {
  public:
    explicit HeaderFinder(ProblemCollector& problems) : problems_(problems) {}

    // The header, once a line completes it; problems of the columns it names
    // (two for one column, a needed one missing) are reported.
    std::optional<Header> Offer(std::string_view line, int lineNumber);

  private:
    ProblemCollector& problems_;
    std::optional<Header> pricesAbove_;  // a line naming price columns but no date
    std::string ticker_;
};

}  // namespace velmora::importer
