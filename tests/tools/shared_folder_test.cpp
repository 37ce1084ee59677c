// Several programs on one data folder: imports at the same time, an import
// while a game or the editor holds the folder, imports killed half-way and
// imports onto a full disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <sstream>

#include "import/bulk_import.h"
#include "import/import_stock.h"
#include "kill_during_writes.h"
#include "platform/atomic_file.h"
#include "platform/text_lines.h"
#include "screens/editor_screen.h"
#include "screens/fake_editor_window.h"
#include "screens/game_fixture.h"
#include "small_disk.h"
#include "temp_dir.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/data_check.h"

namespace velmora::importer {
namespace {

using namespace std::chrono_literals;
using velmora::testing::TempDir;

const std::filesystem::path kShared = VELMORA_TEST_DATA;
const std::filesystem::path kGoog = kShared / "goog-daily-2004-2008.csv";
const std::filesystem::path kMsft = kShared / "msft-daily-2003.csv";

// The market is fixed, so the weekly file is named by the code alone, as in WGOOGNASDAQ.dat. Tests
// that need two versions of one stock vary the CSV and the name.
ImportRequest Request(const std::filesystem::path& csv, const std::filesystem::path& dataDir,
                      std::string code, std::string name = "Name") {
    return {.csv = csv,
            .dataDir = dataDir,
            .stock = {.code = std::move(code), .market = "NASDAQ", .name = std::move(name)}};
}

// The master list's lines.
std::vector<std::string> ListLines(const std::filesystem::path& dataDir) {
    return platform::LoadTextLines(dataDir / "MMst.dat");
}

// Returns the problems as text, so that a comparison with the empty string prints what was found
// when it fails.
std::string CheckMessages(const std::filesystem::path& dataDir) {
    std::ostringstream out;
    PrintProblems(tools::CheckDataFolder(dataDir).problems, out);
    return out.str();
}

// Runs fn in a child process and returns its exit status.
template <typename Fn>
pid_t StartChild(Fn fn) {
    // The parent gets the child's process id at once and hands it to ExitStatus later. The child
    // runs fn on a copy of the memory, so what fn writes to captured variables never reaches the
    // parent. _exit keeps the child from returning into the test runner and from flushing buffers
    // copied from the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(fn());
    }
    return child;
}

// Blocks until the child ends. An end by signal is mapped above 128, so a child killed by signal 9
// gives 137 and can't pass for a plain 0 or 1.
int ExitStatus(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Importers that overlap could each write back a list that lacks the other's line. Whether they
// overlap is a matter of timing, so the test runs 20 rounds, each in a new folder and with the
// importers started before the first is waited for.
TEST(SharedFolder, ImportsAtTheSameTimeKeepEveryLine) {
    constexpr int kRounds = 20;
    constexpr int kImporters = 3;
    for (int round = 0; round < kRounds; ++round) {
        TempDir dir;
        std::vector<pid_t> children;
        for (int i = 0; i < kImporters; ++i) {
            children.push_back(StartChild([&, i] {
                return ImportStock(Request(kMsft, dir.path(), "C" + std::to_string(i)))
                               .problems.empty()
                           ? 0
                           : 1;
            }));
        }
        for (const pid_t child : children) {
            ASSERT_EQ(ExitStatus(child), 0) << "round " << round;
        }
        const std::vector<std::string> lines = ListLines(dir.path());
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kImporters)) << "round " << round;
        for (int i = 0; i < kImporters; ++i) {
            // The commas pin the match to a whole field. Exactly one hit rules out a lost line as
            // well as a doubled one.
            const std::string code = ",C" + std::to_string(i) + ",";
            EXPECT_EQ(std::count_if(
                          lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.find(code) != std::string::npos; }),
                      1)
                << "round " << round << ", " << code;
        }
        EXPECT_EQ(CheckMessages(dir.path()), "");
    }
}

