/*
 * Checks the rounding and parsing of decimal numbers, where ties go to the even neighbour and
 * results beyond the integer range are refused or, in RoundToInt32, clamped. Most tests are tables
 * of texts and results. One instead builds over a thousand texts and compares ParseRoundedInt with
 * a slow reference that works on the digits. The cases gather where a double would go wrong:
 * fractions just beside one half, very long numbers and the ends of the 32-bit and 64-bit ranges.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

// Simple rounding up would turn 2.5 into 3 and 100.5 into 101. For -0.4 a negative zero passes
// too, since it compares equal to 0.
TEST(RoundHalfEven, HalvesGoToTheEvenInteger) {
    const struct {
        double in;
        double out;
    } cases[] = {{0.5, 0},     {1.5, 2},    {2.5, 2},    {-2.5, -2}, {-1.5, -2}, {100.5, 100},
                 {101.5, 102}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {7.0, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    }
}

// The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
TEST(RoundToInt32, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(RoundToInt32(3e10), 2147483647);
    EXPECT_EQ(RoundToInt32(-3e10), -2147483647 - 1);
    EXPECT_EQ(RoundToInt32(-7.5), -8);
}

// The text itself is rounded, not its nearest double: 2.50000000000000001 reads as exactly 2.5 in
// a double and would give 2, but its digits lie above the half, so 3 is right. 2147483647.4 is
// still accepted because the limit applies after rounding.
TEST(ParseRoundedInt, AcceptsTheNumberGrammar) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"234.5", 234},
        {"235.5", 236},
        {" 987 ", 987},
        {"1e3", 1000},
        {"+12", 12},
        {"-2.5", -2},
        {"1.5E+2", 150},
        {"7.", 7},
        {".5", 0},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483647.4", 2147483647},
        {"1e-400", 0},
        {"2.50000000000000001", 3},
        {"-0.5", 0},
        {"3.5000", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRoundedInt(c.text), c.value) << c.text;
    }
}

// The rounding rule worked out the slow way, on the text: up when the
// fraction is above one half, or exactly one half and the whole part odd.
std::int64_t RoundByTheDigits(std::string_view text) {
    // Only spaces are trimmed, and the text must hold something else, as there is no check for a
    // blank one.
    const auto first = text.find_first_not_of(' ');
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto dot = text.find('.');
    const std::string whole(text.substr(0, dot));
    std::string fraction(dot == std::string_view::npos ? "" : text.substr(dot + 1));
    // Without this, 2.50 would go wrong: "50" sorts after "5" and would count as more than a half,
    // giving 3 instead of 2.
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::int64_t value = whole.empty() ? 0 : std::stoll(whole);
    // Decimal fractions compare as strings once trailing zeros are gone.
    if (fraction > "5" || (fraction == "5" && value % 2 == 1)) {
        ++value;
    }
    // The sign is put back last, so ties act alike on both sides of zero: -2.5 becomes 2, then -2,
    // and -1.5 becomes -2.
    return negative ? -value : value;
}

TEST(ParseRoundedInt, PlainDecimalsRoundExactlyOnTheirDigits) {
    // 2147483646 is the largest whole that still fits after rounding up: with .9 it gives
    // 2147483647. The empty one tests texts such as .5, and the leading zeros must not change the
    // value.
    const std::vector<std::string> wholes{"",   "0",  "1",        "2",          "7",
                                          "10", "99", "16777217", "2147483646", "000000000000123"};
    const std::vector<std::string> fractions{"",
                                             ".",
                                             ".0",
                                             ".4",
                                             ".49999999999999999999",
                                             ".5",
                                             ".50",
                                             ".500",
                                             ".50001",
                                             ".5000000000000000000001",
                                             ".51",
                                             ".9",
                                             ".99999999999999999999"};
    int checked = 0;
    for (const std::string_view sign : {"", "+", "-"}) {
        for (const std::string_view pad : {"", " ", "  "}) {
            for (const std::string& whole : wholes) {
                for (const std::string& fraction : fractions) {
                    if (whole.empty() && fraction.size() < 2) {
                        continue;  // no digits
                    }
                    const std::string number = std::string(sign) + whole + fraction;
                    const std::string text = std::string(pad) + number + std::string(pad);
                    EXPECT_EQ(ParseRoundedInt(text), RoundByTheDigits(text)) << '"' << text << '"';
                    // Where a double holds the number closely enough, so
                    // does rounding it.
                    if (fraction.size() <= 6) {
                        // The size includes the point, so .50001 is still compared. A fraction
                        // like .49999999999999999999 is left out because a double turns it into
                        // exactly one half.
                        EXPECT_EQ(ParseRoundedInt(text), RoundHalfEven(std::stod(number)))
                            << '"' << text << '"';
                    }
                    ++checked;
                }
            }
        }
    }
    // Three signs, three paddings and 130 pairs less the two without digits make 1152, which
    // guards against the loops quietly skipping cases.
    EXPECT_EQ(checked, 3 * 3 * (10 * 13 - 2));
}

// Several of these are texts that strtod would take, at least in part, such as 0x10, inf and 1e.
// Spaces around a number are allowed, but tabs are not, nor are full-width digits.
TEST(ParseRoundedInt, RejectsTextsOutsideTheGrammar) {
    for (const char* text : {"", " ", "abc", "1,5", "1 2", "--1", "+-1", "1e", "e3", ".", "0x10",
                             "inf", "nan", "\t5", "5\t", "１２", "1.2.3", "1e+"}) {
        try {
            ParseRoundedInt(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const ConversionError& e) {
            // The error carries the text exactly as passed, including its spaces and tabs.
            EXPECT_EQ(e.context().text, std::string(text));
        }
    }
}

TEST(ParseRoundedInt, RejectsValuesBeyondThe32BitRange) {
    // The long one was found by fuzzing: it overflowed the one-pass path.
    for (const char* text :
         {"2147483647.5", "2147483648", "99999999999999999999", "9992155325592629044838.5",
          "-2147483649", "1e10", "1e400", "-1e400"}) {
        // These are well-formed numbers, so the error is about range, not form. 2147483647.5 is a
        // tie with an odd whole part, so it rounds up to 2147483648 and no longer fits.
        EXPECT_THROW(ParseRoundedInt(text), RangeError) << text;
    }
}

// Prices with decimals are read as whole units of their last place.
TEST(ParseRoundedUnits, ShiftsThePointAndRoundsTheRestHalfToEven) {
    // With two decimals 8.505 is 850.5 units, a tie that stays at the even 850, while 8.515 is
    // 851.5 and goes to 852. 8.5051 is 850.51, past the tie, and gives 851.
    const struct {
        const char* text;
        int decimals;
        std::int64_t units;
    } cases[] = {
        {"8.50", 2, 850},
        {"8.5", 2, 850},
        {"8", 2, 800},
        {"8.505", 2, 850},
        {"8.515", 2, 852},
        {"8.5051", 2, 851},
        {"-0.05", 2, -5},
        {".5", 1, 5},
        {" 1.08745 ", 5, 108745},
        {"0.0672", 4, 672},
        {"1.5e-3", 4, 15},
        {"2.5e2", 1, 2500},
        {"123456789.5", 0, 123456790},
        {"9000000000000", 0, 9'000'000'000'000},
        {"0.1234567895", 9, 123456790},
        // Exponent forms round on their digits too: 1.015 is a tie, no double's 1.01499...
        {"0.1015e1", 2, 102},
        {"1015E-3", 2, 102},
        {"0.1025e1", 2, 102},
        {"1.0150000001e0", 2, 102},
        {"-0.1015e1", 2, -102},
        {"5e-3", 2, 0},
        {"5.1e-3", 2, 1},
        {"1e-400", 2, 0},
        {"0e999999999", 0, 0},
        // The whole 64-bit range, also past the digits the one-pass reading takes.
        {"9223372036854775807", 0, 9223372036854775807},
        {"-9223372036854775808", 0, -9223372036854775807 - 1},
        {"9223372036854775806.5", 0, 9223372036854775806},
        {"9.223372036854775807e18", 0, 9223372036854775807},
        {"92233720368547758.07", 2, 9223372036854775807},
        {"9007199254740993", 0, 9007199254740993},
        {"9007199254740993.0", 0, 9007199254740993},
        {"90071992547409.93e2", 0, 9007199254740993},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRoundedUnits(c.text, c.decimals), c.units) << c.text << " " << c.decimals;
    }
    // Eight decimals turn 21.47483647 into exactly the largest 32-bit value; one unit more is
    // refused.
    EXPECT_EQ(ParseRoundedInt("21.47483647", 8), 2147483647);
    EXPECT_THROW(ParseRoundedInt("21.47483648", 8), RangeError);
    // 9223372036854775807.5 is a tie with an odd whole part and would round up past the limit.
    // 18446744073709551616 is 2 to the 64th, which would wrap to 0 in an unsigned 64-bit sum.
    const struct {
        const char* text;
        int decimals;
    } beyond[] = {{"1e19", 0},
                  {"9223372036854775808", 0},
                  {"-9223372036854775809", 0},
                  {"9223372036854775807.5", 0},
                  {"9.223372036854775808e18", 0},
                  {"1e999999999", 0},
                  {"-92233720368547758.09", 2},
                  {"18446744073709551616", 0}};
    for (const auto& c : beyond) {
        EXPECT_THROW(ParseRoundedUnits(c.text, c.decimals), RangeError) << c.text;
    }
    // The number is small, but 18 decimals make it 9.3e18 units, above the limit of about 9.22e18.
    EXPECT_THROW(ParseRoundedUnits("9.3", 18), RangeError);
    EXPECT_THROW(ParseRoundedUnits("8.5x", 2), ConversionError);
}

// Zeros at the outer ends do not count: 0012.340 has two digits on each side. The exponent is
// applied first, so 1.5e3 counts as 1500 with four whole digits and 25e-3 as 0.025 with three
// decimals. Text that is no number gives zeros instead of an exception.
TEST(DigitsOf, CountsDigitsAroundThePointOnceTheExponentMovedIt) {
    const struct {
        const char* text;
        DecimalDigits digits;
    } cases[] = {
        {"0012.340", {2, 2}}, {"8.50", {1, 1}},  {"100.00", {3, 0}}, {"0.0672", {0, 4}},
        {"1.5e3", {4, 0}},    {"25e-3", {0, 3}}, {"-7.125", {1, 3}}, {" 42 ", {2, 0}},
        {"0", {0, 0}},        {"abc", {0, 0}},   {"", {0, 0}},       {"1e-400", {0, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DigitsOf(c.text), c.digits) << c.text;
    }
}

// Downloads that print floats in full carry digits no price has.
TEST(WithoutBinaryNoise, GivesTheShortestTextOfAFloatPrintedInFull) {
    // Each text shortened here has 17 significant digits. 43567.12345678 has 13 and stays, and so
    // does the last zero of 8.50. Very small values keep plain notation instead of gaining an
    // exponent.
    const std::pair<const char*, const char*> cases[] = {
        {"26.090000152587891", "26.09"},  // a float
        {"0.30000000000000004", "0.3"},   // a double
        {"1.0874500000000001", "1.08745"},
        {"118.88999938964844", "118.89"},
        {"1234.0000000000002", "1234"},
        {"0.000012345678901234567", "0.0000123456789012346"},
        {"8.50", "8.50"},  // short texts stay as written
        {"43567.12345678", "43567.12345678"},
        {"abc", "abc"},
    };
    for (const auto& [text, shortest] : cases) {
        EXPECT_EQ(WithoutBinaryNoise(text), shortest) << text;
    }
}

}  // namespace
}  // namespace velmora::platform
