/*
 * Checks the CSV text made from a stock's weeks: a header, then one CRLF-ended line for each shown
 * week, counted from week 1. Prices are stored as whole numbers and printed with the series'
 * decimals, and the chosen flavour sets the header language and the encoding.
 */
#include "game/csv_export.h"

#include <gtest/gtest.h>

#include <clocale>

namespace velmora::game {
namespace {

constexpr std::string_view kHeader =
    "\x93\xfa\x95\x74,\x8e\x6e,\x8d\x82,\x88\xc0,\x8f\x49,\x8f\x6f\x97\x88,"
    "\x92\xb2\x90\xae\x8c\x57\x90\x94\r\n";

// Counts the header too, so 150 weeks give 151.
int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(WeeksCsv, WritesTheShownWeeksAfterAShiftJisHeader) {
    market::Weeks weeks;
    weeks[150] = {
        .date = "D\x95\x5C", .open = 1000, .close = 1050, .high = 1100, .low = 950, .volume = 1200};
    weeks[149].close = -5;
    // Columns run date, open, high, low, close, volume, factor, unlike the order of the
    // initializer above. An untouched week has an empty date, zeros and factor 1. The date's last
    // byte, 0x5C, is also the ASCII backslash and must pass through unescaped.
    const std::string all = WeeksCsvText(weeks, 150);
    EXPECT_TRUE(all.starts_with(kHeader));
    EXPECT_EQ(LineCount(all), 151);
    EXPECT_TRUE(all.ends_with("\r\n,0,0,0,-5,0,1\r\nD\x95\x5C,1000,1100,950,1050,1200,1\r\n"));
    EXPECT_EQ(LineCount(WeeksCsvText(weeks, 140)), 141);
    EXPECT_EQ(WeeksCsvText(weeks, 0), kHeader);
    weeks[1].adjustFactor = 0.5;
    EXPECT_NE(WeeksCsvText(weeks, 1).find(",0.5\r\n"), std::string::npos);
}

// Prices keep their series' decimals; volumes are whole and may pass 2^31.
TEST(WeeksCsv, PricesKeepTheirDecimals) {
    market::Weeks weeks;
    weeks.SetPriceDecimals(2);
    // The low of 5 needs zero padding to come out as 0.05.
    weeks[1] = {
        .date = "d", .open = 850, .close = 855, .high = 860, .low = 5, .volume = 3'000'000'000};
    EXPECT_TRUE(WeeksCsvText(weeks, 1).ends_with("\r\nd,8.50,8.60,0.05,8.55,3000000000,1\r\n"));
}

// The English choice changes the header and the encoding, never the figures.
TEST(WeeksCsv, EnglishChoiceWritesUtf8WithEnglishHeaders) {
    market::Weeks weeks;
    weeks[1] = {.date = "2008/03/10\x95\x5C",
                .open = 1000,
                .close = 1050,
                .high = 1100,
                .low = 950,
                .volume = 1200};
    struct Case {
        CsvFlavour flavour;
        std::string text;
    };
    const Case cases[] = {
        {CsvFlavour::JapaneseShiftJis,
         std::string(kHeader) + "2008/03/10\x95\x5C,1000,1100,950,1050,1200,1\r\n"},
        {CsvFlavour::EnglishUtf8,
         "Date,Open,High,Low,Close,Volume,Adjustment factor\r\n"
         "2008/03/10表,1000,1100,950,1050,1200,1\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeeksCsvText(weeks, 1, c.flavour), c.text);
    }
}

TEST(WeeksCsv, FactorUsesADotWhateverTheLocale) {
    market::Weeks weeks;
    weeks[1].adjustFactor = 1.25;
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string returned.
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    const std::string text = WeeksCsvText(weeks, 1);
    // The locale is process-wide, so it goes back before the text is checked. A decimal comma
    // would split 1.25 into two fields.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(text.ends_with(",0,0,0,0,0,1.25\r\n")) << text;
}

}  // namespace
}  // namespace velmora::game
