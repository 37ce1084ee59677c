/*
 * Prints trainer questions from one weekly file, or lists the windows of a round drawn from a data
 * folder by a challenge code or by the date. RunQuestion reads the options, refuses mixtures and
 * hands a round to RunCodeListing or RunTodayListing, which share PoolOf and PrintRoundWindows. A
 * weekly file goes through WeeklyHistory and MakeTrainerQuestion to the JSON or the text printer.
 * Results go to io.out and messages to io.err. The result is 0 for success, 1 when the data cannot
 * serve the request, and 2 for a bad call or a data folder error.
 */
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/answer_record.h"
#include "import/problem.h"
#include "market/price_format.h"
#include "platform/errors.h"
#include "platform/program_paths.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/trainer_chart_command.h"
#include "trainer/challenge_code.h"
#include "trainer/round_draw.h"
#include "trainer/themes.h"
#include "trainer/trainer_question.h"
#include "trainer/window_pool.h"

namespace velmora::tools {
namespace {

constexpr std::string_view kQuestionUsage =
    "usage: velmora-data question WEEKLY_FILE (--end N [--json] | --all)\n"
    "       velmora-data question (--code CODE | --today) [--data-dir DIR]\n";

// A question's prices count units of its shown weeks' decimals; printed, they are prices.
double Price(const trainer::TrainerQuestion& q, double units) {
    return market::PriceValue(units, q.shown.priceDecimals());
}

// Used for the single question and for the lines of --all, so both have the same fields.
// ordered_json keeps the fields in the order written here. Prices pass through Price, while odds
// and sigma are given as they are.
nlohmann::ordered_json QuestionJson(const trainer::TrainerQuestion& q) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const trainer::FairCell& cell : q.board.Cells()) {
        cells.push_back({{"column", trainer::ColumnName(cell.column)},
                         {"low", Price(q, cell.low)},
                         {"high", Price(q, cell.high)},
                         {"odds", cell.odds}});
    }
    return {{"end_line", q.endLine},
            {"shown_close", Price(q, q.shownClose)},
            {"answer_close", Price(q, q.answerClose)},
            {"sigma_weekly", q.volatility.sigma},
            {"themes", trainer::ThemeIds(trainer::ShownThemes(q.shown))},
            {"cells", std::move(cells)}};
}

// Ends with the answer close, after the board and the themes. Unlike the JSON it also shows the
// row of a cell and the number of returns behind sigma.
void PrintQuestionText(const trainer::TrainerQuestion& q, std::ostream& out) {
    out << "window ending at line " << q.endLine << "\n"
        << "shown close " << Price(q, q.shownClose) << ", weekly sigma " << q.volatility.sigma
        << " from " << q.volatility.returns << " returns\n";
    for (const trainer::FairCell& cell : q.board.Cells()) {
        out << trainer::ColumnName(cell.column) << " row " << cell.row << ": " << Price(q, cell.low)
            << " to " << Price(q, cell.high) << ", odds " << cell.odds << '\n';
    }
    out << "themes " << trainer::ThemeList(trainer::ShownThemes(q.shown)) << '\n';
    out << "answer close " << Price(q, q.answerClose) << '\n';
}

// The pool of dataDir, saying once why its cache was left alone.
trainer::WindowPool PoolOf(const std::filesystem::path& dataDir, CommandIo io) {
    trainer::WindowPool pool = trainer::WindowPool::FromDataFolder(dataDir);
    if (!pool.CacheNotice().empty()) {
        io.err << "velmora-data: " << importer::DisplayText(pool.CacheNotice()) << '\n';
    }
    return pool;
}

// The windows of the round, one a line: code, market, end line.
void PrintRoundWindows(const trainer::WindowPool& pool, std::span<const int> round,
                       std::ostream& out) {
    for (const int index : round) {
        const trainer::WindowRef w = pool.Window(index);
        const master::StockLine& stock = pool.Stock(w.stock).stock;
        out << stock.code << ' ' << stock.market << ' ' << w.endLine << '\n';
    }
}

// The code is decoded before the pool is built, so a mistyped code costs no look at the price
// files and returns 2. A well-formed code whose fingerprint does not fit this folder returns 1,
// because its seed would draw from a different set of windows here.
int RunCodeListing(std::string_view code, const std::filesystem::path& dataDir, CommandIo io) {
    const auto decoded = trainer::DecodeChallengeCode(code);
    if (!decoded) {
        io.err << "velmora-data: \"" << importer::DisplayText(code)
               << "\" is no challenge code (10 letters and digits)\n";
        return 2;
    }
    trainer::WindowPool pool = PoolOf(dataDir, io);
    if (!trainer::CodeFitsFolder(*decoded, pool.Fingerprint())) {
        io.err << "velmora-data: the code " << importer::DisplayText(code)
               << " was made for other price files than those in "
               << importer::DisplayText(dataDir.string()) << '\n';
        return 1;
    }
    PrintRoundWindows(pool, pool.DrawRound(decoded->seed), io.out);
    return 0;
}

