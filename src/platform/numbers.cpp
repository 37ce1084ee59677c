#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Advances i past a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
    }
    return i - start;
}

}  // namespace

double RoundHalfEven(double value) noexcept {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) {
        return floor;
    }
    if (diff > 0.5) {
        return floor + 1.0;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::int32_t RoundToInt32(double value) noexcept {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = RoundHalfEven(value);
    if (rounded <= kMin) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= kMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

std::optional<double> ParseDecimal(std::string_view text) noexcept {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && text[last - 1] == ' ') {
        --last;
    }
    const std::string_view body = text.substr(first, last - first);

    // Check the grammar ourselves: from_chars accepts forms we must reject
    // ("inf", "nan", hex) and rejects a leading "+".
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
        return std::nullopt;
    }
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            ++i;
        }
        if (SkipDigits(body, i) == 0) {
            return std::nullopt;
        }
    }
    if (i != body.size()) {
        return std::nullopt;
    }

    std::string_view number = body;
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: keep the sign so the range check fails,
        // or give 0 for an underflow.
        const bool negative = number.front() == '-';
        const auto e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && number.substr(e + 1).starts_with('-');
        return tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

std::int32_t StrToRoundedInt(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text);
    if (!value) {
        throw ConversionError("Not a number", {.text = std::string(text)});
    }
    const double rounded = RoundHalfEven(*value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw RangeError("Number out of the 32-bit range", {.text = std::string(text)});
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace velmora::platform
