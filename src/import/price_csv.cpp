#include "import/price_csv.h"

#include <algorithm>
#include <array>

#include "import/column_names.h"
#include "import/csv_text.h"
#include "platform/encoding.h"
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

// The header a line holds, when it names the date column; problems of the
// columns it names are reported.
std::optional<Header> HeaderIn(std::string_view line, int lineNumber, Problems& problems,
                               const std::string& fileName) {
    const char separator = DetectSeparator(line);
    const std::vector<std::string> cells = SplitCsvRow(line, separator);
    std::array<int, kPriceColumnCount> index;
    index.fill(-1);
    for (int f = 0; f < static_cast<int>(cells.size()); ++f) {
        if (const auto column = RecognizeColumn(cells[static_cast<std::size_t>(f)])) {
            int& slot = index[static_cast<std::size_t>(Index(*column))];
            if (slot >= 0) {
                problems.push_back({fileName, lineNumber,
                                    "two columns for " + std::string(ColumnLabel(*column)) +
                                        ": fields " + std::to_string(slot + 1) + " and " +
                                        std::to_string(f + 1)});
            }
            slot = f;
        }
    }
    if (index[static_cast<std::size_t>(Index(PriceColumn::Date))] < 0) {
        return std::nullopt;
    }
    std::string missing;
    for (int c = 0; c < kPriceColumnCount; ++c) {
        if (index[static_cast<std::size_t>(c)] < 0) {
            missing += (missing.empty() ? "" : ", ") +
                       std::string(ColumnLabel(static_cast<PriceColumn>(c)));
        }
    }
    if (!missing.empty()) {
        problems.push_back({fileName, lineNumber, "the header has no column for " + missing});
    }
    return Header{.line = lineNumber, .separator = separator, .index = index};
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

struct PriceCsvReader::State {
    std::string fileName;
    DayMonthOrder order;
    bool orderFromEvidence = false;
    RowHandler onRow;
    Problems problems;

    // Line assembly across the pieces of input.
    std::string partial;
    bool afterCr = false;  // the last piece ended in CR; an LF next belongs to it
    int lines = 0;
    bool started = false;
    std::string head;  // the first bytes, until the encoding is decided
    bool utf16 = false;
    std::string utf16Bytes;  // UTF-16 input is decoded whole at the end
    bool cp932 = false;      // a line was not UTF-8, so the file is Shift-JIS

    std::optional<Header> header;
    bool stopped = false;  // the header had problems: nothing more is read
    int rows = 0;          // data rows read after the header

    // Rows held back while no row has told the day/month order of year-last dates.
    std::vector<PendingRow> waiting;
    std::optional<PendingRow> firstEvidence;
    bool mixReported = false;

    // The time order check, on the rows in file order.
    std::optional<DailyPrice> first;
    std::optional<DailyPrice> previous;
    // Steps against each direction; which ones are problems is known once
    // the last date tells the file's direction. Only the first few are kept.
    struct Breaks {
        Problems kept;
        int count = 0;
    };
    Breaks risingBreaks;   // steps down, wrong if the file runs oldest first
    Breaks fallingBreaks;  // steps up, wrong if it runs newest first
    bool NewestFirst() const { return first && previous && previous->date < first->date; }

    void AddLine(std::string_view bytes);
    void DataRow(std::string_view text, int line);
    void Settle(PendingRow row);
    void Dated(const DailyPrice& row);
    void ResolveAndPass(PendingRow& row);
};

PriceCsvReader::PriceCsvReader(std::string fileName, DayMonthOrder order, RowHandler onRow)
    : state_(std::make_unique<State>()) {
    state_->fileName = std::move(fileName);
    state_->order = order;
    state_->onRow = std::move(onRow);
}

PriceCsvReader::~PriceCsvReader() = default;

// Bytes looked at before the encoding is decided: enough for a byte order
// mark and for the zero bytes of UTF-16 without one.
constexpr std::size_t kEncodingSample = 128;

void PriceCsvReader::Add(std::string_view bytes) {
    State& s = *state_;
    if (!s.started) {
        // The first bytes may come in several pieces; decide on enough of them.
        s.head.append(bytes);
        if (s.head.size() < kEncodingSample) {
            return;
        }
        StartText();
        return;
    }
    AddText(bytes);
}

void PriceCsvReader::StartText() {
    State& s = *state_;
    s.started = true;
    std::string head = std::move(s.head);
    s.head.clear();
    std::string_view bytes = head;
    if (platform::LooksLikeUtf16(bytes)) {
        s.utf16 = true;
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    AddText(bytes);
}

void PriceCsvReader::AddText(std::string_view bytes) {
    State& s = *state_;
    if (s.utf16) {
        s.utf16Bytes.append(bytes);
        return;
    }
    std::size_t start = 0;
    if (s.afterCr && !bytes.empty() && bytes.front() == '\n') {
        start = 1;
    }
    s.afterCr = false;
    for (std::size_t i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            continue;
        }
        if (s.partial.empty()) {
            s.AddLine(bytes.substr(start, i - start));
        } else {
            s.partial.append(bytes.substr(start, i - start));
            s.AddLine(s.partial);
            s.partial.clear();
        }
        if (c == '\r') {
            if (i + 1 == bytes.size()) {
                s.afterCr = true;
            } else if (bytes[i + 1] == '\n') {
                ++i;
            }
        }
        start = i + 1;
    }
    s.partial.append(bytes.substr(start));
}

void PriceCsvReader::State::AddLine(std::string_view bytes) {
    const int line = ++lines;
    if (stopped) {
        return;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        problems.push_back({fileName, line, "the line holds a NUL byte"});
        return;
    }
    // Shift-JIS text is almost never valid UTF-8, so the first line that is
    // not settles it for the file.
    std::string decoded;
    std::string_view text = bytes;
    if (cp932 || !platform::IsValidUtf8(bytes)) {
        cp932 = true;
        decoded = platform::Cp932ToUtf8(bytes);
        text = decoded;
    }
    if (!header) {
        if (line > kHeaderSearchLines) {
            return;
        }
        header = HeaderIn(text, line, problems, fileName);
        stopped = header && !problems.empty();
        return;
    }
    DataRow(text, line);
}

void PriceCsvReader::State::DataRow(std::string_view text, int line) {
    const std::vector<std::string> cells = SplitCsvRow(text, header->separator);
    if (IsBlankRow(cells)) {
        return;
    }
    ++rows;
    if (auto row = ReadRow(cells, *header, line, fileName, problems)) {
        Settle(std::move(*row));
    }
}

// Holds rows back until the day/month order is known, then passes them on in
// file order; reports a row written in the other order.
void PriceCsvReader::State::Settle(PendingRow row) {
    if (order == DayMonthOrder::Unknown || orderFromEvidence) {
        const DayMonthOrder evidence = OrderEvidence(row.reading);
        if (evidence != DayMonthOrder::Unknown) {
            if (order == DayMonthOrder::Unknown) {
                order = evidence;
                orderFromEvidence = true;
                firstEvidence = row;
            } else if (evidence != order && !mixReported) {
                mixReported = true;
                problems.push_back({fileName, row.price.line,
                                    "date \"" + row.dateText +
                                        "\" is written in another day/month "
                                        "order than \"" +
                                        firstEvidence->dateText + "\" on line " +
                                        std::to_string(firstEvidence->price.line)});
            }
        }
    }
    if (order == DayMonthOrder::Unknown && (row.reading.yearLast || !waiting.empty())) {
        waiting.push_back(std::move(row));
        return;
    }
    for (PendingRow& held : waiting) {
        ResolveAndPass(held);
    }
    waiting.clear();
    ResolveAndPass(row);
}

void PriceCsvReader::State::ResolveAndPass(PendingRow& row) {
    const auto date = ResolveDate(row.reading, order);
    if (!date) {
        if (order != DayMonthOrder::Unknown) {
            problems.push_back({fileName, row.price.line,
                                "date \"" + row.dateText + "\": no such date in " +
                                    (order == DayMonthOrder::DayFirst ? "day/month" : "month/day") +
                                    " order"});
        }
        return;
    }
    row.price.date = std::chrono::sys_days(*date);
    Dated(row.price);
}

// Out-of-order steps kept word for word; more are counted.
constexpr int kKeptOrderBreaks = 100;

// Checks that the dates run one way without repeats. Which way is only known
// at the end (the first and the last date tell), so the steps against either
// way are noted.
void PriceCsvReader::State::Dated(const DailyPrice& row) {
    if (previous) {
        const DailyPrice& before = *previous;
        if (row.date == before.date) {
            problems.push_back({fileName, row.line,
                                "date " + FormatDate(row.date) + " also appears on line " +
                                    std::to_string(before.line)});
        } else {
            const bool falling = row.date < before.date;
            Breaks& breaks = falling ? risingBreaks : fallingBreaks;
            if (++breaks.count <= kKeptOrderBreaks) {
                breaks.kept.push_back(
                    {fileName, row.line,
                     "date " + FormatDate(row.date) + " is out of order: the file runs " +
                         (falling ? "oldest" : "newest") + " first, and line " +
                         std::to_string(before.line) + " has " + FormatDate(before.date)});
            }
        }
    }
    if (!first) {
        first = row;
    }
    previous = row;
    onRow(row);
}

Problems PriceCsvReader::Finish() {
    State& s = *state_;
    if (!s.started) {
        StartText();
    }
    if (s.utf16) {
        const std::string text = platform::Utf16ToUtf8(s.utf16Bytes);
        s.utf16 = false;
        s.utf16Bytes.clear();
        s.utf16Bytes.shrink_to_fit();
        AddText(text);
    }
    if (!s.partial.empty()) {
        s.AddLine(s.partial);
        s.partial.clear();
    }
    Problems& problems = s.problems;
    if (s.lines == 0) {
        problems.push_back({s.fileName, std::nullopt, "the file is empty"});
        return std::move(problems);
    }
    if (!s.header) {
        problems.push_back(
            {s.fileName, std::nullopt,
             "no header row naming the columns date, open, high, low, close and volume "
             "(日付, 始値, 高値, 安値, 終値, 出来高) in the first " +
                 std::to_string(kHeaderSearchLines) + " lines"});
        return std::move(problems);
    }
    if (s.stopped) {
        return std::move(problems);
    }
    if (s.rows == 0 && problems.empty()) {
        problems.push_back({s.fileName, s.header->line, "no price rows follow the header"});
        return std::move(problems);
    }
    if (!s.waiting.empty()) {
        for (const PendingRow& row : s.waiting) {
            if (row.reading.yearLast && row.reading.first != row.reading.second) {
                problems.push_back({s.fileName, row.price.line,
                                    "date \"" + row.dateText +
                                        "\" may be day/month or month/day; "
                                        "give --date-order dmy or --date-order mdy"});
                break;
            }
        }
        for (PendingRow& held : s.waiting) {
            s.ResolveAndPass(held);
        }
        s.waiting.clear();
    }
    const State::Breaks& breaks = s.NewestFirst() ? s.fallingBreaks : s.risingBreaks;
    problems.insert(problems.end(), breaks.kept.begin(), breaks.kept.end());
    if (breaks.count > kKeptOrderBreaks) {
        problems.push_back({s.fileName, std::nullopt,
                            "and " + std::to_string(breaks.count - kKeptOrderBreaks) +
                                " more dates out of order"});
    }
    // Problems come in the order of the lines they are on.
    std::stable_sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) {
        return a.line.value_or(0) < b.line.value_or(0);
    });
    return std::move(problems);
}

bool PriceCsvReader::newestFirst() const {
    return state_->NewestFirst();
}

PriceCsv ReadPriceCsv(std::string_view bytes, const std::string& fileName, DayMonthOrder order) {
    PriceCsv result;
    PriceCsvReader reader(fileName, order,
                          [&result](const DailyPrice& row) { result.rows.push_back(row); });
    reader.Add(bytes);
    result.problems = reader.Finish();
    if (!result.problems.empty()) {
        result.rows.clear();
    } else if (reader.newestFirst()) {
        std::reverse(result.rows.begin(), result.rows.end());
    }
    return result;
}

}  // namespace velmora::importer
