#include "tools/velmora-data/commands.h"

#include <array>
#include <exception>
#include <new>
#include <ostream>

#include "import/problem.h"

namespace velmora::tools {
namespace {

constexpr std::array kCommands{
    Command{"show", "velmora-data show WEEKLY_FILE",
            "Loads a weekly price file exactly as the game does, computes every indicator\n"
            "and prints the 150 week slots as CSV (empty slots included).",
            RunShow},
    Command{"import",
            "velmora-data import CSV --code CODE --market MARKET --name NAME [--sector TEXT]\n"
            "        [--reading TEXT] [--memo TEXT] [--market-name TEXT] [--data-dir DIR]\n"
            "        [--date-order dmy|mdy] [--volume-unit N]",
            "Reads daily or weekly prices from a CSV file (header in English or Japanese,\n"
            "UTF-8 or Shift-JIS), groups them into weeks (Monday to Sunday), writes the\n"
            "weekly price file W<CODE><MARKET>.dat into the data folder (default: Data\n"
            "beside this program) and adds the stock to MMst.dat, or updates its line.\n"
            "Nothing is written when the input has a problem; each is listed with its line.",
            RunImport},
    Command{"check", "velmora-data check [DATA_DIR]",
            "Reads MMst.dat and every weekly file it names as the game does and lists\n"
            "every problem with file and line. Exit status 1 when there is any.",
            RunCheck},
    Command{"chart",
            "velmora-data chart WEEKLY_FILE -o OUT.png [--shown N] [--indicators LIST] "
            "[--stock TEXT]",
            "Loads a weekly price file as the game does and draws the game screen's\n"
            "510 x 360 chart of it with empty stakes into a PNG file. N is the last shown\n"
            "week (default 140). LIST names the ticked boxes: candles, short, long,\n"
            "ichimoku, vr, rsi, psycho, sk, comma-separated, or none (default\n"
            "candles,short,long,ichimoku). TEXT follows the date in the title.",
            RunChart},
};

void PrintHelp(std::ostream& out) {
    out << "velmora-data: tools for the data files of Velmora.\n\nCommands:\n";
    for (const Command& c : kCommands) {
        out << "\n  " << c.usage << '\n';
        std::string_view text = c.summary;
        while (!text.empty()) {
            const auto nl = text.find('\n');
            out << "      " << text.substr(0, nl) << '\n';
            text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        }
    }
    out << "\nExit status: 0 on success, 1 for problems in the data (a file that cannot be\n"
           "used), 2 when the command could not run (a bad call, no fonts, no memory).\n";
}

}  // namespace

int RunVelmoraData(std::span<const std::string_view> args, CommandIo io) {
    if (args.empty()) {
        PrintHelp(io.err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(io.out);
        return 0;
    }
    for (const Command& c : kCommands) {
        if (c.name == args[0]) {
            // Whatever a command did not expect still ends in one line and a status.
            try {
                return c.run(args.subspan(1), io);
            } catch (const std::bad_alloc&) {
                io.err << "velmora-data: could not run: out of memory\n";
            } catch (const std::exception& e) {
                io.err << "velmora-data: could not run: " << importer::DisplayText(e.what())
                       << '\n';
            } catch (...) {
                io.err << "velmora-data: could not run: an unexpected error occurred\n";
            }
            return 2;
        }
    }
    io.err << "velmora-data: unknown command \"" << args[0] << "\"\n\n";
    PrintHelp(io.err);
    return 2;
}

}  // namespace velmora::tools