// The game holds its list in memory while the import changes the file. On exit the O of row 1 must
// go into the list as it then is on disk, or the MSFT line would be lost.
TEST(SharedFolder, AGameThatHoldsTheFolderSavesItsMarksIntoTheImportedList) {
    velmora::testing::GameFixture f({"-", "-", "-"});
    const std::filesystem::path data = f.dir.path() / "Data";
    f.random.draws = {1};
    f.StartGame();
    f.StakeEveryX8Row();
    f.screen.AnswerOrNext();  // row 1 won: "O"
    ASSERT_EQ(f.screen.masterList().Line(1).front(), 'O');
    // Meanwhile an import adds a stock and updates another one's name.
    ASSERT_TRUE(ImportStock(Request(kMsft, data, "MSFT")).problems.empty());
    f.screen.Exit();
    const std::vector<std::string> lines = ListLines(data);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "-0,1001,Name0,r,T,Sector,x,Market");
    EXPECT_EQ(lines[1], "O1,1002,Name1,r,T,Sector,x,Market");
    EXPECT_EQ(lines[3], "-0003,MSFT,Name,,NASDAQ,,,NASDAQ");
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));
}

TEST(SharedFolder, TheEditorSavesItsMarksIntoTheImportedList) {
    TempDir dir;
    ASSERT_TRUE(ImportStock(Request(kMsft, dir.path(), "A")).problems.empty());
    ASSERT_TRUE(ImportStock(Request(kMsft, dir.path(), "B")).problems.empty());
    velmora::testing::FakeEditorWindow window;
    screens::EditorScreen editor(window, dir.path());
    editor.Activated();
    editor.StartDelayElapsed();
    window.selected = {1};
    editor.SetSelectedMarks();
    // Another program inserts a line before B: its mark must follow B.
    std::vector<std::string> lines = ListLines(dir.path());
    lines.insert(lines.begin(), "-0009,Z,Inserted,,NASDAQ,,,NASDAQ");
    platform::SaveTextLines(lines, dir.path() / "MMst.dat");
    ASSERT_TRUE(ImportStock(Request(kMsft, dir.path(), "C")).problems.empty());
    editor.SaveAndExit();
    EXPECT_EQ(ListLines(dir.path()),
              (std::vector<std::string>{
                  "-0009,Z,Inserted,,NASDAQ,,,NASDAQ", "-0001,A,Name,,NASDAQ,,,NASDAQ",
                  "O0002,B,Name,,NASDAQ,,,NASDAQ", "-0010,C,Name,,NASDAQ,,,NASDAQ"}));
}

TEST(SharedFolder, KilledImportsLeaveTheOldOrTheNewPair) {
    TempDir dir;
    const std::filesystem::path data = dir.path() / "Data";
    // The old pair: the list with GOOG named "Old" and 14 weeks of prices.
    ASSERT_TRUE(ImportStock(Request(kMsft, data, "GOOG", "Old")).problems.empty());
    const std::string oldList = platform::ReadFileBytes(data / "MMst.dat");
    const std::string oldWeekly = platform::ReadFileBytes(data / "WGOOGNASDAQ.dat");
    // The new pair: a new stock's line and weekly file, and GOOG named "New" with 218 weeks.
    TempDir probe;
    // The probe folder goes through the same two imports undisturbed, so its files hold the exact
    // bytes that a finished import over the old pair must leave.
    ASSERT_TRUE(ImportStock(Request(kMsft, probe.path(), "GOOG", "Old")).problems.empty());
    ASSERT_TRUE(ImportStock(Request(kGoog, probe.path(), "GOOG", "New")).problems.empty());
    const std::string newList = platform::ReadFileBytes(probe.path() / "MMst.dat");
    const std::string newWeekly = platform::ReadFileBytes(probe.path() / "WGOOGNASDAQ.dat");

    // Only the duration of this import counts; it sets the time span for the kills below.
    const auto start = std::chrono::steady_clock::now();
    ImportStock(Request(kGoog, probe.path(), "GOOG", "New"));
    const auto oneImport = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    int sawNew = 0;
    int sawOld = 0;
    // The span is twice one import, 6 ms if an import takes 3 ms, which leaves room for early
    // kills as well as for imports that get through.
    velmora::testing::KillDuringWrites(
        60, 2 * oneImport, [&] { ImportStock(Request(kGoog, data, "GOOG", "New")); },
        [&] {
            const std::string list = platform::ReadFileBytes(data / "MMst.dat");
            const std::string weekly = platform::ReadFileBytes(data / "WGOOGNASDAQ.dat");
            ASSERT_TRUE(list == oldList || list == newList) << "torn list";
            ASSERT_TRUE(weekly == oldWeekly || weekly == newWeekly) << "torn weekly file";
            // The weekly file is replaced first: a new list line never meets an old file.
            ASSERT_FALSE(list == newList && weekly == oldWeekly);
            ASSERT_EQ(CheckMessages(data), "");
            // A new weekly file beside the old list is allowed too, as the state between the two
            // replacements, and counts for neither side.
            if (list == newList) {
                ++sawNew;
            } else if (weekly == oldWeekly) {
                ++sawOld;
            }
            // The next round starts from the old pair.
            platform::WriteFileAtomically(data / "MMst.dat", oldList);
            platform::WriteFileAtomically(data / "WGOOGNASDAQ.dat", oldWeekly);
        });
    // Both outcomes must have turned up, otherwise the kills came too early or too late to test
    // the writes.
    EXPECT_GT(sawNew, 0);
    EXPECT_GT(sawOld, 0);
    // A killed import can leave a temporary file, so these must go before the entries are counted.
    platform::RemoveStaleTemporaries(data);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data),
                            std::filesystem::directory_iterator()),
              3);  // the pair and the save lock
}

