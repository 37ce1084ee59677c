#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>

#include "import/bulk_import.h"
#include "master/master_list.h"
#include "platform/encoding.h"
#include "temp_dir.h"
#include "tools/velmora-data/commands.h"

namespace velmora::importer {
namespace {

using namespace std::chrono;

// A daily CSV of weeks weeks from Monday 2024-01-01, one row a weekday.
std::string DailyCsv(int weeks, std::string_view header = "Date,Open,High,Low,Close,Volume",
                     std::string_view ticker = "") {
    std::string text = std::string(header) + "\n";
    sys_days day = sys_days(year(2024) / January / 1);
    for (int d = 0; d < weeks * 7; ++d, day += days(1)) {
        if (weekday(day).c_encoding() == 0 || weekday(day).c_encoding() == 6) {
            continue;
        }
        const year_month_day ymd(day);
        const int price = 100 + d % 9;
        text += std::string(ticker) + (ticker.empty() ? "" : ",") +
                std::to_string(static_cast<int>(ymd.year())) + "-" +
                std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
                std::to_string(static_cast<unsigned>(ymd.day())) + "," + std::to_string(price) +
                "," + std::to_string(price + 5) + "," + std::to_string(price - 5) + "," +
                std::to_string(price + 1) + ",1000\n";
    }
    return text;
}

// Writes an archive of files (name, bytes) with libarchive: zip or tar.gz.
void WriteArchive(const std::filesystem::path& file, bool zip,
                  const std::vector<std::pair<std::string, std::string>>& files) {
    const std::unique_ptr<archive, int (*)(archive*)> out(archive_write_new(), &archive_write_free);
    if (zip) {
        archive_write_set_format_zip(out.get());
    } else {
        archive_write_add_filter_gzip(out.get());
        archive_write_set_format_pax_restricted(out.get());
    }
    ASSERT_EQ(archive_write_open_filename(out.get(), file.c_str()), ARCHIVE_OK);
    for (const auto& [name, bytes] : files) {
        const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                             &archive_entry_free);
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        ASSERT_EQ(archive_write_header(out.get(), entry.get()), ARCHIVE_OK);
        ASSERT_EQ(archive_write_data(out.get(), bytes.data(), bytes.size()),
                  static_cast<la_ssize_t>(bytes.size()));
    }
    ASSERT_EQ(archive_write_close(out.get()), ARCHIVE_OK);
}

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Import(std::vector<std::string> args) {
    std::vector<std::string_view> views{"import"};
    views.insert(views.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = tools::RunVelmoraData(views, {out, err});
    return {status, out.str(), err.str()};
}

TEST(BulkImport, ImportsAGeneratedTreeAndArchivesPastBrokenFiles) {
    testing::TempDir dir;
    const auto tree = dir.path() / "downloads";
    dir.Write("downloads/us/aapl.us.txt",
              DailyCsv(12, "<TICKER>,<DATE>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>", "AAPL.US"));
    dir.Write("downloads/us/msft.us.csv", DailyCsv(12));
    dir.Write("downloads/jp/7203.T.csv", DailyCsv(15));
    dir.Write("downloads/broken/empty.us.csv", "");
    dir.Write("downloads/broken/short.us.csv", DailyCsv(3));
    dir.Write("downloads/readme.md", "not prices");
    WriteArchive(
        tree / "more.tar.gz", false,
        {{"stocks/ibm.us.csv", DailyCsv(11)}, {"stocks/bad.us.csv", "Date,Open,High,Low,Close\n"}});
    WriteArchive(dir.path() / "xom.zip", true, {{"xom.us.csv", DailyCsv(13)}});
    const auto data = dir.path() / "Data";
    std::filesystem::create_directory(data);  // a data folder is never made by an import

    const CommandRun run =
        Import({tree.string(), (dir.path() / "xom.zip").string(), "--data-dir", data.string()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("Imported 5 of 8 files (5 added, 0 updated), 3 not imported"),
              std::string::npos)
        << run.out;
    for (const char* line :
         {"empty.us.csv: not imported: the file is empty",
          "short.us.csv: not imported: the prices make only 3 weeks",
          "more.tar.gz/stocks/bad.us.csv: not imported: line 1: no price rows"}) {
        EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    }
    // One line per file with a problem, nothing for the good ones.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 3) << run.err;

    master::MasterList list;
    list.Load(data / "MMst.dat");
    std::vector<std::string> codes;
    for (int row = 0; row < list.Count(); ++row) {
        codes.push_back(list.Line(row).substr(6));
    }
    // Files on disk in name order, then the archives' files.
    EXPECT_EQ(codes, (std::vector<std::string>{"7203,7203,,T,,,T", "AAPL,AAPL,,US,,,US",
                                               "MSFT,MSFT,,US,,,US", "IBM,IBM,,US,,,US",
                                               "XOM,XOM,,US,,,US"}));
    for (const char* weekly :
         {"W7203T.dat", "WAAPLUS.dat", "WIBMUS.dat", "WMSFTUS.dat", "WXOMUS.dat"}) {
        EXPECT_TRUE(std::filesystem::exists(data / weekly)) << weekly;
    }
    const std::string ibm = dir.Read("Data/WIBMUS.dat");
    EXPECT_EQ(std::count(ibm.begin(), ibm.end(), '\n'), 11);

    // Again, with a market for files that name none: all are updated.
    const CommandRun again = Import({(tree / "us").string(), "--data-dir", data.string()});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("Imported 2 of 2 files (0 added, 2 updated)"), std::string::npos)
        << again.out;
}

// A cancel during the reading keeps the stocks read by then, each whole and
// listed, and leaves the rest out of the data folder; with one reading
// thread a cancel from the first progress report stops after that file.
TEST(BulkImport, ACancelWritesWhatWasReadAndNamesTheRest) {
    testing::TempDir dir;
    const std::vector<std::string> names = {"a.us.csv", "b.us.csv", "c.us.csv", "d.us.csv"};
    for (const std::string& name : names) {
        dir.Write("in/" + name, DailyCsv(12));
    }
    WriteArchive(dir.path() / "in.zip", true,
                 {{"e.us.csv", DailyCsv(12)}, {"f.us.csv", DailyCsv(12)}});
    const struct {
        const char* what;
        std::vector<std::filesystem::path> paths;
    } cases[] = {
        {"a folder", {dir.path() / "in"}},
        {"an archive", {dir.path() / "in.zip"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto data = dir.path() / ("Data-" + std::to_string(&c - cases));
        std::atomic<bool> cancel = false;
        int lastDone = 0;
        int lastFound = 0;
        int writing = -1;
        BulkImportRequest request{.paths = c.paths, .options = {.dataDir = data}, .threads = 1};
        request.cancel = &cancel;
        request.onProgress = [&](int done, int found, std::uintmax_t, std::uintmax_t) {
            lastDone = done;
            lastFound = found;
            cancel = true;
        };
        request.onWriting = [&](int stocks) { writing = stocks; };
        const BulkImportResult result = ImportMany(request);

        EXPECT_TRUE(result.cancelled);
        EXPECT_EQ(result.imported, 1);
        EXPECT_EQ(result.failed, 0);
        EXPECT_EQ(result.notRead, static_cast<int>(result.files.size()) - 1);
        EXPECT_EQ(lastDone, 1);
        EXPECT_GE(lastFound, 1);
        EXPECT_EQ(writing, 1);
        ASSERT_FALSE(result.files.empty());
        const FileOutcome& kept = result.files.front();
        EXPECT_FALSE(kept.notRead);
        EXPECT_TRUE(kept.result.row.added);
        EXPECT_EQ(kept.result.weeks, 12);

        master::MasterList list;
        list.Load(data / "MMst.dat");
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Line(0).substr(6, kept.stock.code.size() + 1), kept.stock.code + ",");
        // Only the kept stock's weekly file exists, and it is whole.
        std::vector<std::string> weekly;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().filename().string().starts_with("W")) {
                weekly.push_back(entry.path().filename().string());
            }
        }
        EXPECT_EQ(weekly, std::vector<std::string>{kept.result.weeklyFile.filename().string()});
        const std::string text =
            dir.Read((data.filename() / kept.result.weeklyFile.filename()).string());
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    }
}

// Names and sectors come from a list of names, else from the file's name
// column; what the Shift-JIS list cannot hold is written in its nearest form
// and said, never dropped.
TEST(BulkImport, NamesAndSectorsComeFromAListOrTheNameColumn) {
    testing::TempDir dir;
    dir.Write("daily/el.us.txt", DailyCsv(12));
    dir.Write("daily/bf-b.us.txt", DailyCsv(12));
    dir.Write("daily/spy.us.txt", DailyCsv(12));
    dir.Write("daily/ab.us.txt", DailyCsv(12));
    dir.Write("daily/7203.jp.csv", DailyCsv(12));
    // Not in the list: the name column names it.
    dir.Write("daily/tsla.us.csv",
              DailyCsv(12, "Name,Date,Open,High,Low,Close,Volume", "\"Tesla, Inc.\""));
    // In the list without a name: still the name column.
    dir.Write("daily/ibm.us.csv", DailyCsv(12, "Name,Date,Open,High,Low,Close,Volume", "IBM Corp"));
    const auto list = dir.Write("stocks.csv",
                                "file,ticker,name,sector,kind\n"
                                "el.us.txt,EL,Estée Lauder Companies (The),Consumer Staples,stock\n"
                                "bf-b.us.txt,BF.B,Brown–Forman,Consumer Staples,stock\n"
                                ",SPY,,,etf\n"
                                ",AB,,,stock\n"
                                ",7203,トヨタ自動車,輸送用機器,stock\n"
                                ",IBM,,Information Technology,stock\n"
                                "cut,short\n"
                                ",spy,Other,,etf\n");
    const auto data = dir.path() / "Data";
    std::filesystem::create_directory(data);

    const CommandRun run = Import({(dir.path() / "daily").string(), "--names", list.string(),
                                   "--memo", "実データ", "--data-dir", data.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* line :
         {"stocks.csv:8: the row has 2 fields; the header names 5",
          "stocks.csv:9: the ticker spy is listed on line 4 already",
          "el.us.txt: the name \"Estée Lauder Companies (The)\" is written \"Estee Lauder "
          "Companies (The)\": the master list cannot hold \"é\"",
          "bf-b.us.txt: the name \"Brown–Forman\" is written \"Brown-Forman\"",
          "tsla.us.csv: the name \"Tesla, Inc.\" is written \"Tesla Inc.\": the master list "
          "cannot hold \",\""}) {
        EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    }
    EXPECT_NE(run.out.find("Imported 7 of 7 files"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("3 names or sectors were written in the nearest form"),
              std::string::npos)
        << run.out;

    master::MasterList master;
    master.Load(data / "MMst.dat");
    std::vector<std::string> lines;
    for (int row = 0; row < master.Count(); ++row) {
        lines.push_back(platform::Cp932ToUtf8(master.Line(row).substr(6)));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "7203,トヨタ自動車,,JP,輸送用機器,実データ,JP",
                         "AB,AB,,US,,実データ,US",
                         "BF-B,Brown-Forman,,US,Consumer Staples,実データ,US",
                         "EL,Estee Lauder Companies (The),,US,Consumer Staples,実データ,US",
                         "IBM,IBM Corp,,US,Information Technology,実データ,US",
                         "SPY,SPY,,US,ETF,実データ,US",
                         "TSLA,Tesla Inc.,,US,,実データ,US",
                     }));

    // A list the import cannot use stops it before anything is written.
    const auto noTicker = dir.Write("names.csv", "name,sector\nApple,Tech\n");
    const auto other = dir.path() / "Other";
    std::filesystem::create_directory(other);
    const CommandRun refused = Import({(dir.path() / "daily").string(), "--names",
                                       noTicker.string(), "--data-dir", other.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("names.csv:1: The list of names has no ticker column"),
              std::string::npos)
        << refused.err;
    EXPECT_TRUE(std::filesystem::is_empty(other));
}

TEST(BulkImport, ExitStatusSaysWhetherItCouldRun) {
    testing::TempDir dir;
    const std::string data = (dir.path() / "Data").string();
    std::filesystem::create_directory(data);  // a data folder is never made by an import
    const auto plain = dir.Write("plain.csv", DailyCsv(12));
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{(dir.path() / "none").string(), "--data-dir", data}, 2, "no such file or folder"},
        {{plain.string(), "--data-dir", data}, 1, "no market: the file name has no suffix"},
        {{plain.string(), "--market", "TSE", "--name", "Plain", "--data-dir", data}, 0, ""},
        {{plain.string(), plain.string(), "--code", "P", "--market", "M", "--name", "N"},
         2,
         "--code names one stock"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Import(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    EXPECT_EQ(CodeAndMarket("7203.jp"), (std::pair<std::string, std::string>{"7203", "JP"}));
    EXPECT_EQ(CodeAndMarket("BTC/USD"), (std::pair<std::string, std::string>{"BTCUSD", ""}));
    EXPECT_EQ(CodeAndMarket("BRK.B.US"), (std::pair<std::string, std::string>{"BRKB", "US"}));
}

}  // namespace
}  // namespace velmora::importer
