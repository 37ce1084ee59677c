/*
 * Checks the path from a daily price CSV to the game's data files, first through ImportStock and
 * then through the velmora-data commands. An import turns daily rows into a weekly file and adds
 * or updates the stock's row in MMst.dat; the tests read both files back as bytes and also through
 * the game's own loaders, so a file that looks right but does not load is caught. Expected figures
 * come from the CSV by hand or from small readers that do not use the importer. Failed imports are
 * checked against a snapshot of the data folder, since a refusal must leave it untouched.
 */
#include "import/import_stock.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <map>
#include <sstream>

#include "market/weekly_file.h"
#include "master/master_list.h"
#include "platform/comma_fields.h"
#include "platform/encoding.h"
#include "platform/text_lines.h"
#include "temp_dir.h"
#include "tools/velmora-data/commands.h"

namespace velmora::importer {
namespace {

// The two paths below are built from this one, so it has to stay above them: globals in one file
// are initialised from top to bottom.
const std::filesystem::path kTestData = VELMORA_TEST_DATA;
const std::filesystem::path kGoog = kTestData / "goog-daily-2004-2008.csv";
const std::filesystem::path kMsft = kTestData / "msft-daily-2003.csv";

// Fills just the fields that every import here needs. Sector, reading and market name stay unset,
// and a test that wants them sets them on the result.
ImportRequest Request(const std::filesystem::path& csv, const std::filesystem::path& dataDir,
                      std::string code, std::string market, std::string name) {
    return {
        .csv = csv,
        .dataDir = dataDir,
        .stock = {.code = std::move(code), .market = std::move(market), .name = std::move(name)}};
}

// Turns problems into the text a user would read, both for searching in and for showing when a
// check fails.
std::string Messages(const Problems& problems) {
    std::ostringstream out;
    PrintProblems(problems, out);
    return out.str();
}

// Every file of a folder with its bytes, to show that nothing changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // A missing folder gives an empty map, the same as an empty folder. Only one level is read,
    // and every entry is taken to be a file.
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = platform::ReadFileBytes(entry.path());
    }
    return files;
}

// The sum of a CSV column, read without the importer.
double ColumnSum(const std::filesystem::path& csv, int column) {
    const std::vector<std::string> lines = platform::LoadTextLines(csv);
    double sum = 0;
    std::vector<std::string> fields;
    // Starts at 1 to skip the header. Columns count from 0, so in Date,Open,High,Low,Close,Volume
    // the volume is column 5. std::stod throws on a cell that is not a number, so a bad row cannot
    // slip into the sum unseen.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        platform::SplitCommaFields(lines[i], fields);
        sum += std::stod(fields[static_cast<std::size_t>(column)]);
    }
    return sum;
}

// Weekly files have no header, so every line counts. Volume is the eighth field, after code,
// market, date and four prices. Comparing this with the CSV's own sum shows that no trading day
// was lost or counted twice when days were gathered into weeks.
double WeeklyVolumeSum(const std::vector<std::string>& lines) {
    double sum = 0;
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        platform::SplitCommaFields(line, fields);
        sum += std::stod(fields[7]);
    }
    return sum;
}

// Loads the stock of a master row the way a question does: the master list,
// fields 1 and 4, the weekly file named by them, the game's loader.
market::Weeks LoadAsTheGameDoes(const std::filesystem::path& dataDir, int row) {
    master::MasterList list;
    list.Load(dataDir / "MMst.dat");
    std::vector<std::string> fields;
    // A row "-0001,GOOG,グーグル,,NASDAQ,..." gives GOOG from field 1 and NASDAQ from field 4, and so
    // the file WGOOGNASDAQ.dat.
    platform::SplitCommaFields(list.Line(row), fields);
    market::Weeks weeks;
    market::LoadWeeklyFile(
        market::WeeklyFilePath(dataDir, platform::FieldAt(fields, 1), platform::FieldAt(fields, 4)),
        weeks);
    return weeks;
}

