/*
 * These tests feed short texts and whole price tables to the import code and compare what comes
 * back with values written out by hand. The early ones check single steps: dates, column names,
 * number cells, row splitting and byte decoding. The later ones run complete inputs through
 * ReadPriceCsv or PriceCsvReader, where those steps meet and one row can settle how another is
 * read. Expected rows are compared as strings built by Summary, which carry the source line
 * number, so a row read from the wrong line fails too. Inputs are built in memory, and the name
 * "in.csv" only labels the problems.
 */
#include "import/price_csv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "import/column_names.h"
#include "import/csv_text.h"
#include "import/number_text.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "utf16_text.h"

namespace velmora::importer {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

// Builds the date from its parts without checking that it exists, so a mistyped expectation such
// as 30 February would not be caught here.
year_month_day Ymd(int y, unsigned m, unsigned d) {
    return {year(y), month(m), day(d)};
}

// Every form here settles its own day and month order. The dotted forms count as day first, so
// "04.01.2024" is 4 January. Two-digit years turn over between 68 and 69: "01-Jan-68" gives 2068
// but "19-Sep-69" gives 1969. Weekdays and times of day are accepted and dropped.
TEST(ReadDateText, ReadsTheFormsPriceSitesUse) {
    const struct {
        const char* text;
        year_month_day date;
    } cases[] = {
        {"2004-08-19", Ymd(2004, 8, 19)},
        {"2004/08/19", Ymd(2004, 8, 19)},
        {"2004/8/9", Ymd(2004, 8, 9)},
        {"2004.08.19", Ymd(2004, 8, 19)},
        {"20040819", Ymd(2004, 8, 19)},
        {"2004年8月19日", Ymd(2004, 8, 19)},
        {"2004/08/19(木)", Ymd(2004, 8, 19)},
        {"19-Sep-03", Ymd(2003, 9, 19)},
        {"19-Sep-69", Ymd(1969, 9, 19)},
        {"01-Jan-68", Ymd(2068, 1, 1)},
        {"19 September 2003", Ymd(2003, 9, 19)},
        {"Sep 19, 2003", Ymd(2003, 9, 19)},
        {"Fri, Sept 19 2003", Ymd(2003, 9, 19)},
        {"2003-Sep-19", Ymd(2003, 9, 19)},
        {"2004-08-19 00:00:00", Ymd(2004, 8, 19)},
        {"2004-08-19T09:00:00Z", Ymd(2004, 8, 19)},
        {"2004-02-29", Ymd(2004, 2, 29)},
        {"19.09.03", Ymd(2003, 9, 19)},
        {"04.01.2024", Ymd(2024, 1, 4)},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto reading = ReadDateText(c.text, why);
        // The assertion stops the test before an empty reading is dereferenced, and prints the
        // reason that ReadDateText left in why.
        ASSERT_TRUE(reading) << c.text << ": " << why;
        EXPECT_FALSE(reading->yearLast) << c.text;
        // Passing Unknown shows that no outside knowledge of the day and month order is needed for
        // these forms. A reading that still depended on the order would give no date here, as the
        // year-last test shows for "01/02/2003".
        EXPECT_EQ(ResolveDate(*reading, DayMonthOrder::Unknown), c.date) << c.text;
    }
}

// The range holds for every way of writing a date, so the years just outside it, 1899 and 2101,
// are tried as dashed, undivided, dotted, slashed and named-month dates. "01/02/2101" is refused
// for its year although its day and month order is still open.
TEST(ReadDateText, DatesOutsideTheSupportedYearsSayTheRange) {
    for (const char* text :
         {"1899-12-31", "2101-01-01", "18991231", "31.12.1899", "01/02/2101", "Jan 1, 2101"}) {
        std::string why;
        EXPECT_FALSE(ReadDateText(text, why)) << text;
        EXPECT_EQ(why, "years 1900 to 2100 are supported") << text;
    }
    // A year within the range with a day that does not exist gets another message: 2003 is no leap
    // year, so 29 February fails on the day and the range is not mentioned.
    std::string why;
    EXPECT_FALSE(ReadDateText("2003-02-29", why));
    EXPECT_EQ(why, "no such date");
}

TEST(ReadDateText, RejectsTextsThatAreNoDate) {
    // Near misses matter most here: "2004-08" lacks a day, "2004-08-19-20" has a part too many,
    // and "200408190" is one digit longer than the undivided form.
    for (const char* text : {"", "abc", "2004-13-01", "2003-02-29", "2004-08", "Smarch 3, 2004",
                             "1899-12-31", "2004-08-19-20", "200408190"}) {
        std::string why;
        EXPECT_FALSE(ReadDateText(text, why)) << text;
        // A refusal must come with a reason, because the importer quotes it in its own message, as
        // in the problem for "2004-13-04".
        EXPECT_FALSE(why.empty()) << text;
    }
}

// With slashes and the year last, either number may be the month. The reading then keeps both
// possibilities until ResolveDate is told an order. A number above 12 is evidence: 19 in
// "19/09/2003" can only be a day, so it resolves day first and gives nothing month first.
TEST(ReadDateText, YearLastDatesWaitForTheirOrder) {
    const struct {
        const char* text;
        DayMonthOrder evidence;
        std::optional<year_month_day> dayFirst;
        std::optional<year_month_day> monthFirst;
    } cases[] = {
        {"19/09/2003", DayMonthOrder::DayFirst, Ymd(2003, 9, 19), std::nullopt},
        {"09/19/2003", DayMonthOrder::MonthFirst, std::nullopt, Ymd(2003, 9, 19)},
        {"01/02/2003", DayMonthOrder::Unknown, Ymd(2003, 2, 1), Ymd(2003, 1, 2)},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto reading = ReadDateText(c.text, why);
        ASSERT_TRUE(reading) << c.text;
        EXPECT_TRUE(reading->yearLast) << c.text;
        // The evidence of a single date is what lets one row settle the order for a whole file;
        // "01/02/2003" offers none, since both numbers could be months.
        EXPECT_EQ(OrderEvidence(*reading), c.evidence) << c.text;
        EXPECT_EQ(ResolveDate(*reading, DayMonthOrder::DayFirst), c.dayFirst) << c.text;
        EXPECT_EQ(ResolveDate(*reading, DayMonthOrder::MonthFirst), c.monthFirst) << c.text;
    }
    // With equal numbers both orders name the same day, so "05/05/2003" resolves even when the
    // order is Unknown. "01/02/2003" must not be guessed at and gives nothing.
    std::string why;
    EXPECT_EQ(ResolveDate(*ReadDateText("05/05/2003", why), DayMonthOrder::Unknown),
              Ymd(2003, 5, 5));
    EXPECT_EQ(ResolveDate(*ReadDateText("01/02/2003", why), DayMonthOrder::Unknown), std::nullopt);
}

// Matching ignores case, surrounding blanks (the ideographic space U+3000 among them),
// underscores, closing marks and bracketed units in half or full width. Adjusted closes must stay
// unrecognized: if they counted as Close, a file with both columns would be refused for having two
// close columns.
TEST(RecognizeColumn, KnowsEnglishAndJapaneseNamesAndIgnoresAdjustedOnes) {
    const struct {
        const char* header;
        std::optional<PriceColumn> column;
    } cases[] = {
        {"Date", PriceColumn::Date},
        {" 日付 ", PriceColumn::Date},
        {"\xE3\x80\x80年月日", PriceColumn::Date},
        {"OPEN", PriceColumn::Open},
        {"始値(円)", PriceColumn::Open},
        {"High Price", PriceColumn::High},
        {"高値（円）", PriceColumn::High},
        {"low", PriceColumn::Low},
        {"安値", PriceColumn::Low},
        {"Close*", PriceColumn::Close},
        {"Closing_Price", PriceColumn::Close},
        {"終値", PriceColumn::Close},
        {"Vol.", PriceColumn::Volume},
        {"出来高(株)", PriceColumn::Volume},
        {"売買高", PriceColumn::Volume},
        {"Adj. Close*", std::nullopt},
        {"Adj Close", std::nullopt},
        {"調整後終値", std::nullopt},
        {"前日比", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecognizeColumn(c.header), c.column) << c.header;
    }
}

TEST(CleanNumber, LeavesTheLoadersGrammar) {
    // Commas are dropped only where they separate full groups of three, so "1,234,567" becomes
    // "1234567" while "1,23" and "12,3456" are refused instead of being joined into a wrong
    // number. Currency signs go but a minus before them stays. The full-width yen sign is a
    // literal of its own because a hex escape would otherwise swallow the digit that follows it.
    const struct {
        const char* cell;
        std::optional<std::string> text;
    } cases[] = {
        {"100.00", "100.00"},
        {" 1005 ", "1005"},
        {"1,234,567", "1234567"},
        {"1,234.5", "1234.5"},
        {"$100.34", "100.34"},
        {"-$5", "-5"},
        {"\xEF\xBF\xA5"
         "1,000",
         "1000"},
        {"1e3", "1e3"},
        {"+7", "+7"},
        {"1,23", std::nullopt},
        {"12,3456", std::nullopt},
        {",123", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"null", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanNumber(c.cell), c.text) << c.cell;
    }
}

TEST(SplitCsvRow, QuotedFieldsMayHoldSeparatorsAndQuotes) {
    // Inside quotes the separator is text and a doubled quote stands for one. A trailing separator
    // adds a last empty field, so the count of fields still matches the header.
    EXPECT_EQ(SplitCsvRow("a,\"1,234\",\"say \"\"hi\"\"\",", ','),
              (std::vector<std::string>{"a", "1,234", "say \"hi\"", ""}));
    // Only the given separator splits, so the comma in a tab-separated row stays within its field.
    // An empty line gives one empty field, not an empty list.
    EXPECT_EQ(SplitCsvRow("a\tb,c\t", '\t'), (std::vector<std::string>{"a", "b,c", ""}));
    EXPECT_EQ(SplitCsvRow("", ','), (std::vector<std::string>{""}));
}

TEST(DecodeCsvBytes, TakesUtf8AsItIsAndShiftJisOtherwise) {
    const std::string utf8 = "日付,終値";
    EXPECT_EQ(DecodeCsvBytes(utf8), utf8);
    // The UTF-8 mark has to go, since it would otherwise stick to the first column name.
    EXPECT_EQ(DecodeCsvBytes("\xEF\xBB\xBF" + utf8), utf8);
    EXPECT_EQ(DecodeCsvBytes(platform::Utf8ToCp932(utf8)), utf8);
    // The length of 6 is needed because the text holds NUL bytes: without it the string would end
    // at the first one, after the mark and the "D".
    EXPECT_EQ(DecodeCsvBytes(std::string("\xFF\xFE"
                                         "D\0a\0",
                                         6)),
              "Da");
}

// Rows of a good input, oldest first, as a compact text.
std::vector<std::string> Summary(const PriceCsv& csv) {
    std::vector<std::string> rows;
    for (const DailyPrice& r : csv.rows) {
        // Prices are printed from their text and not their value, so "100.00" and "100" count as
        // different. A volume that In(1.0) cannot give shows as -1, which no usable row has,
        // because volumes below 0 are refused.
        rows.push_back(FormatDate(year_month_day(r.date)) + " " + r.open.text + " " + r.high.text +
                       " " + r.low.text + " " + r.close.text + " " +
                       std::to_string(r.volume.In(1.0).value_or(-1)) + " @" +
                       std::to_string(r.line));
    }
    return rows;
}

TEST(ReadPriceCsv, ReadsTheLayoutsDownloadsComeIn) {
    const std::vector<std::string> expected{"2024/01/04 100 110 90 105 1000 @2",
                                            "2024/01/05 105 120 100 118 2500 @3"};
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> rows;
    } cases[] = {
        {"English, oldest first",
         "Date,Open,High,Low,Close,Volume\n2024-01-04,100,110,90,105,1000\n"
         "2024-01-05,105,120,100,118,2500\n",
         expected},
        {"newest first, extra column, CR LF",
         "Date,Open,High,Low,Close,Volume,Adj Close\r\n2024-01-05,105,120,100,118,2500,1\r\n"
         "2024-01-04,100,110,90,105,1000,1\r\n",
         {"2024/01/04 100 110 90 105 1000 @3", "2024/01/05 105 120 100 118 2500 @2"}},
        {"columns in another order, tabs, blank lines",
         "Volume\tClose\tDate\tHigh\tLow\tOpen\n1000\t105\t2024/1/4\t110\t90\t100\n\n"
         "2500\t118\t2024/1/5\t120\t100\t105\n\t\t\n",
         {"2024/01/04 100 110 90 105 1000 @2", "2024/01/05 105 120 100 118 2500 @4"}},
        {"semicolons, European dates",
         "Date;Open;High;Low;Close;Volume\n04.01.2024;100;110;90;105;1000\n"
         "05.01.2024;105;120;100;118;2500\n",
         expected},
        {"Japanese Shift-JIS with a title line, quoted numbers",
         platform::Utf8ToCp932("銘柄コード 1234 日足\r\n日付,始値,高値,安値,終値,出来高\r\n"
                               "2024/01/04,100,110,90,105,\"1,000\"\r\n"
                               "2024/01/05,105,120,100,118,\"2,500\"\r\n"),
         {"2024/01/04 100 110 90 105 1000 @3", "2024/01/05 105 120 100 118 2500 @4"}},
    };
    for (const auto& c : cases) {
        const PriceCsv csv = ReadPriceCsv(c.bytes, "in.csv");
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(csv.problems.empty()) << c.name << ": " << csv.problems.front().message;
        EXPECT_EQ(Summary(csv), c.rows) << c.name;
    }
}

