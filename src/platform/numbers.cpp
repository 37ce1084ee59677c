#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Advances i past a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
    }
    return i - start;
}

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

enum class Shape { kInvalid, kPlain, kExponent };

// Checks the grammar ourselves: from_chars accepts forms we must reject
// ("inf", "nan", hex) and rejects a leading "+".
Shape ShapeOf(std::string_view body) {
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        ++i;
    }
    std::size_t digits = SkipDigits(body, i);
    if (i < body.size() && body[i] == '.') {
        ++i;
        digits += SkipDigits(body, i);
    }
    if (digits == 0) {
        return Shape::kInvalid;
    }
    if (i == body.size()) {
        return Shape::kPlain;
    }
    if (body[i] != 'e' && body[i] != 'E') {
        return Shape::kInvalid;
    }
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        ++i;
    }
    if (SkipDigits(body, i) == 0 || i != body.size()) {
        return Shape::kInvalid;
    }
    return Shape::kExponent;
}

// A body of the right shape as a double; out-of-range values keep their sign
// (so a range check fails) and underflows give 0.
double ToDouble(std::string_view body) {
    std::string_view number = body;
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const auto e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && number.substr(e + 1).starts_with('-');
        return tiny ? 0.0 : (number.front() == '-' ? -HUGE_VAL : HUGE_VAL);
    }
    return value;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) noexcept {
    const std::string_view body = TrimSpaces(text);
    if (ShapeOf(body) == Shape::kInvalid) {
        return std::nullopt;
    }
    return ToDouble(body);
}

namespace {

// A plain decimal rounded half to even on its digits, exactly, in one pass:
// an optional sign, digits with an optional "." and fraction digits, at most
// 15 integer digits so that nothing overflows. Nothing when the text is of any
// other form (spaces, an exponent, a longer number, not a number).
std::optional<std::int64_t> RoundPlainDecimal(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    const char* const digitsStart = p;
    std::int64_t whole = 0;
    while (p != end && IsDigit(*p)) {
        if (p - digitsStart == 15) {
            return std::nullopt;  // longer numbers could overflow; the general path takes them
        }
        whole = whole * 10 + (*p - '0');
        ++p;
    }
    const std::ptrdiff_t wholeDigits = p - digitsStart;
    bool roundUp = false;
    if (p != end && *p == '.') {
        ++p;
        const char* const fraction = p;
        bool restNonZero = false;
        while (p != end && IsDigit(*p)) {
            restNonZero = restNonZero || (p != fraction && *p != '0');
            ++p;
        }
        if (wholeDigits == 0 && p == fraction) {
            return std::nullopt;  // "." alone
        }
        if (p != fraction) {
            const char first = *fraction;
            roundUp = first > '5' || (first == '5' && (restNonZero || whole % 2 == 1));
        }
    } else if (wholeDigits == 0) {
        return std::nullopt;
    }
    if (p != end) {
        return std::nullopt;
    }
    whole += roundUp ? 1 : 0;
    return negative ? -whole : whole;
}

}  // namespace

std::int32_t ParseRoundedInt(std::string_view text) {
    const auto outOfRange = [text] {
        return RangeError("Number out of the 32-bit range", {.text = std::string(text)});
    };
    // Prices are mostly plain decimals: rounding their digits is exact and
    // cheap.
    const std::string_view body = TrimSpaces(text);
    if (const auto plain = RoundPlainDecimal(body)) {
        if (*plain < std::numeric_limits<std::int32_t>::min() ||
            *plain > std::numeric_limits<std::int32_t>::max()) {
            throw outOfRange();
        }
        return static_cast<std::int32_t>(*plain);
    }
    if (ShapeOf(body) == Shape::kInvalid) {
        throw ConversionError("Not a number", {.text = std::string(text)});
    }
    // Exponents and numbers with more than 15 integer digits go through a
    // double.
    const double rounded = RoundHalfEven(ToDouble(body));
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw outOfRange();
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace velmora::platform
