/*
 * Turns an import command line into requests for the importer and reports what came of them.
 * RunImport checks the options before it opens the data folder, then takes one of two ways: with
 * --code, ImportOne handles one named file, and otherwise ImportAll handles all paths given, with
 * names from a --names list if there is one. Problems go to err and the summary to out. Status 1
 * means that an import had problems; 2 means a bad call, an unreadable name list or no price
 * files. Skipped rows alone leave the status at 0.
 */
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <ostream>

#include "import/bulk_import.h"
#include "import/import_stock.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/program_paths.h"
#include "tools/options/command_options.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/problem_flags.h"

namespace velmora::tools {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-data import PATH... [--code CODE] [--market MARKET] [--name NAME]\n"
    "           [--sector TEXT] [--reading TEXT] [--memo TEXT] [--market-name TEXT]\n"
    "           [--data-dir DIR] [--date-order dmy|mdy] [--decimal point|comma] [--strict]\n"
    "           [--volume-unit N] [--names LIST.csv]\n"
    "       velmora-data import --help   (the formats it reads)\n";

constexpr std::array<std::string_view, 12> kOptions{
    "--code",        "--market",   "--name",       "--sector",      "--reading", "--memo",
    "--market-name", "--data-dir", "--date-order", "--volume-unit", "--decimal", "--names"};
// A flag stands alone, while each name in kOptions is followed by a value.
constexpr std::array<std::string_view, 1> kFlags{"--strict"};

// Skipped rows listed one by one; more are counted.
constexpr std::size_t kListedSkips = 20;

void PrintSkipped(const importer::Problems& skipped, std::ostream& out) {
    // With 25 skipped rows, 20 are printed and the line after them says "and 5 more".
    const std::size_t listed = std::min(skipped.size(), kListedSkips);
    importer::PrintProblems(
        WithFlags(importer::Problems(skipped.begin(),
                                     skipped.begin() + static_cast<std::ptrdiff_t>(listed))),
        out);
    if (skipped.size() > listed) {
        out << "and " << skipped.size() - listed << " more problems in skipped rows\n";
    }
}

std::optional<std::string> Optional(const CommandOptions& options, std::string_view name) {
    const auto it = options.values.find(name);
    return it == options.values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

int BadCall(CommandIo io, std::string_view why) {
    io.err << "velmora-data import: " << importer::DisplayText(why) << "\n" << kUsage;
    return 2;
}

// One stock named by the call, as the sample data script imports them.
int ImportOne(const importer::ImportRequest& request, CommandIo io) {
    const importer::ImportResult result = importer::ImportStock(request);
    // Printed before the outcome is looked at, so the skipped rows are listed for a failed import
    // too.
    PrintSkipped(result.skipped, io.err);
    if (!result.problems.empty()) {
        importer::PrintProblems(WithFlags(result.problems), io.err);
        // A stock lives in two files, its weekly file and the master list. A name in writtenAlone
        // means the first was replaced and the second was not, so "nothing was written" would be
        // untrue.
        if (result.writtenAlone.empty()) {
            io.err << "Nothing was written.\n";
        } else {
            io.err << "Only " << result.writtenAlone
                   << " was replaced; the master list is unchanged, so the game does not use it "
                      "yet.\n";
        }
        return 1;
    }
    io.out << "Wrote " << result.weeks << " weeks (" << result.firstWeek << " to "
           << result.lastWeek << ") to " << importer::DisplayPath(result.weeklyFile.string())
           << '\n'
           << (result.row.added ? "Added" : "Updated") << " row " << result.row.row << " of "
           << importer::DisplayPath(result.masterFile.string()) << '\n';
    if (!result.skipped.empty()) {
        io.out << "Skipped the rows listed above, which cannot be prices.\n";
    }
    return 0;
}

// The first problem of a list as one line, with how many more there are.
std::string FirstOf(const importer::Problems& problems) {
    const importer::Problem p = WithFlags({problems.front()}).front();
    std::string text = p.line ? "line " + std::to_string(*p.line) + ": " : "";
    text += p.message;
    if (problems.size() > 1) {
        text += " (and " + std::to_string(problems.size() - 1) + " more)";
    }
    return importer::DisplayText(text);
}

// Files, MB/s and the time left, rewritten in place on a terminal.
class ProgressLine {
  public:
    explicit ProgressLine(std::ostream& out) : out_(out) {}
    void Show(int files, std::uintmax_t done, std::uintmax_t total) {
        const auto now = std::chrono::steady_clock::now();
        // Limits redrawing to five times a second however often the importer calls. As shown_
        // starts at the clock's zero point, the first call is normally drawn at once.
        if (now - shown_ < std::chrono::milliseconds(200)) {
            return;
        }
        shown_ = now;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        // The average since the start, in bytes a second. With 300,000,000 bytes done in 2 s it
        // shows 150 MB/s, and 600,000,000 bytes still to go show as 4 s left.
        const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
        out_ << "\r" << files << " files, " << static_cast<int>(rate / 1e6) << " MB/s";
        // The first test avoids dividing by zero. The second keeps the unsigned subtraction from
        // wrapping round when more is done than was expected.
        if (rate > 0 && total > done) {
            out_ << ", " << static_cast<int>(static_cast<double>(total - done) / rate) << " s left";
        }
        // The blanks cover the tail of a previous line that was slightly longer. The flush is
        // needed because no newline is written.
        out_ << "   " << std::flush;
        used_ = true;
    }
    void End() {
        // The escape sequence erases the line, and it is sent only if something was drawn, so
        // output that is not a terminal stays free of it.
        if (used_) {
            out_ << "\r\033[K" << std::flush;
        }
    }

  private:
    std::ostream& out_;
    // The clock starts with the object, so it should be created just before the import; time spent
    // in between would lower the rate.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point shown_{};
    bool used_ = false;
};

int ImportAll(importer::BulkImportRequest request, CommandIo io) {
    // Both tests are needed: a test's string stream is not std::cerr, and std::cerr may be
    // redirected to a file. Neither should receive progress lines.
    const bool terminal = &io.err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    ProgressLine progress(io.err);
    if (terminal) {
        // The callback holds a reference to progress, which therefore has to outlive the
        // ImportMany call below.
        request.onProgress = [&progress](int files, int /*found*/, std::uintmax_t done,
                                         std::uintmax_t total) {
            progress.Show(files, done, total);
        };
    }
    const importer::BulkImportResult result = importer::ImportMany(request);
    // Has to come before the problems are printed, or the first of them would land on the remains
    // of the progress line. Without a terminal it does nothing.
    progress.End();
    importer::PrintProblems(WithFlags(result.problems), io.err);
    int added = 0;
    std::size_t skippedRows = 0;
    std::size_t refitted = 0;
    for (const importer::FileOutcome& file : result.files) {
        const importer::ImportResult& r = file.result;
        const std::string name = importer::DisplayPath(file.input);
        // A file with problems gets only these messages; its skipped rows and refitted names are
        // left out of the totals.
        if (!r.problems.empty()) {
            io.err << name << ": not imported: " << FirstOf(r.problems) << '\n';
            // Put back failed too: say so rather than "nothing was written".
            if (!r.writtenAlone.empty()) {
                io.err << name << ": but " << r.writtenAlone
                       << " was replaced all the same and could not be put back; the master list "
                          "is unchanged, so import the file again\n";
            }
            continue;
        }
        added += r.row.added ? 1 : 0;
        for (const std::string& note : r.refitted) {
            io.err << name << ": " << importer::DisplayText(note) << '\n';
        }
        refitted += r.refitted.size();
        if (!r.skipped.empty()) {
            skippedRows += r.skipped.size();
            io.err << name << ": imported as "
                   << importer::DisplayPath(r.weeklyFile.filename().string())
                   << ", skipping rows: " << FirstOf(r.skipped) << '\n';
        }
    }
    // Updated files are not counted but derived: 10 imported with 4 of them added gives 6 updated.
    io.out << "Imported " << result.imported << " of " << result.files.size() << " files (" << added
           << " added, " << result.imported - added << " updated), " << result.failed
           << " not imported, " << skippedRows << " rows skipped.\n";
    if (refitted > 0) {
        io.out << refitted << (refitted == 1 ? " name or sector was" : " names or sectors were")
               << " written in the nearest form the Shift-JIS master list holds (listed above).\n";
    }
    // Tested last, so that problems met while looking for files have already been printed and can
    // explain why none were found.
    if (result.files.empty()) {
        io.err << "velmora-data import: no price files found\n";
        return 2;
    }
    // Problems that belong to no single file also give 1, even when each file found was imported.
    return result.failed > 0 || !result.problems.empty() ? 1 : 0;
}

}  // namespace

int RunImport(std::span<const std::string_view> args, CommandIo io) {
    const CommandOptions options = ParseCommandOptions(args, kOptions, kFlags);
    if (!options.error.empty()) {
        return BadCall(io, options.error);
    }
    if (options.positional.empty()) {
        return BadCall(io, "give the files, folders or archives to import");
    }
    // Code, market and name fall back to an empty string, while the other texts stay optional,
    // which keeps "not given" apart from "given as empty".
    importer::ImportRequest request{.stock = {.code = Optional(options, "--code").value_or(""),
                                              .market = Optional(options, "--market").value_or(""),
                                              .name = Optional(options, "--name").value_or(""),
                                              .reading = Optional(options, "--reading"),
                                              .sector = Optional(options, "--sector"),
                                              .memo = Optional(options, "--memo"),
                                              .marketName = Optional(options, "--market-name")}};
    const bool oneNamedStock = options.Has("--code");
    if (oneNamedStock && options.Has("--names")) {
        return BadCall(io, "--names names the stocks of many files; with --code give --name");
    }
    if (oneNamedStock) {
        if (options.positional.size() != 1) {
            return BadCall(io, "--code names one stock: give exactly one CSV file");
        }
        // Only a stock named by --code must have these two; without it they may be left out.
        for (const std::string_view required : {"--market", "--name"}) {
            if (!options.Has(required)) {
                return BadCall(io, std::string(required) + " is required with --code");
            }
        }
    }
    if (const auto order = Optional(options, "--date-order")) {
        if (*order == "dmy") {
            request.dateOrder = importer::DayMonthOrder::DayFirst;
        } else if (*order == "mdy") {
            request.dateOrder = importer::DayMonthOrder::MonthFirst;
        } else {
            return BadCall(io, "--date-order is dmy or mdy");
        }
    }
    if (const auto mark = Optional(options, "--decimal")) {
        if (*mark == "point") {
            request.decimal = importer::DecimalMark::Point;
        } else if (*mark == "comma") {
            request.decimal = importer::DecimalMark::Comma;
        } else {
            return BadCall(io, "--decimal is point or comma");
        }
    }
    request.strict = options.Has("--strict");
    if (const auto unit = Optional(options, "--volume-unit")) {
        const auto value = platform::ParseDecimal(*unit);
        if (!value || *value < 1.0) {
            return BadCall(io, "--volume-unit is a number of 1 or more");
        }
        request.volumeUnit = *value;
    }

    // Only a valid call may create the user's data folder.
    request.dataDir =
        platform::OpenDataFolder(Optional(options, "--data-dir"), platform::DataUse::Write).path;
    if (oneNamedStock) {
        request.csv = std::filesystem::path(options.positional[0]);
        return ImportOne(request, io);
    }
    importer::BulkImportRequest bulk{.options = request, .given = request.stock};
    // bulk.names will point at the value in here, so it is declared at this level to live until
    // ImportAll has returned.
    std::optional<importer::StockNames> names;
    if (const auto list = Optional(options, "--names")) {
        importer::Problems listProblems;
        try {
            names = importer::StockNames::Read(*list, listProblems);
        } catch (const platform::Error& e) {
            // Ends the call before any import has started. Only a list that cannot be read does
            // this; problems inside a list that was read are printed below and the import goes on.
            importer::PrintProblems(WithFlags({importer::ProblemFrom(e)}), io.err);
            io.err << "Nothing was written.\n";
            return 2;
        }
        importer::PrintProblems(WithFlags(listProblems), io.err);
        bulk.names = &*names;
    }
    for (const std::string_view path : options.positional) {
        bulk.paths.emplace_back(path);
    }
    return ImportAll(std::move(bulk), io);
}

}  // namespace velmora::tools
