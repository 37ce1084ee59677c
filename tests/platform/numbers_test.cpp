#include "platform/numbers.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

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

TEST(RoundToInt32, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(RoundToInt32(3e10), 2147483647);
    EXPECT_EQ(RoundToInt32(-3e10), -2147483647 - 1);
    EXPECT_EQ(RoundToInt32(-7.5), -8);
}

TEST(StrToRoundedInt, AcceptsTheNumberGrammar) {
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
        EXPECT_EQ(StrToRoundedInt(c.text), c.value) << c.text;
    }
}

TEST(StrToRoundedInt, RejectsTextsOutsideTheGrammar) {
    for (const char* text : {"", " ", "abc", "1,5", "1 2", "--1", "+-1", "1e", "e3", ".", "0x10",
                             "inf", "nan", "\t5", "5\t", "１２", "1.2.3", "1e+"}) {
        try {
            StrToRoundedInt(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.context().text, std::string(text));
        }
    }
}

TEST(StrToRoundedInt, RejectsValuesBeyondThe32BitRange) {
    // The long one was found by fuzzing: it overflowed the one-pass path.
    for (const char* text :
         {"2147483647.5", "2147483648", "99999999999999999999", "9992155325592629044838.5",
          "-2147483649", "1e10", "1e400", "-1e400"}) {
        EXPECT_THROW(StrToRoundedInt(text), RangeError) << text;
    }
}

}  // namespace
}  // namespace velmora::platform