TEST(ImportStock, GoogDailyFileBecomesWeeksTheGameLoads) {
    testing::TempDir dir;
    // The Data folder does not exist yet; the import has to create it.
    ImportRequest request = Request(kGoog, dir.path() / "Data", "GOOG", "NASDAQ", "グーグル");
    request.stock.sector = "情報・通信業";
    request.stock.marketName = "ナスダック";
    const ImportResult result = ImportStock(request);
    ASSERT_TRUE(result.problems.empty()) << Messages(result.problems);
    EXPECT_EQ(result.weeklyFile, dir.path() / "Data" / "WGOOGNASDAQ.dat");
    // 2004-08-16 to the week of 2008-10-13: 218 calendar weeks, all traded.
    EXPECT_EQ(result.weeks, 218);
    // A week carries the date of its first trading day, not of its Monday: 19 August 2004 was a
    // Thursday. The last week did trade on its Monday.
    EXPECT_EQ(result.firstWeek, "2004/08/19");
    EXPECT_EQ(result.lastWeek, "2008/10/13");
    EXPECT_TRUE(result.row.added);
    // Rows count from 0, so the first stock in a new list is row 0.
    EXPECT_EQ(result.row.row, 0);

    const std::string weeklyText = platform::ReadFileBytes(result.weeklyFile);
    const std::vector<std::string> lines = platform::SplitTextLines(weeklyText);
    ASSERT_EQ(lines.size(), 218u);
    // The last line ends with a line break as well, so the file is made of complete lines.
    EXPECT_TRUE(weeklyText.ends_with("\r\n"));
    // First week: Thursday 19 and Friday 20 August 2004. Last week: Monday 13
    // and Tuesday 14 October 2008. Figures taken by hand from the CSV rows.
    EXPECT_EQ(lines.front(), "GOOG,NASDAQ,2004/08/19,100.00,109.08,95.96,108.31,33780500");
    EXPECT_EQ(lines.back(), "GOOG,NASDAQ,2008/10/13,355.79,394.50,345.75,362.71,16690300");
    EXPECT_EQ(WeeklyVolumeSum(lines), ColumnSum(kGoog, 5));

    EXPECT_EQ(dir.Read("Data/MMst.dat"),
              platform::Utf8ToCp932("-0001,GOOG,グーグル,,NASDAQ,情報・通信業,,ナスダック\r\n"));
    const market::Weeks weeks = LoadAsTheGameDoes(dir.path() / "Data", 0);
    // The game keeps 150 weeks in slots 1 to 150, the newest in slot 150. Of the 218 weeks in the
    // file, the oldest 68 are left out.
    EXPECT_EQ(weeks[150].date, "2008/10/13");
    // Prices keep their cents.
    EXPECT_EQ(weeks.priceDecimals(), 2);
    // Loaded prices are whole numbers in units of the last decimal: with two decimals, 362.71 is
    // 36271.
    EXPECT_EQ(weeks[150].close, 36271);
    EXPECT_EQ(weeks[150].high, 39450);
    // 149 weeks before the week of 2008-10-13 is the week of Monday 2005-12-05.
    EXPECT_EQ(weeks[1].date, "2005/12/05");
    EXPECT_EQ(weeks[1].open, 41700);
    EXPECT_EQ(weeks[1].volume, 53623500);
}

