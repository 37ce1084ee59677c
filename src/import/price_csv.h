#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/date_text.h"
#include "import/number_text.h"
#include "import/problem.h"
#include "import/volume.h"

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
    Volume volume;
    int secondOfDay = -1;  // the bar's time of day, when the file gives one
};

// How to read a price CSV where the file alone cannot tell.
struct PriceCsvOptions {
    DayMonthOrder dateOrder = DayMonthOrder::Unknown;  // of dates like 01/02/2003
    DecimalMark decimal = DecimalMark::Unknown;        // decided from the numbers when Unknown
    // A row that cannot be a price refuses the whole file, instead of being
    // skipped with a warning.
    bool strict = false;
};

// When a row stands: its day, then its time of day (a bar without one
// before those with one).
inline auto BarTime(const DailyPrice& row) {
    return std::pair(row.date, row.secondOfDay);
}

// What ReadPriceCsv found: the rows oldest first, every problem with its
// line, and the rows skipped. The rows are only usable when there is no
// problem.
struct PriceCsv {
    std::vector<DailyPrice> rows;
    Problems problems;
    Problems skipped;    // one warning per row left out, with its line
    std::string ticker;  // from a ticker column or row, when the file has one
    std::string name;    // from a name column
};

// Reads a price CSV in one pass, a piece of input at a time, so that memory
// does not grow with the number of rows: each row goes to onRow in file order
// as soon as its date is settled (rows with dates like 01/02/2003 wait until
// a row tells the day/month order). The rows are only usable when Finish
// returns no problem. UTF-16 input is the exception: it is decoded whole.
class PriceCsvReader {
  public:
    using RowHandler = std::function<void(const DailyPrice&)>;

    PriceCsvReader(std::string fileName, const PriceCsvOptions& options, RowHandler onRow);
    PriceCsvReader(const PriceCsvReader&) = delete;
    PriceCsvReader& operator=(const PriceCsvReader&) = delete;
    ~PriceCsvReader();

    // The next piece of the file's bytes; pieces may cut lines anywhere.
    void Add(std::string_view bytes);
    // Ends the input and returns every problem, in the order of their lines.
    // A file with rows but none usable is a problem.
    Problems Finish();
    // The rows left out, each with why (none when strict).
    const Problems& skipped() const;
    // True when the rows ran newest first.
    bool newestFirst() const;
    // The stock's ticker and name when the file names them (the first row
    // that does), else empty.
    const std::string& ticker() const;
    const std::string& name() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Reads a daily or weekly OHLCV CSV as brokers, price sites and chart
// programs offer them: a header naming the columns in English, Japanese,
// German, French, Spanish, Portuguese or Polish, or in angle brackets
// ("<DATE>"), on one row or spread over several (title lines before it are
// skipped), comma, semicolon or tab separated, UTF-8, UTF-16 or Shift-JIS,
// oldest or newest first, with or without volumes (which may be written
// "628.04M"), extra columns and a closing note ignored. fileName only places
// the problems.
PriceCsv ReadPriceCsv(std::string_view bytes, const std::string& fileName,
                      const PriceCsvOptions& options = {});

// A number cell cleaned to the loader's grammar with a decimal point
// ("1,234.5" -> "1234.5", "$100.00" -> "100.00"), or nothing when it is not
// a number.
std::optional<std::string> CleanNumber(std::string_view cell);

}  // namespace velmora::importer