// The round of the current UTC date, as the trainer's Today plays it.
int RunTodayListing(const std::filesystem::path& dataDir, CommandIo io) {
    trainer::WindowPool pool = PoolOf(dataDir, io);
    if (pool.WindowCount() == 0) {
        io.err << "velmora-data: no stock in " << importer::DisplayText(dataDir.string())
               << " has enough weeks for a trainer question\n";
        return 1;
    }
    // UTC, as the trainer takes it, so that everyone shares the day's round.
    const std::string date = history::UtcNowText().substr(0, 10);
    // The seed comes from the ten characters of date alone, so runs that see the same date start
    // from the same seed whatever the hour. The windows drawn still depend on the pool, which is
    // why the printed code also carries its fingerprint.
    const std::uint64_t seed = trainer::DailySeed(date);
    // Drawn first: a window the cache told wrong about mends the pool and its fingerprint.
    const std::vector<int> round = pool.DrawRound(seed);
    io.out << trainer::EncodeChallengeCode(seed, pool.Fingerprint()) << ' ' << date << '\n';
    PrintRoundWindows(pool, round, io.out);
    return 0;
}

}  // namespace

// Returns 2 for a call that does not fit the usage before a file or folder is opened. The options
// may come in any order, and a repeated option with a value keeps the last one.
int RunQuestion(std::span<const std::string_view> args, CommandIo io) {
    std::optional<std::string_view> input;
    std::optional<int> end;
    std::optional<std::string_view> code;
    std::optional<std::string_view> dataDir;
    bool json = false;
    bool all = false;
    bool today = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option that needs a value but stands last matches none of the branches below. It
        // starts with "-", so it is not taken as the input either, and the usage is printed.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--end" && hasValue) {
            // The pre-increment consumes the value, so the loop does not see it as an argument of
            // its own. Whatever follows is taken: "--end --json" fails here as a bad number.
            end = ParseLineNumber(args[++i]);
            if (!end) {
                io.err << "velmora-data: --end takes a line number\n" << kQuestionUsage;
                return 2;
            }
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--all") {
            all = true;
        } else if (arg == "--code" && hasValue) {
            code = args[++i];
        } else if (arg == "--today") {
            today = true;
        } else if (arg == "--data-dir" && hasValue) {
            dataDir = args[++i];
        } else if (arg.starts_with("--data-dir=")) {
            dataDir = arg.substr(std::string_view("--data-dir=").size());
        } else if (!input && !arg.starts_with("-")) {
            // The first word without a leading "-" is the weekly file. A second one finds input
            // already set and ends in the usage message.
            input = arg;
        } else {
            io.err << kQuestionUsage;
            return 2;
        }
    }
    try {
        if (code || today) {
            // A round takes no option but --data-dir, and exactly one of --code and --today. This
            // is why the choice below can test code alone.
            if (input || end || all || json || (code && today)) {
                io.err << kQuestionUsage;
                return 2;
            }
            // Without --data-dir the request is nullopt, which leaves the choice of folder to
            // OpenDataFolder.
            const std::filesystem::path folder =
                platform::OpenDataFolder(
                    dataDir ? std::optional<std::filesystem::path>(*dataDir) : std::nullopt,
                    platform::DataUse::Read)
                    .path;
            return code ? RunCodeListing(*code, folder, io) : RunTodayListing(folder, io);
        }
        // end.has_value() == all is true when both or neither are given: with neither, false ==
        // false prints the usage, and with --end 60 --all, true == true does too. Just one of them
        // passes.
        if (!input || dataDir || end.has_value() == all) {
            io.err << kQuestionUsage;
            return 2;
        }
        const trainer::WeeklyHistory history =
            trainer::WeeklyHistory::Read(std::filesystem::path(*input));
        if (all) {
            // The result is dereferenced unchecked, so QuestionEnds must give only lines for which
            // MakeTrainerQuestion returns a question. dump() without an indent keeps a question on
            // one line, so the output can be read line by line.
            for (const int line : trainer::QuestionEnds(history)) {
                io.out << QuestionJson(*trainer::MakeTrainerQuestion(history, line)).dump() << '\n';
            }
            return 0;
        }
        if (const auto wrong = CheckWindowEnd(history, *end, *input)) {
            io.err << "velmora-data question: " << *wrong << '\n';
            return 2;
        }
        // A line inside the file can still give no question, when its weeks hold too few returns
        // or do not move. That is a matter of the data, so it returns 1, where a line out of range
        // returned 2 above.
        const auto question = trainer::MakeTrainerQuestion(history, *end);
        if (!question) {
            io.err << "velmora-data: the window ending at line " << *end
                   << " is no question: its shown weeks need 20 weekly returns and some movement\n";
            return 1;
        }
        if (json) {
            io.out << QuestionJson(*question).dump(2) << '\n';
        } else {
            PrintQuestionText(*question, io.out);
        }
        return 0;
    } catch (const platform::DataFolderError& e) {
        // Not a problem in the data: there is no data to look at.
        io.err << "velmora-data question: " << e.what() << '\n';
        return 2;
    } catch (const platform::Error& e) {
        io.err << "velmora-data question: " << importer::DisplayText(e.what()) << '\n';
        return 1;
    }
}

}  // namespace velmora::tools
