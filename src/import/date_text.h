#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::importer {

// Which number comes first in numeric dates that end with the year
// ("01/02/2003"): a file uses one order throughout.
enum class DayMonthOrder { Unknown, DayFirst, MonthFirst };

// A date cell as read. Numeric dates that end with the year keep their two
// leading numbers until the order of the whole column is known.
struct DateReading {
    std::chrono::year_month_day date{};  // set unless yearLast
    bool yearLast = false;
    int first = 0;         // with yearLast: the first number
    int second = 0;        // with yearLast: the second number
    int year = 0;          // with yearLast: the year, four digits
    int secondOfDay = -1;  // the time of day the text gives, if any
};

// A time of day such as 09:30, 09:30:15, 00:00:00.000 or 093015, in seconds
// after midnight; nothing for any other text.
std::optional<int> ReadTimeOfDay(std::string_view text);

// Reads the date forms price sites use: 2004-08-19, 2004/8/19, 2004.08.19,
// 20040819, 2004年8月19日, 19-Sep-03, 19 September 2003, Sep 19, 2003,
// 2003-Sep-19, 09/19/2003, 19.09.2003 (dotted dates are day first), with or
// without a time of day (2023-01-05T14:30:00Z, 2023-01-05 14:30+09:00,
// 05.05.2003 00:00:00.000: the date is the day the text writes), and unix
// times in seconds or milliseconds (10 or 13 digits, dated in UTC); a weekday
// name is ignored. Two-digit years 00-68 are 2000-2068, 69-99 are 1969-1999.
// Returns nothing and sets why when the text is not such a date.
std::optional<DateReading> ReadDateText(std::string_view text, std::string& why);

// What a year-last reading says about the order: a first number above 12
// must be a day, a second number above 12 must be a day.
DayMonthOrder OrderEvidence(const DateReading& reading);

// The calendar date of a reading; year-last readings use order. Nothing when
// the order is Unknown for a year-last reading or the date does not exist.
std::optional<std::chrono::year_month_day> ResolveDate(const DateReading& reading,
                                                       DayMonthOrder order);

// A date as the weekly file writes it: "2004/08/19".
std::string FormatDate(std::chrono::year_month_day date);

}  // namespace velmora::importer
