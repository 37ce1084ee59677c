#include "import/date_text.h"
#include "platform/words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace velmora::importer {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

struct Token {
    enum Kind { Number, Month } kind;
    int value;
    // Kept beside the value because leading zeros matter: "05" can be a two-digit year, "5"
    // cannot.
    std::size_t digits;  // for numbers: how many digits were written
};

constexpr std::array<std::string_view, 12> kMonthNames{
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

constexpr std::array<std::string_view, 7> kWeekdayNames{
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

// A word is a month or weekday name when it is the whole name or its first
// three letters ("sept" is accepted too).
bool NameMatches(std::string_view word, std::string_view name) {
    return word == name || word == name.substr(0, 3) || (name == "september" && word == "sept");
}

// The time of day, if any, starts at the last blank or "T" before the first colon.
std::string_view WithoutTime(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return text;
    }
    // In "Jan 5 2024 09:30" the last blank before the colon is the one after 2024, so the blanks
    // inside the date do not cut it short.
    const auto cut = text.substr(0, colon).find_last_of(" T");
    return cut == std::string_view::npos ? text : text.substr(0, cut);
}

// The blank or "T" that starts a time, taken off.
std::string_view TrimTimeStart(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == 'T')) {
        text.remove_prefix(1);
    }
    return text;
}

// No date has more tokens than this; a text with more is read on only to
// find a word that is no month name.
constexpr std::size_t kKeptTokens = 4;

struct Tokens {
    std::array<Token, kKeptTokens> kept{};
    std::size_t count = 0;  // all of them, kept or not

    void Add(const Token& token) {
        if (count < kept.size()) {
            kept[count] = token;
        }
        ++count;
    }
    const Token& operator[](std::size_t i) const { return kept[i]; }
};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits into numbers and month names; other letters are an error, anything
// that is neither a digit nor a letter separates. Runs once a row, so it
// allocates nothing.
bool Tokenize(std::string_view text, Tokens& tokens, std::string& why) {
    // Longer than the longest month or weekday name, a word is neither.
    constexpr std::size_t kLongestName = 9;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            const std::size_t start = i;
            int value = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                if (i - start < 9) {
                    value = value * 10 + (text[i] - '0');
                }
                ++i;
            }
            tokens.Add({Token::Number, value, i - start});
        } else if (IsAsciiLetter(c)) {
            const std::size_t start = i;
            std::array<char, kLongestName> lower{};
            while (i < text.size() && IsAsciiLetter(text[i])) {
                if (i - start < lower.size()) {
                    lower[i - start] = static_cast<char>(text[i] | 0x20);
                }
                ++i;
            }
            const std::size_t length = i - start;
            const std::string_view word(lower.data(), std::min(length, lower.size()));
            bool known = false;
            for (std::size_t m = 0; m < kMonthNames.size() && !known && length <= kLongestName;
                 ++m) {
                if (NameMatches(word, kMonthNames[m])) {
                    tokens.Add({Token::Month, static_cast<int>(m) + 1, 0});
                    known = true;
                }
            }
            for (const std::string_view weekday : kWeekdayNames) {
                known = known || (length <= kLongestName && NameMatches(word, weekday));
            }
            if (!known) {
                std::string all(text.substr(start, length));
                for (char& letter : all) {
                    letter = static_cast<char>(letter | 0x20);
                }
                why = "\"" + all + "\" is not a month name";
                return false;
            }
        } else {
            ++i;
        }
    }
    return true;
}

// Two digits up to 68 fall in the 2000s, the rest in the 1900s: "68" is 2068 and "69" is 1969.
int FullYear(const Token& t) {
    return t.digits == 2 ? (t.value <= 68 ? 2000 : 1900) + t.value : t.value;
}

bool IsYear(const Token& t) {
    return t.kind == Token::Number && (t.digits == 4 || t.digits == 2);
}
bool IsSmall(const Token& t) {
    return t.kind == Token::Number && t.digits <= 2;
}

std::optional<year_month_day> MakeDate(int y, int m, int d) {
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > 31) {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(m)),
                              day(static_cast<unsigned>(d))};
    // Every month has 28 days; only later days need the month's length.
    return d <= 28 || date.ok() ? std::optional(date) : std::nullopt;
}

// Why a date with year y could not be made.
std::string NoDateReason(int y) {
    if (y < kFirstYear || y > kLastYear) {
        return platform::Fill(platform::Words("Import", "years %1 to %2 are supported"),
                              {std::to_string(kFirstYear), std::to_string(kLastYear)});
    }
    return platform::Words("Import", "no such date");
}