// Prices below a whole unit import and load in their own decimals, in the
// fast reader's cells and the full reader's (a decimal comma) alike.
TEST(ImportStock, PricesBelowOneKeepTheirDecimals) {
    const std::pair<std::string, std::string> inputs[] = {
        {"Date,Open,High,Low,Close,Volume\n", ","},
        {"Datum;Eröffnung;Hoch;Tief;Schluss;Volumen\n", ";"},
    };
    for (const auto& [header, separator] : inputs) {
        testing::TempDir dir;
        std::string csv = header;
        // Days run from 1 to 28 in each month, so every date is valid without a calendar. Day 0 is
        // 2024-01-01 and day 79 is 2024-03-24, which spans twelve calendar weeks, enough for the
        // eleven an import needs.
        for (int day = 0; day < 80; ++day) {
            const int d = 1 + day % 28;
            const int month = 1 + day / 28;
            std::string row = "2024-0" + std::to_string(month) + "-" + (d < 10 ? "0" : "") +
                              std::to_string(d) + ",0.0672,0.0701,0.0650,0.06" +
                              std::to_string(60 + day % 10) + ",12000\n";
            // Rewrites the row for the semicolon format: "0.0672,0.0701" becomes "0,0672;0,0701".
            // The bar holds the place of the separators meanwhile; if the points became commas
            // first, separators and decimal commas could no longer be told apart.
            if (separator == ";") {
                std::replace(row.begin(), row.end(), ',', '|');
                std::replace(row.begin(), row.end(), '.', ',');
                std::replace(row.begin(), row.end(), '|', ';');
            }
            csv += row;
        }
        const auto file = dir.Write("penny.csv", csv);
        const ImportResult result = ImportStock(Request(file, dir.path(), "PNY", "X", "Penny"));
        ASSERT_TRUE(result.problems.empty()) << separator << Messages(result.problems);
        const market::Weeks weeks = LoadAsTheGameDoes(dir.path(), 0);
        // Four decimals make 0.0672 load as 672. Open, high and low are the same on every day, so
        // any week would show these values; the close changes from day to day and is not checked.
        EXPECT_EQ(weeks.priceDecimals(), 4) << separator;
        EXPECT_EQ(weeks[150].open, 672) << separator;
        EXPECT_EQ(weeks[150].high, 701) << separator;
        EXPECT_EQ(weeks[150].low, 650) << separator;
    }
}

// The second sample differs in row order, date format and columns, and the result must still have
// the same shape as for the first.
TEST(ImportStock, MsftNewestFirstWithOtherDatesAndAnExtraColumn) {
    testing::TempDir dir;
    const ImportResult result =
        ImportStock(Request(kMsft, dir.path(), "MSFT", "NASDAQ", "マイクロソフト"));
    ASSERT_TRUE(result.problems.empty()) << Messages(result.problems);
    // 19 June 2003 (a Thursday) to 19 September 2003.
    EXPECT_EQ(result.weeks, 14);
    const std::vector<std::string> lines = platform::LoadTextLines(result.weeklyFile);
    ASSERT_EQ(lines.size(), 14u);
    // Oldest first although the CSV is newest first; the adjusted close is not used.
    EXPECT_EQ(lines.front(), "MSFT,NASDAQ,2003/06/19,26.09,26.39,26.01,26.33,149675796");
    EXPECT_EQ(lines.back(), "MSFT,NASDAQ,2003/09/15,28.37,29.97,28.32,29.96,300416396");
    // The volume is found although the CSV has a column more than the first sample.
    EXPECT_EQ(WeeklyVolumeSum(lines), ColumnSum(kMsft, 5));

    // A short file: the game fills the newest slots and leaves the rest empty.
    const market::Weeks weeks = LoadAsTheGameDoes(dir.path(), 0);
    // Fourteen weeks fill slots 137 to 150, since 150 - 14 + 1 = 137. Slot 136 is the first one
    // left empty and must equal a default Week.
    EXPECT_EQ(weeks[137].date, "2003/06/19");
    EXPECT_EQ(weeks[150].close, 2996);
    EXPECT_EQ(weeks[136], market::Week{});
}

TEST(ImportStock, ShowPrintsTheLast150WeeksOfTheImportedGoogFile) {
    testing::TempDir dir;
    const ImportResult result = ImportStock(Request(kGoog, dir.path(), "GOOG", "NASDAQ", "G"));
    ASSERT_TRUE(result.problems.empty()) << Messages(result.problems);
    std::ostringstream out;
    std::ostringstream err;
    // Needs a name of its own because args holds only a view of it.
    const std::string file = result.weeklyFile.string();
    const std::vector<std::string_view> args{"show", file};
    ASSERT_EQ(tools::RunVelmoraData(args, {out, err}), 0) << err.str();

    const std::vector<std::string> lines = platform::SplitTextLines(out.str());
    ASSERT_EQ(lines.size(), 151u);
    std::vector<std::string> fields;
    for (int slot = 1; slot <= 150; ++slot) {
        platform::SplitCommaFields(lines[static_cast<std::size_t>(slot)], fields);
        EXPECT_EQ(fields[0], std::to_string(slot));
        // With 218 weeks in the file no slot may be empty; a short file would leave the low ones
        // without a date.
        EXPECT_FALSE(fields[1].empty()) << "slot " << slot << " is empty";
    }
    // Week, Date, Open, High, Low, Close, Volume, then the indicators.
    EXPECT_TRUE(lines[1].starts_with("1,2005/12/05,417.00,417.50,399.01,409.20,53623500,"))
        << lines[1];
    EXPECT_TRUE(lines[150].starts_with("150,2008/10/13,355.79,394.50,345.75,362.71,16690300,"))
        << lines[150];
}

