/*
 * Checks the data folder check at two levels: CheckDataFolder, which returns counts and a list of
 * problems, and the check command, which prints them and turns them into an exit status. Most
 * tests write a small master list and weekly files into a temporary folder, then compare the
 * problems or the printed text with what those bytes must give. Two more run over the data folders
 * that the build supplies and expect no problem there. The last tests cover how the folder is
 * chosen between argument, option and environment variable.
 */
#include "tools/velmora-data/data_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "master/master_list.h"
#include "platform/comma_fields.h"
#include "platform/encoding.h"
#include "temp_dir.h"
#include "tools/velmora-data/commands.h"
#include "utf16_text.h"

namespace velmora::tools {
namespace {

const std::filesystem::path kSample = VELMORA_SAMPLE_DATA;

// n good weekly lines of stock A on market M, each ending in CR LF.
std::string Weeks(int n, const std::string& volume = "1000") {
    // Each line has the open 100, high 110, low 90 and close 105, so only the volume varies. The
    // week numbers restart at 1 in every call, so joined blocks repeat their dates, which the
    // check accepts.
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += "A,M,week" + std::to_string(i + 1) + ",100,110,90,105," + volume + "\r\n";
    }
    return text;
}

// Eight fields, as many as the editor needs. The second and fifth, A and M, give the weekly file
// name WAM.dat. With CR LF the line is 32 bytes long, so three copies put the NUL byte of a case
// below at offset 96.
const std::string kMaster = "-0001,A,Name,,M,Sector,,Market\r\n";

// An empty line number means that the problem concerns the file as a whole, and the check must
// then give no line either.
struct Expected {
    std::string file;  // the last part of the problem's file
    std::optional<int> line;
    std::string message;  // a part of the message
};

TEST(CheckDataFolder, FindsEveryKindOfProblem) {
    const struct {
        // Printed with each failed check, as the cases share one loop.
        const char* name;
        // File names and their exact bytes. Several cases sit right at a limit: 10 weeks are too
        // few while 11 pass, and a header line followed by 150 weeks passes because only the
        // newest 150 lines are read. In the case without trade, one traded week is followed by 61
        // with volume 0, so it falls just outside the newest 61.
        std::map<std::string, std::string> files;
        std::vector<Expected> problems;
    } cases[] = {
        {"a sound folder", {{"MMst.dat", kMaster}, {"WAM.dat", Weeks(11)}}, {}},
        {"no master list", {}, {{"MMst.dat", std::nullopt, "Cannot open file"}}},
        {"an empty master list",
         {{"MMst.dat", ""}},
         {{"MMst.dat", std::nullopt, "holds no stock"}}},
        {"master lines with too few fields",
         {{"MMst.dat", kMaster + "-0002,B,Name\r\n\r\n-0003,A,Other,,M,S\r\n"},
          {"WAM.dat", Weeks(11)}},
         {{"MMst.dat", 2, "the line has 3 fields; the editor needs 8 and the game 6"},
          {"MMst.dat", 3, "the line has 1 field; the editor needs 8 and the game 6"},
          {"MMst.dat", 4, "the line has 6 fields; the editor needs 8"}}},
        {"an unsafe weekly file name",
         {{"MMst.dat", "-0001,..,Name,,M,S,,N\r\n"}},
         {{"MMst.dat", 1, "Unsafe file name"}}},
        {"a missing weekly file",
         {{"MMst.dat", kMaster}},
         {{"WAM.dat", std::nullopt, "Cannot open file: it does not exist (named by line 1 of"}}},
        {"weekly lines the game cannot read, every one of them",
         {{"MMst.dat", kMaster},
          {"WAM.dat", Weeks(5) + "A,M,d,100,110,90\r\n" + "A,M,d,100,abc,90,105,1\r\n" + "\r\n" +
                          "A,M,d,100,110,90,9e9,1\r\n" + Weeks(3)}},
         {{"WAM.dat", 6, "too few fields"},
          {"WAM.dat", 7, "Not a number (field 4, text \"abc\")"},
          {"WAM.dat", 8, "too few fields"},
          {"WAM.dat", 9, "out of the 32-bit range (field 6"}}},
        {"fewer weeks than a question needs",
         {{"MMst.dat", kMaster}, {"WAM.dat", Weeks(10)}},
         {{"WAM.dat", std::nullopt, "the file has 10 weeks; a question needs at least 11"}}},
        {"an empty weekly file",
         {{"MMst.dat", kMaster}, {"WAM.dat", ""}},
         {{"WAM.dat", std::nullopt, "the file has 0 weeks"}}},
        {"weeks the chart cannot use",
         {{"MMst.dat", kMaster},
          {"WAM.dat", Weeks(10) + "A,M,,100,110,90,105,1\r\n" + "A,M,d,100,110,90,0,1\r\n" +
                          "A,M,d,100,80,90,85,1\r\n" + "A,M,d,100,110,90,105,-1\r\n"}},
         {{"WAM.dat", 11, "the date (field 2) is empty"},
          {"WAM.dat", 12, "close (field 6) is 0;"},
          {"WAM.dat", 13, "high (field 4) is below low (field 5)"},
          {"WAM.dat", 14, "volume (field 7) is below 0"}}},
        {"no traded week in the chart",
         {{"MMst.dat", kMaster}, {"WAM.dat", Weeks(1) + Weeks(61, "0")}},
         {{"WAM.dat", std::nullopt, "no week among the newest 61 has a volume above 0"}}},
        {"a master list a NUL byte cuts short",
         {{"MMst.dat", kMaster + kMaster + kMaster + std::string(1, '\0') + kMaster + kMaster},
          {"WAM.dat", Weeks(11)}},
         {{"MMst.dat", 4, "a NUL byte at byte offset 96 ends the list here"}}},
        {"a UTF-16 master list",
         {{"MMst.dat", testing::Utf16(kMaster)}, {"WAM.dat", Weeks(11)}},
         {{"MMst.dat", std::nullopt, "This file is UTF-16; save it as Shift-JIS"}}},
        {"a UTF-16 weekly file",
         {{"MMst.dat", kMaster}, {"WAM.dat", "\xFF\xFE" + testing::Utf16(Weeks(11))}},
         {{"WAM.dat", std::nullopt, "This file is UTF-16; save it as Shift-JIS"}}},
        {"lines before the newest 150 are not read, as in the game",
         {{"MMst.dat", kMaster}, {"WAM.dat", "Date,Open,High\r\n" + Weeks(150)}},
         {}},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that no file of an earlier case can hide a missing one.
        testing::TempDir dir;
        for (const auto& [name, bytes] : c.files) {
            dir.Write(name, bytes);
        }
        const DataCheck check = CheckDataFolder(dir.path());
        // Must stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(check.problems.size(), c.problems.size()) << c.name;
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            const importer::Problem& p = check.problems[i];
            const Expected& e = c.problems[i];
            // The slash makes the whole last part of the path match and not just its ending.
            EXPECT_TRUE(p.file.ends_with("/" + e.file)) << c.name << ": " << p.file;
            EXPECT_EQ(p.line, e.line) << c.name << ": " << p.message;
            EXPECT_NE(p.message.find(e.message), std::string::npos) << c.name << ": " << p.message;
        }
    }
}