// 2004-08-19, 2004/08/19 and 2004.08.19: most downloads' dates, read
// without the general grammar (which reads them the same). Nothing for any
// other text and for dates that do not exist.
std::optional<DateReading> ReadPlainDate(std::string_view text) {
    const auto digit = [&text](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    const auto separator = [&text](std::size_t i) {
        return text[i] == '-' || text[i] == '/' || text[i] == '.';
    };
    if (text.size() != 10 || !separator(4) || !separator(7)) {
        return std::nullopt;
    }
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!digit(i)) {
            return std::nullopt;
        }
    }
    const auto number = [&text](std::size_t i, std::size_t n) {
        int value = 0;
        for (std::size_t k = i; k < i + n; ++k) {
            value = value * 10 + (text[k] - '0');
        }
        return value;
    };
    const int y = number(0, 4);
    const int m = number(5, 2);
    const int d = number(8, 2);
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1) {
        return std::nullopt;
    }
    // Built in place rather than through MakeDate's optional: once a row.
    std::optional<DateReading> reading(std::in_place);
    reading->date =
        year_month_day{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    if (d > 28 && !reading->date.ok()) {
        return std::nullopt;
    }
    return reading;
}

// A unix time: 10 digits of seconds (2001 to 2286) or 13 of milliseconds.
std::optional<DateReading> ReadUnixTime(std::string_view text) {
    if ((text.size() != 10 && text.size() != 13) ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    const std::int64_t seconds = text.size() == 13 ? value / 1000 : value;
    constexpr std::int64_t kDay = 86400;
    const std::chrono::sys_days day{std::chrono::days{seconds / kDay}};
    const year_month_day date(day);
    if (static_cast<int>(date.year()) > kLastYear) {
        return std::nullopt;
    }
    return DateReading{.date = date, .secondOfDay = static_cast<int>(seconds % kDay)};
}

}  // namespace

std::optional<int> ReadTimeOfDay(std::string_view text) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t i = 0;
    const auto digits = [&](std::size_t most) {
        const std::size_t start = i;
        int value = 0;
        while (i < text.size() && i - start < most && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i++] - '0');
        }
        return i > start ? std::optional(value) : std::nullopt;
    };
    if (text.size() == 6 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        parts[0] = (text[0] - '0') * 10 + (text[1] - '0');
        parts[1] = (text[2] - '0') * 10 + (text[3] - '0');
        parts[2] = (text[4] - '0') * 10 + (text[5] - '0');
        count = 3;
        i = text.size();
    } else {
        while (count < 3) {
            const auto part = digits(2);
            if (!part) {
                return std::nullopt;
            }
            parts[count++] = *part;
            if (i < text.size() && text[i] == ':') {
                ++i;
                continue;
            }
            break;
        }
        if (count < 2) {
            return std::nullopt;
        }
        // Fractions of a second, then a zone ("Z", "+09:00", " UTC") may follow.
        if (i < text.size() && text[i] == '.') {
            ++i;
            digits(9);
        }
    }
    if (parts[0] > 24 || parts[1] > 59 || parts[2] > 60) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(i);
    if (!rest.empty() && rest.front() != 'Z' && rest.front() != '+' && rest.front() != '-' &&
        rest.front() != ' ') {
        return std::nullopt;
    }
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