// Runs two imports on one list, first a new stock and then a known one, so the second must also
// keep the row that the first appended.
TEST(ImportStock, AddsNewStocksAndUpdatesKnownOnesInPlace) {
    testing::TempDir dir;
    // The list is stored in code page 932, so the test writes and compares it in those bytes. The
    // row "X" is too short to describe a stock; it has to survive both imports as it is.
    const std::string before = platform::Utf8ToCp932(
        "O0007,MSFT,旧名,,NASDAQ,旧業種,メモ,ナスダック,extra\r\n"
        "X\r\n"
        "-0012,1234,他社,,TSE,,,東証\r\n");
    dir.Write("MMst.dat", before);

    ImportRequest added = Request(kGoog, dir.path(), "GOOG", "NASDAQ", "グーグル");
    added.stock.reading = "グーグル";
    const ImportResult first = ImportStock(added);
    ASSERT_TRUE(first.problems.empty()) << Messages(first.problems);
    // The list had three rows, "X" among them, so the new one gets index 3. Its number in the file
    // is another matter: 0013, one above the 0012 of the row before it.
    EXPECT_EQ(first.row.row, 3);
    EXPECT_TRUE(first.row.added);

    ImportRequest updated = Request(kMsft, dir.path(), "MSFT", "NASDAQ", "マイクロソフト");
    // Name and sector are given, so both replace the old values. The market name is not, so the
    // row keeps ナスダック; the added GOOG row has no old value and gets the market code NASDAQ
    // instead.
    updated.stock.sector = "情報・通信業";
    const ImportResult second = ImportStock(updated);
    ASSERT_TRUE(second.problems.empty()) << Messages(second.problems);
    // The stock is found by code and market, and its row is rewritten where it stands.
    EXPECT_EQ(second.row.row, 0);
    EXPECT_FALSE(second.row.added);

    // The mark, number, memo, market name and extra field stay; the order too.
    EXPECT_EQ(dir.Read("MMst.dat"),
              platform::Utf8ToCp932(
                  "O0007,MSFT,マイクロソフト,,NASDAQ,情報・通信業,メモ,ナスダック,extra\r\n"
                  "X\r\n"
                  "-0012,1234,他社,,TSE,,,東証\r\n"
                  "-0013,GOOG,グーグル,グーグル,NASDAQ,,,NASDAQ\r\n"));
}