// A bulk import killed at any point: each weekly file is its old or its new
// content (or not there yet, for a new stock), the list is old or new, and a
// new list only stands beside new weekly files.
TEST(SharedFolder, KilledBulkImportsLeaveWholeFilesAndTheListLast) {
    constexpr int kStocks = 70;  // more than one group of files replaced together
    constexpr int kAdded = 5;    // stocks only the new download has
    TempDir dir;
    const std::filesystem::path data = dir.path() / "Data";
    const auto weeklyName = [](int i) { return "WS" + std::to_string(i) + "US.dat"; };
    // Downloads of the same stocks: 14 weeks first, then 218 and a few more stocks.
    for (int i = 0; i < kStocks + kAdded; ++i) {
        const std::string name = "s" + std::to_string(i) + ".us.csv";
        if (i < kStocks) {
            std::filesystem::create_directories(dir.path() / "old");
            std::filesystem::copy_file(kMsft, dir.path() / "old" / name);
        }
        std::filesystem::create_directories(dir.path() / "new");
        std::filesystem::copy_file(kGoog, dir.path() / "new" / name);
    }
    const auto importInto = [&](const std::filesystem::path& into, const char* download) {
        return ImportMany({.paths = {dir.path() / download}, .options = {.dataDir = into}});
    };
    ASSERT_EQ(importInto(data, "old").imported, kStocks);
    TempDir probe;
    ASSERT_EQ(importInto(probe.path(), "old").imported, kStocks);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(importInto(probe.path(), "new").imported, kStocks + kAdded);
    const auto oneImport = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    const std::string oldList = platform::ReadFileBytes(data / "MMst.dat");
    const std::string newList = platform::ReadFileBytes(probe.path() / "MMst.dat");
    std::vector<std::string> oldWeekly;
    std::vector<std::string> newWeekly;
    for (int i = 0; i < kStocks + kAdded; ++i) {
        oldWeekly.push_back(i < kStocks ? platform::ReadFileBytes(data / weeklyName(i)) : "");
        newWeekly.push_back(platform::ReadFileBytes(probe.path() / weeklyName(i)));
    }

    int sawNew = 0;
    int sawOld = 0;
    velmora::testing::KillDuringWrites(
        40, 2 * oneImport, [&] { importInto(data, "new"); },
        [&] {
            const std::string list = platform::ReadFileBytes(data / "MMst.dat");
            ASSERT_TRUE(list == oldList || list == newList) << "torn list";
            int newFiles = 0;
            for (int i = 0; i < kStocks + kAdded; ++i) {
                const auto file = data / weeklyName(i);
                const std::string weekly =
                    std::filesystem::exists(file) ? platform::ReadFileBytes(file) : "";
                ASSERT_TRUE(weekly == oldWeekly[static_cast<std::size_t>(i)] ||
                            weekly == newWeekly[static_cast<std::size_t>(i)])
                    << "torn " << weeklyName(i);
                newFiles += weekly == newWeekly[static_cast<std::size_t>(i)] ? 1 : 0;
            }
            // The weekly files are replaced first: a new list line never meets an old file.
            ASSERT_TRUE(list == oldList || newFiles == kStocks + kAdded) << newFiles;
            ASSERT_EQ(CheckMessages(data), "");
            sawNew += list == newList ? 1 : 0;
            sawOld += newFiles == 0 ? 1 : 0;
            // The next round starts from the old files.
            platform::WriteFileAtomically(data / "MMst.dat", oldList);
            for (int i = 0; i < kStocks + kAdded; ++i) {
                if (i < kStocks) {
                    platform::WriteFileAtomically(data / weeklyName(i),
                                                  oldWeekly[static_cast<std::size_t>(i)]);
                } else {
                    std::filesystem::remove(data / weeklyName(i));
                }
            }
        });
    EXPECT_GT(sawNew, 0);
    EXPECT_GT(sawOld, 0);
    platform::RemoveStaleTemporaries(data);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data),
                            std::filesystem::directory_iterator()),
              kStocks + 2);  // the old weekly files, the list and the save lock
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // The map sorts by name, so snapshots compare equal whatever order the directory is read in,
    // and a leftover temporary shows as an extra key.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "filler") {
            files[entry.path().filename().string()] = platform::ReadFileBytes(entry.path());
        }
    }
    return files;
}

