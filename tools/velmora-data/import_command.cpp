#include <algorithm>
#include <array>
#include <ostream>

#include "import/import_stock.h"
#include "platform/numbers.h"
#include "platform/program_paths.h"
#include "tools/options/command_options.h"
#include "tools/velmora-data/commands.h"

namespace velmora::tools {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-data import CSV --code CODE --market MARKET --name NAME [--sector TEXT]\n"
    "           [--reading TEXT] [--memo TEXT] [--market-name TEXT] [--data-dir DIR]\n"
    "           [--date-order dmy|mdy] [--decimal point|comma] [--strict] [--volume-unit N]\n"
    "       velmora-data import --help   (the formats it reads)\n";

constexpr std::array<std::string_view, 11> kOptions{
    "--code",        "--market",   "--name",       "--sector",  "--reading",    "--memo",
    "--market-name", "--data-dir", "--date-order", "--decimal", "--volume-unit"};
constexpr std::array<std::string_view, 1> kFlags{"--strict"};

// Skipped rows listed one by one; more are counted.
constexpr std::size_t kListedSkips = 20;

void PrintSkipped(const importer::Problems& skipped, std::ostream& out) {
    const std::size_t listed = std::min(skipped.size(), kListedSkips);
    importer::PrintProblems(
        importer::Problems(skipped.begin(), skipped.begin() + static_cast<std::ptrdiff_t>(listed)),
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
    io.err << "velmora-data import: " << why << "\n" << kUsage;
    return 2;
}

}  // namespace

int RunImport(std::span<const std::string_view> args, CommandIo io) {
    const CommandOptions options = ParseCommandOptions(args, kOptions, kFlags);
    if (!options.error.empty()) {
        return BadCall(io, options.error);
    }
    if (options.positional.size() != 1) {
        return BadCall(io, "give exactly one CSV file");
    }
    for (const std::string_view required : {"--code", "--market", "--name"}) {
        if (!options.Has(required)) {
            return BadCall(io, std::string(required) + " is required");
        }
    }

    importer::ImportRequest request{.csv = std::filesystem::path(options.positional[0]),
                                    .stock = {.code = *Optional(options, "--code"),
                                              .market = *Optional(options, "--market"),
                                              .name = *Optional(options, "--name"),
                                              .reading = Optional(options, "--reading"),
                                              .sector = Optional(options, "--sector"),
                                              .memo = Optional(options, "--memo"),
                                              .marketName = Optional(options, "--market-name")}};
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
    request.dataDir = options.Has("--data-dir")
                          ? std::filesystem::path(options.values.find("--data-dir")->second)
                          : platform::DataDir();
    const importer::ImportResult result = importer::ImportStock(request);
    PrintSkipped(result.skipped, io.err);
    if (!result.problems.empty()) {
        importer::PrintProblems(result.problems, io.err);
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

}  // namespace velmora::tools