TEST(ImportStock, NothingIsWrittenWhenTheInputIsBad) {
    testing::TempDir dir;
    // The folder already holds the GOOG stock in both files, so an import that went ahead too far
    // would replace something and the snapshot would show it.
    const std::string master = "-0001,GOOG,G,,NASDAQ,,,N\r\n";
    const std::string weekly = "GOOG,NASDAQ,2004/08/19,1,1,1,1,1\r\n";
    dir.Write("Data/MMst.dat", master);
    dir.Write("Data/WGOOGNASDAQ.dat", weekly);
    const auto data = dir.path() / "Data";
    const auto before = Snapshot(data);

    const std::string header = "Date,Open,High,Low,Close,Volume\n";
    // Ten Mondays in a row: one week short of a question.
    std::string tenWeeks = header;
    for (const char* monday :
         {"2024-01-01", "2024-01-08", "2024-01-15", "2024-01-22", "2024-01-29", "2024-02-05",
          "2024-02-12", "2024-02-19", "2024-02-26", "2024-03-04"}) {
        // Each date is in a week of its own, so ten rows make ten weeks. The prices are valid,
        // which leaves the number of weeks as the only thing to refuse.
        tenWeeks += std::string(monday) + ",1,1,1,1,1\n";
    }
    const struct {
        const char* name;
        std::string csv;
        std::string code;
        std::string nameText;
        std::string expected;  // a part of the messages
    } cases[] = {
        {"bad row", header + "2024-01-04,1,x,1,1,1\n", "GOOG", "G",
         "in.csv:2: high (高値) is not a number"},
        {"too few weeks", tenWeeks, "GOOG", "G", "only 10 weeks; a question needs at least 11"},
        {"comma in the name", header, "GOOG", "A,B", "--name must not hold a comma"},
        {"unsafe code", header, "../x", "G", "Unsafe file name"},
        {"name without Shift-JIS form", header, "GOOG", "\xF0\x9F\x98\x80", "no Shift-JIS form"},
        {"empty name", header, "GOOG", "", "--name must not be empty"},
    };
    for (const auto& c : cases) {
        // Written beside the Data folder and not in it, so replacing it for each case does not
        // disturb the snapshot.
        const auto csv = dir.Write("in.csv", c.csv);
        ImportRequest request = Request(csv, data, c.code, "NASDAQ", c.nameText);
        const ImportResult result = ImportStock(request);
        // A bad row may be reported as skipped or as a problem. The test is about the message
        // reaching the user, so it searches both.
        const std::string messages = Messages(result.skipped) + Messages(result.problems);
        EXPECT_NE(messages.find(c.expected), std::string::npos) << c.name << ": " << messages;
        EXPECT_EQ(Snapshot(data), before) << c.name;
    }

    // A missing CSV, and a data folder that does not exist yet, stay untouched too.
    const ImportResult missing =
        ImportStock(Request(dir.path() / "none.csv", dir.path() / "New", "GOOG", "NASDAQ", "G"));
    EXPECT_NE(Messages(missing.problems).find("Cannot open file"), std::string::npos);
    // Not even the empty folder may be left behind when the CSV cannot be opened.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "New"));
}

TEST(ImportStock, RefusesAWeeklyFileNameThatAnotherStockSpells) {
    testing::TempDir dir;
    // Weekly file names join code and market with nothing in between. GO with OGNASDAQ and GOOG
    // with NASDAQ are different stocks, yet both spell WGOOGNASDAQ.dat, so this import would take
    // over a file that belongs to row 0.
    dir.Write("MMst.dat", "-0001,GO,G,,OGNASDAQ,,,N\r\n");
    const ImportResult result = ImportStock(Request(kGoog, dir.path(), "GOOG", "NASDAQ", "G"));
    EXPECT_NE(Messages(result.problems).find("WGOOGNASDAQ.dat already belongs to row 0"),
              std::string::npos)
        << Messages(result.problems);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "WGOOGNASDAQ.dat"));
}

