#include "import/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "import/csv_text.h"
#include "platform/numbers.h"

namespace velmora::importer {
namespace {

constexpr std::array<std::string_view, 6> kCurrencyPrefixes{
    "R$", "$", "\xC2\xA5", "\xEF\xBF\xA5", "\xE2\x82\xAC", "\xC2\xA3"};  // R$ $ ¥ ￥ € £
constexpr std::array<std::string_view, 2> kCurrencySuffixes{"\xE2\x82\xAC", "z\xC5\x82"};  // € zł
// Blanks written between groups of thousands.
constexpr std::array<std::string_view, 4> kGroupBlanks{" ", "\xC2\xA0", "\xE2\x80\xAF",
                                                       "\xE2\x80\x89"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Core {
    std::string sign;
    std::string body;  // digits, '.', ',' and ' ' for group blanks
    double multiplier = 1.0;
    int places = 0;  // of the multiplier
};

// Takes off blanks, sign, currency and (when allowed) a multiplier.
std::optional<Core> CoreOf(std::string_view cell, bool multipliers) {
    std::string_view text = TrimBlanks(cell);
    Core core;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        core.sign = text.front();
        text = TrimBlanks(text.substr(1));
    }
    // Most cells are bare numbers; signs around them are looked for only
    // when a cell does not start or end with a digit.
    if (!text.empty() && !IsDigit(text.front())) {
        for (const std::string_view currency : kCurrencyPrefixes) {
            if (text.starts_with(currency)) {
                text = TrimBlanks(text.substr(currency.size()));
                break;
            }
        }
    }
    if (!text.empty() && !IsDigit(text.back())) {
        for (const std::string_view currency : kCurrencySuffixes) {
            if (text.ends_with(currency)) {
                text = TrimBlanks(text.substr(0, text.size() - currency.size()));
                break;
            }
        }
    }
    if (multipliers && !text.empty()) {
        switch (text.back()) {
            case 'K':
            case 'k':
                core.multiplier = 1e3;
                core.places = 3;
                break;
            case 'M':
            case 'm':
                core.multiplier = 1e6;
                core.places = 6;
                break;
            case 'B':
            case 'b':
                core.multiplier = 1e9;
                core.places = 9;
                break;
            default:
                break;
        }
        if (core.multiplier != 1.0) {
            text = TrimBlanks(text.substr(0, text.size() - 1));
        }
    }
    // Group blanks become ' ' so that the grammar below sees one character.
    core.body.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != ' ' && static_cast<unsigned char>(c) < 0xC2) {
            core.body += c;
            ++i;
            continue;
        }
        bool blank = false;
        for (const std::string_view b : kGroupBlanks) {
            if (text.substr(i, b.size()) == b) {
                core.body += ' ';
                i += b.size();
                blank = true;
                break;
            }
        }
        if (!blank) {
            core.body += text[i++];
        }
    }
    if (core.body.empty()) {
        return std::nullopt;
    }
    return core;
}

// Whether the digit groups of a whole part are thousands (1,234,567) or the
// Indian lakh and crore grouping (12,34,567): after the first group of at most
// three digits (two for lakhs) every group holds three, or every one holds two
// but the last, which holds three.
bool GroupsAreValid(const std::array<std::size_t, 16>& groups, std::size_t count) {
    if (count < 2) {
        return true;
    }
    bool thousands = groups[0] <= 3;
    bool lakhs = groups[0] <= 2 && groups[count - 1] == 3 && count >= 3;
    for (std::size_t i = 1; i < count; ++i) {
        thousands = thousands && groups[i] == 3;
        lakhs = lakhs && (i == count - 1 || groups[i] == 2);
    }
    return thousands || lakhs;
}

