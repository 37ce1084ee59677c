#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/date_text.h"
#include "import/problem.h"

namespace velmora::importer {

// A price as the input gives it (blanks, quotes, currency signs and thousands
// separators taken off) and its value. The text is what the weekly file gets.
struct PriceText {
    std::string text;
    double value = 0.0;

    bool operator==(const PriceText&) const = default;
};

// One row of a price CSV: a day, or a week when the input is weekly.
struct DailyPrice {
    std::chrono::sys_days date{};
    int line = 0;  // where it was in the input, from 1
    PriceText open;
    PriceText high;
    PriceText low;
    PriceText close;
    double volume = 0.0;
};

// What ReadPriceCsv found: the rows oldest first, and every problem with its
// line. The rows are only usable when there is no problem.
struct PriceCsv {
    std::vector<DailyPrice> rows;
    Problems problems;
};

// Reads a daily or weekly OHLCV CSV as brokers and price sites offer them:
// a header row naming the columns in English or Japanese (title lines before
// it are skipped), comma, semicolon or tab separated, UTF-8 or Shift-JIS,
// oldest or newest first, extra columns ignored. fileName only places the
// problems. order settles numeric dates like 01/02/2003 when the file alone
// cannot.
PriceCsv ReadPriceCsv(std::string_view bytes, const std::string& fileName,
                      DayMonthOrder order = DayMonthOrder::Unknown);

// A number cell cleaned to the loader's grammar ("1,234.5" -> "1234.5",
// "$100.00" -> "100.00"), or nothing when it is not a number.
std::optional<std::string> CleanNumber(std::string_view cell);

}  // namespace velmora::importer
