#include "market/weekly_file.h"

#include <gtest/gtest.h>

#include "market/price_format.h"
#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::market {
namespace {

using velmora::testing::TempDir;

// Each price starts from a different base, so a mix-up of two fields shows. Line(3) has open 103,
// high 123, low 93, close 113 and volume 503.
std::string Line(int i) {
    // Two unread fields, a date, open, high, low, close, volume.
    return "X,1," + std::to_string(2000 + i) + "/01/07," + std::to_string(100 + i) + "," +
           std::to_string(120 + i) + "," + std::to_string(90 + i) + "," + std::to_string(110 + i) +
           "," + std::to_string(500 + i);
}

// The line end is also added after the last line; tests that need another ending cut or add to the
// result.
std::string FileOf(int lines, const std::string& eol = "\r\n") {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += Line(i) + eol;
    }
    return text;
}

Weeks Load(const std::string& text) {
    Weeks weeks;
    LoadWeeklyText(text, "W1T.dat", weeks);
    return weeks;
}

TEST(LoadWeeklyFile, NewestLineLandsInSlot150) {
    const struct {
        int lines;
        int firstFilled;  // slot of the oldest line read
        int firstLine;    // index of the line that lands there
    } cases[] = {{0, 151, 0}, {1, 150, 0}, {60, 91, 0}, {150, 1, 0}, {200, 1, 50}};
    for (const auto& c : cases) {
        const Weeks weeks = Load(FileOf(c.lines));
        for (int slot = 1; slot <= kWeekCount; ++slot) {
            if (slot < c.firstFilled) {
                EXPECT_EQ(weeks[slot], Week{}) << c.lines << " lines, slot " << slot;
            } else {
                const int i = c.firstLine + slot - c.firstFilled;
                EXPECT_EQ(weeks[slot].date, std::to_string(2000 + i) + "/01/07");
                EXPECT_EQ(weeks[slot].close, 110 + i);
            }
        }
    }
}

TEST(LoadWeeklyFile, StoresEachFieldAndIgnoresWhatFollowsTheVolume) {
    const Weeks weeks = Load("any,text,2004/08/20, 100 ,120,90,110,1e3,extra,more\r\n");
    const Week& w = weeks[150];
    EXPECT_EQ(w.date, "2004/08/20");
    EXPECT_EQ(w.open, 100);
    EXPECT_EQ(w.high, 120);
    EXPECT_EQ(w.low, 90);
    EXPECT_EQ(w.close, 110);
    EXPECT_EQ(w.volume, 1000);
    EXPECT_EQ(w.adjustFactor, 1.0);
    EXPECT_EQ(weeks.priceDecimals(), 0);
}

// A file's prices keep the most decimals any of its prices carries, so that
// 8.50 is 850 hundredths and not 8 or 9; whole files stay whole.
TEST(LoadWeeklyFile, PricesKeepTheDecimalsOfTheirFile) {
    const struct {
        std::string lines;  // open, high, low, close of each line, newest last
        int decimals;
        std::int32_t open, high, low, close;  // of the newest week
    } cases[] = {
        {"100,120,90,110", 0, 100, 120, 90, 110},
        {"100.00,120.00,90.00,110.00", 0, 100, 120, 90, 110},  // zeros carry no precision
        {"8.5,8.6,8.4,8.55", 2, 850, 860, 840, 855},
        {"0.0672,0.07,0.0601,0.0688", 4, 672, 700, 601, 688},
        {"1.08745,1.0911,1.0803,1.0899", 5, 108745, 109110, 108030, 108990},
        {"1.5e-3,2e-3,1e-3,15E-4", 4, 15, 20, 10, 15},
        // Floats printed in full count the digits they were written from.
        {"26.090000152587891,26.5,25.989999771118164,26.25", 2, 2609, 2650, 2599, 2625},
        // An older line decides for the whole file, also beyond the newest 150.
        {"10.25,11,9,10|10,11,9,10", 2, 1000, 1100, 900, 1000},
        // Nine digits in all: the tenth rounds, an exact half to even.
        {"0.1234567895,0.2,0.1,0.15", 9, 123456790, 200000000, 100000000, 150000000},
        {"12345.678951,12346,12345,12345.5", 4, 123456790, 123460000, 123450000, 123455000},
        {"123456789.5,123456790,123456788,123456788.5", 0, 123456790, 123456790, 123456788,
         123456788},
    };
    for (const auto& c : cases) {
        std::string text;
        std::string rest = c.lines;
        while (!rest.empty()) {
            const auto bar = rest.find('|');
            text += "X,1,d," + rest.substr(0, bar) + ",500\r\n";
            rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
        }
        if (c.lines.find('|') != std::string::npos) {
            // Push the first line out of the newest 150.
            for (int i = 0; i < kWeekCount; ++i) {
                text += "X,1,d,10,11,9,10,500\r\n";
            }
        }
        const Weeks weeks = Load(text);
        const Week& w = weeks[150];
        EXPECT_EQ(weeks.priceDecimals(), c.decimals) << c.lines;
        EXPECT_EQ(w.open, c.open) << c.lines;
        EXPECT_EQ(w.high, c.high) << c.lines;
        EXPECT_EQ(w.low, c.low) << c.lines;
        EXPECT_EQ(w.close, c.close) << c.lines;
    }
}