// The body read with decimal and group characters: the groups of the whole
// part as GroupsAreValid takes them, the decimal mark once, after them.
std::optional<std::string> Plain(std::string_view body, char decimal, char group) {
    std::string out;
    std::array<std::size_t, 16> groups{};
    std::size_t count = 1;   // groups of the whole part so far
    std::size_t digits = 0;  // in the current group or part
    bool fraction = false;
    char groupSeen = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            out += c;
            ++digits;
            continue;
        }
        if (fraction || digits == 0) {
            return std::nullopt;
        }
        if (c == decimal) {
            groups[count - 1] = digits;
            if (!GroupsAreValid(groups, count)) {
                return std::nullopt;
            }
            out += '.';
            fraction = true;
            digits = 0;
            continue;
        }
        if (c == group || c == ' ') {
            if ((groupSeen != 0 && groupSeen != c) || count == groups.size()) {
                return std::nullopt;
            }
            groupSeen = c;
            groups[count - 1] = digits;
            ++count;
            digits = 0;
            continue;
        }
        return std::nullopt;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (!fraction) {
        groups[count - 1] = digits;
        if (!GroupsAreValid(groups, count)) {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

bool ReadPlainNumber(std::string_view cell, char mark, PlainNumber& number) {
    // Up to 15 digits the digits are exact in a double and 10^15 is too, so
    // one division rounds to the same double as parsing the text does.
    constexpr std::size_t kMaxDigits = 15;
    static constexpr std::array<double, kMaxDigits + 1> kPowersOfTen{
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const std::size_t size = cell.size();
    if (size == 0 || size > kMaxDigits + 1) {
        return false;
    }
    // One pass without a branch on the characters, which differ from cell to
    // cell: a mispredicted branch costs more than the whole loop.
    std::int64_t digits = 0;
    std::int64_t whole = 0;
    std::size_t marks = 0;
    std::size_t markAt = size;
    bool other = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = cell[i];
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
        const bool isDigit = digit < 10;
        const bool isMark = c == mark;
        other |= !isDigit & !isMark;
        markAt = (isMark & (marks == 0)) ? i : markAt;
        marks += isMark ? 1 : 0;
        digits = isDigit ? digits * 10 + digit : digits;
        whole = (isDigit & (marks == 0)) ? whole * 10 + digit : whole;
    }
    if (other || marks > 1 || markAt == 0 || markAt + 1 == size || size - marks > kMaxDigits) {
        return false;
    }
    if (marks == 0) {
        number.value = static_cast<double>(digits);
        number.rounded = digits;
        return true;
    }
    number.value = static_cast<double>(digits) / kPowersOfTen[size - markAt - 1];
    const char first = cell[markAt + 1];
    bool restNonZero = false;
    for (std::size_t i = markAt + 2; i < size; ++i) {
        restNonZero |= cell[i] != '0';
    }
    const bool roundUp = (first > '5') | ((first == '5') & (restNonZero | (whole % 2 == 1)));
    number.rounded = whole + (roundUp ? 1 : 0);
    return true;
}

bool ReadPlainNumber(std::string_view cell, std::string_view around, char mark,
                     PlainNumber& number) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const std::size_t size = cell.size();
    if constexpr (std::endian::native != std::endian::little) {
        return ReadPlainNumber(cell, mark, number);
    }
    if (size == 0 || size > kWord || around.size() < kWord) {
        return ReadPlainNumber(cell, mark, number);
    }
    // The eight bytes from the cell on, or the last eight of around when the
    // cell is nearer its end; shifted so that the cell's first byte is lowest.
    const char* const start = std::min(cell.data(), around.data() + around.size() - kWord);
    std::uint64_t word = 0;
    std::memcpy(&word, start, kWord);
    word >>= 8 * static_cast<unsigned>(cell.data() - start);
    const std::uint64_t inCell =
        size == kWord ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    // Digits become 0 to 9; a byte that is no digit has its high bit flagged.
    const std::uint64_t values = (word ^ (kOnes * '0')) & inCell;
    const std::uint64_t notDigits = (((values & kLow7) + kOnes * 0x76) | values) & kHighs & inCell;
    std::size_t markAt = size;
    std::uint64_t digitValues = values;
    std::size_t digitCount = size;
    if (notDigits != 0) {
        markAt = static_cast<std::size_t>(std::countr_zero(notDigits)) / 8;
        // One mark, with digits before and after it.
        if ((notDigits & (notDigits - 1)) != 0 || markAt == 0 || markAt + 1 == size ||
            cell[markAt] != mark) {
            return false;
        }
        const std::uint64_t below = (std::uint64_t{1} << (8 * markAt)) - 1;
        digitValues = (values & below) | ((values >> 8) & ~below);
        digitCount = size - 1;
    }
    // Eight digits, the first lowest, to their number: pairs, fours, eight.
    const auto eightDigits = [](std::uint64_t v) {
        v = (v * 10) + (v >> 8);
        v &= 0x00FF00FF00FF00FFu;
        v = (v * 100) + (v >> 16);
        v &= 0x0000FFFF0000FFFFu;
        v = (v * 10000) + (v >> 32);
        return static_cast<std::int64_t>(v & 0xFFFFFFFFu);
    };
    // Leading zero digits in front (low bytes) leave the number as it is.
    const auto number8 = [&](std::uint64_t v, std::size_t count) {
        return count == 0 ? 0 : eightDigits(v << (8 * (kWord - count)));
    };
    const std::int64_t digits =
        number8(digitValues & (digitCount == kWord ? ~std::uint64_t{0}
                                                   : (std::uint64_t{1} << (8 * digitCount)) - 1),
                digitCount);
    if (markAt == size) {
        number.value = static_cast<double>(digits);
        number.rounded = digits;
        return true;
    }
    static constexpr std::array<double, kWord> kPowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    const std::size_t fractionDigits = size - markAt - 1;
    number.value = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
    const std::int64_t whole = number8(values & ((std::uint64_t{1} << (8 * markAt)) - 1), markAt);
    const auto first = static_cast<unsigned>((values >> (8 * (markAt + 1))) & 0xFF);
    const bool restNonZero = markAt + 2 < kWord && (values >> (8 * (markAt + 2))) != 0;
    const bool roundUp = (first > 5) | ((first == 5) & (restNonZero | (whole % 2 == 1)));
    number.rounded = whole + (roundUp ? 1 : 0);
    return true;
}

bool IsMissingValue(std::string_view cell) {
    static constexpr std::array<std::string_view, 12> kMissing{
        "", "-", "--", "null", "NULL", "Null", "N/A", "n/a", "NA", "NaN", "nan", "\xE2\x80\x94"};
    const std::string_view text = TrimBlanks(cell);
    // A number never stands for a missing value; most cells start with a digit.
    if (!text.empty() && IsDigit(text.front())) {
        return false;
    }
    return std::find(kMissing.begin(), kMissing.end(), text) != kMissing.end();
}

NumberShape ShapeOf(std::string_view cell) {
    const std::optional<Core> core = CoreOf(cell, true);
    if (!core) {
        return NumberShape::NotANumber;
    }
    const std::string& body = core->body;
    const auto lastPoint = body.rfind('.');
    const auto lastComma = body.rfind(',');
    const bool point = Plain(body, '.', ',').has_value();
    const bool comma = Plain(body, ',', '.').has_value();
    if (point && comma) {
        // Only one mark, once, with three digits after it can be read both ways;
        // a group blank or a leading 0 leaves the mark for the decimal.
        if (lastPoint == std::string::npos && lastComma == std::string::npos) {
            return NumberShape::Whole;
        }
        const std::size_t mark = lastPoint == std::string::npos ? lastComma : lastPoint;
        const bool blank = body.find(' ') != std::string::npos;
        if (blank || body.front() == '0' || body.size() - mark - 1 != 3) {
            return lastPoint == std::string::npos ? NumberShape::Comma : NumberShape::Point;
        }
        return lastPoint == std::string::npos ? NumberShape::AmbiguousComma
                                              : NumberShape::AmbiguousPoint;
    }
    if (point) {
        return NumberShape::Point;
    }
    if (comma) {
        return NumberShape::Comma;
    }
    return NumberShape::NotANumber;
}

std::optional<NumberText> ReadNumber(std::string_view cell, DecimalMark mark, bool multipliers) {
    const std::optional<Core> core = CoreOf(cell, multipliers);
    if (!core) {
        return std::nullopt;
    }
    std::optional<std::string> plain =
        mark == DecimalMark::Comma ? Plain(core->body, ',', '.') : Plain(core->body, '.', ',');
    // Exponents ("1e3") are read as the loader reads them.
    if (!plain && mark != DecimalMark::Comma &&
        core->body.find_first_of("eE") != std::string::npos) {
        plain = core->body;
    }
    if (!plain) {
        return std::nullopt;
    }
    NumberText number{core->sign + *plain, 0.0, core->places};
    const std::optional<double> value = platform::ParseDecimal(number.text);
    if (!value) {
        return std::nullopt;
    }
    number.value = *value * core->multiplier;
    return number;
}

}  // namespace velmora::importer