TEST(ReadPriceCsv, ReportsEveryProblemWithItsLine) {
    const std::string header = "Date,Open,High,Low,Close,Volume\n";
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::pair<std::optional<int>, std::string>> problems;  // line, message part
    } cases[] = {
        {"empty file", "", {{std::nullopt, "empty"}}},
        {"no header and no prices", "2024-01-04,a,b,c,d,e\n", {{std::nullopt, "no header row"}}},
        {"header without close",
         "Date,Open,High,Low,Volume\n2024-01-04,1,2,1,2\n",
         {{1, "no column for close (終値)"}}},
        {"two close columns",
         "Date,Open,High,Low,Close,Last,Volume\n",
         {{1, "two columns for close (終値): fields 5 and 6"}}},
        {"header only", header, {{1, "no price rows"}}},
        {"short row, bad date, bad number",
         header + "2024-01-04,100,110\n2024-13-04,100,110,90,105,1000\n"
                  "2024-01-08,100,abc,90,105,1000\n",
         {{2, "the row has 3 fields"},
          {3, "date \"2024-13-04\": no such date"},
          {4, "high (高値) is not a number: \"abc\""}}},
        {"prices the game cannot use",
         header + "2024-01-04,0,110,-0.4,105,1000\n2024-01-05,100,9e9,90,105,1000\n"
                  "2024-01-08,100,110,90,105,-1\n",
         {{2, "open (始値) 0 is not above 0"},
          {2, "low (安値) -0.4 is not above 0"},
          {3, "high (高値) 9e9 is beyond"},
          {4, "volume (出来高) -1 is below 0"}}},
        {"candles that do not hold together",
         header + "2024-01-04,100,90,110,100,1\n2024-01-05,130,120,100,110,1\n"
                  "2024-01-08,100,120,100,99,1\n",
         {{2, "high 90 is below low 110"},
          {3, "open 130 lies outside low 100 to high 120"},
          {4, "close 99 lies outside"}}},
        {"repeated and unordered dates",
         header + "2024-01-04,1,1,1,1,1\n2024-01-04,1,1,1,1,1\n2024-01-03,1,1,1,1,1\n"
                  "2024-01-09,1,1,1,1,1\n",
         {{3, "2024/01/04 also appears on line 2"},
          {4, "out of order: the file runs oldest first"}}},
        {"day/month order unknown",
         header + "01/02/2024,1,1,1,1,1\n01/03/2024,1,1,1,1,1\n",
         {{2, "date \"01/02/2024\" may be day/month or month/day"}}},
        {"day/month orders mixed",
         header + "13/02/2024,1,1,1,1,1\n02/14/2024,1,1,1,1,1\n",
         {{3, "another day/month order than \"13/02/2024\" on line 2"},
          {3, "no such date in day/month order"}}},
        {"a line of NUL bytes in the middle",
         header + "2024-01-04,1,1,1,1,1\n" + std::string(12, '\0') + "\n2024-01-05,1,1,1,1,1\n" +
             std::string("2024-01-08,1,1,1\0,1,1\n", 22),
         {{3, "the line holds a NUL byte"}, {5, "the line holds a NUL byte"}}},
    };
    for (const auto& c : cases) {
        // Strict makes an unusable row a problem. Without it such a row goes to csv.skipped and
        // the others are still read, which the test of download formats relies on.
        const PriceCsv csv = ReadPriceCsv(c.bytes, "in.csv", {.strict = true});
        // The counts must agree exactly, so follow-on complaints fail the test. A high of 90 below
        // a low of 110 is reported once, although an open of 100 lies outside that candle as well.
        // Stopping here also keeps the loop below within both lists.
        ASSERT_EQ(csv.problems.size(), c.problems.size()) << c.name;
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            const Problem& p = csv.problems[i];
            EXPECT_EQ(p.file, "in.csv") << c.name;
            EXPECT_EQ(p.line, c.problems[i].first) << c.name << ": " << p.message;
            EXPECT_NE(p.message.find(c.problems[i].second), std::string::npos)
                << c.name << ": " << p.message;
        }
        EXPECT_TRUE(csv.rows.empty()) << c.name;
    }
}

