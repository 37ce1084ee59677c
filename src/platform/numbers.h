#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// Rounds to the nearest integer, an exact half going to the even integer
// (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
// The default floating-point rounding mode is to nearest, ties to even, and
// nothing in the program changes it; nearbyint is then one instruction.
inline double RoundHalfEven(double value) noexcept {
    return std::nearbyint(value);
}

// RoundHalfEven as a 32-bit integer. Values beyond the 32-bit range (data the
// program does not support) saturate instead of being undefined.
inline std::int32_t RoundToInt32(double value) noexcept {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    const double rounded = RoundHalfEven(value);
    if (!(rounded > kMin)) {
        return std::isnan(rounded) ? 0 : std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= kMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

// Parses a decimal number: optional spaces, optional sign, digits with an
// optional "." and fraction digits, an optional exponent ("e"/"E", optional
// sign, digits), optional spaces, nothing else. Returns nothing when the text
// does not follow that grammar. Independent of the locale.
std::optional<double> ParseDecimal(std::string_view text) noexcept;

// ParseDecimal, rounded half to even, within the signed 32-bit range.
// Throws ConversionError (not a number) or RangeError (out of range); both
// name the text.
std::int32_t ParseRoundedInt(std::string_view text);

// ParseDecimal in units of 10^-decimals (0 <= decimals <= 18), rounded half
// to even on the digits, within the signed 64-bit range: "8.505" with 2 gives
// 850. Throws as ParseRoundedInt does.
std::int64_t ParseRoundedUnits(std::string_view text, int decimals);

// ParseRoundedUnits within the signed 32-bit range.
std::int32_t ParseRoundedInt(std::string_view text, int decimals);

// How a number's digits sit around its decimal point, once its exponent has
// moved it: the digits before the point (leading zeros left out) and the
// fraction digits up to the last one that is not 0. "0012.340" gives 2 and 2,
// "1.5e3" 4 and 0, "25e-3" 0 and 3. Zeros for a text that is not a number.
struct DecimalDigits {
    int integer = 0;
    int fraction = 0;
    bool operator==(const DecimalDigits&) const = default;
};
DecimalDigits DigitsOf(std::string_view text) noexcept;

// Significant digits from which a number is taken for a binary float printed
// in full; no price is written with so many.
inline constexpr int kBinaryNoiseDigits = 16;

// A number printed from a binary float in full, 16 significant digits or
// more, as the text it was made from: the shortest that reads back as the
// same float ("26.090000152587891" is the float 26.09), else its 15
// significant digits ("0.30000000000000004" gives "0.3"). Such digits are the
// binary fraction's, not the price's. Any other text as it stands.
std::string WithoutBinaryNoise(std::string_view text);

}  // namespace velmora::platform