// Volumes are exact 64-bit integers, to both ends of the range and past the
// 53 bits a double holds.
TEST(LoadWeeklyFile, VolumesAreSixtyFourBit) {
    const struct {
        const char* volume;
        std::int64_t loaded;
    } cases[] = {
        {"9000000000000", 9'000'000'000'000},
        {"9007199254740993", 9'007'199'254'740'993},
        {"9007199254740993.0", 9'007'199'254'740'993},
        {"9223372036854775807", 9'223'372'036'854'775'807},
        {"-9223372036854775808", -9'223'372'036'854'775'807 - 1},
        {"9.223372036854775807e18", 9'223'372'036'854'775'807},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Load(std::string("X,1,d,10,11,9,10,") + c.volume + "\r\n")[150].volume, c.loaded)
            << c.volume;
    }
    for (const char* volume : {"1e19", "9223372036854775808", "-9223372036854775809"}) {
        EXPECT_THROW(Load(std::string("X,1,d,10,11,9,10,") + volume + "\r\n"), platform::RangeError)
            << volume;
    }
}

// The nine-digit cut takes the highest price of every line, whatever else
// the line holds: a whole price, or a date with points in it, counts like
// any other.
TEST(LoadWeeklyFile, NineDigitCutReadsEveryLine) {
    const struct {
        std::string text;
        int decimals;
        std::int32_t close;  // of the newest week
        std::string shown;   // that close as the game prints it
    } cases[] = {
        {"X,1,20010101,8.55,8.6,8.4,8.5,5\r\nX,1,20010108,300000000,300000000,300000000,"
         "300000000,5\r\n",
         0, 300000000, "300000000"},
        {"X,1,20010101,8.55,8.6,8.4,8.5,5\r\nX,1,20010108,12345678,12345678,12345678,12345678,"
         "5\r\n",
         1, 123456780, "12345678.0"},
        {"X,1,2001.01.01,8.55,8.6,8.4,8.5,5\r\nX,1,2001.01.08,12345678,12345678,12345678,"
         "12345678,5\r\n",
         1, 123456780, "12345678.0"},
        {"X,1,d,10.5,10.5,10.5,10.5,5\r\nX,1,d,123456789,123456789,123456789,123456789,5\r\n", 0,
         123456789, "123456789"},
        // An old line counts, also beyond the newest 150.
        {"X,1,d,123456789,123456789,123456789,123456789,5\r\n" +
             [] {
                 std::string rest;
                 for (int i = 0; i < kWeekCount; ++i) {
                     rest += "X,1,d,10.5,10.5,10.5,10.5,5\r\n";
                 }
                 return rest;
             }(),
         0, 10, "10"},
    };
    for (const auto& c : cases) {
        const Weeks weeks = Load(c.text);
        EXPECT_EQ(weeks.priceDecimals(), c.decimals) << c.text;
        EXPECT_EQ(weeks[150].close, c.close) << c.text;
        EXPECT_EQ(FormatPrice(weeks[150].close, weeks.priceDecimals()), c.shown) << c.text;
    }
}

// A line without a point or an exponent is counted on a quicker path; it
// must count as the number grammar reads each price field.
TEST(PriceDigitsOf, WholeLinesCountAsTheirFieldsRead) {
    const struct {
        const char* line;
        int integer;
    } cases[] = {
        {"X,1,20010101,100,120,90,110,500", 3},
        {"X,1,20010101,  0012 ,+7,-3000,00,99999999999", 4},  // the volume is no price
        {"X,1,d,1 2,5,5,5,5", 1},                             // "1 2" is no number
        {"X,1,d,abc,12x,+,-,5", 0},
        {"X,1,d,+ 7,77-,-+777, -5 ,5", 1},  // only " -5 " is a number
        {"X,1,d,\t7,7\t,000,-0000,5", 0},
        {"X,1,d,123456789", 9},
        {"X,1,d,,,,", 0},
        {"Date,Open,High,Low,Close,Volume", 0},
        {"", 0},
    };
    std::vector<std::string_view> fields;
    for (const auto& c : cases) {
        EXPECT_EQ(PriceDigitsOf(c.line, fields), (platform::DecimalDigits{c.integer, 0})) << c.line;
    }
}

TEST(LoadWeeklyFile, LineEndsDoNotChangeWhatIsRead) {
    const Weeks crlf = Load(FileOf(3));
    EXPECT_EQ(Load(FileOf(3, "\n"))[148], crlf[148]);
    // Cuts the two characters of the final CR LF, so the newest line ends with the text itself.
    const std::string noFinalBreak = FileOf(3).substr(0, FileOf(3).size() - 2);
    EXPECT_EQ(Load(noFinalBreak)[150], crlf[150]);
    // The unread old lines may be anything, even a header.
    EXPECT_EQ(Load("Date,Open\r\n" + FileOf(150))[1].date, "2000/01/07");
}

// A bad line stops the load where it is: newer slots are filled, the failing
// slot has what was stored before the bad field, older slots are empty.
TEST(LoadWeeklyFile, FailingLineLeavesThePartialState) {
    // Fields count from 0, so the date is 2, open 3, high 4, low 5 and close 6. The order of
    // storing shows in the last row: high fails with a range error at field 4, yet close is
    // already 110, while in the first row the missing close is reported although low is missing
    // too.
    const struct {
        const char* badLine;
        int field;
        const char* kind;
        std::string date;
        int open;
        int close;
    } cases[] = {
        {"a,b,D,100,120", 6, "list", "D", 100, 0},  // Close is stored before High
        {"a,b,D,100,120,90", 6, "list", "D", 100, 0},
        {"a,b", 2, "list", "", 0, 0},
        {"", 2, "list", "", 0, 0},
        {"a,b,D,1x0,120,90,110,500", 3, "conversion", "D", 0, 0},
        {"a,b,D,100,120,90,,500", 6, "conversion", "D", 100, 0},
        {"a,b,D,100,1e12,90,110,500", 4, "range", "D", 100, 110},
    };
    for (const auto& c : cases) {
        // Two good lines after the bad one; a good one before it is never reached.
        const std::string text =
            Line(0) + "\r\n" + c.badLine + "\r\n" + Line(2) + "\r\n" + Line(3) + "\r\n";
        Weeks weeks;
        weeks[10].close = 77;  // left from an earlier stock: must be cleared
        try {
            LoadWeeklyText(text, "W1T.dat", weeks);
            ADD_FAILURE() << c.badLine;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.context().file, "W1T.dat");
            // Lines count from 1 at the top of the text, although reading starts at the bottom:
            // the bad line is the third one read but is reported as 2.
            EXPECT_EQ(e.context().line, 2) << c.badLine;
            EXPECT_EQ(e.context().field, c.field) << c.badLine;
            const std::string kind = c.kind;
            // A conversion error is recognised only by being neither of these two types.
            EXPECT_EQ(kind == "list", dynamic_cast<const platform::IndexError*>(&e) != nullptr);
            EXPECT_EQ(kind == "range", dynamic_cast<const platform::RangeError*>(&e) != nullptr);
        }
        EXPECT_EQ(weeks[150].close, 113);
        EXPECT_EQ(weeks[149].close, 112);
        EXPECT_EQ(weeks[148].date, c.date) << c.badLine;
        EXPECT_EQ(weeks[148].open, c.open) << c.badLine;
        EXPECT_EQ(weeks[148].close, c.close) << c.badLine;
        EXPECT_EQ(weeks[148].volume, 0);
        EXPECT_EQ(weeks[147], Week{});
        EXPECT_EQ(weeks[10], Week{});
    }
}

