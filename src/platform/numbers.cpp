#include "platform/numbers.h"

#include <algorithm>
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

// A plain decimal in units of 10^-shift, rounded half to even on its digits,
// exactly, in one pass: an optional sign, digits with an optional "." and
// fraction digits, at most 18 digits before the rounding place so that
// nothing overflows. Nothing when the text is of any other form (spaces, an
// exponent, a longer number, not a number).
std::optional<std::int64_t> RoundPlainDecimal(std::string_view text, int shift) {
    constexpr std::ptrdiff_t kMostDigits = 18;
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    const char* const digitsStart = p;
    std::int64_t units = 0;
    while (p != end && IsDigit(*p)) {
        if (p - digitsStart + shift >= kMostDigits) {
            return std::nullopt;  // longer numbers could overflow; the general path takes them
        }
        units = units * 10 + (*p - '0');
        ++p;
    }
    const std::ptrdiff_t wholeDigits = p - digitsStart;
    int shifted = 0;
    bool roundUp = false;
    if (p != end && *p == '.') {
        ++p;
        const char* const fraction = p;
        for (; shifted < shift && p != end && IsDigit(*p); ++shifted, ++p) {
            units = units * 10 + (*p - '0');
        }
        const char* const rest = p;
        bool restNonZero = false;
        while (p != end && IsDigit(*p)) {
            restNonZero = restNonZero || (p != rest && *p != '0');
            ++p;
        }
        if (wholeDigits == 0 && p == fraction) {
            return std::nullopt;  // "." alone
        }
        if (p != rest) {
            const char first = *rest;
            roundUp = first > '5' || (first == '5' && (restNonZero || units % 2 == 1));
        }
    } else if (wholeDigits == 0) {
        return std::nullopt;
    }
    if (p != end) {
        return std::nullopt;
    }
    for (; shifted < shift; ++shifted) {
        units *= 10;
    }
    units += roundUp ? 1 : 0;
    return negative ? -units : units;
}

// Any text of the number grammar (body, spaces taken off) in units of
// 10^-shift, rounded half to even on its digits, exactly, whatever its
// exponent or length. Nothing when its magnitude passes the most its sign
// allows.
std::optional<std::int64_t> RoundAnyDecimal(std::string_view body, int shift,
                                            std::uint64_t mostPositive,
                                            std::uint64_t mostNegative) {
    std::size_t i = 0;
    const bool negative = body[i] == '-';
    if (body[i] == '-' || body[i] == '+') {
        ++i;
    }
    const std::size_t wholeStart = i;
    const std::size_t wholeSize = SkipDigits(body, i);
    std::size_t fractionStart = i;
    std::size_t fractionSize = 0;
    if (i < body.size() && body[i] == '.') {
        fractionStart = ++i;
        fractionSize = SkipDigits(body, i);
    }
    // An exponent beyond any number's length only says "too large" or "0".
    constexpr std::int64_t kFarExponent = 1'000'000;
    std::int64_t exponent = 0;
    if (i < body.size()) {
        ++i;  // e or E
        const bool down = body[i] == '-';
        if (body[i] == '-' || body[i] == '+') {
            ++i;
        }
        for (; i < body.size(); ++i) {
            exponent = std::min(exponent * 10 + (body[i] - '0'), kFarExponent);
        }
        exponent = down ? -exponent : exponent;
    }
    // The mantissa's digits, the point left out; the value is them times
    // 10^(exponent - fractionSize), the units them times 10^scale.
    const std::size_t digitCount = wholeSize + fractionSize;
    std::size_t first = 0;
    while (first < digitCount &&
           body[first < wholeSize ? wholeStart + first : fractionStart + first - wholeSize] ==
               '0') {
        ++first;
    }
    const auto digit = [&](std::int64_t fromFirst) {
        const std::size_t at = first + static_cast<std::size_t>(fromFirst);
        return body[at < wholeSize ? wholeStart + at : fractionStart + at - wholeSize] - '0';
    };
    const auto significant = static_cast<std::int64_t>(digitCount - first);
    const std::int64_t scale = exponent - static_cast<std::int64_t>(fractionSize) + shift;
    // Digits that stay in front of the point; more than 19 pass any 64-bit value.
    const std::int64_t kept = significant + scale;
    if (significant == 0) {
        return 0;
    }
    if (kept > 19) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (std::int64_t d = 0; d < std::min(kept, significant); ++d) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit(d));
    }
    for (std::int64_t zero = significant; zero < kept; ++zero) {
        magnitude *= 10;
    }
    if (kept >= 0 && kept < significant) {
        // The first digit dropped decides, its followers break a tie.
        const int dropped = digit(kept);
        bool restNonZero = false;
        for (std::int64_t d = kept + 1; d < significant; ++d) {
            restNonZero = restNonZero || digit(d) != 0;
        }
        if (dropped > 5 || (dropped == 5 && (restNonZero || magnitude % 2 == 1))) {
            ++magnitude;
        }
    }
    if (magnitude > (negative ? mostNegative : mostPositive)) {
        return std::nullopt;
    }
    if (!negative) {
        return static_cast<std::int64_t>(magnitude);
    }
    // -2^63 has no positive counterpart to negate.
    return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
}

