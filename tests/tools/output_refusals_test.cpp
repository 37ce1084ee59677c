// Careless and unlucky calls: outputs named "-", empty or in the way, dates
// that are none, files too short, codes too long and input that holds
// terminal escapes. Each is refused with a message in the user's terms and
// leaves every folder as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "history/history_database.h"
#include "platform/text_lines.h"
#include "temp_dir.h"
#include "tools/history-sample/generated_history.h"
#include "tools/velmora-data/commands.h"
#include "trainer/weekly_lines.h"

namespace velmora::tools {
namespace {

using testing::TempDir;

// Runs the program itself in folder, so that a file named "-" would land
// there; its output is caught in files of another folder.
CommandRun VelmoraIn(const std::filesystem::path& folder, const std::vector<std::string>& args) {
    // The output is caught outside the folder the child runs in, so a later Listing of that folder
    // shows only what the program itself made there.
    const TempDir caught;
    const auto out = caught.path() / "out";
    const auto err = caught.path() / "err";
    const pid_t child = ::fork();
    if (child == 0) {
        // The pointers lead into args, which outlives the exec. execv takes non-const pointers,
        // hence the casts, and finds the end of the list by the null pointer pushed last.
        std::vector<char*> argv{const_cast<char*>(VELMORA_DATA_PROGRAM)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        // Both files are opened before the chdir, so their paths are still resolved from the
        // parent's working folder.
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child leaves through _exit, so that it neither runs the exit handlers nor flushes
        // the stream buffers it copied from the test process. A failed execv returns and ends the
        // same way, and 127 then stands apart from the statuses 0, 1 and 2 the tests expect.
        if (::chdir(folder.c_str()) != 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) {
            ::_exit(127);
        }
        ::execv(VELMORA_DATA_PROGRAM, argv.data());
        ::_exit(127);
    }
    // The wait comes before the two files are read below, since until the child has ended they may
    // be incomplete.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status. It is reported as -1, which matches no
    // expected status, so a crash can't pass for a refusal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, caught.Read("out"), caught.Read("err")};
}

// Every entry of a folder with its bytes (folders as "<folder>").
std::map<std::string, std::string> Listing(const std::filesystem::path& folder) {
    // The map sorts by name. A directory iterator gives entries in no fixed order, so two listings
    // of an unchanged folder could otherwise compare unequal.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Only regular files are read. Folders are not entered, so a change inside a subfolder
        // doesn't show in the listing.
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? platform::ReadFileBytes(entry.path()) : "<folder>";
    }
    return files;
}

// A weekly file of 200 random weeks and a history of 40 answers.
struct Inputs {
    // The members below are initialised before this body runs, so dir already exists when the
    // files are written into it. The fixed seeds give the same weeks and answers on every run.
    Inputs() {
        testing::SeededNormal normal(5);
        weekly =
            dir.Write("W1T.dat",
                      testing::WeeklyFileText(testing::RandomWalkCloses(normal, 200, 2500, 0.03)))
                .string();
        // The database object goes out of scope at the end of the constructor, before a test runs
        // the program on the same folder.
        history::HistoryDatabase db(history::HistoryDatabase::FileIn(dir.path()));
        db.AppendAll(
            GenerateHistory({.answers = 40, .seed = 3, .skill = 0.1, .classicShare = 0.5}));
    }
    TempDir dir;
    std::string weekly;
    std::string Data() const { return dir.path().string(); }
};

// Each case runs twice with the same arguments except the output's name, first a real path and
// then "-". The file from the first run is the reference for the standard output of the second.
TEST(OutputNames, DashIsStandardOutputForEveryOutputOption) {
    const Inputs in;
    struct Case {
        const char* what;
        std::vector<std::string> before;  // the arguments before the output's name
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"classic chart", {"chart", in.weekly, "-o"}, {}},
        {"trainer chart", {"chart", in.weekly, "--trainer", "--end", "100", "-o"}, {}},
        {"answered trainer chart",
         {"chart", in.weekly, "--trainer", "--end", "100", "-o"},
         {"--answer"}},
        {"csv export", {"history", "--data-dir", in.Data(), "--export-csv"}, {"--mode", "trainer"}},
        {"json export", {"history", "--data-dir", in.Data(), "--export-json"}, {}},
    };
    for (const Case& c : cases) {
        const TempDir work;
        // The reference file goes to a folder of its own, so work must stay empty through both
        // runs and the listing at the end can demand exactly that.
        const TempDir files;
        std::vector<std::string> toFile = c.before;
        toFile.push_back((files.path() / "out").string());
        toFile.insert(toFile.end(), c.after.begin(), c.after.end());
        const CommandRun written = VelmoraIn(work.path(), toFile);
        // This is an assertion because without a good first run there is no reference to compare
        // with.
        ASSERT_EQ(written.status, 0) << c.what << ": " << written.err;

        std::vector<std::string> toDash = c.before;
        toDash.push_back("-");
        toDash.insert(toDash.end(), c.after.begin(), c.after.end());
        const CommandRun dashed = VelmoraIn(work.path(), toDash);
        EXPECT_EQ(dashed.status, 0) << c.what << ": " << dashed.err;
        // Without this check the comparison below would also pass if both runs had produced
        // nothing.
        EXPECT_FALSE(dashed.out.empty()) << c.what;
        // Standard output holds exactly what the file got, and nothing else.
        EXPECT_EQ(dashed.out, files.Read("out")) << c.what;
        EXPECT_TRUE(Listing(work.path()).empty()) << c.what << ": a file named - was made";
    }
}

// The cases share one work folder, whose listing is taken once before the first call and compared
// after each one. Something left behind by one call therefore fails that case and the ones after
// it.
TEST(OutputNames, BadNamesAndDatesAreRefusedBeforeAnythingIsWritten) {
    const Inputs in;
    const TempDir work;
    // This folder serves as an output name that is in the way, and it is part of the listing that
    // must not change.
    std::filesystem::create_directory(work.path() / "folder");
    const auto before = Listing(work.path());
    // These are the arguments common to all history cases; withHistory copies them and appends the
    // ones of a single case.
    const std::vector<std::string> history{"history", "--data-dir", in.Data()};
    struct Case {
        std::vector<std::string> args;
        const char* message;
        int status = 2;  // 1 for an output the file system refuses
    };
    const auto withHistory = [&](std::vector<std::string> more) {
        std::vector<std::string> args = history;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // Several cases pair a usable good.csv with a second argument that is refused. As the listing
    // must stay the same, all arguments have to be checked before the first output is made.
    // 2025-02-29 is refused because 2025 is no leap year, and 2025-13-45 because there is no month
    // 13.
    const Case cases[] = {
        {withHistory({"--export-csv", ""}), "--export-csv was given an empty file name: give the file to write, or - for standard output"},
        {withHistory({"--export-csv", "-", "--export-json", "-"}),
         "--export-csv and --export-json cannot both write to standard output"},
        {withHistory({"--export-csv", "a.csv", "--export-json", "a.csv"}),
         "--export-csv and --export-json name the same file a.csv"},
        {withHistory({"--export-csv", "good.csv", "--export-json", "missing/x.json"}),
         "its folder does not exist (file missing/x.json)", 1},
        {withHistory({"--export-csv", "good.csv", "--export-json", "folder"}),
         "it is a folder, not a regular file", 1},
        {withHistory({"--from", "zzz", "--export-csv", "good.csv"}),
         "not a date: zzz (use YYYY-MM-DD)"},
        {withHistory({"--to", "2025-13-45"}), "not a date: 2025-13-45 (use YYYY-MM-DD)"},
        {withHistory({"--to", "2025-02-29"}), "not a date: 2025-02-29 (use YYYY-MM-DD)"},
        {withHistory({"--from", "2025-01-0'1"}), "not a date: 2025-01-0'1 (use YYYY-MM-DD)"},
        {withHistory({"--from", "2025-01-01T25:00:00Z"}), "not a date: 2025-01-01T25:00:00Z"},
        {{"chart", in.weekly, "-o", ""}, "-o was given an empty file name: give the file to write"},
        {{"chart", in.weekly, "--trainer", "--end", "100", "-o", "folder"},
         "it is a folder, not a regular file",
         1},
    };
    for (const Case& c : cases) {
        const CommandRun run = VelmoraIn(work.path(), c.args);
        EXPECT_EQ(run.status, c.status) << c.message << ": " << run.err;
        // The message need only occur somewhere in the error output, so text around it, such as a
        // program name, doesn't matter.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(Listing(work.path()), before) << c.message;
    }
    // Whole days, leap days and stored times are dates.
    for (const char* date : {"2024-02-29", "2026-12-16T23:59:59Z", "2026-12-16T09:30"}) {
        // These runs guard against a date check that is too strict: 29 February exists in 2024,
        // and a time may come with or without seconds and Z.
        const CommandRun run = Velmora({"history", "--data-dir", in.Data(), "--from", date});
        EXPECT_EQ(run.status, 0) << date << ": " << run.err;
    }
}

// The file has 60 lines, one fewer than a question needs. Ends 61 and 60 must both be answered
// with the file's length, since no other end would help the user either.
TEST(Refusals, AFileTooShortForAQuestionSaysHowLongItIs) {
    const TempDir dir;
    testing::SeededNormal normal(8);
    const std::string file =
        dir.Write("short.dat",
                  testing::WeeklyFileText(testing::RandomWalkCloses(normal, 60, 900, 0.03)))
            .string();
    const std::string png = (dir.path() / "q.png").string();
    // The table holds string views, so file and png have to be named strings that outlive the
    // loop.
    const std::vector<std::vector<std::string_view>> calls{
        {"question", file, "--end", "61"},
        {"question", file, "--end", "60", "--json"},
        {"chart", file, "--trainer", "--end", "61", "-o", png},
    };
    for (const auto& args : calls) {
        const CommandRun run = Velmora(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("short.dat: this file has 60 lines; a question needs at least 61"),
                  std::string::npos)
            << run.err;
    }
    // The chart call names this file as its output, and its refusal must come before the file is
    // created.
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(Refusals, ControlCharactersInEchoedInputAreShownEscaped) {
    const TempDir dir;
    const std::filesystem::path odd = dir.path() / "d\x1b[2J";
    std::filesystem::create_directory(odd);
    // A named pipe in the database's place makes the history command fail with a message that
    // quotes the path, and so the folder's odd name.
    ASSERT_EQ(::mkfifo(history::HistoryDatabase::FileIn(odd).c_str(), 0644), 0);
    // The views in the table point into this string and into missing, so both are declared before
    // it.
    const std::string oddData = odd.string();
    const std::string missing = (dir.path() / "x\r\x1b]0;t\x07.dat").string();
    struct Case {
        std::vector<std::string_view> args;
        const char* shown;
    };
    const Case cases[] = {
        {{"question", "--code", "\x1b[2J\x1b[31mX"}, "\"\\e[2J\\e[31mX\" is no challenge code"},
        {{"question", missing, "--end", "70"}, "x\\r\\e]0;t\\x07.dat"},
        {{"chart", missing, "-o", "-"}, "x\\r\\e]0;t\\x07.dat"},
        {{"show", missing}, "x\\r\\e]0;t\\x07.dat"},
        {{"history", "--from", "\x1b[31m\xc2\x9b"}, "not a date: \\e[31m\\u009b"},
        {{"history", "--data-dir", oddData}, "d\\e[2J/history.sqlite3 is a named pipe"},
        {{"import", "a.csv", "--\x1b[1m", "x"}, "unknown option --\\e[1m"},
        {{"\x1b[2Jbogus"}, "unknown command \"\\e[2Jbogus\""},
    };
    for (const Case& c : cases) {
        const CommandRun run = Velmora(c.args);
        EXPECT_NE(run.status, 0) << c.shown;
        EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
        // A newline is the one control character let through. Bytes from 0x80 up pass here because
        // they occur in ordinary UTF-8 text.
        for (const char byte : run.err) {
            const auto b = static_cast<unsigned char>(byte);
            // The braces turn the byte into an int, so a failure prints its number and doesn't
            // send the raw control character to the terminal.
            EXPECT_TRUE(b == '\n' || (b >= 0x20 && b != 0x7F)) << c.shown << ": byte " << int{b};
        }
        // U+009B is a one-character form of the escape sequence's opening ESC [. In UTF-8 it is C2
        // 9B, both above 0x7F, so the loop above lets it pass and it needs a check of its own.
        EXPECT_EQ(run.err.find("\xc2\x9b"), std::string::npos) << c.shown;
    }
}

// The weekly file's name is made from W, the code, the market and .dat. A code of 300 letters
// takes it over the limit of 255, and the data folder must still be empty after the refusal.
TEST(Refusals, AnImportWhoseCodeMakesTooLongAFileNameSaysSoFirstAndWritesNothing) {
    const TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directory(data);
    const std::string goog =
        (std::filesystem::path(VELMORA_TEST_DATA) / "goog-daily-2004-2008.csv").string();
    const std::string dataDir = data.string();
    const std::string code(300, 'A');
    const CommandRun run = Velmora({"import", goog, "--code", code, "--market", "NASDAQ", "--name",
                                    "G", "--data-dir", dataDir});
    EXPECT_EQ(run.status, 1);
    // The user has to meet the reason on the first line, so only the text up to the first newline
    // is searched. If there is no newline, substr takes the whole text.
    const std::string first = run.err.substr(0, run.err.find('\n'));
    EXPECT_NE(first.find("the stock code is too long"), std::string::npos) << run.err;
    EXPECT_NE(first.find("at most 255"), std::string::npos) << run.err;
    EXPECT_TRUE(Listing(data).empty());
    // The longest code that fits is taken.
    const std::string longest(255 - std::string("W.datNASDAQ").size(), 'A');
    // W, .dat and NASDAQ take 11 of the 255 characters, which leaves 244 for the code. This import
    // must succeed, so the limit is tested from both sides.
    EXPECT_EQ(Velmora({"import", goog, "--code", longest, "--market", "NASDAQ", "--name", "G",
                       "--data-dir", dataDir})
                  .status,
              0);
}

}  // namespace
}  // namespace velmora::tools
