#include "tools/velmora-data/commands.h"

#include <array>
#include <ostream>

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
    Command{"history",
            "velmora-data history [--data-dir DIR] [--mode classic|trainer] [--from DATE]\n"
            "        [--to DATE] [--code CODE] [--json] [--export-csv FILE] [--export-json FILE]",
            "Reads the answer history (history.sqlite3 in the data folder) and prints\n"
            "the statistics the Statistics screen shows: return per coin with the band\n"
            "chance stays in 95% of the time, calibration, simple strategies on the same\n"
            "questions and breakdowns; --json for scripts. DATE is compared with the\n"
            "answer's time (2026-12-16 takes the whole day). The export options write\n"
            "the chosen answers as CSV or JSON.",
            RunHistory},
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
    out << "\nExit status: 0 on success, 1 when a file cannot be used, 2 for a bad call.\n";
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
            return c.run(args.subspan(1), io);
        }
    }
    io.err << "velmora-data: unknown command \"" << args[0] << "\"\n\n";
    PrintHelp(io.err);
    return 2;
}

}  // namespace velmora::tools
