#include <ostream>
#include <string>

#include "platform/program_paths.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/data_check.h"

namespace velmora::tools {
namespace {

std::string Count(std::size_t n, std::string_view thing) {
    return std::to_string(n) + " " + std::string(thing) + (n == 1 ? "" : "s");
}

}  // namespace

int RunCheck(std::span<const std::string_view> args, CommandIo io) {
    if (args.size() > 1 || (!args.empty() && args[0].starts_with("--"))) {
        io.err << "usage: velmora-data check [DATA_DIR]\n";
        return 2;
    }
    const std::filesystem::path dataDir =
        args.empty() ? platform::DataDir() : std::filesystem::path(args[0]);
    const DataCheck check = CheckDataFolder(dataDir);
    importer::PrintProblems(check.problems, io.out);
    const std::string folder = importer::DisplayPath(dataDir.string());
    if (!check.problems.empty()) {
        io.out << check.problems.size() << (check.problems.size() == 1 ? " problem" : " problems")
               << " in " << folder << '\n';
        return 1;
    }
    io.out << "No problems: " << Count(static_cast<std::size_t>(check.stocks), "stock") << " and "
           << Count(static_cast<std::size_t>(check.weeklyFiles), "weekly file") << " in " << folder
           << '\n';
    return 0;
}

}  // namespace velmora::tools