// The formats of common downloads, each written here from its published
// description. A case either reads (the rows and the lines skipped) or is
// refused with a problem naming what settles it.
TEST(ReadPriceCsv, ReadsEveryCommonDownloadFormatAndNeverMisreadsOne) {
    const std::vector<std::string> expected{"2024/01/04 100 110 90 105 1000 @2",
                                            "2024/01/05 105 120 100 118 2500 @3"};
    // Several cases depend on how columns compete. "Price" serves as the close when no other
    // column does, but over three header rows it stands above the dates beside a real Close. Of
    // two volume columns the first counts, and tick volume gives way to the plain one. A missing
    // volume column, or "-" as the volume, reads as 0.
    const struct {
        const char* name;
        // The large volumes must not pass through a double: 9007199254740993 is 2^53 + 1, which a
        // double cannot hold. "9007199254740.993K" has to give the same whole number after scaling
        // by 1000.
        std::string bytes;
        // An empty option set leaves the importer to find the decimal mark and the date order in
        // the cells. "1.234.567" repeats its dot, so dots must separate thousands, and "118.894"
        // two columns away and one row earlier becomes 118894. Where each cell fits both readings
        // the file is refused, unless the decimal option decides it.
        PriceCsvOptions options;
        // Cells come out in one spelling whatever the file used: "100,00" becomes "100.00" with
        // its zeros kept, and "1 100,5" becomes "1100.5".
        std::vector<std::string> rows;  // read oldest first, when not refused
        std::vector<int> skippedLines;
        // Comes from a ticker or symbol column or from the second of three header rows, and stays
        // empty when the file names none.
        std::string ticker;
        // Empty means that the case must read, so a case that expects refusal has to give some
        // text here.
        std::string refusal;  // part of the one problem, when refused
    } cases[] = {
        {"angle brackets with ticker, period and time",
         "<TICKER>,<PER>,<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
         "AAPL.US,D,20240104,000000,100,110,90,105,1000\n"
         "AAPL.US,D,20240105,000000,105,120,100,118,2500\n",
         {},
         expected,
         {},
         "AAPL.US",
         ""},
        {"angle brackets, tabs, tick volume beside the volume",
         "<DATE>\t<TIME>\t<OPEN>\t<HIGH>\t<LOW>\t<CLOSE>\t<TICKVOL>\t<VOL>\t<SPREAD>\n"
         "2024.01.04\t00:00:00\t100.50\t110.25\t90.75\t105.00\t77\t1000\t2\n"
         "2024.01.05\t00:00:00\t105.00\t120.00\t100.00\t118.00\t88\t2500\t2\n",
         {},
         {"2024/01/04 100.50 110.25 90.75 105.00 1000 @2",
          "2024/01/05 105.00 120.00 100.00 118.00 2500 @3"},
         {},
         "",
         ""},
        {"Close/Last, dollar signs, newest first, month first",
         "Date,Close/Last,Volume,Open,High,Low\n01/15/2024,$118.00,2500,$105.00,$120.00,$100.00\n"
         "01/12/2024,$105.00,1000,$100.00,$110.00,$90.00\n",
         {},
         {"2024/01/12 100.00 110.00 90.00 105.00 1000 @3",
          "2024/01/15 105.00 120.00 100.00 118.00 2500 @2"},
         {},
         "",
         ""},
        {"Price as the close, volumes with K and M, a change column",
         "\"Date\",\"Price\",\"Open\",\"High\",\"Low\",\"Vol.\",\"Change %\"\n"
         "\"01/16/2024\",\"118.00\",\"105.00\",\"120.00\",\"100.00\",\"628.04M\",\"1.5%\"\n"
         "\"01/15/2024\",\"105.00\",\"100.00\",\"110.00\",\"90.00\",\"79.92K\",\"-0.5%\"\n",
         {},
         {"2024/01/15 100.00 110.00 90.00 105.00 79920 @3",
          "2024/01/16 105.00 120.00 100.00 118.00 628040000 @2"},
         {},
         "",
         ""},
        {"volumes past the 53 bits of a double, to the end of 64",
         "Date,Open,High,Low,Close,Volume\n2024-01-04,100,110,90,105,9007199254740993\n"
         "2024-01-05,105,120,100,118,9223372036854775807\n"
         "2024-01-08,105,120,100,118,9007199254740.993K\n",
         {},
         {"2024/01/04 100 110 90 105 9007199254740993 @2",
          "2024/01/05 105 120 100 118 9223372036854775807 @3",
          "2024/01/08 105 120 100 118 9007199254740993 @4"},
         {},
         "",
         ""},
        {"Japanese 日付け",
         "日付け,始値,高値,安値,終値,出来高\n2024/1/4,100,110,90,105,1000\n"
         "2024/1/5,105,120,100,118,2500\n",
         {},
         expected,
         {},
         "",
         ""},
        {"Japanese データ日付 without volumes",
         "データ日付,始値,高値,安値,終値\n2024/01/04,100,110,90,105\n2024/01/05,105,120,100,118\n",
         {},
         {"2024/01/04 100 110 90 105 0 @2", "2024/01/05 105 120 100 118 0 @3"},
         {},
         "",
         ""},
        {"German: decimal comma, dots between thousands",
         "Datum;Eröffnung;Hoch;Tief;Schlusskurs;Volumen\n04.01.2024;100,00;110,00;90,00;105,00;1."
         "000\n"
         "05.01.2024;105,00;120,00;100,00;118,00;2.500\n",
         {},
         {"2024/01/04 100.00 110.00 90.00 105.00 1000 @2",
          "2024/01/05 105.00 120.00 100.00 118.00 2500 @3"},
         {},
         "",
         ""},
        {"French: blanks between thousands",
         "Date;Ouverture;Plus haut;Plus bas;Clôture;Volume\n"
         "04/01/2024;1 100,5;1 110;1 090;1 105;1 000\n15/01/2024;1 105;1 120;1 100;1 118;2 500\n",
         {},
         {"2024/01/04 1100.5 1110 1090 1105 1000 @2", "2024/01/15 1105 1120 1100 1118 2500 @3"},
         {},
         "",
         ""},
        {"Spanish: quoted decimal commas, volumes like 11,09M",
         "Fecha,Último,Apertura,Máximo,Mínimo,Vol.,% var.\n"
         "\"05.01.2024\",\"118,00\",\"105,00\",\"120,00\",\"100,00\",\"11,09M\",\"0,5%\"\n"
         "\"04.01.2024\",\"105,00\",\"100,00\",\"110,00\",\"90,00\",\"-\",\"0,1%\"\n",
         {},
         {"2024/01/04 100.00 110.00 90.00 105.00 0 @3",
          "2024/01/05 105.00 120.00 100.00 118.00 11090000 @2"},
         {},
         "",
         ""},
        {"Portuguese: a decision from a later row",
         "Data;Abertura;Máxima;Mínima;Fechamento;Volume\n"
         "04/01/2024;118.894;119.500;117.000;118.894;1.234\n"
         "15/01/2024;118.894;119.500;117.000;118.894;1.234.567\n",
         {},
         {"2024/01/04 118894 119500 117000 118894 1234 @2",
          "2024/01/15 118894 119500 117000 118894 1234567 @3"},
         {},
         "",
         ""},
        {"Portuguese: 118.894 that nothing decides is refused",
         "Date;Open;High;Low;Close;Volume\n2024-01-04;118.894;119.500;117.250;118.894;1.234\n"
         "2024-01-05;118.894;120.125;118.500;119.000;2.500\n",
         {},
         {},
         {},
         "",
         "\"118.894\" is 118.894 with a decimal point but 118894 with a decimal comma"},
        {"Portuguese: 118.894 settled by --decimal comma",
         "Date;Open;High;Low;Close;Volume\n2024-01-04;118.894;119.500;117.250;118.894;1.234\n",
         {.decimal = DecimalMark::Comma},
         {"2024/01/04 118894 119500 117250 118894 1234 @2"},
         {},
         "",
         ""},
        {"a decimal point and a decimal comma in one file are refused",
         "Date;Open;High;Low;Close;Volume\n2024-01-04;100.5;110;90;105;1\n"
         "2024-01-05;105,5;120;100;118;1\n",
         {},
         {},
         {3},
         "",
         "\"105,5\" is written with a decimal comma, but \"100.5\" on line 2"},
        {"1,000 read as a thousand, then a decimal comma: refused",
         "Date,Open,High,Low,Close,Volume\n2024-01-04,100,110,90,105,\"1,000\"\n"
         "2024-01-05,\"105,5\",120,100,118,1\n",
         {},
         {},
         {},
         "",
         "\"105,5\" is written with a decimal comma, but \"1,000\" on line 2 with a decimal point"},
        {"Polish",
         "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\n"
         "2024-01-04,100,110,90,105,1000\n2024-01-05,105,120,100,118,2500\n",
         {},
         expected,
         {},
         "",
         ""},
        {"Volume BTC beside Volume USD: the first counts, 1.2B",
         "Unix,Date,Symbol,Open,High,Low,Close,Volume BTC,Volume USD\n"
         "1704326400,2024-01-04,BTC/USD,100,110,90,105,1.2B,126000\n"
         "1704412800,2024-01-05,BTC/USD,105,120,100,118,-,1\n",
         {},
         {"2024/01/04 100 110 90 105 1200000000 @2", "2024/01/05 105 120 100 118 0 @3"},
         {},
         "BTC/USD",
         ""},
        {"null rows, a candle that does not hold, a closing copyright line",
         "Date,Open,High,Low,Close,Adj Close,Volume\n2024-01-01,null,null,null,null,null,null\n"
         "2024-01-04,100,110,90,105,105,1000\n2024-01-05,105,120,100,118,118,2500\n"
         "2024-01-08,99,120,100,118,118,1\n\"(c) 2024 Example Data. All rights reserved.\"\n",
         {},
         {"2024/01/04 100 110 90 105 1000 @3", "2024/01/05 105 120 100 118 2500 @4"},
         {2, 5, 6},
         "",
         ""},
        {"the same, strict",
         "Date,Open,High,Low,Close,Volume\n2024-01-04,100,110,90,105,1000\n"
         "2024-01-05,null,null,null,null,null\n",
         {.strict = true},
         {},
         {},
         "",
         "the row has no prices"},
        {"a header over three rows",
         "Price,Close,High,Low,Open,Volume\nTicker,AAPL,AAPL,AAPL,AAPL,AAPL\nDate,,,,,\n"
         "2024-01-04,105,110,90,100,1000\n2024-01-05,118,120,100,105,2500\n",
         {},
         {"2024/01/04 100 110 90 105 1000 @4", "2024/01/05 105 120 100 118 2500 @5"},
         {},
         "AAPL",
         ""},
        {"no usable row is refused",
         "Date,Open,High,Low,Close,Volume\n2024-01-04,-,-,-,-,-\n2024-01-05,0,0,0,0,0\n",
         {},
         {},
         {2, 3},
         "",
         "no row holds a usable price"},
    };
    for (const auto& c : cases) {
        const PriceCsv csv = ReadPriceCsv(c.bytes, "in.csv", c.options);
        std::vector<int> skipped;
        for (const Problem& p : csv.skipped) {
            // A row with several faults may stand in the list several times, and consecutive
            // entries for the same line are folded into one. This compares only with the last
            // entry, so it counts on the problems of a row lying side by side. A problem without a
            // line would show as 0.
            if (skipped.empty() || skipped.back() != p.line.value_or(0)) {
                skipped.push_back(p.line.value_or(0));
            }
        }
        EXPECT_EQ(skipped, c.skippedLines) << c.name;
        if (c.refusal.empty()) {
            EXPECT_TRUE(csv.problems.empty()) << c.name << ": " << csv.problems.front().message;
            EXPECT_EQ(Summary(csv), c.rows) << c.name;
            EXPECT_EQ(csv.ticker, c.ticker) << c.name;
        } else {
            // A refusal must consist of a single problem: a file whose number format cannot be
            // settled should not repeat that for each cell.
            ASSERT_EQ(csv.problems.size(), 1u) << c.name;
            EXPECT_NE(csv.problems[0].message.find(c.refusal), std::string::npos)
                << c.name << ": " << csv.problems[0].message;
            EXPECT_TRUE(csv.rows.empty()) << c.name;
        }
    }
}

