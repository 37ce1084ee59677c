#include "import/row_reader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "import/csv_text.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

constexpr std::array kPriceColumns{PriceColumn::Open, PriceColumn::High, PriceColumn::Low,
                                   PriceColumn::Close};

std::string NotANumber(PriceColumn column, std::string_view cell) {
    return platform::Fill(platform::Words("Import", "%1 is not a number: \"%2\""),
                          {ColumnLabel(column), TrimBlanks(cell)});
}

char MarkCharacter(DecimalMark mark) {
    return mark == DecimalMark::Comma ? ',' : '.';
}

// Reads one price cell into price; a price must round to a whole price
// above 0. False, with the problem reported, when it does not.
bool ReadPrice(std::string_view cell, PriceColumn column, DecimalMark mark, int line,
               ProblemCollector& problems, PriceText& price) {
    // Most cells are plain numbers whose text is the price as it stands.
    const char markCharacter = MarkCharacter(mark);
    if (const auto plain = ReadPlainNumber(cell, markCharacter);
        plain && plain->rounded > 0 && plain->rounded <= std::numeric_limits<std::int32_t>::max()) {
        price.text.assign(cell);
        price.value = plain->value;
        if (markCharacter != '.') {
            std::replace(price.text.begin(), price.text.end(), markCharacter, '.');
        }
        return true;
    }
    const std::string label(ColumnLabel(column));
    if (IsMissingValue(cell)) {
        problems.Add(line, label + " is missing");
        return false;
    }
    const std::optional<NumberText> number = ReadNumber(cell, mark);
    if (!number) {
        problems.Add(line, NotANumber(column, cell));
        return false;
    }
    const std::string& text = number->text;
    std::int32_t whole = 0;
    try {
        whole = platform::ParseRoundedInt(text);
    } catch (const platform::Error&) {
        problems.Add(
            line, platform::Fill(
                      platform::Words("Import", "%1 %2 is beyond the whole numbers the game keeps"),
                      {label, text}));
        return false;
    }
    if (whole <= 0) {
        problems.Add(
            line, platform::Fill(platform::Words("Import",
                                                 "%1 %2 is not above 0 as a whole price; the game "
                                                 "would take the week for one without prices"),
                                 {label, text}));
        return false;
    }
    price = PriceText{text, number->value};
    return true;
}

// A missing volume ("-", or no volume column) is no volume.
std::optional<double> ReadVolume(std::string_view cell, DecimalMark mark, int line,
                                 ProblemCollector& problems) {
    if (const auto plain = ReadPlainNumber(cell, MarkCharacter(mark))) {
        return plain->value;
    }
    if (IsMissingValue(cell)) {
        return 0.0;
    }
    const std::optional<NumberText> number = ReadNumber(cell, mark, true);
    if (!number) {
        problems.Add(line, NotANumber(PriceColumn::Volume, cell));
        return std::nullopt;
    }
    if (number->value < 0.0) {
        problems.Add(line, std::string(ColumnLabel(PriceColumn::Volume)) + " " +
                               std::string(TrimBlanks(cell)) + " is below 0");
        return std::nullopt;
    }
    return number->value;
}

void CheckCandle(const DailyPrice& p, ProblemCollector& problems) {
    if (p.high.value < p.low.value) {
        problems.Add(p.line, platform::Fill(platform::Words("Import", "high %1 is below low %2"),
                                            {p.high.text, p.low.text}));
        return;
    }
    for (const auto& [name, price] : {std::pair{"open", &p.open}, std::pair{"close", &p.close}}) {
        if (price->value > p.high.value || price->value < p.low.value) {
            problems.Add(
                p.line,
                platform::Fill(platform::Words("Import", "%1 %2 lies outside low %3 to high %4"),
                               {name, price->text, p.low.text, p.high.text}));
        }
    }
}

}  // namespace

std::optional<std::string> CleanNumber(std::string_view cell) {
    const std::optional<NumberText> number = ReadNumber(cell, DecimalMark::Point);
    return number ? std::optional(number->text) : std::nullopt;
}

HeldRow::HeldRow(const RowCells& row) : line(row.line) {
    for (std::size_t c = 0; c < cell.size(); ++c) {
        cell[c] = std::string(row.cell[c]);
    }
}

RowCells HeldRow::View() const {
    RowCells row;
    row.line = line;
    for (std::size_t c = 0; c < cell.size(); ++c) {
        row.cell[c] = cell[c];
    }
    return row;
}

std::optional<RowCells> CellsOf(std::span<const std::string_view> fields, const Header& header,
                                int line, ProblemCollector& problems) {
    const int needed = header.FieldsNeeded();
    if (static_cast<int>(fields.size()) < needed) {
        problems.Add(line, platform::Fill(
                               platform::Words(
                                   "Import", "the row has %1 fields; the header's columns need %2"),
                               {std::to_string(fields.size()), std::to_string(needed)}));
        return std::nullopt;
    }
    RowCells row;
    row.line = line;
    for (int c = 0; c < kPriceColumnCount; ++c) {
        const int field = header.index[static_cast<std::size_t>(c)];
        if (field >= 0) {
            row.cell[static_cast<std::size_t>(c)] = fields[static_cast<std::size_t>(field)];
        }
    }
    return row;
}

std::optional<PendingRow> ReadRow(const RowCells& cells, DecimalMark mark,
                                  ProblemCollector& problems) {
    const int line = cells.line;
    const std::size_t problemsBefore = problems.problems().size();
    std::optional<PendingRow> read(std::in_place);
    PendingRow& row = *read;
    row.price.line = line;
    row.dateText = std::string(TrimBlanks(cells[PriceColumn::Date]));
    std::string why;
    const std::optional<DateReading> reading = ReadDateText(row.dateText, why);
    if (!reading) {
        problems.Add(line, platform::Fill(platform::Words("Import", "date \"%1\": %2"),
                                          {row.dateText, why}));
    }
    if (std::all_of(kPriceColumns.begin(), kPriceColumns.end(),
                    [&](PriceColumn c) { return IsMissingValue(cells[c]); })) {
        problems.Add(line, platform::Words("Import", "the row has no prices"));
        return std::nullopt;
    }
    // Read in place; a row with any price unread has a problem and is dropped.
    const std::array<PriceText*, 4> prices{&row.price.open, &row.price.high, &row.price.low,
                                           &row.price.close};
    bool allRead = true;
    for (std::size_t i = 0; i < kPriceColumns.size(); ++i) {
        allRead = ReadPrice(cells[kPriceColumns[i]], kPriceColumns[i], mark, line, problems,
                            *prices[i]) &&
                  allRead;
    }
    const auto volume = ReadVolume(cells[PriceColumn::Volume], mark, line, problems);
    if (allRead) {
        CheckCandle(row.price, problems);
    }
    if (!reading || problems.problems().size() != problemsBefore) {
        return std::nullopt;
    }
    row.price.volume = *volume;
    row.reading = *reading;
    return read;
}

}  // namespace velmora::importer
