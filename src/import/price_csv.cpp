#include "import/price_csv.h"

#include <algorithm>
#include <array>

#include "import/column_names.h"
#include "import/csv_text.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/string_list.h"

namespace velmora::importer {
namespace {

// Title lines some brokers put above the header; the header must come soon.
constexpr int kHeaderSearchLines = 20;

constexpr std::array kCurrencySigns{std::string_view("$"), std::string_view("\xC2\xA5"),
                                    std::string_view("\xEF\xBF\xA5")};  // $ ¥ ￥

struct Header {
    int line = 0;  // from 1
    char separator = ',';
    std::array<int, kPriceColumnCount> index{};  // field of each PriceColumn
};

// A data row before its date is settled. Its prices are only meaningful
// when no problem was found in the row.
struct PendingRow {
    DailyPrice price;
    DateReading reading;
    std::string dateText;
};

int Index(PriceColumn column) {
    return static_cast<int>(column);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Removes "," between digit groups of three: 1,234,567.5 -> 1234567.5.
std::optional<std::string> WithoutThousandsSeparators(std::string_view text) {
    if (text.find(',') == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',') {
            out += text[i];
            continue;
        }
        const bool digitBefore = i > 0 && IsDigit(text[i - 1]);
        const bool threeAfter = i + 3 < text.size() && IsDigit(text[i + 1]) &&
                                IsDigit(text[i + 2]) && IsDigit(text[i + 3]) &&
                                (i + 4 == text.size() || !IsDigit(text[i + 4]));
        if (!digitBefore || !threeAfter) {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<Header> FindHeader(const platform::StringList& lines, Problems& problems,
                                 const std::string& fileName) {
    const int searched = std::min(static_cast<int>(lines.size()), kHeaderSearchLines);
    for (int l = 0; l < searched; ++l) {
        const std::string& line = lines[static_cast<std::size_t>(l)];
        const char separator = DetectSeparator(line);
        const std::vector<std::string> cells = SplitCsvRow(line, separator);
        std::array<int, kPriceColumnCount> index;
        index.fill(-1);
        for (int f = 0; f < static_cast<int>(cells.size()); ++f) {
            if (const auto column = RecognizeColumn(cells[static_cast<std::size_t>(f)])) {
                int& slot = index[static_cast<std::size_t>(Index(*column))];
                if (slot >= 0) {
                    problems.push_back({fileName, l + 1,
                                        "two columns for " + std::string(ColumnLabel(*column)) +
                                            ": fields " + std::to_string(slot + 1) + " and " +
                                            std::to_string(f + 1)});
                }
                slot = f;
            }
        }
        if (index[static_cast<std::size_t>(Index(PriceColumn::Date))] < 0) {
            continue;
        }
        std::string missing;
        for (int c = 0; c < kPriceColumnCount; ++c) {
            if (index[static_cast<std::size_t>(c)] < 0) {
                missing += (missing.empty() ? "" : ", ") +
                           std::string(ColumnLabel(static_cast<PriceColumn>(c)));
            }
        }
        if (!missing.empty()) {
            problems.push_back({fileName, l + 1, "the header has no column for " + missing});
        }
        return Header{.line = l + 1, .separator = separator, .index = index};
    }
    problems.push_back({fileName, std::nullopt,
                        "no header row naming the columns date, open, high, low, close and volume "
                        "(日付, 始値, 高値, 安値, 終値, 出来高) in the first " +
                            std::to_string(kHeaderSearchLines) + " lines"});
    return std::nullopt;
}

// Reads one price cell; a price must round to a whole price above 0.
std::optional<PriceText> ReadPrice(std::string_view cell, PriceColumn column, int line,
                                   const std::string& fileName, Problems& problems) {
    const std::string label(ColumnLabel(column));
    const std::optional<std::string> text = CleanNumber(cell);
    if (!text) {
        problems.push_back({fileName, line,
                            label + " is not a number: \"" + std::string(TrimBlanks(cell)) + "\""});
        return std::nullopt;
    }
    std::int32_t whole = 0;
    try {
        whole = platform::StrToRoundedInt(*text);
    } catch (const platform::Error&) {
        problems.push_back(
            {fileName, line, label + " " + *text + " is beyond the whole numbers the game keeps"});
        return std::nullopt;
    }
    if (whole <= 0) {
        problems.push_back({fileName, line,
                            label + " " + *text +
                                " is not above 0 as a whole price; the game would take the "
                                "week for one without prices"});
        return std::nullopt;
    }
    return PriceText{*text, *platform::ParseDecimal(*text)};
}

std::optional<double> ReadVolume(std::string_view cell, int line, const std::string& fileName,
                                 Problems& problems) {
    const std::string label(ColumnLabel(PriceColumn::Volume));
    const std::optional<std::string> text = CleanNumber(cell);
    if (!text) {
        problems.push_back({fileName, line,
                            label + " is not a number: \"" + std::string(TrimBlanks(cell)) + "\""});
        return std::nullopt;
    }
    const double value = *platform::ParseDecimal(*text);
    if (value < 0.0) {
        problems.push_back({fileName, line, label + " " + *text + " is below 0"});
        return std::nullopt;
    }
    return value;
}

void CheckCandle(const DailyPrice& p, const std::string& fileName, Problems& problems) {
    if (p.high.value < p.low.value) {
        problems.push_back(
            {fileName, p.line, "high " + p.high.text + " is below low " + p.low.text});
        return;
    }
    for (const auto& [name, price] : {std::pair{"open", &p.open}, std::pair{"close", &p.close}}) {
        if (price->value > p.high.value || price->value < p.low.value) {
            problems.push_back({fileName, p.line,
                                std::string(name) + " " + price->text + " lies outside low " +
                                    p.low.text + " to high " + p.high.text});
        }
    }
}

std::optional<PendingRow> ReadRow(const std::vector<std::string>& cells, const Header& header,
                                  int line, const std::string& fileName, Problems& problems) {
    auto cell = [&](PriceColumn c) -> std::string_view {
        const auto f = static_cast<std::size_t>(header.index[static_cast<std::size_t>(Index(c))]);
        return f < cells.size() ? std::string_view(cells[f]) : std::string_view();
    };
    const int needed = *std::max_element(header.index.begin(), header.index.end()) + 1;
    if (static_cast<int>(cells.size()) < needed) {
        problems.push_back({fileName, line,
                            "the row has " + std::to_string(cells.size()) +
                                " fields; the header's columns need " + std::to_string(needed)});
        return std::nullopt;
    }
    PendingRow row;
    row.price.line = line;
    row.dateText = std::string(TrimBlanks(cell(PriceColumn::Date)));
    std::string why;
    const std::optional<DateReading> reading = ReadDateText(row.dateText, why);
    if (!reading) {
        problems.push_back({fileName, line, "date \"" + row.dateText + "\": " + why});
    }
    const auto open =
        ReadPrice(cell(PriceColumn::Open), PriceColumn::Open, line, fileName, problems);
    const auto high =
        ReadPrice(cell(PriceColumn::High), PriceColumn::High, line, fileName, problems);
    const auto low = ReadPrice(cell(PriceColumn::Low), PriceColumn::Low, line, fileName, problems);
    const auto close =
        ReadPrice(cell(PriceColumn::Close), PriceColumn::Close, line, fileName, problems);
    const auto volume = ReadVolume(cell(PriceColumn::Volume), line, fileName, problems);
    if (open && high && low && close) {
        row.price.open = *open;
        row.price.high = *high;
        row.price.low = *low;
        row.price.close = *close;
        CheckCandle(row.price, fileName, problems);
    }
    row.price.volume = volume.value_or(0.0);
    if (!reading) {
        return std::nullopt;
    }
    row.reading = *reading;
    return row;
}

bool IsBlankRow(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& c) { return TrimBlanks(c).empty(); });
}

// Settles the day/month order of year-last dates from the option or from the
// dates themselves; reports a mix of orders and dates no row can settle.
DayMonthOrder SettleOrder(const std::vector<PendingRow>& rows, DayMonthOrder order,
                          const std::string& fileName, Problems& problems) {
    if (order != DayMonthOrder::Unknown) {
        return order;
    }
    const PendingRow* firstEvidence = nullptr;
    for (const PendingRow& row : rows) {
        const DayMonthOrder evidence = OrderEvidence(row.reading);
        if (evidence == DayMonthOrder::Unknown) {
            continue;
        }
        if (!firstEvidence) {
            firstEvidence = &row;
            order = evidence;
        } else if (evidence != order) {
            problems.push_back({fileName, row.price.line,
                                "date \"" + row.dateText +
                                    "\" is written in another day/month "
                                    "order than \"" +
                                    firstEvidence->dateText + "\" on line " +
                                    std::to_string(firstEvidence->price.line)});
            return order;
        }
    }
    if (order != DayMonthOrder::Unknown) {
        return order;
    }
    for (const PendingRow& row : rows) {
        if (row.reading.yearLast && row.reading.first != row.reading.second) {
            problems.push_back({fileName, row.price.line,
                                "date \"" + row.dateText +
                                    "\" may be day/month or month/day; "
                                    "give --date-order dmy or --date-order mdy"});
            break;
        }
    }
    return order;
}

// Checks that the dates run one way without repeats and returns the rows
// oldest first.
std::vector<DailyPrice> InTimeOrder(std::vector<DailyPrice> rows, const std::string& fileName,
                                    Problems& problems) {
    if (rows.size() < 2) {
        return rows;
    }
    const bool newestFirst = rows.back().date < rows.front().date;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const DailyPrice& before = rows[i - 1];
        const DailyPrice& row = rows[i];
        if (row.date == before.date) {
            problems.push_back({fileName, row.line,
                                "date " + FormatDate(row.date) + " also appears on line " +
                                    std::to_string(before.line)});
        } else if ((row.date < before.date) != newestFirst) {
            problems.push_back(
                {fileName, row.line,
                 "date " + FormatDate(row.date) + " is out of order: the file runs " +
                     (newestFirst ? "newest" : "oldest") + " first, and line " +
                     std::to_string(before.line) + " has " + FormatDate(before.date)});
        }
    }
    if (newestFirst) {
        std::reverse(rows.begin(), rows.end());
    }
    return rows;
}

}  // namespace

std::optional<std::string> CleanNumber(std::string_view cell) {
    std::string_view text = TrimBlanks(cell);
    std::string sign;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front();
        text.remove_prefix(1);
    }
    for (const std::string_view currency : kCurrencySigns) {
        if (text.starts_with(currency)) {
            text = TrimBlanks(text.substr(currency.size()));
            break;
        }
    }
    std::optional<std::string> number = WithoutThousandsSeparators(text);
    if (!number) {
        return std::nullopt;
    }
    *number = sign + *number;
    if (!platform::ParseDecimal(*number)) {
        return std::nullopt;
    }
    return number;
}

