/*
 * Checks a data folder and prints either its problems or its stocks with totals. RunCheck works
 * out which folder is meant, opens it for reading and lets CheckDataFolder gather the findings.
 * The exit code is 0 without problems, 1 with some and 2 for a wrong call.
 */
#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "platform/program_paths.h"
#include "tools/options/command_options.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/data_check.h"

namespace velmora::tools {
namespace {

// Adds a plain s unless n is 1, so 0 gives "0 stocks"; it suits only nouns that form their plural
// that way.
std::string Count(std::size_t n, std::string_view thing) {
    return std::to_string(n) + " " + std::string(thing) + (n == 1 ? "" : "s");
}

}  // namespace

int RunCheck(std::span<const std::string_view> args, CommandIo io) {
    constexpr std::array<std::string_view, 1> kOptions{"--data-dir"};
    const CommandOptions options = ParseCommandOptions(args, kOptions);
    // The folder may be named in either way but only once. A doubled --data-dir is already an
    // error from ParseCommandOptions, so it adds at most 1 here.
    const std::size_t given = options.positional.size() + (options.Has("--data-dir") ? 1 : 0);
    if (!options.error.empty() || given > 1) {
        io.err << "usage: velmora-data check [DATA_DIR | --data-dir DATA_DIR]\n";
        return 2;
    }
    // Stays empty when no folder is named, which leaves the choice to OpenDataFolder.
    std::optional<std::filesystem::path> named;
    if (!options.positional.empty()) {
        named = std::filesystem::path(options.positional[0]);
    } else if (options.Has("--data-dir")) {
        named = std::filesystem::path(options.values.find("--data-dir")->second);
    }
    const std::filesystem::path dataDir =
        platform::OpenDataFolder(named, platform::DataUse::Read).path;
    const DataCheck check = CheckDataFolder(dataDir);
    importer::PrintProblems(check.problems, io.out);
    const std::string folder = importer::DisplayPath(dataDir.string());
    if (!check.problems.empty()) {
        io.out << check.problems.size() << (check.problems.size() == 1 ? " problem" : " problems")
               << " in " << folder << '\n';
        return 1;
    }
    for (const std::string& stock : check.stockNames) {
        io.out << stock << '\n';
    }
    io.out << "No problems: " << Count(static_cast<std::size_t>(check.stocks), "stock") << " and "
           << Count(static_cast<std::size_t>(check.weeklyFiles), "weekly file") << " in " << folder
           << '\n';
    return 0;
}

}  // namespace velmora::tools
