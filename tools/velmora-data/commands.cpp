/*
 * Picks the velmora-data command named by the first argument, runs it and prints the help texts.
 * One table holds each command's name, usage, summary and function, and both the dispatch and the
 * help read it, so the two cannot list different commands. RunVelmoraData answers the general help
 * and version requests first, then looks the name up, and passes the remaining arguments and the
 * caller's streams to the command. Exceptions that leave a command are turned into one line on the
 * error stream and status 2.
 */
#include "tools/velmora-data/commands.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <new>
#include <ostream>

#include "import/problem.h"
#include "platform/program_paths.h"

namespace velmora::tools {
namespace {

// A new command needs only an entry here: the array's size follows from the entries, and the
// general help lists them in this order. Further lines of a usage text carry their own
// indentation, because usages are printed as they stand. Summaries are broken into lines by hand
// and get their indentation from PrintIndented, so their lines start without blanks. The texts
// repeat limits and defaults set in the commands themselves, such as chart's week 140, and have to
// be changed along with them.
constexpr std::array kCommands{
    Command{"show", "velmora-data show WEEKLY_FILE",
            "Loads a weekly price file exactly as the game does, computes every indicator\n"
            "and prints the 150 week slots as CSV (empty slots included).",
            RunShow},
    Command{"import",
            "velmora-data import PATH... [--code CODE] [--market MARKET] [--name NAME]\n"
            "        [--sector TEXT] [--reading TEXT] [--memo TEXT] [--market-name TEXT]\n"
            "        [--data-dir DIR] [--date-order dmy|mdy] [--decimal point|comma] [--strict]\n"
            "        [--volume-unit N] [--names LIST.csv]",
            "Reads daily, weekly or intraday prices from a CSV file, groups them into\n"
            "weeks (Monday to Sunday), writes the weekly price file W<CODE><MARKET>.dat\n"
            "into the data folder (default: the one in use, below) and adds the stock to\n"
            "MMst.dat, or updates its line. It reads the downloads of price sites,\n"
            "exchanges, brokers and chart programs, with or without a header: the date,\n"
            "open, high, low, close and volume columns are found from their values, and\n"
            "header words (English, Japanese, German, French, Spanish, Portuguese, Polish,\n"
            "Turkish, Chinese, Korean, or <DATE>,<OPEN>,...) settle what the values leave\n"
            "open; comma, semicolon, tab or bar separated; UTF-8, UTF-16, Shift-JIS, GBK,\n"
            "EUC-KR or Windows-1252; dates such as 2024-01-04, 20240104, 04.01.2024,\n"
            "01/04/2024, Jan 4, 2024, 2024-01-04T09:30:00Z or unix seconds and\n"
            "milliseconds; numbers with a decimal point or comma and dots, commas, blanks\n"
            "or lakhs (4,02,20,096) between thousands, volumes such as 628.04M; with or\n"
            "without a volume column. Monthly or longer prices are refused. Where the\n"
            "file cannot tell the day/month order or the decimal mark, it is refused\n"
            "naming --date-order or --decimal. A row that\n"
            "cannot be a price (a missing value, a high below the low, a zero price) is\n"
            "skipped and listed with its line; with --strict it refuses the file, and\n"
            "nothing is written when the input has a problem. Prices keep their\n"
            "decimals (8.50, 0.0672, 1.08745) and volumes may pass 2^31.\n"
            "PATH may be files, folders (searched for .csv, .txt, .tsv and .prn files)\n"
            "and .zip or .tar.gz archives, read in parallel. Without --code a stock's\n"
            "code comes from the file's ticker column, else its file name; a suffix\n"
            "such as aapl.us or 7203.T gives the market unless --market does; the name\n"
            "is --name, the list's, the file's name column or the code. --names takes\n"
            "names and sectors from a CSV list with a header such as ticker,name,sector\n"
            "(a kind column saying etf gives the sector ETF). The master list is\n"
            "Shift-JIS without commas in a field: a name it cannot hold as it is\n"
            "(Estée, Tesla, Inc.) is written in its nearest form (Estee, Tesla Inc.)\n"
            "and listed. The master list is written\n"
            "once at the end; one line is printed per file with a problem, then the\n"
            "counts. Exit status 1 when any file was not imported (the others are).",
            RunImport},
    Command{"check", "velmora-data check [DATA_DIR | --data-dir DATA_DIR]",
            "Reads MMst.dat and every weekly file it names as the game does and lists\n"
            "every problem with file and line. Exit status 1 when there is any; else\n"
            "it lists each stock's code, market and name (UTF-8). Without a folder it\n"
            "checks the one in use, below.",
            RunCheck},
    Command{"chart",
            "velmora-data chart WEEKLY_FILE -o OUT.png [--shown N] [--indicators LIST] "
            "[--stock TEXT]\n"
            "        velmora-data chart WEEKLY_FILE --trainer --end N -o OUT.png [--answer]",
            "Loads a weekly price file as the game does and draws the game screen's\n"
            "510 x 360 chart of it with empty stakes into a PNG file. N is the last shown\n"
            "week (default 140). LIST names the ticked boxes: candles, short, long,\n"
            "ichimoku, vr, rsi, psycho, sk, comma-separated, or none (default\n"
            "candles,short,long,ichimoku). TEXT follows the date in the title.\n"
            "With --trainer, draws the trainer question of the window ending at line N\n"
            "of the file, blind as the trainer shows it, or answered with --answer.\n"
            "-o - writes the PNG to standard output.",
            RunChart},
    Command{"question",
            "velmora-data question WEEKLY_FILE (--end N [--json] | --all)\n"
            "        velmora-data question (--code CODE | --today) [--data-dir DIR]",
            "Prints the trainer question of the window ending at line N (line 1 is the\n"
            "oldest): its shown and answer closes, weekly volatility and the board's\n"
            "bands with their odds; as JSON with --json. --all prints every window that\n"
            "is a question as JSON Lines. --code lists the ten windows of a challenge\n"
            "code (stock code, market, end line), one per line. --today prints the code\n"
            "of today's round (the current UTC date's, as the trainer's Today plays it)\n"
            "and the date, then its ten windows the same way. The data folder's\n"
            "trainer-pool.cache keeps what each weekly file yields, so only files\n"
            "changed since are read again.",
            RunQuestion},
    Command{"history",
            "velmora-data history [--data-dir DIR] [--mode classic|trainer] [--from DATE]\n"
            "        [--to DATE] [--code CODE] [--json] [--export-csv FILE] [--export-json FILE]",
            "Reads the answer history (history.sqlite3 in the data folder) and prints\n"
            "the statistics the Statistics screen shows: return per coin with the band\n"
            "chance stays in 95% of the time, calibration, simple strategies on the same\n"
            "questions and breakdowns; --json for scripts. DATE is YYYY-MM-DD (or a\n"
            "time such as 2026-12-16T09:30:00Z) and is compared with the answer's time\n"
            "(2026-12-16 takes the whole day). The export options write the chosen\n"
            "answers as CSV or JSON; FILE - writes them to standard output, in place\n"
            "of the report. The history is only read: nothing is created, and an\n"
            "answer being written elsewhere is not waited for.",
            RunHistory},
};

// Prints text indented, line by line.
void PrintIndented(std::string_view text, std::ostream& out) {
    // Each round prints one line and cuts it off the front. "a\nb" prints a, then b; a line break
    // at the very end adds no blank line, because the rest is then empty and the loop stops.
    while (!text.empty()) {
        const auto nl = text.find('\n');
        out << "      " << text.substr(0, nl) << '\n';
        // The last line has no line break, and npos + 1 wraps to 0, so without this case substr
        // would return the same text again and the loop would never end.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    }
}

// Help for one command, on request only; it leaves out the data folder and exit status parts that
// PrintHelp adds after the list.
void PrintCommandHelp(const Command& c, std::ostream& out) {
    out << "usage: " << c.usage << "\n\n";
    PrintIndented(c.summary, out);
}

// Writes to the stream it is given, since the same text serves as an answer on standard output and
// as an error message after a bad call.
void PrintHelp(std::ostream& out) {
    out << "velmora-data: tools for the data files of Velmora.\n\nCommands:\n";
    for (const Command& c : kCommands) {
        out << "\n  " << c.usage << '\n';
        PrintIndented(c.summary, out);
    }
    // This describes in words the choice that ChooseDataFolder makes below, so a change to that
    // order has to be made here too.
    out << "\nThe data folder is the one given with --data-dir, else $VELMORA_DATA, else a\n"
           "writable Data folder beside this program, else the user's folder\n"
           "$XDG_DATA_HOME/velmora/Data (~/.local/share/velmora/Data), which is filled\n"
           "from the installed sample data when it is first used.\n";
    // Named without creating it: asking for help changes nothing.
    try {
        // No folder from a command line is passed in, so the line shows what a command would use
        // without --data-dir.
        const platform::DataFolder folder =
            platform::ChooseDataFolder(platform::ProcessDataDirInputs(std::nullopt));
        out << "Data folder in use: " << platform::DescribeDataFolder(folder) << '\n';
        // Only the user's folder is described as created on first use, so the note is limited to
        // that source and to a folder that is not there yet.
        if (folder.source == platform::DataDirSource::User &&
            !std::filesystem::exists(folder.path)) {
            out << "It does not exist yet; the first command that uses it creates it.\n";
        }
    } catch (const std::exception& e) {
        // Failing to find a folder must not cost the reader the help: the reason is printed in the
        // folder's place and the text goes on to the exit statuses.
        out << "Data folder in use: none. " << e.what() << '\n';
    }
    // Scripts rely on these numbers. The 2 covers both the bad calls that commands report
    // themselves and the exceptions caught in RunVelmoraData.
    out << "\nExit status: 0 on success, 1 for problems in the data (a file that cannot be\n"
           "used), 2 when the command could not run (a bad call, no fonts, no memory).\n";
}

}  // namespace

// Expects the arguments without the program's name: args[0] is already the command. The returned
// value is the exit status described at the end of the help.
int RunVelmoraData(std::span<const std::string_view> args, CommandIo io) {
    if (args.empty()) {
        // A call without arguments is a mistake, so the help goes to the error stream with status
        // 2 and standard output stays empty; the same text asked for by name goes to standard
        // output with 0.
        PrintHelp(io.err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(io.out);
        return 0;
    }
    if (args[0] == "--version") {
        io.out << "velmora-data " << VELMORA_VERSION << '\n';
        return 0;
    }
    for (const Command& c : kCommands) {
        // The name has to match exactly, letter case included; there are no abbreviations.
        if (c.name == args[0]) {
            // A help request anywhere after the name wins before the command sees its arguments,
            // so "import prices.csv --help" imports nothing. It also wins where the word was meant
            // as an option's value, as in "--name -h".
            if (std::find(args.begin() + 1, args.end(), "--help") != args.end() ||
                std::find(args.begin() + 1, args.end(), "-h") != args.end()) {
                PrintCommandHelp(c, io.out);
                return 0;
            }
            // Whatever a command did not expect still ends in one line and a status.
            // The command is named, so that a line in a script's log says which call failed.
            const std::string failed = "velmora-data " + std::string(c.name) + ": could not run: ";
            // The start of the message is built before the try, so the handler for exhausted
            // memory does not have to put that string together itself.
            try {
                // The command gets the arguments after its own name, and its status is passed on
                // unchanged. The return leaves the loop, so the lines after the handlers run only
                // when something was thrown.
                return c.run(args.subspan(1), io);
            } catch (const std::bad_alloc&) {
                // bad_alloc derives from std::exception, so its handler has to stand first; after
                // the general one it would never be reached.
                io.err << failed << "out of memory\n";
            } catch (const std::exception& e) {
                io.err << failed << importer::DisplayText(e.what()) << '\n';
            } catch (...) {
                // Catches what is not a std::exception, which has no text to show.
                io.err << failed << "an unexpected error occurred\n";
            }
            return 2;
        }
    }
    // Reached when no table entry matched. The typed name goes through DisplayText before it is
    // printed, as the exception texts above do.
    io.err << "velmora-data: unknown command \"" << importer::DisplayText(args[0]) << "\"\n\n";
    PrintHelp(io.err);
    return 2;
}

}  // namespace velmora::tools