TEST(CheckDataFolder, TheBundledSampleDataHasNoProblem) {
    const DataCheck check = CheckDataFolder(kSample);
    std::ostringstream problems;
    importer::PrintProblems(check.problems, problems);
    EXPECT_TRUE(check.problems.empty()) << problems.str();
    // A lower bound, so that a check that finds hardly any stocks cannot pass merely by having no
    // problems.
    EXPECT_GE(check.stocks, 20);
    EXPECT_EQ(check.weeklyFiles, check.stocks);
}

// The default market as the build unpacked it from its archive: 408 real US
// stocks and ETFs with the names and sectors of their list, and GOOG and MSFT.
TEST(CheckDataFolder, TheDefaultMarketHoldsEveryStockWithItsNameAndSector) {
    const std::filesystem::path folder = VELMORA_DEFAULT_SAMPLE;
    const DataCheck check = CheckDataFolder(folder);
    std::ostringstream problems;
    importer::PrintProblems(check.problems, problems);
    EXPECT_TRUE(check.problems.empty()) << problems.str();
    EXPECT_EQ(check.stocks, 410);
    EXPECT_EQ(check.weeklyFiles, 410);

    // The check result is used only for counts and problems, so the list is loaded again to look
    // at its fields.
    master::MasterList list;
    list.Load(folder / "MMst.dat");
    std::map<std::string, int> markets;
    std::map<std::string, int> sectors;
    std::map<std::string, std::string> names;
    std::vector<std::string> fields;
    for (const std::string& line : list.Lines()) {
        platform::SplitCommaFields(line, fields);
        // Guards the fixed indexes below, which go up to 6. They count from 0, so fields[4] is
        // what the messages would call field 5.
        ASSERT_EQ(fields.size(), 8u) << line;
        ++markets[fields[4]];
        const std::string sector = platform::Cp932ToUtf8(fields[5]);
        // Sorts each stock into one of three groups by its sector text: empty, exactly "ETF", or
        // anything else. The groups add up to the whole list: 110 + 50 + 250 = 410.
        ++sectors[sector.empty() ? "none" : sector == "ETF" ? "ETF" : "named"];
        // The key joins code and market, as in "AAPL US", because a code alone need not be unique
        // across markets.
        names[fields[1] + " " + fields[4]] = platform::Cp932ToUtf8(fields[2]);
        EXPECT_EQ(platform::Cp932ToUtf8(fields[6]), "実データ") << line;
    }
    EXPECT_EQ(markets, (std::map<std::string, int>{{"NASDAQ", 2}, {"US", 408}}));
    // 248 index members with their sector (and GOOG and MSFT), 50 ETFs, 110
    // other stocks without one.
    EXPECT_EQ(sectors, (std::map<std::string, int>{{"ETF", 50}, {"named", 250}, {"none", 110}}));
    for (const auto& [stock, name] :
         std::map<std::string, std::string>{{"AAPL US", "Apple Inc."},
                                            {"EL US", "Estee Lauder Companies (The)"},
                                            {"TSLA US", "Tesla Inc."},
                                            {"BF-B US", "Brown-Forman"},
                                            {"SPY US", "SPY"},
                                            {"GOOG NASDAQ", "グーグル"}}) {
        // A stock that is not in the list gets an empty name from operator[], so it fails here as
        // a wrong name.
        EXPECT_EQ(names[stock], name) << stock;
    }
}