TEST(SharedFolder, AnImportOntoAFullDiskChangesNothingAndSaysSo) {
    const struct {
        const char* name;
        const char* code;  // GOOG is there already, NEW is not
    } cases[] = {{"a re-import", "GOOG"}, {"a new stock", "NEW"}};
    for (const auto& c : cases) {
        TempDir dir;
        velmora::testing::SmallDisk disk(dir.path() / "disk", 256 * 1024);
        const std::filesystem::path data = disk.path();
        ASSERT_TRUE(ImportStock(Request(kMsft, data, "GOOG", "Old")).problems.empty());
        const auto before = Snapshot(data);
        std::ostringstream out;
        std::ostringstream err;
        const std::vector<std::string_view> args{"import",     kGoog.c_str(), "--code", c.code,
                                                 "--market",   "NASDAQ",      "--name", "New",
                                                 "--data-dir", data.c_str()};
        int status = 0;
        // On the mounted disk the first of the two writes fits and the second fails, so a finished
        // weekly file must not stay behind on its own.
        if (disk.mounted()) {
            // Room for the new weekly file (218 weeks, about 13 KB) but not
            // for the list after it.
            disk.Fill(16 * 1024);
            status = tools::RunVelmoraData(args, {out, err});
        } else {
            // Without root: the same failure from a file size limit in a child.
            const pid_t child = StartChild([&] {
                // A write past the limit raises SIGXFSZ, which by default ends the process. When
                // it is ignored, the write fails with an error the import can report.
                std::signal(SIGXFSZ, SIG_IGN);
                // 4096 bytes is less than the new weekly file of about 13 KB. An unprivileged
                // process can't raise a lowered hard limit again, so this is done in a child.
                const rlimit limit{4096, 4096};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                return tools::RunVelmoraData(args, {out, err});
            });
            status = ExitStatus(child);
        }
        EXPECT_EQ(status, 1) << c.name;
        EXPECT_EQ(Snapshot(data), before) << c.name;  // both old files, no temporary left
        // Checked only for the run in this process, because a child fills its own copy of err.
        if (disk.mounted()) {
            EXPECT_NE(err.str().find("No space left on device"), std::string::npos) << err.str();
            EXPECT_NE(err.str().find("Nothing was written."), std::string::npos) << err.str();
        }
    }
}

