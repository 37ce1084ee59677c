#include "import/row_reader.h"

#include <algorithm>
#include <array>

#include "import/csv_text.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace velmora::importer {
namespace {

constexpr std::array kCurrencySigns{std::string_view("$"), std::string_view("\xC2\xA5"),
                                    std::string_view("\xEF\xBF\xA5")};  // $ ¥ ￥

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

std::string NotANumber(PriceColumn column, std::string_view cell) {
    return std::string(ColumnLabel(column)) + " is not a number: \"" +
           std::string(TrimBlanks(cell)) + "\"";
}

// Reads one price cell; a price must round to a whole price above 0.
std::optional<PriceText> ReadPrice(std::string_view cell, PriceColumn column, int line,
                                   ProblemCollector& problems) {
    const std::string label(ColumnLabel(column));
    const std::optional<std::string> text = CleanNumber(cell);
    if (!text) {
        problems.Add(line, NotANumber(column, cell));
        return std::nullopt;
    }
    std::int32_t whole = 0;
    try {
        whole = platform::StrToRoundedInt(*text);
    } catch (const platform::Error&) {
        problems.Add(line, label + " " + *text + " is beyond the whole numbers the game keeps");
        return std::nullopt;
    }
    if (whole <= 0) {
        problems.Add(line, label + " " + *text +
                               " is not above 0 as a whole price; the game would take the "
                               "week for one without prices");
        return std::nullopt;
    }
    return PriceText{*text, *platform::ParseDecimal(*text)};
}

std::optional<double> ReadVolume(std::string_view cell, int line, ProblemCollector& problems) {
    const std::optional<std::string> text = CleanNumber(cell);
    if (!text) {
        problems.Add(line, NotANumber(PriceColumn::Volume, cell));
        return std::nullopt;
    }
    const double value = *platform::ParseDecimal(*text);
    if (value < 0.0) {
        problems.Add(line,
                     std::string(ColumnLabel(PriceColumn::Volume)) + " " + *text + " is below 0");
        return std::nullopt;
    }
    return value;
}

void CheckCandle(const DailyPrice& p, ProblemCollector& problems) {
    if (p.high.value < p.low.value) {
        problems.Add(p.line, "high " + p.high.text + " is below low " + p.low.text);
        return;
    }
    for (const auto& [name, price] : {std::pair{"open", &p.open}, std::pair{"close", &p.close}}) {
        if (price->value > p.high.value || price->value < p.low.value) {
            problems.Add(p.line, std::string(name) + " " + price->text + " lies outside low " +
                                     p.low.text + " to high " + p.high.text);
        }
    }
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

std::optional<PendingRow> ReadRow(const std::vector<std::string>& cells, const Header& header,
                                  int line, ProblemCollector& problems) {
    auto cell = [&](PriceColumn c) -> std::string_view {
        const auto f = static_cast<std::size_t>(header.Field(c));
        return f < cells.size() ? std::string_view(cells[f]) : std::string_view();
    };
    const int needed = *std::max_element(header.index.begin(), header.index.end()) + 1;
    if (static_cast<int>(cells.size()) < needed) {
        problems.Add(line, "the row has " + std::to_string(cells.size()) +
                               " fields; the header's columns need " + std::to_string(needed));
        return std::nullopt;
    }
    PendingRow row;
    row.price.line = line;
    row.dateText = std::string(TrimBlanks(cell(PriceColumn::Date)));
    std::string why;
    const std::optional<DateReading> reading = ReadDateText(row.dateText, why);
    if (!reading) {
        problems.Add(line, "date \"" + row.dateText + "\": " + why);
    }
    const auto open = ReadPrice(cell(PriceColumn::Open), PriceColumn::Open, line, problems);
    const auto high = ReadPrice(cell(PriceColumn::High), PriceColumn::High, line, problems);
    const auto low = ReadPrice(cell(PriceColumn::Low), PriceColumn::Low, line, problems);
    const auto close = ReadPrice(cell(PriceColumn::Close), PriceColumn::Close, line, problems);
    const auto volume = ReadVolume(cell(PriceColumn::Volume), line, problems);
    if (open && high && low && close) {
        row.price.open = *open;
        row.price.high = *high;
        row.price.low = *low;
        row.price.close = *close;
        CheckCandle(row.price, problems);
    }
    row.price.volume = volume.value_or(0.0);
    if (!reading) {
        return std::nullopt;
    }
    row.reading = *reading;
    return row;
}

}  // namespace velmora::importer
