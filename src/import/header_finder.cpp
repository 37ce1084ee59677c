/*
 * Maps the columns of a price table to field numbers by trying its lines one after another. Offer
 * reads each line with ColumnsNamedIn; a line without a date column can only leave clues behind
 * (price names, a ticker), and a line with one becomes the header, completed from those clues. The
 * lines therefore have to be offered in file order. A returned header may still lack needed
 * columns, which is told through the problem collector alone.
 */
#include "import/header_finder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "import/csv_text.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

// The columns a line names. Two plain names for one column are a problem,
// reported only when the line turns out to be the header.
struct NamedColumns {
    Header header;
    std::array<bool, kPriceColumnCount> standIn{};
    Problems twice;
};

NamedColumns ColumnsNamedIn(std::string_view line, int lineNumber, const std::string& fileName) {
    NamedColumns named;
    named.header.line = lineNumber;
    named.header.separator = DetectSeparator(line);
    named.header.index.fill(-1);
    const std::vector<std::string> cells = SplitCsvRow(line, named.header.separator);
    named.header.decimalHint = DecimalMarkOfHeader(cells, named.header.separator);
    for (int f = 0; f < static_cast<int>(cells.size()); ++f) {
        const auto name = RecognizeColumnName(cells[static_cast<std::size_t>(f)]);
        if (!name) {
            continue;
        }
        const auto c = static_cast<std::size_t>(static_cast<int>(name->column));
        int& slot = named.header.index[c];
        if (slot >= 0 && name->standIn) {
            continue;  // the column is named already
        }
        if (slot >= 0 && !named.standIn[c]) {
            named.twice.push_back(
                {fileName, lineNumber,
                 platform::Fill(platform::Words("Import", "two columns for %1: fields %2 and %3"),
                                {ColumnLabel(name->column), std::to_string(slot + 1),
                                 std::to_string(f + 1)})});
        }
        slot = f;
        named.standIn[c] = name->standIn;
    }
    return named;
}

int PriceColumnsNamed(const Header& header) {
    int count = 0;
    for (const PriceColumn c :
         {PriceColumn::Open, PriceColumn::High, PriceColumn::Low, PriceColumn::Close}) {
        count += header.Has(c) ? 1 : 0;
    }
    return count;
}

// The first cell of a header row that labels the row ("Ticker,AAPL,AAPL,…").
bool IsTickerRow(const std::vector<std::string>& cells) {
    return cells.size() > 1 && RecognizeColumn(cells[0]) == PriceColumn::Ticker;
}

}  // namespace

int Header::FieldsNeeded() const {
    // Indexes count from 0 and absent columns are -1, so a last column at index 5 needs 6 fields
    // and a header naming nothing needs 0.
    return *std::max_element(index.begin(), index.end()) + 1;
}

std::optional<Header> HeaderFinder::Offer(std::string_view line, int lineNumber) {
    NamedColumns named = ColumnsNamedIn(line, lineNumber, problems_.fileName());
    Header& header = named.header;
    if (!header.Has(PriceColumn::Date)) {
        const std::vector<std::string> cells = SplitCsvRow(line, header.separator);
        // A ticker row counts only below a row of price names, and its second cell is the ticker,
        // the first being the label. Two of open, high, low and close make a row of price names,
        // so a title that happens to hold one such word does not.
        if (IsTickerRow(cells) && pricesAbove_) {
            ticker_ = std::string(TrimBlanks(cells[1]));
        } else if (PriceColumnsNamed(header) >= 2) {
            pricesAbove_ = header;
        }
        return std::nullopt;
    }
    // A date row under a row of price names: the price columns are above.
    if (pricesAbove_ && PriceColumnsNamed(header) == 0) {
        // Takes over only columns this line does not name itself, and none that the line above
        // puts in the date's field: under "Price,Close,High" a "Date" in field 0 keeps that field,
        // whatever "Price" stands for.
        for (int c = 0; c < kPriceColumnCount; ++c) {
            const auto slot = static_cast<std::size_t>(c);
            if (static_cast<PriceColumn>(c) != PriceColumn::Date && header.index[slot] < 0 &&
                pricesAbove_->index[slot] != header.Field(PriceColumn::Date)) {
                header.index[slot] = pricesAbove_->index[slot];
            }
        }
        header.ticker = ticker_;
    }
    for (Problem& p : named.twice) {
        problems_.Add(std::move(p));
    }
    // All missing columns go into one problem, and the header is returned all the same.
    std::string missing;
    for (int c = 0; c < kPriceColumnCount; ++c) {
        const auto column = static_cast<PriceColumn>(c);
        if (IsRequiredColumn(column) && !header.Has(column)) {
            missing += (missing.empty() ? "" : ", ") + std::string(ColumnLabel(column));
        }
    }
    if (!missing.empty()) {
        problems_.Add(lineNumber,
                      platform::Fill(platform::Words("Import", "the header has no column for %1"),
                                     {missing}));
    }
    return header;
}

}  // namespace velmora::importer