// The one-pass reader of plain cells gives what the full reader and the
// rounding give, read from the cell alone or as a word of the line around
// it (first, in the middle, last); every other cell is left to the full
// reader.
TEST(ReadPlainNumber, GivesWhatReadNumberAndRoundingGiveOrNothing) {
    // Digits are limited to 15, with or without a mark: "12345678901234.5" is plain, the 16 digits
    // of "1234567890123456" are not. A double holds any whole number of 15 digits exactly. The
    // mark needs digits on both sides, so "12." and ".5" go to the full reader. The halves 0.5,
    // 2.5 and 3.5 would expose a different rule for rounding to even or odd numbers.
    const struct {
        const char* cell;
        char mark;
        bool plain;
    } cases[] = {
        {"7", '.', true},
        {"100.37", '.', true},
        {"99.5", '.', true},
        {"2.5", '.', true},
        {"3.5", '.', true},
        {"0.5", '.', true},
        {"2.51", '.', true},
        {"2.50", '.', true},
        {"0.05", '.', true},
        {"12345678", '.', true},
        {"1234.567", '.', true},
        {"1.2345678", '.', true},
        {"12,50", ',', true},
        {"0,5", ',', true},
        {"123456789012345", '.', true},
        {"12345678901234.5", '.', true},
        {"1234567890123456", '.', false},
        {"12,50", '.', false},
        {"12.50", ',', false},
        {"1.2.3", '.', false},
        {"12.", '.', false},
        {".5", '.', false},
        {"1 234", '.', false},
        {"-5", '.', false},
        {"+5", '.', false},
        {"1e3", '.', false},
        {"", '.', false},
        {"12a", '.', false},
        {"1,234.5", '.', false},
    };
    for (const auto& c : cases) {
        const std::string cell = c.cell;
        // Neighbouring digits and commas are there to be mistaken for part of the cell. With a
        // decimal comma, "12,50" followed by ",1234567890" has the same character as its mark
        // right behind it, and only the length of the view tells where the number ends.
        for (const std::string& line :
             {cell, cell + ",1234567890", "1234567890," + cell, "12," + cell + ",34"}) {
            const auto at = line.find(cell);
            // Cutting from a string_view makes the result point into line itself. A substr on the
            // string would return a temporary, and the view would outlive it.
            const std::string_view view = std::string_view(line).substr(at, cell.size());
            for (const bool word : {false, true}) {
                PlainNumber number;
                const bool read = word ? ReadPlainNumber(view, line, c.mark, number)
                                       : ReadPlainNumber(view, c.mark, number);
                // Both overloads have to agree on what is plain. A cell that is not plain ends its
                // round here, since there is no number to compare.
                ASSERT_EQ(read, c.plain) << c.cell << " in " << line << (word ? " as a word" : "");
                if (!read) {
                    continue;
                }
                const auto full =
                    ReadNumber(cell, c.mark == ',' ? DecimalMark::Comma : DecimalMark::Point);
                ASSERT_TRUE(full) << c.cell;
                // Compared exactly and without a tolerance: the quick path may not differ from the
                // full reader even in the last bit, or prices would depend on which path read
                // them.
                EXPECT_EQ(number.value, full->value) << c.cell << " in " << line;
                // Beyond 32 bits the importer leaves the cell to the full
                // reader, which names the problem.
                if (number.rounded > std::numeric_limits<std::int32_t>::max()) {
                    // Reached by the two plain cells of 15 digits, such as 123456789012345, which
                    // is far above 2147483647. The quick reader still accepts them, so its caller
                    // has to check the range.
                    EXPECT_THROW(platform::ParseRoundedInt(full->text), platform::Error) << c.cell;
                } else {
                    EXPECT_EQ(number.rounded, platform::ParseRoundedInt(full->text))
                        << c.cell << " in " << line;
                }
            }
        }
    }
}

