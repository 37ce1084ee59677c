// One case per family of price download, each written here from the
// family's published description of its layout (never a copy of anyone's
// data): the columns found, the weeks made, or the refusal and its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/date_text.h"
#include "import/line_reader.h"
#include "import/price_csv.h"
#include "import/week_grouping.h"

namespace velmora::importer {
namespace {

// Lines of `days` trading days from 2023-01-02 (a Monday), made by row(day
// index, y-m-d parts): weekends left out.
template <typename Row>
std::string Days(int days, Row row) {
    // The date d steps forward on every pass, but i counts only weekdays because it is raised at
    // the bottom, past the continue. Ten days therefore cover 2 to 6 and 9 to 13 January, which is
    // two weeks.
    std::string text;
    std::chrono::sys_days d = std::chrono::sys_days(std::chrono::year(2023) / 1 / 2);
    for (int i = 0; i < days; ++d) {
        const std::chrono::weekday wd(d);
        if (wd == std::chrono::Saturday || wd == std::chrono::Sunday) {
            continue;
        }
        const std::chrono::year_month_day ymd(d);
        // The row maker gets the date twice, as numbers for printed dates and as d for layouts
        // that need a timestamp. What it returns is appended as is, so it must end its own lines
        // and may return several.
        text += row(i, static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                    static_cast<unsigned>(ymd.day()), d);
        ++i;
    }
    return text;
}

// Pads to two digits, so 5 gives "05" and 12 gives "12"; a number of three digits would pass
// through unpadded.
std::string Two(unsigned n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Midnight UTC of the day, since sys_days counts from 1970-01-01: 2 January 2023 gives 1672617600.
// The 64-bit result leaves room for the milliseconds made from it below.
std::int64_t UnixSeconds(std::chrono::sys_days d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d.time_since_epoch()).count();
}

// "first week: open high low close volume", the volume as the weekly file writes it
std::string Week(const WeekBar& w) {
    // The price texts are joined, not their numbers, so a lost trailing zero or a changed decimal
    // mark fails the comparison. A volume that has no whole number in units of 1 shows as -1,
    // which no case expects.
    return FormatDate(std::chrono::year_month_day(w.firstDay)) + " " + w.open.text + " " +
           w.high.text + " " + w.low.text + " " + w.close.text + " " +
           std::to_string(w.volume.In(1.0).value_or(-1));
}

// Every generated case that is read can be checked by hand from its row formula: the week opens
// with day 0, closes with day 4, and its volume is the sum of days 0 to 4. The highs and lows are
// the same on all days, so they show only that the right columns were taken.
TEST(PriceFamilies, EachImportsOrIsRefusedForItsReason) {
    // The first week (2 to 6 January) of ten days: day i opens at 100+i.
    const struct {
        // Used only in failure messages, to tell which case broke.
        const char* family;
        std::string bytes;
        std::size_t weeks;      // when read
        std::string firstWeek;  // Week() of the first
        // Stays empty unless the rows themselves carry a symbol. The title line "Prices of ACME"
        // further down is not expected to yield one.
        std::string ticker;
        std::string refusal;  // part of the first problem, when refused
    } cases[] = {
        {"MetaTrader 4 history, no header",
         Days(10,
              [](int i, int y, unsigned m, unsigned d, auto) {
                  // Closes run from 1.0620 to 1.0624 on Friday, and the volumes 1000 to 1004 add
                  // up to 5010. The lines end in CRLF, which must not stick to the last cell.
                  return std::to_string(y) + "." + Two(m) + "." + Two(d) + ",00:00,1.06" +
                         std::to_string(10 + i) + ",1.0690,1.0590,1.06" + std::to_string(20 + i) +
                         "," + std::to_string(1000 + i) + "\r\n";
              }),
         2, "2023/01/02 1.0610 1.0690 1.0590 1.0624 5010", "", ""},
        {"MetaTrader 5 tab export, no header: tick volume, volume, spread",
         Days(10,
              [](int i, int y, unsigned m, unsigned d, auto) {
                  // Three numbers follow the prices and no header names them. The expected 360 is
                  // 70+71+72+73+74, so the first of the three is taken as the volume and not the
                  // zeros after it.
                  return std::to_string(y) + "." + Two(m) + "." + Two(d) + "\t00:00:00\t1.06" +
                         std::to_string(100 + i) + "\t1.07900\t1.05500\t1.06" +
                         std::to_string(200 + i) + "\t" + std::to_string(70 + i) + "\t0\t3\n";
              }),
         2, "2023/01/02 1.06100 1.07900 1.05500 1.06204 360", "", ""},
        {"the same with prices like 151.064 and no header to say the mark: refused",
         Days(10,
              [](int i, int y, unsigned m, unsigned d, auto) {
                  // Every price has exactly three digits after its mark, so 151.100 can be a
                  // decimal or a grouped 151100. No header or other price settles it, and a guess
                  // could be wrong by a factor of 1000, so a refusal is expected.
                  return std::to_string(y) + "." + Two(m) + "." + Two(d) + "\t00:00:00\t151." +
                         std::to_string(100 + i) + "\t152.900\t150.500\t151." +
                         std::to_string(200 + i) + "\t" + std::to_string(70 + i) + "\t0\t3\n";
              }),
         0, "", "", "is 151.100 with a decimal point but 151100 with a decimal comma"},
        {"MetaTrader USD/JPY with <OPEN> headers, every price with three decimals",
         "<DATE>\t<TIME>\t<OPEN>\t<HIGH>\t<LOW>\t<CLOSE>\t<TICKVOL>\t<VOL>\t<SPREAD>\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      // Nearly the rows refused above, but under a header the point is read as
                      // decimal and 151.010 keeps its text. The volume is 0 because the <VOL>
                      // column is used here, although <TICKVOL> holds 70 and more.
                      return std::to_string(y) + "." + Two(m) + "." + Two(d) + "\t00:00:00\t151.0" +
                             std::to_string(10 + i) + "\t151.964\t150.064\t151.0" +
                             std::to_string(20 + i) + "\t" + std::to_string(70 + i) + "\t0\t3\n";
                  }),
         2, "2023/01/02 151.010 151.964 150.064 151.024 0", "", ""},
        {"Kraken OHLCVT: unix seconds, open, high, low, close, volume, trades",
         Days(10,
              [](int i, int, unsigned, unsigned, std::chrono::sys_days d) {
                  // The volumes 12.0 to 12.4 add up to 61 exactly. Dropping the fraction of each
                  // day before adding would give 60, so this case also guards the order of summing
                  // and rounding.
                  return std::to_string(UnixSeconds(d)) + ",168" + std::to_string(10 + i) +
                         ".5,17500.0,16000.0,169" + std::to_string(10 + i) + ".5,12." +
                         std::to_string(i) + ",4" + std::to_string(i) + "\n";
              }),
         2, "2023/01/02 16810.5 17500.0 16000.0 16914.5 61", "", ""},
        {"exchange klines: open time and close time in milliseconds",
         Days(10,
              [](int i, int, unsigned, unsigned, std::chrono::sys_days d) {
                  const auto ms = UnixSeconds(d) * 1000;
                  // The close time is the last millisecond of the same day, 86399999 after the
                  // open time. It stands among the numbers as a second timestamp and must not be
                  // taken for the volume, whose days 50 to 54 add up to 260.
                  return std::to_string(ms) + ",20" + std::to_string(10 + i) +
                         ".00,2100.00,1900.00,20" + std::to_string(20 + i) + ".00,5" +
                         std::to_string(i) + "," + std::to_string(ms + 86399999) + ",100000.0,77\n";
              }),
         2, "2023/01/02 2010.00 2100.00 1900.00 2024.00 260", "", ""},
        {"MetaStock ASCII: <TICKER>,<DTYYYYMMDD>,<TIME> 000000",
         "<TICKER>,<DTYYYYMMDD>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      // The one case whose ticker is expected to be filled, from the first cell of
                      // the rows. The date has no separators, as in 20230102, and the time is six
                      // zeros.
                      return "EURUSD," + std::to_string(y) + Two(m) + Two(d) + ",000000,1.0" +
                             std::to_string(610 + i) + ",1.0700,1.0500,1.0" +
                             std::to_string(620 + i) + ",0\n";
                  }),
         2, "2023/01/02 1.0610 1.0700 1.0500 1.0624 0", "EURUSD", ""},
        {"Gmt time, day first with dots and milliseconds",
         "Gmt time,Open,High,Low,Close,Volume\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      // The volumes 10.5 to 14.5 add up to 62.5, and the expected whole number is
                      // 62. The dots in the date, the milliseconds and the prices all have
                      // different roles within one line.
                      return Two(d) + "." + Two(m) + "." + std::to_string(y) + " 00:00:00.000,1.2" +
                             std::to_string(10 + i) + ",1.2500,1.2000,1.2" +
                             std::to_string(20 + i) + ",1" + std::to_string(i) + ".5\n";
                  }),
         2, "2023/01/02 1.210 1.2500 1.2000 1.224 62", "", ""},
        {"ISO times with T and Z under a column named time",
         "time,open,high,low,close,volume\n" + Days(10,
                                                    [](int i, int y, unsigned m, unsigned d, auto) {
                                                        // Opens run from 310 and closes end at 324. Five
                                                        // days of volume 9 make 45.
                                                        return std::to_string(y) + "-" + Two(m) +
                                                               "-" + Two(d) + "T00:00:00Z,3" +
                                                               std::to_string(10 + i) +
                                                               ",400,300,3" +
                                                               std::to_string(20 + i) + ",9\n";
                                                    }),
         2, "2023/01/02 310 400 300 324 45", "", ""},
        {"hourly bars with a GMT offset, grouped into days and weeks",
         "Local time,Open,High,Low,Close,Volume\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      std::string rows;
                      // Three rows a day, so the week has fifteen rows of volume 1. It opens with
                      // Monday 9:00 at 100+0+9 = 109 and closes with Friday 11:00 at 110+4+11 =
                      // 125. At +09:00 these hours are 0:00 to 2:00 UTC, so the date is the same
                      // in local time and in UTC.
                      for (const int h : {9, 10, 11}) {
                          rows += std::to_string(y) + "-" + Two(m) + "-" + Two(d) + " " +
                                  Two(static_cast<unsigned>(h)) + ":00:00+09:00," +
                                  std::to_string(100 + i + h) + ",200,50," +
                                  std::to_string(110 + i + h) + ",1\n";
                      }
                      return rows;
                  }),
         2, "2023/01/02 109 200 50 125 15", "", ""},
        {"titles, comments and a footer around rows without a header",
         "Prices of ACME\n# exported 2023-02-01\n\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      // Without a header the columns must be found from the rows, past a title, a
                      // comment and an empty line. Five days of 700 make 3500.
                      return std::to_string(y) + Two(m) + Two(d) + ";" + std::to_string(10 + i) +
                             ";30;5;" + std::to_string(20 + i) + ";700\n";
                  }) +
             "Source: example\n",
         2, "2023/01/02 10 30 5 24 3500", "", ""},
        {"Turkish header, decimal comma",
         "Tarih;Açılış;Yüksek;Düşük;Kapanış;Hacim\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      // With a decimal comma the dot groups thousands: 12,10 becomes 12.10, while
                      // 1.000 is one thousand, so five days make 5000. The expected texts carry a
                      // decimal point whatever mark the input used.
                      return Two(d) + "." + Two(m) + "." + std::to_string(y) + ";12," +
                             std::to_string(10 + i) + ";13,00;11,00;12," + std::to_string(50 + i) +
                             ";1.000\n";
                  }),
         2, "2023/01/02 12.10 13.00 11.00 12.54 5000", "", ""},
        {"Korean header",
         "날짜,시가,고가,저가,종가,거래량\n" + Days(10,
                                                    [](int i, int y, unsigned m, unsigned d, auto) {
                                                        // The date is dotted with the year first, unlike the
                                                        // day-first dots of the previous case. The closes
                                                        // end at 55504 and five volumes of 100 make 500.
                                                        return std::to_string(y) + "." + Two(m) +
                                                               "." + Two(d) + "," +
                                                               std::to_string(55000 + i) +
                                                               ",56000,54000," +
                                                               std::to_string(55500 + i) + ",100\n";
                                                    }),
         2, "2023/01/02 55000 56000 54000 55504 500", "", ""},
        {"Chinese header in GBK",
         "\xC8\xD5\xC6\xDA,\xBF\xAA\xC5\xCC,\xD7\xEE\xB8\xDF,\xD7\xEE\xB5\xCD,\xCA\xD5\xC5\xCC,"
         "\xB3\xC9\xBD\xBB\xC1\xBF\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      // The rows are plain ASCII, so only the header depends on the encoding. Five
                      // days of 200 make 1000, and Friday closes at 10.54.
                      return std::to_string(y) + "-" + Two(m) + "-" + Two(d) + ",10." +
                             std::to_string(10 + i) + ",11.00,9.00,10." + std::to_string(50 + i) +
                             ",200\n";
                  }),
         2, "2023/01/02 10.10 11.00 9.00 10.54 1000", "", ""},
        {"Portuguese header in Windows-1252 (M\xE1ximo), prices like 118.894",
         "Data;Abertura;M\xE1ximo;M\xEDnimo;Fechamento;Volume\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      // Here the dot is expected to group thousands, so 118.100 becomes 118100,
                      // and Friday's close of 118.204 becomes 118204. The dates are day first:
                      // 02/01/2023 must come out as 2 January, and a later row such as 13/01/2023
                      // has no other reading.
                      return Two(d) + "/" + Two(m) + "/" + std::to_string(y) + ";118." +
                             std::to_string(100 + i) + ";119.500;117.000;118." +
                             std::to_string(200 + i) + ";1\n";
                  }),
         2, "2023/01/02 118100 119500 117000 118204 5", "", ""},
        {"Indian lakh grouping in quoted cells",
         "Date,Open,High,Low,Close,Volume\n" +
             Days(10,
                  [](int i, int y, unsigned m, unsigned d, auto) {
                      // Two names are enough because ten trading days end on 13 January. More than
                      // 42 days would reach March and index past the end of the array.
                      static const char* kMonths[] = {"Jan", "Feb"};
                      // The prices are quoted because their grouping comma is also the cell
                      // separator. The volume 4,02,20,096 is 40220096, groups of two digits and
                      // all, and five days of it make 201100480.
                      return Two(d) + "-" + kMonths[m - 1] + "-" + std::to_string(y) + ",\"1,2" +
                             std::to_string(10 + i) +
                             ".50\",\"1,300.00\",\"1,200.00\","
                             "\"1,2" +
                             std::to_string(50 + i) + ".00\",\"4,02,20,096\"\n";
                  }),
         2, "2023/01/02 1210.50 1300.00 1200.00 1254.00 201100480", "", ""},
        {"weekly bars dated Fridays",
         "Date,Open,High,Low,Close\n"
         "2023-01-06,10,12,9,11\n2023-01-13,11,13,10,12\n2023-01-20,12,14,11,13\n"
         "2023-01-27,13,15,12,14\n",
         4, "2023/01/06 10 12 9 11 0", "", ""},
        {"monthly bars are refused for that reason",
         "Date,Open,High,Low,Close,Volume\n"
         "2023-01-01,10,12,9,11,1\n2023-02-01,11,13,10,12,1\n2023-03-01,12,14,11,13,1\n"
         "2023-04-01,13,15,12,14,1\n2023-05-01,14,16,13,15,1\n",
         0, "", "", "monthly or longer"},
        {"lines without four prices are refused, saying what was looked for",
         "Date,Price\n2023-01-02,10\n2023-01-03,11\n", 0, "", "", "no column for open"},
        {"lines of words alone are refused, saying what was looked for", "Report\nnothing here\n",
         0, "", "", "found no columns of dates and prices"},
    };
    for (const auto& c : cases) {
        const PriceCsv csv = ReadPriceCsv(c.bytes, "in.csv");
        // A refused case is checked only for its reason. The continue skips the rest, so its
        // weeks, firstWeek and ticker values are never compared.
        if (!c.refusal.empty()) {
            // An ASSERT and not an EXPECT, because front() on an empty vector is undefined. It
            // also ends the whole test, so the cases after a failing one do not run.
            ASSERT_FALSE(csv.problems.empty()) << c.family;
            EXPECT_NE(csv.problems.front().message.find(c.refusal), std::string::npos)
                << c.family << ": " << csv.problems.front().message;
            continue;
        }
        // The streamed message is evaluated only when the assertion fails, and then there is at
        // least one problem, so front() has something to return.
        ASSERT_TRUE(csv.problems.empty()) << c.family << ": " << csv.problems.front().message;
        // Only a closing note may be left out, and it is listed.
        EXPECT_LE(csv.skipped.size(), 1u) << c.family << ": " << csv.skipped.front().message;
        const std::vector<WeekBar> weeks = GroupByWeek(csv.rows);
        // Must stop on a mismatch before weeks.front() is used. Each case that gets here expects
        // at least two weeks.
        ASSERT_EQ(weeks.size(), c.weeks) << c.family;
        EXPECT_EQ(Week(weeks.front()), c.firstWeek) << c.family;
        EXPECT_EQ(csv.ticker, c.ticker) << c.family;
    }
}

