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

// Reads one price cell; a price must round to a whole price above 0.
std::optional<PriceText> ReadPrice(std::string_view cell, PriceColumn column, DecimalMark mark,
                                   int line, ProblemCollector& problems) {
    // Most cells are plain numbers whose text is the price as it stands.
    const char markCharacter = MarkCharacter(mark);
    if (const auto plain = ReadPlainNumber(cell, markCharacter);
        plain && plain->rounded > 0 && plain->rounded <= std::numeric_limits<std::int32_t>::max()) {
        PriceText price{std::string(cell), plain->value};
        if (markCharacter != '.') {
            std::replace(price.text.begin(), price.text.end(), markCharacter, '.');
        }
        return price;
    }
    const std::string label(ColumnLabel(column));
    if (IsMissingValue(cell)) {
        problems.Add(line, label + " is missing");
        return std::nullopt;
    }
    const std::optional<NumberText> number = ReadNumber(cell, mark);
    if (!number) {
        problems.Add(line, NotANumber(column, cell));
        return std::nullopt;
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
        return std::nullopt;
    }
    if (whole <= 0) {
        problems.Add(
            line, platform::Fill(platform::Words("Import",
                                                 "%1 %2 is not above 0 as a whole price; the game "
                                                 "would take the week for one without prices"),
                                 {label, text}));
        return std::nullopt;
    }
    return PriceText{text, number->value};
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
    PendingRow row;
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
    std::array<std::optional<PriceText>, 4> prices;
    for (std::size_t i = 0; i < kPriceColumns.size(); ++i) {
        prices[i] = ReadPrice(cells[kPriceColumns[i]], kPriceColumns[i], mark, line, problems);
    }
    const auto volume = ReadVolume(cells[PriceColumn::Volume], mark, line, problems);
    if (prices[0] && prices[1] && prices[2] && prices[3]) {
        row.price.open = *prices[0];
        row.price.high = *prices[1];
        row.price.low = *prices[2];
        row.price.close = *prices[3];
        CheckCandle(row.price, problems);
    }
    if (!reading || problems.problems().size() != problemsBefore) {
        return std::nullopt;
    }
    row.price.volume = *volume;
    row.reading = *reading;
    return row;
}

}  // namespace velmora::importer