// With both marks present the last one is the decimal mark, and a repeated mark must separate
// thousands, so "1,234,567" counts as Point. A single mark before exactly three digits is
// ambiguous, as in "118.894", unless something rules out thousands: the leading 0 of "0.125", or
// the blank already used for them in "1 234,567". "12.5" has too few digits after its dot to be a
// group.
TEST(ShapeOf, TellsWhichDecimalMarkANumberNeeds) {
    const struct {
        const char* cell;
        NumberShape shape;
    } cases[] = {
        {"1234", NumberShape::Whole},
        {"1 234", NumberShape::Whole},
        {"12.5", NumberShape::Point},
        {"1,234.5", NumberShape::Point},
        {"1,234,567", NumberShape::Point},
        {"628.04M", NumberShape::Point},
        {"0.125", NumberShape::Point},
        {"12,5", NumberShape::Comma},
        {"1.234,5", NumberShape::Comma},
        {"1.234.567", NumberShape::Comma},
        {"1 234,567", NumberShape::Comma},
        {"11,09M", NumberShape::Comma},
        {"118.894", NumberShape::AmbiguousPoint},
        {"1,000", NumberShape::AmbiguousComma},
        {"-", NumberShape::NotANumber},
        {"1.2.3,4,5", NumberShape::NotANumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShapeOf(c.cell), c.shape) << c.cell;
    }
}