TEST(CheckCommand, ListsProblemsWithFileAndLineAndExitsWithOne) {
    testing::TempDir dir;
    // The second line is too short to have a market field, so it gives one problem about the line
    // and none about a weekly file.
    dir.Write("MMst.dat", kMaster + "-0002,B\r\n");
    dir.Write("WAM.dat", Weeks(11));
    const std::string folder = dir.path().string();
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args{"check", folder};
    EXPECT_EQ(RunVelmoraData(args, {out, err}), 1);
    // The whole output is compared: one line per problem as path, line number and message, then
    // the total. The singular "1 problem" is part of the check.
    EXPECT_EQ(out.str(), folder +
                             "/MMst.dat:2: the line has 2 fields; the editor needs 8 and "
                             "the game 6\n1 problem in " +
                             folder + "\n");

    // A stream of its own, since out still holds the first run's text and would spoil the line
    // count.
    std::ostringstream sampleOut;
    const std::string sample = kSample.string();
    const std::vector<std::string_view> sampleArgs{"check", sample};
    EXPECT_EQ(RunVelmoraData(sampleArgs, {sampleOut, err}), 0);
    // Every stock, then the summary line.
    const std::string listing = sampleOut.str();
    // The newline in front requires at least one line before the summary.
    EXPECT_NE(listing.find("\nNo problems: "), std::string::npos) << listing;
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'),
              CheckDataFolder(kSample).stocks + 1);

    // Two folders make a wrong call, which has a status different from that of a folder with
    // problems.
    const std::vector<std::string_view> badCall{"check", "a", "b"};
    EXPECT_EQ(RunVelmoraData(badCall, {out, err}), 2);
}

