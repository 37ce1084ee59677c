/*
 * Keeps a price file's text in memory and an index of where each line starts and how long it is,
 * with the digits of its prices beside it. The constructor builds both in one pass, and the
 * decimal places of any range of lines follow from the stored digits without parsing again.
 * Windows are cut from the text as one slice and handed to the market loader, while the two bulk
 * readers walk every line and turn unreadable fields into zeros or flags instead of errors.
 */
#include "trainer/weekly_history.h"

#include <algorithm>

#include "market/weekly_file.h"
#include "platform/comma_fields.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text_lines.h"

namespace velmora::trainer {

WeeklyHistory::WeeklyHistory(std::string text, std::filesystem::path file)
    : text_(std::move(text)), file_(std::move(file)) {
    // The views must come from text_, since the parameter has been moved from by now.
    const std::vector<std::string_view> lines = platform::SplitTextLineViews(text_);
    lines_.reserve(lines.size());
    digits_.reserve(lines.size());
    std::vector<std::string_view> fields;
    for (const std::string_view line : lines) {
        lines_.push_back({static_cast<std::size_t>(line.data() - text_.data()), line.size()});
        digits_.push_back(market::PriceDigitsOf(line, fields));
    }
    // Needs digits_ and lines_ complete, as DecimalsOf reads the one and takes its upper limit
    // from the other.
    fileDecimals_ = DecimalsOf(1, LineCount());
}

// The largest fraction and integer parts are taken separately and may come from different lines. A
// range reaching past either end of the file is cut to the lines that exist.
int WeeklyHistory::DecimalsOf(int first, int last) const {
    platform::DecimalDigits most;
    for (int line = std::max(1, first); line <= std::min(last, LineCount()); ++line) {
        const platform::DecimalDigits& digits = digits_[static_cast<std::size_t>(line - 1)];
        most.fraction = std::max(most.fraction, digits.fraction);
        most.integer = std::max(most.integer, digits.integer);
    }
    return market::PriceDecimalsFor(most);
}

std::string_view WeeklyHistory::Line(int line) const {
    const LineSpan& span = lines_.at(static_cast<std::size_t>(line - 1));
    return std::string_view(text_).substr(span.start, span.size);
}

WeeklyHistory WeeklyHistory::Read(const std::filesystem::path& file) {
    return WeeklyHistory(platform::ReadRegularFileBytes(file), file);
}

void WeeklyHistory::LoadWindow(int endLine, market::Weeks& weeks,
                               std::optional<int> decimals) const {
    if (endLine < 1 || endLine > LineCount()) {
        throw platform::IndexError("Window end outside the file",
                                   {.file = file_.string(), .line = endLine});
    }
    // The window's lines load as a file of their own, as the game loads a file
    // that ends at endLine; only those are handed over, so that stepping
    // through every window costs the file's length once, not once per window.
    const int first = FirstLineOf(endLine);
    const std::size_t start = lines_[static_cast<std::size_t>(first - 1)].start;
    const LineSpan& last = lines_[static_cast<std::size_t>(endLine - 1)];
    const std::size_t end = last.start + last.size;
    market::LoadWeeklyText(std::string_view(text_).substr(start, end - start), file_, weeks, first,
                           decimals ? *decimals : WindowDecimals(endLine));
}

namespace {

// Only platform::Error counts as a failed read; other exceptions, such as running out of memory,
// pass through.
bool Reads(auto parse) {
    try {
        parse();
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

}  // namespace

std::vector<WeeklyHistory::LineFacts> WeeklyHistory::ReadLineFacts() const {
    std::vector<LineFacts> facts;
    facts.reserve(lines_.size());
    std::vector<std::string_view> fields;
    for (int line = 1; line <= LineCount(); ++line) {
        platform::SplitCommaFieldViews(Line(line), fields);
        LineFacts& fact = facts.emplace_back();
        const bool closeReads =
            fields.size() > 6 &&
            Reads([&] { fact.close = platform::ParseRoundedInt(fields[6], fileDecimals_); });
        if (!closeReads) {
            fact.close = 0;
        }
        // The size test must come before field 7 is parsed below; a line with just seven fields
        // keeps its close but does not load.
        fact.loads = closeReads && fields.size() >= 8;
        for (const auto& price :
             {std::pair{3, &fact.open}, std::pair{4, &fact.high}, std::pair{5, &fact.low}}) {
            // After the first failure the remaining prices are not parsed and stay 0, so the open,
            // high, low and volume mean something only when loads is true.
            fact.loads = fact.loads && Reads([&] {
                             *price.second = platform::ParseRoundedInt(
                                 fields[static_cast<std::size_t>(price.first)], fileDecimals_);
                         });
        }
        fact.loads =
            fact.loads && Reads([&] { fact.volume = platform::ParseRoundedUnits(fields[7], 0); });
    }
    return facts;
}

std::vector<std::int32_t> WeeklyHistory::ReadCloses(int decimals) const {
    std::vector<std::int32_t> closes;
    closes.reserve(lines_.size());
    std::vector<std::string_view> fields;
    for (int line = 1; line <= LineCount(); ++line) {
        platform::SplitCommaFieldViews(Line(line), fields);
        std::int32_t close = 0;
        // A line with too few fields skips the parse and keeps 0. Each line still adds one entry,
        // so line n is always at index n - 1.
        if (fields.size() > 6 &&
            !Reads([&] { close = platform::ParseRoundedInt(fields[6], decimals); })) {
            close = 0;
        }
        closes.push_back(close);
    }
    return closes;
}

}  // namespace velmora::trainer
