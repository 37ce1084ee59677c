#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "import/column_names.h"
#include "import/problem_collector.h"

namespace velmora::importer {

// Title lines some brokers put above the header; the header must come soon.
inline constexpr int kHeaderSearchLines = 20;

// Where the columns of a price CSV are.
struct Header {
    int line = 0;  // from 1
    char separator = ',';
    std::array<int, kPriceColumnCount> index{};  // field of each PriceColumn, -1 when absent

    int Field(PriceColumn column) const {
        return index[static_cast<std::size_t>(static_cast<int>(column))];
    }
};

// The header a line holds, when it names the date column; problems of the
// columns it names (two for one column, a missing one) are reported.
std::optional<Header> HeaderIn(std::string_view line, int lineNumber, ProblemCollector& problems);

}  // namespace velmora::importer