TEST(ReadPriceCsv, DecodesUtf16WithAndWithoutItsMark) {
    const std::string text =
        "Date,Open,High,Low,Close,Volume\r\n2024-01-04,100,110,90,105,1000\r\n";
    // Both byte orders are tried, each with its mark and without. In the unmarked pair the decoder
    // has only the bytes themselves to tell the order from.
    for (const std::string& bytes :
         {"\xFF\xFE" + velmora::testing::Utf16(text),
          "\xFE\xFF" + velmora::testing::Utf16(text, true), velmora::testing::Utf16(text),
          velmora::testing::Utf16(text, true)}) {
        const PriceCsv csv = ReadPriceCsv(bytes, "in.csv");
        ASSERT_TRUE(csv.problems.empty()) << csv.problems.front().message;
        // Guards the index below, which would be out of bounds if decoding had left no row.
        ASSERT_EQ(csv.rows.size(), 1u);
        EXPECT_EQ(csv.rows[0].close.text, "105");
    }
    // Japanese column names survive the decoding.
    const std::string japanese = "\xFF\xFE" + std::string("\xE5\x65\xD8\x4E", 4);  // 日付
    // The bytes are U+65E5 and U+4ED8 with the low byte first. Unlike the ASCII cases they contain
    // no zero bytes, so both halves of each unit matter.
    EXPECT_EQ(DecodeCsvBytes(japanese), "日付");
}