template <typename Int>
Int ParseRounded(std::string_view text, int decimals) {
    const auto outOfRange = [text] {
        return RangeError(
            sizeof(Int) == 4 ? "Number out of the 32-bit range" : "Number out of the 64-bit range",
            {.text = std::string(text)});
    };
    if (decimals < 0 || decimals > 18) {
        throw RangeError("Decimal places outside 0 to 18", {.text = std::to_string(decimals)});
    }
    constexpr auto kMin = std::numeric_limits<Int>::min();
    constexpr auto kMax = std::numeric_limits<Int>::max();
    // Prices are mostly plain decimals: rounding their digits is exact and
    // cheap.
    const std::string_view body = TrimSpaces(text);
    if (const auto plain = RoundPlainDecimal(body, decimals)) {
        if (*plain < kMin || *plain > kMax) {
            throw outOfRange();
        }
        return static_cast<Int>(*plain);
    }
    if (ShapeOf(body) == Shape::kInvalid) {
        throw ConversionError("Not a number", {.text = std::string(text)});
    }
    // Exponents and very long numbers: the same rounding on their digits.
    const auto units = RoundAnyDecimal(body, decimals, static_cast<std::uint64_t>(kMax),
                                       static_cast<std::uint64_t>(kMax) + 1);
    if (!units) {
        throw outOfRange();
    }
    return static_cast<Int>(*units);
}

}  // namespace

std::int32_t ParseRoundedInt(std::string_view text) {
    return ParseRounded<std::int32_t>(text, 0);
}

std::int32_t ParseRoundedInt(std::string_view text, int decimals) {
    return ParseRounded<std::int32_t>(text, decimals);
}

std::int64_t ParseRoundedUnits(std::string_view text, int decimals) {
    return ParseRounded<std::int64_t>(text, decimals);
}

DecimalDigits DigitsOf(std::string_view text) noexcept {
    const std::string_view body = TrimSpaces(text);
    const Shape shape = ShapeOf(body);
    if (shape == Shape::kInvalid) {
        return {};
    }
    std::size_t i = body[0] == '+' || body[0] == '-' ? 1 : 0;
    while (i < body.size() && body[i] == '0') {
        ++i;
    }
    int integer = static_cast<int>(SkipDigits(body, i));
    int fraction = 0;
    if (i < body.size() && body[i] == '.') {
        const std::size_t first = ++i;
        SkipDigits(body, i);
        std::size_t last = i;
        while (last > first && body[last - 1] == '0') {
            --last;
        }
        fraction = static_cast<int>(last - first);
        if (integer == 0) {
            // Zeros right after the point are leading zeros of the value.
            std::size_t lead = first;
            while (lead < last && body[lead] == '0') {
                ++lead;
            }
            integer = -static_cast<int>(lead - first);
        }
    }
    if (shape == Shape::kExponent) {
        int exponent = 0;
        const std::string_view e = body.substr(body.find_first_of("eE") + 1);
        const bool down = e.front() == '-';
        for (const char c : e.substr(e.front() == '+' || down ? 1 : 0)) {
            exponent = std::min(exponent * 10 + (c - '0'), 1000);
        }
        exponent = down ? -exponent : exponent;
        integer += exponent;
        fraction -= exponent;
    }
    return {std::max(integer, 0), std::clamp(fraction, 0, 1000)};
}

std::string WithoutBinaryNoise(std::string_view text) {
    const std::string_view body = TrimSpaces(text);
    int significant = 0;
    bool leading = true;
    for (const char c : body) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (IsDigit(c) && !(leading && c == '0')) {
            leading = false;
            ++significant;
        }
    }
    const std::optional<double> value =
        significant >= kBinaryNoiseDigits ? ParseDecimal(body) : std::nullopt;
    if (!value || !std::isfinite(*value)) {
        return std::string(text);
    }
    // A float's shortest text; a double's 15 digits, all a decimal text
    // turned double keeps exactly.
    char buffer[400];
    const auto narrow = static_cast<float>(*value);
    std::to_chars_result written =
        static_cast<double>(narrow) == *value
            ? std::to_chars(buffer, buffer + sizeof buffer, narrow, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::general, 15);
    if (written.ec == std::errc{} &&
        std::string_view(buffer, written.ptr).find('e') != std::string_view::npos) {
        // Small and large numbers: the 15 digits again, without the exponent.
        double rounded = 0;
        std::from_chars(buffer, written.ptr, rounded);
        written = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
    }
    if (written.ec != std::errc{}) {
        return std::string(text);
    }
    return std::string(buffer, written.ptr);
}

}  // namespace velmora::platform