TEST(LoadWeeklyFile, SecondLineBreakAtTheEndIsAnEmptyLine) {
    Weeks weeks;
    // The extra break makes an empty newest line. It is read first and has no date field, so the
    // load stops before it reaches the two good lines and slot 150 stays empty.
    EXPECT_THROW(LoadWeeklyText(FileOf(2) + "\r\n", "W.dat", weeks), platform::IndexError);
    EXPECT_EQ(weeks[150], Week{});
}

TEST(LoadWeeklyFile, MissingFileLeavesThePreviousStock) {
    TempDir dir;
    Weeks weeks;
    LoadWeeklyFile(dir.Write("W1T.dat", FileOf(5)), weeks);
    // A file that cannot be opened must fail before the slots are cleared. A bad line is
    // different: by then the old weeks are already gone.
    const Weeks before = weeks;
    try {
        LoadWeeklyFile(dir.path() / "W2T.dat", weeks);
        FAIL();
    } catch (const platform::FileOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("W2T.dat"), std::string::npos);
    }
    for (int i = 1; i <= kWeekCount; ++i) {
        EXPECT_EQ(weeks[i], before[i]);
    }
}

// Both the code and the market are checked. The check has to go by character: a plain search for
// the byte 0x5C would also refuse the double-byte name, while a backslash standing alone must be
// refused.
TEST(WeeklyFilePath, JoinsCodeAndMarketAndRefusesEscapes) {
    EXPECT_EQ(WeeklyFilePath("/d/Data", "7203", "T"), std::filesystem::path("/d/Data/W7203T.dat"));
    // 0x5C as the second byte of a double-byte character is no separator.
    EXPECT_EQ(WeeklyFilePath("/d", "\x95\x5C", "T").filename().string(), "W\x95\x5CT.dat");
    EXPECT_THROW(WeeklyFilePath("/d", "../../etc/passwd", "x"), platform::UnsafeNameError);
    EXPECT_THROW(WeeklyFilePath("/d", "7203", "\\x"), platform::UnsafeNameError);
}

TEST(Weeks, IndexOutsideTheSlotsIsAnError) {
    // Slots are numbered from 1 to 150, so 0 and 151 are the nearest indices outside.
    Weeks weeks;
    EXPECT_THROW(weeks[0], platform::IndexError);
    EXPECT_THROW(weeks[151], platform::IndexError);
}

}  // namespace
}  // namespace velmora::market