// Reads bytes through a PriceCsvReader fed pieces of size bytes.
std::vector<std::string> ReadInPieces(std::string_view bytes, std::size_t size) {
    PriceCsv csv;
    // The reader hands over rows through this callback, which writes into csv by reference; csv is
    // declared first and so outlives the reader.
    PriceCsvReader reader("in.csv", {}, [&csv](const DailyPrice& row) { csv.rows.push_back(row); });
    for (std::size_t at = 0; at < bytes.size(); at += size) {
        // substr shortens the last piece when fewer than size bytes are left.
        reader.Add(bytes.substr(at, size));
    }
    // Finish comes before the summary, so rows and problems that only emerge at the end of the
    // input are included.
    csv.problems = reader.Finish();
    std::vector<std::string> summary = Summary(csv);
    // as_const gives both pointers the same type; with one const and one not, the braced list
    // would have no common element type and would not compile.
    for (const Problems* list : {&std::as_const(csv.problems), &reader.skipped()}) {
        for (const Problem& p : *list) {
            summary.push_back(std::to_string(p.line.value_or(0)) + ": " + p.message);
        }
    }
    return summary;
}

TEST(PriceCsvReader, PiecesCutAnywhereReadAsTheWholeFile) {
    const std::string header = "Date,Open,High,Low,Close,Volume";
    // Each input has something a cut can fall into: a CR LF pair, a byte order mark, a character
    // of two bytes, a UTF-16 unit or a quoted problem cell. In "order told late" the first two
    // dates fit both orders until 13/02/2024 settles them as day first, so rows already received
    // must wait for it.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"CR LF", header + "\r\n2024-01-04,1,2,1,2,5\r\n2024-01-05,2,3,1,2,6\r\n"},
        {"lone CR, no final break", header + "\r2024-01-04,1,2,1,2,5\r\r2024-01-05,2,3,1,2,6"},
        {"LF, newest first", header + "\n2024-01-05,2,3,1,2,6\n2024-01-04,1,2,1,2,5\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF" + header + "\n2024-01-04,1,2,1,2,5\n"},
        {"Shift-JIS", platform::Utf8ToCp932(
                          "日付,始値,高値,安値,終値,出来高\r\n2024/01/04,100,110,90,105,1\r\n")},
        {"UTF-16", "\xFF\xFE" + velmora::testing::Utf16(header + "\r\n2024-01-04,1,2,1,2,5\r\n")},
        {"order told late",
         header + "\n01/02/2024,1,1,1,1,1\n02/02/2024,1,1,1,1,1\n13/02/2024,1,1,1,1,1\n"},
        {"problems",
         header + "\n2024-01-04,1,x,1,1,1\n2024-01-04,1,1,1,1,1\n2024-01-04,1,1,1,1,1\n"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> whole = ReadInPieces(c.bytes, c.bytes.size());
        // An empty result would agree with any other empty one, and the comparisons below would
        // prove nothing.
        ASSERT_FALSE(whole.empty()) << c.name;
        // Pieces of one byte cut at every possible place. The odd sizes also split UTF-16 units,
        // and 64 leaves cuts within rows while some lines arrive complete.
        for (const std::size_t size : {1, 2, 3, 7, 64}) {
            EXPECT_EQ(ReadInPieces(c.bytes, size), whole) << c.name << ", pieces of " << size;
        }
    }
}

TEST(ReadPriceCsv, DateOrderOptionSettlesYearLastDates) {
    // No number here is above 12, so the text offers no evidence and only the option decides.
    // "01/02/2024" is 1 February day first, and "01/03/2024" is 3 January month first.
    const std::string text =
        "Date,Open,High,Low,Close,Volume\n01/02/2024,1,1,1,1,1\n01/03/2024,1,1,1,1,1\n";
    const PriceCsv dayFirst = ReadPriceCsv(text, "in.csv", {.dateOrder = DayMonthOrder::DayFirst});
    // The size is asserted before rows are indexed, and shows that the option lets both rows
    // through.
    ASSERT_EQ(dayFirst.rows.size(), 2u);
    EXPECT_EQ(year_month_day(dayFirst.rows[0].date), Ymd(2024, 2, 1));
    const PriceCsv monthFirst =
        ReadPriceCsv(text, "in.csv", {.dateOrder = DayMonthOrder::MonthFirst});
    ASSERT_EQ(monthFirst.rows.size(), 2u);
    EXPECT_EQ(year_month_day(monthFirst.rows[1].date), Ymd(2024, 1, 3));
}

}  // namespace
}  // namespace velmora::importer