// A file that is not UTF-8 is read in the legacy encoding in which its first
// such line is valid and names the most columns; the rest of the file follows.
TEST(LegacyEncodings, TheEncodingIsTheOneWhoseTextNamesTheColumns) {
    // Each bytes value is one header line in its encoding, and text is the same line as the reader
    // should hand it on.
    const struct {
        const char* encoding;
        std::string bytes;
        std::string text;  // UTF-8
    } cases[] = {
        {"Shift-JIS",
         "\x93\xFA\x95t,\x8En\x92l,\x8D\x82\x92l,\x88\xC0\x92l,\x8FI\x92l,"
         "\x8Fo\x97\x88\x8D\x82",
         "日付,始値,高値,安値,終値,出来高"},
        {"GBK",
         "\xC8\xD5\xC6\xDA,\xBF\xAA\xC5\xCC,\xD7\xEE\xB8\xDF,\xD7\xEE\xB5\xCD,\xCA\xD5\xC5"
         "\xCC,\xB3\xC9\xBD\xBB\xC1\xBF",
         "日期,开盘,最高,最低,收盘,成交量"},
        {"EUC-KR",
         "\xB3\xAF\xC2\xA5,\xBD\xC3\xB0\xA1,\xB0\xED\xB0\xA1,\xC0\xFA\xB0\xA1,\xC1\xBE\xB0"
         "\xA1,\xB0\xC5\xB7\xA1\xB7\xAE",
         "날짜,시가,고가,저가,종가,거래량"},
        {"Windows-1252", "Data;Abertura;M\xE1ximo;M\xEDnimo;Fechamento;Volume",
         "Data;Abertura;Máximo;Mínimo;Fechamento;Volume"},
    };
    for (const auto& c : cases) {
        ProblemCollector problems("in.csv");
        std::vector<std::string> lines;
        // The reader hands over a string_view, which owns nothing, so each line is copied into a
        // string. The lambda keeps a reference to lines, which is therefore declared before the
        // reader.
        LineReader reader(problems,
                          [&lines](std::string_view text, int) { lines.emplace_back(text); });
        // The added row is plain ASCII and reads the same in all four encodings. It checks that
        // reading goes on after the line that settled the encoding.
        reader.Add(c.bytes + "\n2024-01-04,1,2,1,2,3\n");
        // Finish comes before any check, so that nothing the reader may still hold back is missed.
        reader.Finish();
        ASSERT_EQ(lines.size(), 2u) << c.encoding;
        EXPECT_EQ(lines[0], c.text) << c.encoding;
        // Text that is not UTF-8 but can be read in a legacy encoding is not itself a problem.
        EXPECT_TRUE(problems.empty()) << c.encoding;
    }
}

}  // namespace
}  // namespace velmora::importer