TEST(ImportCommand, ExitStatusAndMessages) {
    testing::TempDir dir;
    // The table below holds string views, so each path needs a named string that lives until the
    // loop is done.
    const std::string goog = kGoog.string();
    const std::string data = dir.path().string();
    const auto bad = dir.Write("bad.csv", "Date,Open,High,Low,Close,Volume\n2024-01-04,1,1\n");
    const std::string badPath = bad.string();
    // Eleven weeks, one of them a holiday row without prices.
    std::string holiday = "Date,Open,High,Low,Close,Volume\n";
    for (const char* monday : {"01-01", "01-08", "01-15", "01-22", "01-29", "02-05", "02-12",
                               "02-19", "02-26", "03-04", "03-11"}) {
        holiday += "2024-" + std::string(monday) + ",100,110,90,105,1000\n";
    }
    holiday += "2024-03-29,null,null,null,null,null\n";
    const std::string holidayPath = dir.Write("holiday.csv", holiday).string();
    // Either order reads every date, so only the user can tell.
    const std::string eitherOrderPath =
        dir.Write("either.csv",
                  "Date,Open,High,Low,Close,Volume\n01/02/2024,1,1,1,1,1\n01/03/2024,1,1,1,1,1\n")
            .string();
    // The same content as holiday.csv, which imports when code, market and name are given. This
    // call gives none of them, so the file name has to supply the market, and prices.csv has no
    // suffix to take it from.
    const std::string noMarketPath = dir.Write("prices.csv", holiday).string();
    // Status 2 stands for a call with wrong or missing options, 1 for a proper call whose data
    // cannot be imported. An empty out or err matches any output, so it means that the stream is
    // not checked. The cases run in order on one data folder, and what an earlier case imported is
    // still there for the later ones.
    const struct {
        std::vector<std::string_view> args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"import", goog, "--code", "GOOG", "--market=NASDAQ", "--name", "G", "--data-dir", data},
         0,
         "Wrote 218 weeks (2004/08/19 to 2008/10/13)",
         ""},
        {{"import", goog, "--code", "GOOG", "--market", "NASDAQ", "--data-dir", data},
         2,
         "",
         "--name is required"},
        {{"import", goog, "--code", "GOOG", "--market", "NASDAQ", "--name", "G", "--colour", "red"},
         2,
         "",
         "unknown option --colour"},
        {{"import", goog, "--code", "GOOG", "--market", "NASDAQ", "--name", "G", "--date-order",
          "ymd"},
         2,
         "",
         "--date-order is dmy or mdy"},
        {{"import", badPath, "--code", "GOOG", "--market", "NASDAQ", "--name", "G", "--data-dir",
          data},
         1,
         "",
         "bad.csv:2: the row has 3 fields"},
        {{"import", holidayPath, "--code", "H", "--market", "X", "--name", "H", "--data-dir", data},
         0,
         "Wrote 11 weeks",
         "holiday.csv:13: the row has no prices"},
        {{"import", holidayPath, "--code", "H", "--market", "X", "--name", "H", "--data-dir", data,
          "--strict"},
         1,
         "",
         "holiday.csv:13: the row has no prices\nNothing was written."},
        {{"import", goog, "--code", "GOOG", "--market", "NASDAQ", "--name", "G", "--decimal",
          "dot"},
         2,
         "",
         "--decimal is point or comma"},
        // The library says what is wrong; the tool adds the option that settles it.
        {{"import", eitherOrderPath, "--code", "E", "--market", "X", "--name", "E", "--data-dir",
          data},
         1,
         "",
         "either.csv:2: date \"01/02/2024\" may be day/month or month/day; give --date-order dmy "
         "or --date-order mdy\n"},
        {{"import", noMarketPath, "--data-dir", data},
         1,
         "",
         "prices.csv: not imported: no market: the file name has no suffix such as .us or .T; "
         "give --market\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(tools::RunVelmoraData(c.args, {out, err}), c.status) << err.str();
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
}

// Help has to win over the other arguments. Nothing here creates x.csv, and history takes no such
// argument, so without the flag the call could not simply succeed.
TEST(VelmoraData, EveryCommandsHelpPrintsItsUsageAndExitsZero) {
    for (const std::string_view command :
         {"show", "import", "check", "chart", "question", "history"}) {
        for (const std::string_view flag : {"--help", "-h"}) {
            std::ostringstream out;
            std::ostringstream err;
            const std::vector<std::string_view> args{command, "x.csv", flag};
            EXPECT_EQ(tools::RunVelmoraData(args, {out, err}), 0) << command;
            EXPECT_TRUE(out.str().starts_with("usage: velmora-data " + std::string(command)))
                << out.str();
            // Help that was asked for is normal output, so it goes to out and leaves err empty.
            EXPECT_EQ(err.str(), "") << command;
        }
    }
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args{"import", "--help"};
    ASSERT_EQ(tools::RunVelmoraData(args, {out, err}), 0);
    // The import help must name the less obvious inputs it accepts: a header style, an encoding, a
    // shortened volume and the options that settle doubtful files.
    for (const char* format : {"<DATE>", "Shift-JIS", "628.04M", "--decimal", "--strict"}) {
        EXPECT_NE(out.str().find(format), std::string::npos) << format;
    }
}

}  // namespace
}  // namespace velmora::importer