// A bulk import whose weekly files cannot all be written (here the 71st of
// 80, past the first group that is replaced together) puts back every file
// it replaced and removes the new ones, and says that nothing was imported.
TEST(SharedFolder, ABulkImportThatCannotWriteEveryFileTakesItAllBack) {
    TempDir dir;
    const std::filesystem::path data = dir.path() / "Data";
    std::filesystem::create_directory(data);
    constexpr int kFiles = 80;
    constexpr int kUpdated = 30;  // s000 to s029 are in the list already
    constexpr int kTooBig = 70;   // its weekly file passes the size limit
    const auto name = [](int i) {
        std::string number = std::to_string(i);
        return "s" + std::string(3 - number.size(), '0') + number + ".us.csv";
    };
    std::filesystem::create_directories(dir.path() / "old");
    std::filesystem::create_directories(dir.path() / "new");
    for (int i = 0; i < kUpdated; ++i) {
        std::filesystem::copy_file(kGoog, dir.path() / "old" / name(i));
    }
    for (int i = 0; i < kFiles; ++i) {
        std::filesystem::copy_file(i == kTooBig ? kGoog : kMsft, dir.path() / "new" / name(i));
    }
    std::ostringstream ignored;
    const std::string oldFolder = (dir.path() / "old").string();
    ASSERT_EQ(tools::RunVelmoraData(
                  std::vector<std::string_view>{"import", oldFolder, "--data-dir", data.c_str()},
                  {ignored, ignored}),
              0)
        << ignored.str();
    const auto before = Snapshot(data);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::string newFolder = (dir.path() / "new").string();
    const pid_t child = StartChild([&] {
        ::alarm(60);  // a watchdog: a hang fails instead of stopping the tests
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8192, 8192};  // the MSFT weekly files fit, GOOG's does not
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::ostringstream out;
        const int status = tools::RunVelmoraData(
            std::vector<std::string_view>{"import", newFolder, "--data-dir", data.c_str()},
            {out, out});
        const std::string text = out.str();
        return ::write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size())
                   ? status
                   : 98;
    });
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n = 0; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    EXPECT_EQ(ExitStatus(child), 1) << text;
    EXPECT_NE(text.find("Imported 0 of 80 files"), std::string::npos) << text;
    EXPECT_NE(text.find("File too large"), std::string::npos) << text;
    EXPECT_EQ(Snapshot(data), before);  // the old files back, no new one, no temporary
    EXPECT_EQ(CheckMessages(data), "");
}

TEST(SharedFolder, AnImportIntoAListNotReadWholeWritesNothing) {
    using namespace std::string_literals;
    TempDir dir;
    ASSERT_TRUE(ImportStock(Request(kMsft, dir.path(), "A")).problems.empty());
    const std::string list = "-0001,A,Name,,NASDAQ,,,NASDAQ\r\n\0-0002,B,x,,NASDAQ,,,N\r\n"s;
    dir.Write("MMst.dat", list);
    const ImportResult result = ImportStock(Request(kMsft, dir.path(), "C"));
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 2);
    EXPECT_NE(result.problems[0].message.find("A NUL byte at byte offset 31"), std::string::npos)
        << result.problems[0].message;
    // The refusal must come before the first write: the list keeps its bytes and C gets no weekly
    // file.
    EXPECT_EQ(dir.Read("MMst.dat"), list);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "WCNASDAQ.dat"));
}

TEST(SharedFolder, ACsvWithALineOfNulBytesImportsNothing) {
    TempDir dir;
    std::string csv = platform::ReadFileBytes(kMsft);
    const auto third = csv.find('\n', csv.find('\n', csv.find('\n') + 1) + 1) + 1;
    csv.insert(third, std::string(30, '\0') + "\n");
    const auto input = dir.Write("nul.csv", csv);
    std::ostringstream out;
    std::ostringstream err;
    const std::string data = (dir.path() / "Data").string();
    std::filesystem::create_directory(data);  // a data folder is never made by an import
    const std::vector<std::string_view> args{
        "import", input.c_str(), "--code", "X", "--market", "T", "--name", "N", "--data-dir", data};
    EXPECT_EQ(tools::RunVelmoraData(args, {out, err}), 1);
    EXPECT_NE(err.str().find("nul.csv:4: the line holds a NUL byte"), std::string::npos)
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Data" / "MMst.dat"));
}

}  // namespace
}  // namespace velmora::importer
