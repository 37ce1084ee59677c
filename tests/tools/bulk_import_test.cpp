/*
 * Drives a bulk import of daily price files and checks what reaches the data folder. Helpers build
 * CSV text, zips and tars inside a TempDir; the import then runs in this process, through the
 * command's entry point or through ImportMany with its callbacks. The tests compare the exit
 * status and messages, then read back MMst.dat and the weekly files that start with W. Two tests
 * run the import in a forked child, because they lower a memory limit or give up root. Each test
 * has its own TempDir, so none depends on another having run.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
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
    // The header is written as given, so a caller that passes a ticker must also pass a header
    // whose first column is for it. Months and days are not padded: the first row is
    // 2024-1-1,100,105,95,101,1000, and with the ticker AAPL.US it is
    // AAPL.US,2024-1-1,100,105,95,101,1000.
    std::string text = std::string(header) + "\n";
    sys_days day = sys_days(year(2024) / January / 1);
    // Counts calendar days, not rows: 12 weeks are 84 days, of which 60 are written. Starting on a
    // Monday keeps the weeks whole, so the tests can expect exactly as many weekly lines as the
    // weeks they asked for.
    for (int d = 0; d < weeks * 7; ++d, day += days(1)) {
        // In c_encoding Sunday is 0 and Saturday is 6.
        if (weekday(day).c_encoding() == 0 || weekday(day).c_encoding() == 6) {
            continue;
        }
        const year_month_day ymd(day);
        // Opening prices cycle from 100 to 108. For d = 10 the row is
        // 2024-1-11,101,106,96,102,1000. The high stays above and the low below both the open and
        // the close, so every row is consistent in itself.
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
    // The unique_ptr frees the writer on every way out, including the early return that a failed
    // ASSERT makes.
    const std::unique_ptr<archive, int (*)(archive*)> out(archive_write_new(), &archive_write_free);
    if (zip) {
        archive_write_set_format_zip(out.get());
    } else {
        // The filter and the format have to be chosen before the archive is opened for writing.
        archive_write_add_filter_gzip(out.get());
        archive_write_set_format_pax_restricted(out.get());
    }
    // A failed ASSERT returns from this helper only. The calling test goes on, and then fails on
    // the archive that was not finished.
    ASSERT_EQ(archive_write_open_filename(out.get(), file.c_str()), ARCHIVE_OK);
    for (const auto& [name, bytes] : files) {
        const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                             &archive_entry_free);
        archive_entry_set_pathname(entry.get(), name.c_str());
        // The size must be set before the header is written, because a tar header stores it ahead
        // of the bytes.
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        ASSERT_EQ(archive_write_header(out.get(), entry.get()), ARCHIVE_OK);
        ASSERT_EQ(archive_write_data(out.get(), bytes.data(), bytes.size()),
                  static_cast<la_ssize_t>(bytes.size()));
    }
    // Closing writes the archive's end and is checked here; leaving it to archive_write_free would
    // lose an error in these last bytes.
    ASSERT_EQ(archive_write_close(out.get()), ARCHIVE_OK);
}

// One member of a hand-made zip: its name's bytes exactly, with or without
// the flag that says they are UTF-8.
struct ZipMember {
    // The tests fill these fields by position, so their order matters: {"bbb.us.csv", csv, false,
    // true} is a member without the UTF-8 flag and with a wrong checksum.
    std::string name;
    std::string bytes;
    bool utf8Flag = false;
    bool badChecksum = false;
};

// Appends the lowest bytes of value, least significant first: 0x0102 in 2 bytes becomes 02 01.
// bytes may be at most 4, as a shift by 32 or more is undefined for a 32-bit value.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A zip of stored members, written byte by byte, so that a test decides what
// libarchive's writer would not let it: raw Shift-JIS names, a wrong checksum.
std::string ZipBytes(const std::vector<ZipMember>& members) {
    // Two strings grow side by side: out takes each member's local header, name and bytes, while
    // directory collects the matching central entry. After the loop the directory is appended to
    // out, followed by the end record that says where the directory starts.
    std::string out;
    std::string directory;
    for (const ZipMember& m : members) {
        // Taken before anything of this member is appended, because the directory entry must point
        // at the member's local header. After a first member with a 10-byte name and 100 bytes of
        // data, the second offset is 30 + 10 + 100 = 140.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const auto size = static_cast<std::uint32_t>(m.bytes.size());
        std::uint32_t crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(m.bytes.data()), static_cast<uInt>(size)));
        // Flipping all 32 bits gives a value that can never equal the real checksum, so the member
        // is sure to fail the check when it is unpacked.
        crc ^= m.badChecksum ? 0xFFFFFFFFu : 0;
        // With the flag off the name goes in as raw bytes with nothing said about its encoding,
        // and the reader has to work that out.
        const std::uint32_t flags = m.utf8Flag ? 0x800 : 0;
        const auto nameSize = static_cast<std::uint32_t>(m.name.size());
        // These 26 bytes are the same in the local header and in the directory entry. Building
        // them once keeps the two records from disagreeing on the checksum, the sizes or the
        // name's length.
        std::string common;  // from "version needed" to the extra field's length
        PutLittleEndian(common, 20, 2);
        PutLittleEndian(common, flags, 2);
        PutLittleEndian(common, 0, 2);  // stored
        PutLittleEndian(common, 0, 4);  // time and date
        PutLittleEndian(common, crc, 4);
        // The size goes in twice, as the packed and the unpacked size, which are equal for a
        // stored member.
        PutLittleEndian(common, size, 4);
        PutLittleEndian(common, size, 4);
        PutLittleEndian(common, nameSize, 2);
        PutLittleEndian(common, 0, 2);
        PutLittleEndian(out, 0x04034b50, 4);
        out += common + m.name + m.bytes;
        PutLittleEndian(directory, 0x02014b50, 4);
        PutLittleEndian(directory, 0x031E, 2);  // made on Unix
        directory += common;
        PutLittleEndian(directory, 0, 2);  // comment
        PutLittleEndian(directory, 0, 2);  // disk
        PutLittleEndian(directory, 0, 2);  // internal attributes
        // The upper 16 bits hold the Unix mode, here a regular file with permissions 0644. They
        // are read that way because the entry says it was made on Unix.
        PutLittleEndian(directory, 0100644u << 16, 4);
        PutLittleEndian(directory, offset, 4);
        directory += m.name;
    }
    // Must be read before the directory is appended: the end record needs the position where the
    // directory begins, not where it ends.
    const auto directoryAt = static_cast<std::uint32_t>(out.size());
    out += directory;
    PutLittleEndian(out, 0x06054b50, 4);
    PutLittleEndian(out, 0, 4);
    // The count is written twice, for the entries on this disk and for those in the whole archive,
    // which are the same in a zip of one part.
    PutLittleEndian(out, static_cast<std::uint32_t>(members.size()), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(members.size()), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(directory.size()), 4);
    PutLittleEndian(out, directoryAt, 4);
    PutLittleEndian(out, 0, 2);
    return out;
}

// A tar member for WriteTar: a file with bytes, a hard link or a symbolic link.
struct TarMember {
    // WriteTar checks symbolicLink first, then hardLink; a member with neither is a plain file.
    // Leave bytes out for a symbolic link, since WriteTar sets no size for one.
    std::string name;  // UTF-8
    std::string bytes;
    std::string hardLink;
    std::string symbolicLink;
};

// Writes a tar (gzip-compressed when gzip) in the pax or GNU format; names
// are given as UTF-8 whatever this process's locale.
void WriteTar(const std::filesystem::path& file, bool pax, bool gzip,
              const std::vector<TarMember>& members) {
    // libarchive's writers take names in the thread's locale.
    const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    // Checked before the thread's locale is switched, so a failure here leaves the locale as it
    // was.
    ASSERT_NE(utf8, locale_t{});
    const locale_t previous = ::uselocale(utf8);
    // The old locale comes back before the new one is freed, because a locale in use by the thread
    // must not be freed. This is declared ahead of the archive writer and so is destroyed after
    // it: the writer is still in the UTF-8 locale when it is freed, even after a failed ASSERT.
    const std::unique_ptr<void, std::function<void(void*)>> restore(utf8, [previous](void* l) {
        ::uselocale(previous);
        ::freelocale(static_cast<locale_t>(l));
    });
    const std::unique_ptr<archive, int (*)(archive*)> out(archive_write_new(), &archive_write_free);
    if (gzip) {
        archive_write_add_filter_gzip(out.get());
    }
    // The conditional is used for its side effect alone: one of the two calls picks the format. It
    // has to come before the open.
    pax ? archive_write_set_format_pax(out.get()) : archive_write_set_format_gnutar(out.get());
    ASSERT_EQ(archive_write_open_filename(out.get(), file.c_str()), ARCHIVE_OK);
    for (const TarMember& m : members) {
        const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                             &archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), m.name.c_str());
        archive_entry_set_perm(entry.get(), 0644);
        if (!m.symbolicLink.empty()) {
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_symlink_utf8(entry.get(), m.symbolicLink.c_str());
        } else {
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            if (!m.hardLink.empty()) {
                // A hard link stays an ordinary file entry that also names its target; only the
                // symbolic link has a file type of its own.
                archive_entry_set_hardlink_utf8(entry.get(), m.hardLink.c_str());
            }
            archive_entry_set_size(entry.get(), static_cast<la_int64_t>(m.bytes.size()));
        }
        ASSERT_EQ(archive_write_header(out.get(), entry.get()), ARCHIVE_OK)
            << archive_error_string(out.get());
        if (!m.bytes.empty()) {
            ASSERT_EQ(archive_write_data(out.get(), m.bytes.data(), m.bytes.size()),
                      static_cast<la_ssize_t>(m.bytes.size()));
        }
    }
    ASSERT_EQ(archive_write_close(out.get()), ARCHIVE_OK);
}

// The codes in a data folder's list, in order.
std::vector<std::string> ListedCodes(const std::filesystem::path& data) {
    // A folder without MMst.dat gives an empty vector, so a test can compare the result directly
    // even when nothing was imported.
    std::vector<std::string> codes;
    if (!std::filesystem::exists(data / "MMst.dat")) {
        return codes;
    }
    master::MasterList list;
    list.Load(data / "MMst.dat");
    for (int row = 0; row < list.Count(); ++row) {
        const std::string line = list.Line(row);
        // The code lies between the first and the second comma: a line that goes on with
        // IBM,IBM,,US,,,US after its first comma gives IBM. In a line without a comma, npos + 1
        // wraps to 0 and the whole line comes back.
        const auto first = line.find(',') + 1;
        codes.push_back(line.substr(first, line.find(',', first) - first));
    }
    return codes;
}

// Runs fn in a child process with a watchdog, so that a hang fails the test
// instead of stopping it; what fn writes to out comes back as text.
struct ChildRun {
    // It stays -1 when no pipe could be made and nothing ran. The child itself exits with 99 when
    // fn throws and 98 when its text could not be written whole. A child stopped by the watchdog's
    // SIGALRM gives 128 + 14 = 142.
    int status = -1;  // fn's value, or 128 + the signal that ended the child
    std::string text;
};

// fn works on a copy of this process's memory. Variables it changes and test failures it records
// are lost with the child, so it has to report through its return value, of which the lowest 8
// bits survive, and through out. In return, limits and user ids it changes do not touch the other
// tests.
ChildRun RunInChild(const std::function<int(std::ostream& out)>& fn, unsigned watchdogSeconds) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::alarm(watchdogSeconds);
        // The text is gathered in memory and sent in one write after fn returns, so a child ended
        // by a signal before that sends no text at all.
        std::ostringstream out;
        int status = 99;
        try {
            status = fn(out);
        } catch (...) {
        }
        const std::string text = out.str();
        // The child leaves with _exit, so it neither runs the exit handlers it shares with the
        // parent nor flushes a second copy of the parent's buffered output, and it never goes on
        // into the rest of the test.
        const ssize_t written = ::write(pipeEnds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? status : 98);
    }
    ::close(pipeEnds[1]);
    ChildRun run;
    char buffer[4096];
    // The parent has closed its own write end by now; otherwise this loop would never see the end
    // of the pipe. It reads before it waits, because a child whose text is larger than the pipe's
    // buffer blocks in write until somebody reads.
    for (ssize_t n = 0; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        run.text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the import command in this process with its two output streams caught as strings. The views
// point into args, which is taken by value and so outlives the call. The word import is put in
// front, so callers pass only paths and options.
CommandRun Import(std::vector<std::string> args) {
    std::vector<std::string_view> views{"import"};
    views.insert(views.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = tools::RunVelmoraData(views, {out, err});
    return {status, out.str(), err.str()};
}

// Eight files count as prices: three good ones on disk, two broken ones on disk, two in
// more.tar.gz and one in xom.zip. readme.md is not among them. Five are imported and three
// refused, and the refusals make the status 1 although the rest went in.
TEST(BulkImport, ImportsAGeneratedTreeAndArchivesPastBrokenFiles) {
    testing::TempDir dir;
    const auto tree = dir.path() / "downloads";
    dir.Write("downloads/us/aapl.us.txt",
              DailyCsv(12, "<TICKER>,<DATE>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>", "AAPL.US"));
    dir.Write("downloads/us/msft.us.csv", DailyCsv(12));
    dir.Write("downloads/jp/7203.T.csv", DailyCsv(15));
    dir.Write("downloads/broken/empty.us.csv", "");
    // Three weeks are too few and are refused, while the 11 weeks of IBM below are enough.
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
        // The first six characters of a line come before the code and are cut off, which leaves
        // the fields from the code onward.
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
    // One line a week and no header: 11 weeks of daily rows make 11 lines.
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
        // The distance from the start of the array is the case's index, so the folders are Data-0
        // and Data-1 and neither case sees the other's stocks.
        const auto data = dir.path() / ("Data-" + std::to_string(&c - cases));
        std::atomic<bool> cancel = false;
        int lastDone = 0;
        int lastFound = 0;
        // Starts at -1 so that a callback that never ran can be told from one that reported 0
        // stocks.
        int writing = -1;
        // With one reading thread no second file can be under way when the cancel comes, which is
        // what makes the exact counts below hold.
        BulkImportRequest request{.paths = c.paths, .options = {.dataDir = data}, .threads = 1};
        request.cancel = &cancel;
        // The first report sets the flag that request.cancel points to, so the import is cancelled
        // from inside its own callback. The lambda and the request refer to locals, which must
        // live until ImportMany returns.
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
        // Every file but the kept one is still listed in the result, marked as not read, so the
        // caller can name what was left out.
        EXPECT_EQ(result.notRead, static_cast<int>(result.files.size()) - 1);
        EXPECT_EQ(lastDone, 1);
        // Only a lower limit is checked, while the number of files done must be exactly 1.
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
        // The comma is compared along with the code, so a longer code that merely begins with this
        // one does not pass.
        EXPECT_EQ(list.Line(0).substr(6, kept.stock.code.size() + 1), kept.stock.code + ",");
        // Only the kept stock's weekly file exists, and it is whole.
        std::vector<std::string> weekly;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            // Weekly files start with W and the master list MMst.dat does not, so this picks out
            // the weekly files alone.
            if (entry.path().filename().string().starts_with("W")) {
                weekly.push_back(entry.path().filename().string());
            }
        }
        EXPECT_EQ(weekly, std::vector<std::string>{kept.result.weeklyFile.filename().string()});
        // Read takes a name relative to the TempDir, so the path is put together again from the
        // data folder's name and the file's name.
        const std::string text =
            dir.Read((data.filename() / kept.result.weeklyFile.filename()).string());
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    }
}

// Members of every kind an archive holds are imported, or named with why
// not; nothing after them is lost.
TEST(BulkImport, ArchiveMembersAreImportedOrNamed) {
    testing::TempDir dir;
    const std::string csv = DailyCsv(12);
    // Each hex escape ends at the first character that is not a hex digit; the dot after \x5E ends
    // the last one.
    const std::string sjisName = "\x83\x67\x83\x88\x83\x5E.T.csv";  // トヨタ.T.csv
    // Each case writes one archive and gives the expected exit status, the codes in the order they
    // are listed, and pieces of text that must appear among the errors. The write functions hold
    // references to csv and sjisName, so those must outlive the table.
    const struct {
        const char* what;
        const char* file;
        std::function<void(const std::filesystem::path&)> write;
        int status;
        std::vector<std::string> codes;
        std::vector<std::string> err;
    } cases[] = {
        {"UTF-8 names in a zip",
         "utf8.zip",
         [&](const std::filesystem::path& f) {
             // The good members on both sides of the Japanese path show that it neither stops the
             // reading nor shifts what follows. The folder part does not enter the code, which is
             // plain 7203.
             std::ofstream(f, std::ios::binary) << ZipBytes({{"aaa.us.csv", csv, true},
                                                             {"日本株/7203.T.csv", csv, true},
                                                             {"zzz.us.csv", csv, true}});
         },
         0,
         {"AAA", "7203", "ZZZ"},
         {}},
        {"UTF-8 names in a pax .tar.gz",
         "utf8.tar.gz",
         [&](const std::filesystem::path& f) {
             WriteTar(f, true, true,
                      {{"aaa.us.csv", csv}, {"日本株/7203.T.csv", csv}, {"zzz.us.csv", csv}});
         },
         0,
         {"AAA", "7203", "ZZZ"},
         {}},
        {"a Shift-JIS name in a zip",
         "sjis.zip",
         [&](const std::filesystem::path& f) {
             // The UTF-8 flag is left off here. The expected code has the same raw bytes as the
             // member's name, because the list keeps its text in Shift-JIS.
             std::ofstream(f, std::ios::binary)
                 << ZipBytes({{"aaa.us.csv", csv}, {sjisName, csv}, {"zzz.us.csv", csv}});
         },
         0,
         {"AAA", "\x83\x67\x83\x88\x83\x5E", "ZZZ"},
         {}},
        {"a name that is no text",
         "bytes.zip",
         [&](const std::filesystem::path& f) {
             // Only the member with the unreadable name is refused, and the message shows its
             // bytes as escapes. The member after it is still imported.
             std::ofstream(f, std::ios::binary)
                 << ZipBytes({{"\xFF\xFE.us.csv", csv}, {"zzz.us.csv", csv}});
         },
         1,
         {"ZZZ"},
         {"bytes.zip/\\xFF\\xFE.us.csv: not imported: its name is neither UTF-8 nor Shift-JIS"}},
        {"GNU tar hard and symbolic links",
         "links.tar.gz",
         [&](const std::filesystem::path& f) {
             // twin is a hard link to a file the archive holds and is imported under its own name,
             // TWIN. The symbolic link is refused even though its target is there, and lost is
             // refused because its target is not in the archive.
             WriteTar(f, false, true,
                      {{"f/orig.us.csv", csv},
                       {"f/twin.us.csv", "", "f/orig.us.csv"},
                       {"f/sym.us.csv", "", "", "orig.us.csv"},
                       {"f/lost.us.csv", "", "f/gone.us.csv"}});
         },
         1,
         {"ORIG", "TWIN"},
         {"links.tar.gz/f/sym.us.csv: not imported: a symbolic link to orig.us.csv",
          "links.tar.gz/f/lost.us.csv: not imported: a hard link to f/gone.us.csv, which the "
          "archive does not hold as a file"}},
        {"a member that does not unpack",
         "broken.zip",
         [&](const std::filesystem::path& f) {
             // The fourth field gives bbb a wrong checksum. The refusal stays with that member:
             // ccc, which comes after it, is imported.
             std::ofstream(f, std::ios::binary) << ZipBytes(
                 {{"aaa.us.csv", csv}, {"bbb.us.csv", csv, false, true}, {"ccc.us.csv", csv}});
         },
         1,
         {"AAA", "CCC"},
         {"broken.zip/bbb.us.csv: not imported: Cannot unpack bbb.us.csv"}},
        {"an archive cut short",
         "cut.tar",
         [&](const std::filesystem::path& f) {
             // No gzip here, because the cut is worked out from tar's 512-byte blocks. A csv of
             // 1000 bytes would fill 1024, so the cut would fall at 512 + 1024 + 512 + 100 = 2148,
             // which is 100 bytes into bbb's data. aaa is complete by then and is kept.
             WriteTar(f, false, false, {{"aaa.us.csv", csv}, {"bbb.us.csv", csv + csv}});
             // Cut inside bbb's bytes: a header, aaa's blocks, a header, a little.
             std::filesystem::resize_file(f, 512 + (csv.size() + 511) / 512 * 512 + 512 + 100);
         },
         1,
         {"AAA"},
         {"bbb.us.csv: not imported: Cannot unpack bbb.us.csv"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = dir.path() / c.file;
        c.write(file);
        const auto data = dir.path() / ("Data-" + std::string(c.file));
        std::filesystem::create_directory(data);
        const CommandRun run = Import({file.string(), "--data-dir", data.string()});
        EXPECT_EQ(run.status, c.status) << run.err;
        std::vector<std::string> codes;
        // The expected codes go through the same conversion below, so both sides are compared in
        // one form.
        for (const std::string& code : ListedCodes(data)) {
            codes.push_back(DisplayText(code));
        }
        std::vector<std::string> expected;
        for (const std::string& code : c.codes) {
            expected.push_back(DisplayText(code));
        }
        EXPECT_EQ(codes, expected) << run.err;
        for (const std::string& line : c.err) {
            EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
        }
        // A case with no expected messages gives the loop above nothing to check, so the error
        // output is compared as a whole instead.
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        }
    }
}

// A member that unpacks to far more than the archive's size (zero bytes
// without a line break) is read as a stream and refused by name; it neither
// holds the import's memory nor keeps the good member out.
TEST(BulkImport, AnArchiveBombIsRefusedByNameWithinBoundedMemory) {
    testing::TempDir dir;
    const auto bomb = dir.path() / "bomb.zip";
    // 768 MiB, or 805,306,368 bytes, which is 256 MiB more than the extra memory the child is
    // allowed below.
    constexpr std::size_t kZeros = std::size_t{768} << 20;
    {
        const std::unique_ptr<archive, int (*)(archive*)> out(archive_write_new(),
                                                              &archive_write_free);
        archive_write_set_format_zip(out.get());
        archive_write_set_options(out.get(), "zip:compression-level=1");
        ASSERT_EQ(archive_write_open_filename(out.get(), bomb.c_str()), ARCHIVE_OK);
        // Writes bytes over and over until size is reached, and std::min trims the last round. The
        // zeros member takes 768 rounds of 1 MiB without ever being held whole; the good member
        // takes one. bytes must not be empty, or the loop would not advance.
        const auto add = [&](const char* name, std::size_t size, const std::string& bytes) {
            const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(
                archive_entry_new(), &archive_entry_free);
            archive_entry_set_pathname(entry.get(), name);
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_perm(entry.get(), 0644);
            archive_entry_set_size(entry.get(), static_cast<la_int64_t>(size));
            ASSERT_EQ(archive_write_header(out.get(), entry.get()), ARCHIVE_OK);
            for (std::size_t done = 0; done < size; done += bytes.size()) {
                archive_write_data(out.get(), bytes.data(), std::min(bytes.size(), size - done));
            }
        };
        const std::string csv = DailyCsv(12);
        add("good.us.csv", csv.size(), csv);
        add("zeros.us.csv", kZeros, std::string(std::size_t{1} << 20, '\0'));
        ASSERT_EQ(archive_write_close(out.get()), ARCHIVE_OK);
    }
    const auto data = dir.path() / "Data";
    std::filesystem::create_directory(data);
    // Room for the program as it is and a few dozen MB more, far less than
    // the member: holding it whole fails.
    const ChildRun run = RunInChild(
        [&](std::ostream& text) {
            // The limit is lowered in the child only, so the test process and the tests after it
            // keep theirs.
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            std::ifstream status("/proc/self/status");
            std::string line;
            std::size_t used = 0;
            while (std::getline(status, line)) {
                if (line.starts_with("VmSize:")) {
                    // The line gives the size in kB after the 7 characters of VmSize:. stoul skips
                    // the blanks before the number and stops at the unit, and the factor 1024
                    // turns it into bytes.
                    used = std::stoul(line.substr(7)) * 1024;
                }
            }
            // Allows 512 MiB beyond what the process already uses. Only the soft limit changes;
            // the hard limit is handed back as getrlimit gave it.
            limit.rlim_cur = used + (std::size_t{512} << 20);
            ::setrlimit(RLIMIT_AS, &limit);
            const CommandRun import = Import({bomb.string(), "--data-dir", data.string()});
            text << import.out << import.err;
            return import.status;
        },
        60);
    EXPECT_EQ(run.status, 1) << run.text;
    EXPECT_NE(run.text.find("Imported 1 of 2 files"), std::string::npos) << run.text;
    // The zeros contain no line break, so the first line starts at byte 0 and passes the 1 MiB
    // limit, where the reading gives up long before the member's end.
    EXPECT_NE(run.text.find("zeros.us.csv: not imported: the line that starts at byte 0 runs on "
                            "for more than 1 MiB"),
              std::string::npos)
        << run.text;
    EXPECT_EQ(ListedCodes(data), std::vector<std::string>{"GOOD"});
}

// A subfolder that cannot be listed is named and passed over; the files
// beside it are imported.
TEST(BulkImport, AnUnreadableSubfolderIsNamedAndTheWalkGoesOn) {
    testing::TempDir dir;
    dir.Write("in/a/aaa.us.csv", DailyCsv(12));
    dir.Write("in/b/secret/bbb.us.csv", DailyCsv(12));
    dir.Write("in/c/ccc.us.csv", DailyCsv(12));
    const auto locked = dir.path() / "in" / "b" / "secret";
    // Without any permission the folder can be neither listed nor entered, except by root.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const auto data = dir.path() / "Data";
    std::filesystem::create_directory(data);
    // The child may run as another user, who must be able to create the list and the weekly files
    // here.
    std::filesystem::permissions(data, std::filesystem::perms::all);
    // Root may read any folder, so the walk runs as nobody then.
    const ChildRun run = RunInChild(
        [&](std::ostream& text) {
            // Giving up root cannot be undone, which is one reason for the child process. The
            // value 97 differs from the import's own statuses and from the 98 and 99 of
            // RunInChild, so a failed switch can be recognised.
            if (::geteuid() == 0 && ::setuid(65534) != 0) {
                return 97;
            }
            const CommandRun import =
                Import({(dir.path() / "in").string(), "--data-dir", data.string()});
            text << import.out << import.err;
            return import.status;
        },
        60);
    // Given back before the checks, so that TempDir can list and remove the folder at the end even
    // when the test does not run as root.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(run.status, 1) << run.text;
    // The file in the locked folder was never found, so it is not in the count of 2. The status is
    // 1 all the same, because something was left out.
    EXPECT_NE(run.text.find("Imported 2 of 2 files"), std::string::npos) << run.text;
    EXPECT_NE(run.text.find("in/b/secret: cannot list: Permission denied; its files were not "
                            "imported"),
              std::string::npos)
        << run.text;
    EXPECT_EQ(ListedCodes(data), (std::vector<std::string>{"AAA", "CCC"}));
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
    // Remarks about the list and about changed names do not make the import fail: each file was
    // imported, so the status is 0.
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
    // The three are the names of EL, BF-B and TSLA. The comma in Tesla, Inc. has to go because
    // commas separate the fields of a list line.
    EXPECT_NE(run.out.find("3 names or sectors were written in the nearest form"),
              std::string::npos)
        << run.out;

    master::MasterList master;
    master.Load(data / "MMst.dat");
    std::vector<std::string> lines;
    for (int row = 0; row < master.Count(); ++row) {
        // The list holds Shift-JIS, so each line is converted before it is compared with the UTF-8
        // text below.
        lines.push_back(platform::Cp932ToUtf8(master.Line(row).substr(6)));
    }
    // SPY has no name in the list or in its file, so its code stands in, and its kind etf becomes
    // the sector ETF. AB is of kind stock without a sector, and its sector stays blank. IBM takes
    // its sector from the list but its name from the name column. The memo is in every line.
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
    // Status 2 means that the import could not start, unlike status 1, where it ran and left
    // something out.
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("names.csv:1: The list of names has no ticker column"),
              std::string::npos)
        << refused.err;
    EXPECT_TRUE(std::filesystem::is_empty(other));
}

// A file the first reading could not settle is refused with the kinds of its
// questions; a second reading with answers reads only the inputs answered
// for, archive members too, each with its own answers.
TEST(BulkImport, ASecondReadingTakesTheAnswersOfTheFilesAskedAbout) {
    testing::TempDir dir;
    std::string unsure = "Date;Open;High;Low;Close;Volume\n";
    // One row a week for 12 weeks in a row: w = 0 gives 2024-1-3, w = 5 gives 2024-2-10 and w = 11
    // gives 2024-3-24. In each number exactly three digits follow the point, so 118.894 may be a
    // fraction or 118894 with grouped thousands, and nothing in the file decides it.
    for (int w = 0; w < 12; ++w) {
        unsure += "2024-" + std::to_string(1 + w / 4) + "-" + std::to_string(3 + w % 4 * 7) +
                  ";118.894;119.500;117.250;118.894;1.234\n";
    }
    const auto zip = dir.path() / "in.zip";
    WriteArchive(zip, true, {{"p.csv", unsure}, {"ok.us.csv", DailyCsv(12)}});
    const auto data = dir.path() / "Data";
    std::filesystem::create_directory(data);
    BulkImportRequest request{.paths = {zip}, .options = {.dataDir = data}, .threads = 1};
    const BulkImportResult first = ImportMany(request);
    // An ASSERT, because the lines below index into files and must not run when it is empty.
    ASSERT_EQ(first.files.size(), 2u);
    EXPECT_EQ(first.imported, 1);
    // A reference into first, which the answers function below also uses, so first has to stay
    // alive and unchanged until the second ImportMany returns.
    const FileOutcome& asked = first.files[0];
    EXPECT_EQ(asked.input, zip.string() + "/p.csv");
    std::vector<ProblemKind> kinds;
    for (const Problem& p : asked.result.problems) {
        kinds.push_back(p.kind);
    }
    // The two questions are independent: the numbers leave the decimal mark open, and the name
    // p.csv has no suffix to take a market from.
    EXPECT_EQ(kinds, (std::vector{ProblemKind::DecimalUnknown, ProblemKind::NoMarket}));

    // Returning nullopt leaves an input out of this reading altogether. That is why second.files
    // has one entry although the request still names the same zip with both members.
    request.answers = [&asked](const std::string& input) -> std::optional<InputAnswers> {
        if (input != asked.input) {
            return std::nullopt;
        }
        return InputAnswers{.market = "T", .decimal = DecimalMark::Comma};
    };
    const BulkImportResult second = ImportMany(request);
    ASSERT_EQ(second.files.size(), 1u);
    EXPECT_EQ(second.files[0].input, asked.input);
    EXPECT_TRUE(second.files[0].result.problems.empty());
    EXPECT_EQ(second.imported, 1);
    // The name is W, the code P from p.csv and the market T from the answer.
    std::ifstream weekly(data / "WPT.dat", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(weekly)), {});
    // With the comma as decimal mark the points only group thousands, so 118.894 is stored as
    // 118894. The commas around the text make sure that whole fields match.
    EXPECT_NE(text.find(",118894,119500,117250,118894,"), std::string::npos) << text;
}

TEST(BulkImport, ExitStatusSaysWhetherItCouldRun) {
    testing::TempDir dir;
    const std::string data = (dir.path() / "Data").string();
    std::filesystem::create_directory(data);  // a data folder is never made by an import
    const auto plain = dir.Write("plain.csv", DailyCsv(12));
    // The statuses fall into three groups: 2 when the request itself cannot be carried out, 1 when
    // the import ran but refused a file, and 0 when everything went in. The second and third rows
    // use the same file, which goes in once --market supplies what its name lacks.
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
    // The part after the last dot is the market, in capitals. Slashes and earlier dots are dropped
    // from the code, so BRK.B.US gives BRKB and US.
    EXPECT_EQ(CodeAndMarket("7203.jp"), (std::pair<std::string, std::string>{"7203", "JP"}));
    EXPECT_EQ(CodeAndMarket("BTC/USD"), (std::pair<std::string, std::string>{"BTCUSD", ""}));
    EXPECT_EQ(CodeAndMarket("BRK.B.US"), (std::pair<std::string, std::string>{"BRKB", "US"}));
}

}  // namespace
}  // namespace velmora::importer