namespace {

// The date of a text without its time of day.
std::optional<DateReading> ReadDateOnly(std::string_view text, std::string& why) {
    Tokens tokens;
    if (!Tokenize(text, tokens, why)) {
        return std::nullopt;
    }
    std::optional<year_month_day> date;
    int y = 0;
    const auto n = tokens.count;
    if (n == 1 && tokens[0].kind == Token::Number && tokens[0].digits == 8) {
        const int v = tokens[0].value;
        y = v / 10000;
        date = MakeDate(y, v / 100 % 100, v % 100);
    } else if (n == 3 && tokens[0].kind == Token::Number && tokens[0].digits == 4 &&
               (IsSmall(tokens[1]) || tokens[1].kind == Token::Month) && IsSmall(tokens[2])) {
        y = tokens[0].value;
        date = MakeDate(y, tokens[1].value, tokens[2].value);
    } else if (n == 3 && IsSmall(tokens[0]) && tokens[1].kind == Token::Month &&
               IsYear(tokens[2])) {
        y = FullYear(tokens[2]);
        date = MakeDate(y, tokens[1].value, tokens[0].value);
    } else if (n == 3 && tokens[0].kind == Token::Month && IsSmall(tokens[1]) &&
               IsYear(tokens[2])) {
        y = FullYear(tokens[2]);
        date = MakeDate(y, tokens[0].value, tokens[1].value);
    } else if (n == 3 && IsSmall(tokens[0]) && IsSmall(tokens[1]) && IsYear(tokens[2]) &&
               text.find('.') != std::string_view::npos) {
        // Dotted dates are written day first wherever they are used.
        y = FullYear(tokens[2]);
        date = MakeDate(y, tokens[1].value, tokens[0].value);
    } else if (n == 3 && IsSmall(tokens[0]) && IsSmall(tokens[1]) && IsYear(tokens[2])) {
        DateReading reading{.yearLast = true,
                            .first = tokens[0].value,
                            .second = tokens[1].value,
                            .year = FullYear(tokens[2])};
        // At least one of the two readings must be a real date.
        if (ResolveDate(reading, DayMonthOrder::DayFirst) ||
            ResolveDate(reading, DayMonthOrder::MonthFirst)) {
            return reading;
        }
        why = NoDateReason(reading.year);
        return std::nullopt;
    } else {
        if (why.empty()) {
            why = platform::Words("Import", "not a date");
        }
        return std::nullopt;
    }
    if (!date) {
        why = NoDateReason(y);
        return std::nullopt;
    }
    return DateReading{.date = *date};
}

}  // namespace

std::optional<DateReading> ReadDateText(std::string_view text, std::string& why) {
    if (auto plain = ReadPlainDate(text)) {
        return plain;
    }
    if (auto unix = ReadUnixTime(text)) {
        return unix;
    }
    const std::string_view dateText = WithoutTime(text);
    const int secondOfDay =
        dateText.size() < text.size()
            ? ReadTimeOfDay(TrimTimeStart(text.substr(dateText.size()))).value_or(-1)
            : -1;
    auto reading = ReadDateOnly(dateText, why);
    if (reading) {
        reading->secondOfDay = secondOfDay;
    }
    return reading;
}

// A number above 12 cannot be a month: "25/12/2024" shows day first, "12/25/2024" month first, and
// "03/04/2024" shows nothing.
DayMonthOrder OrderEvidence(const DateReading& reading) {
    if (!reading.yearLast) {
        return DayMonthOrder::Unknown;
    }
    if (reading.first > 12) {
        return DayMonthOrder::DayFirst;
    }
    if (reading.second > 12) {
        return DayMonthOrder::MonthFirst;
    }
    return DayMonthOrder::Unknown;
}

// For an open reading, an empty result means that the order is unknown or does not fit:
// "12/25/2024" read day first would ask for month 25.
std::optional<year_month_day> ResolveDate(const DateReading& reading, DayMonthOrder order) {
    if (!reading.yearLast) {
        return reading.date;
    }
    // The same number twice reads the same either way.
    if (order == DayMonthOrder::Unknown && reading.first == reading.second) {
        order = DayMonthOrder::DayFirst;
    }
    switch (order) {
        case DayMonthOrder::DayFirst:
            return MakeDate(reading.year, reading.second, reading.first);
        case DayMonthOrder::MonthFirst:
            return MakeDate(reading.year, reading.first, reading.second);
        case DayMonthOrder::Unknown:
            break;
    }
    return std::nullopt;
}

std::string FormatDate(year_month_day date) {
    // Once a week of every file: written by hand, for printf's cost.
    const int y = static_cast<int>(date.year());
    const auto m = static_cast<unsigned>(date.month());
    const auto d = static_cast<unsigned>(date.day());
    if (y < 0 || y > 9999 || m > 99 || d > 99) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d/%02u/%02u", y, m, d);
        return text;
    }
    std::string text = "0000/00/00";
    text[0] = static_cast<char>('0' + y / 1000);
    text[1] = static_cast<char>('0' + y / 100 % 10);
    text[2] = static_cast<char>('0' + y / 10 % 10);
    text[3] = static_cast<char>('0' + y % 10);
    text[5] = static_cast<char>('0' + m / 10 % 10);
    text[6] = static_cast<char>('0' + m % 10);
    text[8] = static_cast<char>('0' + d / 10 % 10);
    text[9] = static_cast<char>('0' + d % 10);
    return text;
}

}  // namespace velmora::importer