PriceCsv ReadPriceCsv(std::string_view bytes, const std::string& fileName, DayMonthOrder order) {
    PriceCsv result;
    Problems& problems = result.problems;
    std::string text;
    try {
        text = DecodeCsvBytes(bytes);
    } catch (const platform::Error& e) {
        problems.push_back({fileName, std::nullopt, e.summary()});
        return result;
    }
    if (const std::vector<int> nulLines = LinesWithNul(text); !nulLines.empty()) {
        for (const int line : nulLines) {
            problems.push_back({fileName, line, "the line holds a NUL byte"});
        }
        return result;
    }
    const platform::StringList lines = platform::SplitTextLines(text);
    if (lines.empty()) {
        problems.push_back({fileName, std::nullopt, "the file is empty"});
        return result;
    }
    const std::optional<Header> header = FindHeader(lines, problems, fileName);
    if (!header || !problems.empty()) {
        return result;
    }

    std::vector<PendingRow> pending;
    for (int l = header->line; l < static_cast<int>(lines.size()); ++l) {
        const std::vector<std::string> cells =
            SplitCsvRow(lines[static_cast<std::size_t>(l)], header->separator);
        if (IsBlankRow(cells)) {
            continue;
        }
        if (auto row = ReadRow(cells, *header, l + 1, fileName, problems)) {
            pending.push_back(std::move(*row));
        }
    }
    if (pending.empty() && problems.empty()) {
        problems.push_back({fileName, header->line, "no price rows follow the header"});
        return result;
    }

    order = SettleOrder(pending, order, fileName, problems);
    std::vector<DailyPrice> dated;
    for (PendingRow& row : pending) {
        const auto date = ResolveDate(row.reading, order);
        if (!date) {
            if (order != DayMonthOrder::Unknown) {
                problems.push_back(
                    {fileName, row.price.line,
                     "date \"" + row.dateText + "\": no such date in " +
                         (order == DayMonthOrder::DayFirst ? "day/month" : "month/day") +
                         " order"});
            }
            continue;
        }
        row.price.date = std::chrono::sys_days(*date);
        dated.push_back(std::move(row.price));
    }
    std::vector<DailyPrice> ordered = InTimeOrder(std::move(dated), fileName, problems);
    // Problems come in the order of the lines they are on.
    std::stable_sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) {
        return a.line.value_or(0) < b.line.value_or(0);
    });
    if (problems.empty()) {
        result.rows = std::move(ordered);
    }
    return result;
}

}  // namespace velmora::importer
