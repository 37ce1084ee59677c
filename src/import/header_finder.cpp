#include "import/header_finder.h"

#include <string>
#include <vector>

#include "import/csv_text.h"

namespace velmora::importer {

std::optional<Header> HeaderIn(std::string_view line, int lineNumber, ProblemCollector& problems) {
    Header header{.line = lineNumber, .separator = DetectSeparator(line)};
    header.index.fill(-1);
    const std::vector<std::string> cells = SplitCsvRow(line, header.separator);
    for (int f = 0; f < static_cast<int>(cells.size()); ++f) {
        if (const auto column = RecognizeColumn(cells[static_cast<std::size_t>(f)])) {
            int& slot = header.index[static_cast<std::size_t>(static_cast<int>(*column))];
            if (slot >= 0) {
                problems.Add(lineNumber, "two columns for " + std::string(ColumnLabel(*column)) +
                                             ": fields " + std::to_string(slot + 1) + " and " +
                                             std::to_string(f + 1));
            }
            slot = f;
        }
    }
    if (header.Field(PriceColumn::Date) < 0) {
        return std::nullopt;
    }
    std::string missing;
    for (int c = 0; c < kPriceColumnCount; ++c) {
        if (header.index[static_cast<std::size_t>(c)] < 0) {
            missing += (missing.empty() ? "" : ", ") +
                       std::string(ColumnLabel(static_cast<PriceColumn>(c)));
        }
    }
    if (!missing.empty()) {
        problems.Add(lineNumber, "the header has no column for " + missing);
    }
    return header;
}

}  // namespace velmora::importer