// A Shift-JIS name comes out in UTF-8, each stock on a line of its own before
// the summary.
TEST(CheckCommand, ListsEveryStockByCodeMarketAndNameInUtf8) {
    // Two stocks on the same market, so the output shows the order of the list as well as the
    // conversion of the second name.
    testing::TempDir dir;
    // 月影建設 in Shift-JIS.
    dir.Write("MMst.dat", kMaster + "-0002,B,\x8C\x8E\x89\x65\x8C\x9A\x90\xDD,,M,S,,Market\r\n");
    dir.Write("WAM.dat", Weeks(200));
    dir.Write("WBM.dat", Weeks(200));
    const std::string folder = dir.path().string();
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args{"check", folder};
    EXPECT_EQ(RunVelmoraData(args, {out, err}), 0) << out.str() << err.str();
    // The second name is written as UTF-8 bytes, three for each of its four characters, so the
    // comparison does not depend on the encoding of this source.
    EXPECT_EQ(out.str(),
              "A M Name\nB M \xE6\x9C\x88\xE5\xBD\xB1\xE5\xBB\xBA\xE8\xA8\xAD\nNo "
              "problems: 2 stocks and 2 weekly files in " +
                  folder + "\n");
}

// Sets an environment variable for the life of the object; each test runs in
// a process of its own.
class ScopedEnvironment {
  public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a string
    // literal does. The value may be temporary because setenv copies it.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        ::setenv(name, value.c_str(), 1);
    }
    // A copy would unset the variable when it is destroyed, while the first object still needs it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    // Removes the variable and does not bring back a value it had before.
    ~ScopedEnvironment() { ::unsetenv(name_); }

  private:
    const char* name_;
};

TEST(CheckCommand, TakesTheFolderFromTheOptionOrTheEnvironment) {
    // The environment names a folder with a problem and the arguments name a sound one, so the
    // exit status shows which of them was used: 1 for the environment, 0 for the argument or
    // option.
    testing::TempDir bad;
    bad.Write("MMst.dat", kMaster);  // names a weekly file that is missing
    const std::string badFolder = bad.path().string();
    const std::string sample = kSample.string();
    // Needs a name of its own because the case keeps only a view of it.
    const std::string joined = "--data-dir=" + sample;
    const ScopedEnvironment environment("VELMORA_DATA", badFolder);

    struct Case {
        std::vector<std::string_view> args;
        int status;
        // Left empty where the call itself is wrong; the loop then looks for the usage text on the
        // error stream.
        std::string folder;  // named on the last line of the output
    };
    // A folder given both as an argument and by option is refused even when the two are equal.
    const std::vector<Case> cases{
        {{"check"}, 1, badFolder},
        {{"check", "--data-dir", sample}, 0, sample},
        {{"check", joined}, 0, sample},
        {{"check", sample}, 0, sample},
        {{"check", sample, "--data-dir", sample}, 2, ""},
        {{"check", "--folder", sample}, 2, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunVelmoraData(c.args, {out, err}), c.status) << out.str() << err.str();
        if (!c.folder.empty()) {
            // Both summaries, with and without problems, end in " in " and the folder, so one
            // check serves either status.
            EXPECT_TRUE(out.str().ends_with(" in " + c.folder + "\n")) << out.str();
        } else {
            EXPECT_NE(err.str().find("usage: velmora-data check"), std::string::npos) << err.str();
        }
    }
}

TEST(HelpCommand, NamesTheDataFolderInUse) {
    // Help has to succeed with this setting alone; the test creates no such folder.
    const ScopedEnvironment environment("VELMORA_DATA", "/somewhere/my-data");
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args{"--help"};
    EXPECT_EQ(RunVelmoraData(args, {out, err}), 0);
    // The closing newline makes sure that nothing follows the source of the setting on that line.
    EXPECT_NE(out.str().find("Data folder in use: /somewhere/my-data (from VELMORA_DATA)\n"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace velmora::tools
