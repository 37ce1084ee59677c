#include "import/layout_finder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "import/column_names.h"
#include "import/csv_text.h"
#include "import/date_text.h"
#include "import/number_text.h"

namespace velmora::importer {
namespace {

constexpr std::array kSeparators{'\t', ';', ',', '|'};
// A price table has at least a date and four prices.
constexpr int kFewestFields = 5;
// Rows whose values decide the columns.
constexpr std::size_t kSampleRows = 40;

bool IsDateCell(std::string_view cell) {
    std::string why;
    return ReadDateText(TrimBlanks(cell), why).has_value();
}

bool IsNumberCell(std::string_view cell) {
    return ShapeOf(cell) != NumberShape::NotANumber;
}

std::optional<double> ValueOf(std::string_view cell) {
    if (IsMissingValue(cell)) {
        return std::nullopt;
    }
    auto number = ReadNumber(cell, DecimalMark::Point, true);
    if (!number) {
        number = ReadNumber(cell, DecimalMark::Comma, true);
    }
    return number ? std::optional(number->value) : std::nullopt;
}

// A line that may be a row: enough fields, a date and four numbers.
bool LooksLikeRow(const std::vector<std::string>& cells) {
    if (static_cast<int>(cells.size()) < kFewestFields) {
        return false;
    }
    int numbers = 0;
    bool date = false;
    for (const std::string& cell : cells) {
        const bool isDate = IsDateCell(cell);
        date = date || isDate;
        numbers += !isDate && IsNumberCell(cell) ? 1 : 0;
    }
    return date && numbers >= 4;
}

struct Table {
    char separator = ',';
    std::size_t fields = 0;
    std::vector<std::size_t> rows;  // indexes of the lines that are rows
    std::vector<std::vector<std::string>> cells;
};

// The separator that makes most lines rows of one width.
std::optional<Table> FindTable(std::span<const NumberedLine> lines) {
    std::optional<Table> best;
    for (const char separator : kSeparators) {
        Table table{.separator = separator};
        std::vector<int> widths(64, 0);
        for (const NumberedLine& line : lines) {
            table.cells.push_back(SplitCsvRow(line.text, separator));
        }
        for (const auto& cells : table.cells) {
            if (LooksLikeRow(cells) && cells.size() < widths.size()) {
                ++widths[cells.size()];
            }
        }
        const auto widest = std::max_element(widths.begin(), widths.end());
        if (*widest == 0) {
            continue;
        }
        table.fields = static_cast<std::size_t>(widest - widths.begin());
        for (std::size_t i = 0; i < table.cells.size(); ++i) {
            if (table.cells[i].size() == table.fields && LooksLikeRow(table.cells[i])) {
                table.rows.push_back(i);
            }
        }
        if (!best || table.rows.size() > best->rows.size()) {
            best = std::move(table);
        }
    }
    return best;
}

struct ColumnKind {
    bool date = false;
    bool textDate = false;  // written with separators or names, not digits alone
    bool time = false;
    bool number = false;
    bool sameText = false;  // one text throughout, as a ticker column is
};

// Values rise or fall throughout (equal neighbours allowed, for bars of a day).
bool RunsOneWay(const std::vector<std::string>& cells) {
    std::vector<std::pair<std::chrono::sys_days, int>> times;
    for (const std::string& cell : cells) {
        std::string why;
        const auto reading = ReadDateText(TrimBlanks(cell), why);
        if (!reading) {
            return false;
        }
        if (reading->yearLast) {
            return true;  // its order is settled later, row by row
        }
        times.emplace_back(std::chrono::sys_days(reading->date), reading->secondOfDay);
    }
    return std::is_sorted(times.begin(), times.end()) ||
           std::is_sorted(times.rbegin(), times.rend());
}

ColumnKind KindOf(const std::vector<std::string>& cells) {
    ColumnKind kind{.date = true, .textDate = true, .time = true, .number = true, .sameText = true};
    bool any = false;
    for (const std::string& raw : cells) {
        const std::string_view cell = TrimBlanks(raw);
        if (IsMissingValue(cell)) {
            continue;
        }
        any = true;
        kind.date = kind.date && IsDateCell(cell);
        kind.textDate = kind.textDate && std::any_of(cell.begin(), cell.end(),
                                                     [](char c) { return c < '0' || c > '9'; });
        kind.time = kind.time && ReadTimeOfDay(cell).has_value() &&
                    cell.find(':') != std::string_view::npos;
        kind.number = kind.number && IsNumberCell(cell);
        kind.sameText = kind.sameText && cell == TrimBlanks(cells.front()) && !IsNumberCell(cell);
    }
    if (!any) {
        return {};
    }
    kind.date = kind.date && RunsOneWay(cells);
    kind.textDate = kind.date && kind.textDate;
    return kind;
}

}  // namespace

std::optional<Header> FindColumnsByContent(std::span<const NumberedLine> lines) {
    const std::optional<Table> table = FindTable(lines);
    if (!table || table->rows.empty()) {
        return std::nullopt;
    }
    const std::size_t first = table->rows.front();
    std::vector<std::size_t> sample;
    for (const std::size_t row : table->rows) {
        if (sample.size() < kSampleRows) {
            sample.push_back(row);
        }
    }
    const std::size_t fields = table->fields;
    std::vector<std::vector<std::string>> columns(fields);
    for (const std::size_t row : sample) {
        for (std::size_t f = 0; f < fields; ++f) {
            columns[f].push_back(table->cells[row][f]);
        }
    }
    // Names on the line above the rows break ties.
    std::vector<std::optional<PriceColumn>> named(fields);
    std::vector<std::string> headerCells;
    if (first > 0) {
        headerCells = table->cells[first - 1];
        for (std::size_t f = 0; f < fields && f < headerCells.size(); ++f) {
            named[f] = RecognizeColumn(headerCells[f]);
        }
    }
    const auto namedAs = [&](std::size_t f, PriceColumn c) { return named[f] == c; };

    std::vector<ColumnKind> kinds;
    for (const auto& column : columns) {
        kinds.push_back(KindOf(column));
    }
    Header header;
    header.separator = table->separator;
    header.index.fill(-1);
    header.line = lines[first].line - 1;
    header.decimalHint = DecimalMarkOfHeader(headerCells, table->separator);
    const auto set = [&header](PriceColumn c, std::size_t f) {
        header.index[static_cast<std::size_t>(static_cast<int>(c))] = static_cast<int>(f);
    };

    // The date: a named one, else one written as a date, else digits alone.
    std::optional<std::size_t> date;
    for (const int pass : {0, 1, 2}) {
        for (std::size_t f = 0; f < fields && !date; ++f) {
            if (kinds[f].date && (pass == 2 || (pass == 0 && namedAs(f, PriceColumn::Date)) ||
                                  (pass == 1 && kinds[f].textDate))) {
                date = f;
            }
        }
    }
    if (!date) {
        return std::nullopt;
    }
    set(PriceColumn::Date, *date);
    // A time of day beside it: written with colons, or named so ("<TIME>" 093000).
    const auto allTimes = [&](std::size_t f) {
        return std::all_of(columns[f].begin(), columns[f].end(), [](const std::string& cell) {
            return ReadTimeOfDay(TrimBlanks(cell)).has_value();
        });
    };
    for (std::size_t f = 0; f < fields; ++f) {
        if (f != *date && ((kinds[f].time && !kinds[f].number) ||
                           (namedAs(f, PriceColumn::Time) && allTimes(f)))) {
            set(PriceColumn::Time, f);
            break;
        }
    }

    // Number columns and their values, row by row.
    // A column the header names keeps that name's part: one named as a
    // volume, a ticker or a name is never taken for a price.
    const auto namedOther = [&](std::size_t f) {
        return namedAs(f, PriceColumn::Volume) || namedAs(f, PriceColumn::Ticker) ||
               namedAs(f, PriceColumn::Name) || namedAs(f, PriceColumn::Date) ||
               header.Field(PriceColumn::Time) == static_cast<int>(f);
    };
    std::vector<std::size_t> numbers;
    for (std::size_t f = 0; f < fields; ++f) {
        if (f != *date && kinds[f].number && !kinds[f].date && !namedOther(f)) {
            numbers.push_back(f);
        }
    }
    std::vector<std::vector<std::optional<double>>> values(fields);
    for (const std::size_t f : numbers) {
        for (const std::string& cell : columns[f]) {
            values[f].push_back(ValueOf(cell));
        }
    }
    // a <= b in every row that has both, and in at least one.
    const auto atMost = [&](std::size_t a, std::size_t b) {
        int compared = 0;
        for (std::size_t r = 0; r < sample.size(); ++r) {
            if (values[a][r] && values[b][r]) {
                if (*values[a][r] > *values[b][r]) {
                    return false;
                }
                ++compared;
            }
        }
        return compared > 0;
    };
    const auto betweenOf = [&](std::size_t high, std::size_t low) {
        std::vector<std::size_t> between;
        for (const std::size_t c : numbers) {
            if (c != high && c != low && atMost(low, c) && atMost(c, high)) {
                between.push_back(c);
            }
        }
        return between;
    };
    // How far apart two columns lie, as a share of the upper: the high and
    // the low of a bar are near, a volume or a count is far from any price.
    const auto spread = [&](std::size_t high, std::size_t low) {
        double sum = 0;
        for (std::size_t r = 0; r < sample.size(); ++r) {
            if (values[high][r] && values[low][r] && *values[high][r] > 0) {
                sum += (*values[high][r] - *values[low][r]) / *values[high][r];
            }
        }
        return sum;
    };
    // The high and the low: a pair with at least two prices between them in
    // every row; of several, the one the header names, else the nearest (a
    // volume above every price, or a time of 000000 below, widens a pair).
    std::optional<std::size_t> high;
    std::optional<std::size_t> low;
    std::vector<std::size_t> between;
    int bestNamed = -1;
    double bestSpread = 0;
    for (const std::size_t h : numbers) {
        for (const std::size_t l : numbers) {
            if (h == l || !atMost(l, h)) {
                continue;
            }
            std::vector<std::size_t> inside = betweenOf(h, l);
            const int namedPair =
                (namedAs(h, PriceColumn::High) ? 1 : 0) + (namedAs(l, PriceColumn::Low) ? 1 : 0);
            const double apart = spread(h, l);
            if (inside.size() < 2 || namedPair < bestNamed ||
                (namedPair == bestNamed && apart >= bestSpread)) {
                continue;
            }
            high = h;
            low = l;
            between = std::move(inside);
            bestNamed = namedPair;
            bestSpread = apart;
        }
    }
    if (!high || !low) {
        return std::nullopt;
    }
    // Open and close: named, else the first two prices between, in order.
    const auto namedIn = [&](PriceColumn c) -> std::optional<std::size_t> {
        for (const std::size_t f : between) {
            if (namedAs(f, c)) {
                return f;
            }
        }
        return std::nullopt;
    };
    std::optional<std::size_t> open = namedIn(PriceColumn::Open);
    std::optional<std::size_t> close = namedIn(PriceColumn::Close);
    for (const std::size_t f : between) {
        if (!open && f != close) {
            open = f;
        } else if (!close && f != open && f > *open) {
            close = f;
        }
    }
    if (!open || !close) {
        return std::nullopt;
    }
    set(PriceColumn::Open, *open);
    set(PriceColumn::High, *high);
    set(PriceColumn::Low, *low);
    set(PriceColumn::Close, *close);
    // The volume: named, else the first number column after the close that
    // is no price between the low and the high.
    const auto isPrice = [&](std::size_t f) {
        return f == *high || f == *low ||
               std::find(between.begin(), between.end(), f) != between.end();
    };
    std::optional<std::size_t> volume;
    for (std::size_t f = 0; f < fields; ++f) {
        if (namedAs(f, PriceColumn::Volume)) {
            volume = f;
            break;
        }
    }
    for (const std::size_t f : numbers) {
        if (!volume && !isPrice(f) && f > *close && !named[f]) {
            volume = f;
        }
    }
    if (volume) {
        set(PriceColumn::Volume, *volume);
    }
    // A ticker: named, else one text in the first field throughout.
    for (std::size_t f = 0; f < fields; ++f) {
        const bool used = std::find(header.index.begin(), header.index.end(),
                                    static_cast<int>(f)) != header.index.end();
        if (!used && (namedAs(f, PriceColumn::Ticker) ||
                      (f == 0 && !named[f] && kinds[f].sameText && !kinds[f].date))) {
            set(PriceColumn::Ticker, f);
            break;
        }
    }
    for (std::size_t f = 0; f < fields; ++f) {
        if (namedAs(f, PriceColumn::Name)) {
            set(PriceColumn::Name, f);
            break;
        }
    }
    return header;
}

}  // namespace velmora::importer
