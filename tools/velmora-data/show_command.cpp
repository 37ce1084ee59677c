/*
 * Loads one weekly file, computes the indicators in place and prints all weeks as CSV.
 */
#include <ostream>

#include "import/problem.h"
#include "market/indicators.h"
#include "market/weekly_file.h"
#include "platform/errors.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/week_csv.h"

namespace velmora::tools {

int RunShow(std::span<const std::string_view> args, CommandIo io) {
    if (args.size() != 1) {
        io.err << "usage: velmora-data show WEEKLY_FILE\n";
        return 2;
    }
    market::Weeks weeks;
    try {
        market::LoadWeeklyFile(std::filesystem::path(args[0]), weeks);
    } catch (const platform::Error& e) {
        io.err << "velmora-data: " << importer::DisplayText(e.what()) << '\n';
        return 1;
    }
    // Must follow the load, whose weeks it works on, and precede the output, which prints the
    // indicator columns too. A failed load has already returned, leaving standard output empty.
    market::ComputeIndicators(weeks);
    WriteWeeksCsv(weeks, io.out);
    return 0;
}

}  // namespace velmora::tools
