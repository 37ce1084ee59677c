/*
 * Turns one line of a price CSV into a checked row, in two steps. The cells are cut first, by
 * PlainRowCutter straight from the line or by CellsOf from fields already split; ReadRow then
 * reads the date, prices and volume from them and checks the prices against each other. Cut gives
 * false for lines it leaves to the slower way, so a caller needs both. Cells are views, and a row
 * that must outlive its line is copied into a HeldRow. Failures go to the ProblemCollector, whose
 * count before and after tells ReadRow whether the row stands.
 */
#include "import/row_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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

// An Unknown mark reads as a point.
char MarkCharacter(DecimalMark mark) {
    return mark == DecimalMark::Comma ? ',' : '.';
}

// Reads one price cell into price; a price must be above 0 and its whole part
// within the game's 32-bit prices. False, with the problem reported, when it
// is not.
bool ReadPrice(std::string_view cell, std::string_view around, PriceColumn column, DecimalMark mark,
               int line, ProblemCollector& problems, PriceText& price) {
    // Most cells are plain numbers whose text is the price as it stands.
    const char markCharacter = MarkCharacter(mark);
    // The short way takes only cells that pass every check at once. Zero, a negative or a too
    // large number falls through to the longer way below, which words the problem.
    if (PlainNumber plain; ReadPlainNumber(cell, around, markCharacter, plain) && plain.value > 0 &&
                           plain.rounded <= std::numeric_limits<std::int32_t>::max()) {
        price.text.assign(cell);
        price.value = plain.value;
        // The kept text has a point whatever the file uses: "12,5" becomes "12.5".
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
    try {
        // Called only for its exception, which tells that the number is out of range; the result
        // is dropped.
        platform::ParseRoundedInt(text);
    } catch (const platform::Error&) {
        problems.Add(
            line, platform::Fill(
                      platform::Words("Import", "%1 %2 is beyond the whole numbers the game keeps"),
                      {label, text}));
        return false;
    }
    // Negated rather than written as <= 0, so that a NaN would be refused too.
    if (!(number->value > 0.0)) {
        problems.Add(
            line, platform::Fill(platform::Words("Import", "%1 %2 is not above 0"), {label, text}));
        return false;
    }
    price = PriceText{text, number->value};
    return true;
}

// A missing volume ("-", or no volume column) is no volume. Its whole part
// is read from the digits, never through a double.
std::optional<Volume> ReadVolume(std::string_view cell, std::string_view around, DecimalMark mark,
                                 int line, ProblemCollector& problems) {
    if (PlainNumber plain; ReadPlainNumber(cell, around, MarkCharacter(mark), plain)) {
        return Volume::Of(plain.rounded, plain.value);
    }
    if (IsMissingValue(cell)) {
        return Volume{};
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
    try {
        return Volume::Of(platform::ParseRoundedUnits(number->text, number->places), number->value);
    } catch (const platform::RangeError&) {
        // Beyond 64 bits: --volume-unit may still bring its week into range.
        return Volume::Near(number->value);
    }
}

// Needs all four prices read. The bounds are inclusive: with low 10 and high 12, an open of 12
// passes and one of 12.5 is reported. When high is below low it stops there, since no open or
// close could lie between them and each would only add a further message.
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

// The views point into this HeldRow's strings, so it must stay alive and unchanged while they are
// used. text stays empty because the cells are separate strings with no common line around them.
RowCells HeldRow::View() const {
    RowCells row;
    row.line = line;
    for (std::size_t c = 0; c < cell.size(); ++c) {
        row.cell[c] = cell[c];
    }
    return row;
}

// Turns the header's column-to-field table round into field-to-column, so that Cut can walk the
// line once from left to right. With the date in field 0 and the close in field 4, five fields are
// needed, and those no column reads hold -1.
PlainRowCutter::PlainRowCutter(const Header& header)
    : separator_(header.separator),
      columnOfField_(static_cast<std::size_t>(header.FieldsNeeded()), -1) {
    for (int c = 0; c < kPriceColumnCount; ++c) {
        const int field = header.index[static_cast<std::size_t>(c)];
        if (field >= 0) {
            columnOfField_[static_cast<std::size_t>(field)] = c;
        }
    }
}

// When this gives false, row may already hold some cells of the line, so its contents are not to
// be read.
bool PlainRowCutter::Cut(std::string_view line, int lineNumber, RowCells& row) const {
    row.line = lineNumber;
    row.text = line;
    const std::size_t needed = columnOfField_.size();
    std::size_t field = 0;
    std::size_t start = 0;  // of the field being cut
    // Ends the field at end; true while more fields are wanted.
    const auto take = [&](std::size_t end) {
        // Must not be called again once it has returned false: field would then be past the end of
        // columnOfField_.
        const std::string_view cell = line.substr(start, end - start);
        if (const int column = columnOfField_[field]; column >= 0) {
            row.cell[static_cast<std::size_t>(column)] = cell;
        }
        start = end + 1;
        return ++field < needed;
    };
    // Eight bytes at a time: a mask of the separators and quotes among them,
    // taken lowest first. Bytes past the end of the line read as zero, which
    // is neither.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    // Sets the top bit of each zero byte and clears all other bits. A byte of 0x00 gives 0x7F
    // after the sum and 0x80 after the inversion; 0x01 gives 0x80, then 0xFF, then 0. The sum uses
    // only the low seven bits, so nothing carries into the next byte and no neighbour is marked by
    // mistake.
    const auto zeroBytes = [](std::uint64_t w) { return ~(((w & kLow7) + kLow7) | w | kLow7); };
    const std::uint64_t separators = kOnes * static_cast<unsigned char>(separator_);
    const std::uint64_t quotes = kOnes * static_cast<unsigned char>('"');
    for (std::size_t base = 0; base < line.size(); base += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        const std::size_t left = line.size() - base;
        if (left >= sizeof word) {
            std::memcpy(&word, line.data() + base, sizeof word);
        } else if (line.size() >= sizeof word) {
            // The line's last eight bytes, shifted so that those read already
            // fall off: one load, where a copy of fewer bytes would stall.
            std::memcpy(&word, line.data() + line.size() - sizeof word, sizeof word);
            // For a line of 13 bytes the second round has 5 left: the load covers bytes 5 to 12,
            // and shifting by 24 bits drops bytes 5 to 7, which the first round has seen.
            word = std::endian::native == std::endian::little ? word >> (8 * (sizeof word - left))
                                                              : word << (8 * (sizeof word - left));
        } else {
            std::memcpy(&word, line.data() + base, left);
        }
        if constexpr (std::endian::native == std::endian::big) {
            // Puts the line's first byte lowest here as well, so that counting from the low end
            // follows the order of the text.
            word = __builtin_bswap64(word);
        }
        // The XOR turns a byte equal to the wanted character into zero, which zeroBytes then
        // marks.
        const std::uint64_t quote = zeroBytes(word ^ quotes);
        std::uint64_t found = zeroBytes(word ^ separators) | quote;
        while (found != 0) {
            const std::uint64_t lowest = found & (~found + 1);
            // Marks are taken in line order, so a quote is met only while fields are still wanted;
            // one after the last needed field never gets here.
            if ((lowest & quote) != 0) {
                return false;
            }
            // The mark is the top bit of its byte: for the third byte that is bit 23, and 23 / 8
            // gives offset 2.
            const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(lowest)) / 8;
            if (field == 0 && TrimBlanks(line.substr(0, at)).empty()) {
                return false;
            }
            if (!take(at)) {
                return true;
            }
            found &= found - 1;
        }
    }
    // Reached with field 0 when the line holds no separator at all; the check in the loop has not
    // run then.
    if (field == 0 && TrimBlanks(line).empty()) {
        return false;
    }
    // The end of the line ends the last field. If take still wants more, the line is too short:
    // "a,b,c" under a header needing five fields gives false.
    return !take(line.size());
}

// Fields beyond those needed are ignored. text stays empty, so the number readers get no
// surrounding bytes for these cells.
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

bool ReadRow(const RowCells& cells, DecimalMark mark, ProblemCollector& problems, PendingRow& row) {
    const int line = cells.line;
    // Reading goes on after a failure so that one pass reports what is wrong with the date, the
    // prices and the volume; this count shows at the end whether anything was added.
    const std::size_t problemsBefore = problems.problems().size();
    row.price.line = line;
    row.dateText.clear();
    const std::string_view dateText = TrimBlanks(cells[PriceColumn::Date]);
    std::string why;
    const std::optional<DateReading> reading = ReadDateText(dateText, why);
    if (!reading) {
        problems.Add(line,
                     platform::Fill(platform::Words("Import", "date \"%1\": %2"), {dateText, why}));
    } else if (reading->yearLast) {
        // Only dates that wait for their order are named again later.
        row.dateText = std::string(dateText);
    }
    // One message for a row without prices, in place of four saying that each is missing.
    if (std::all_of(kPriceColumns.begin(), kPriceColumns.end(),
                    [&](PriceColumn c) { return IsMissingValue(cells[c]); })) {
        problems.Add(line, platform::Words("Import", "the row has no prices"));
        return false;
    }
    // Read in place; a row with any price unread has a problem and is dropped.
    const std::array<PriceText*, 4> prices{&row.price.open, &row.price.high, &row.price.low,
                                           &row.price.close};
    bool allRead = true;
    for (std::size_t i = 0; i < kPriceColumns.size(); ++i) {
        // ReadPrice stands left of && so that it runs for the later prices even after one has
        // failed.
        allRead = ReadPrice(cells[kPriceColumns[i]], cells.text, kPriceColumns[i], mark, line,
                            problems, *prices[i]) &&
                  allRead;
    }
    const auto volume = ReadVolume(cells[PriceColumn::Volume], cells.text, mark, line, problems);
    // row is reused, so a price that failed to read may still hold an earlier row's value and must
    // not be compared.
    if (allRead) {
        CheckCandle(row.price, problems);
    }
    // ReadVolume adds a problem whenever it returns nothing, so this test also guarantees that
    // volume holds a value below.
    if (!reading || problems.problems().size() != problemsBefore) {
        return false;
    }
    row.price.volume = *volume;
    row.reading = *reading;
    row.price.secondOfDay = reading->secondOfDay;
    // A filled time column takes precedence over a time in the date cell. One that cannot be read
    // sets -1, no time, and does not refuse the row.
    if (const std::string_view time = TrimBlanks(cells[PriceColumn::Time]); !time.empty()) {
        row.price.secondOfDay = ReadTimeOfDay(time).value_or(-1);
    }
    return true;
}

}  // namespace velmora::importer
