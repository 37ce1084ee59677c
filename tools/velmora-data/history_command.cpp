/*
 * Reports on the stored answers as text or JSON, exports them as CSV or JSON, or merges a JSON
 * export back in. RunHistory checks the call first and then branches: ImportAnswers opens the data
 * folder for writing, ExportTo serves each output named, and a single pass over the scores feeds a
 * tally whose result goes to PrintReport or into JSON. Exports to files come in addition to the
 * report, while an export to standard output replaces it. A bad call gives status 2, and a
 * platform::Error caught during the work gives 1.
 */
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "history/answers_export.h"
#include "history/answers_import.h"
#include "history/history_database.h"
#include "history/statistics.h"
#include "import/problem.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/program_paths.h"
#include "tools/options/command_options.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/output_file.h"
#include "tools/velmora-data/statistics_json.h"
#include "tools/velmora-data/themes_json.h"
#include "trainer/themes.h"

namespace velmora::tools {
namespace {

using history::FixedTwo;

constexpr std::string_view kHistoryUsage =
    "usage: velmora-data history [--data-dir DIR] [--mode classic|trainer] [--from DATE]\n"
    "           [--to DATE] [--code CODE] [--json] [--export-csv FILE] [--export-json FILE]\n"
    "       velmora-data history [--data-dir DIR] --import FILE\n";

constexpr std::string_view kJsonFlag = "--json";
constexpr std::array<std::string_view, 8> kOptions{"--data-dir",    "--mode",  "--from",
                                                   "--to",          "--code",  "--export-csv",
                                                   "--export-json", "--import"};

// The reason can repeat text typed by the caller, so it goes through DisplayText; the usage text
// is a constant and does not.
int BadCall(CommandIo io, std::string_view why) {
    io.err << "velmora-data history: " << importer::DisplayText(why) << '\n' << kHistoryUsage;
    return 2;
}

// Digits of text from at, count of them, as a number; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Running past the end counts as a missing digit, so callers need not check the length first.
    // Digits("2024-03-09", 5, 2) gives 3, while a sign or a blank gives -1. Callers here ask for
    // at most 4 digits, far from overflowing an int.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A calendar date YYYY-MM-DD, optionally followed by a time as the history
// stores it (THH:MM, THH:MM:SS, with or without a closing Z).
bool IsDateOrTime(std::string_view text) {
    // The length is tested first, so that positions 4 and 7 exist when they are read.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    // The -1 of a failed Digits has to be caught before the casts to unsigned. After that ok()
    // applies the calendar: 2024-02-29 passes and 2023-02-29 does not.
    if (year < 0 || month < 0 || day < 0 ||
        !std::chrono::year_month_day(std::chrono::year(year),
                                     std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day)))
             .ok()) {
        return false;
    }
    std::string_view time = text.substr(10);
    if (time.empty()) {
        return true;
    }
    // The Z goes before the lengths are compared, so T09:30 and T09:30Z both come down to 6
    // characters. A date with a bare Z behind it leaves nothing and is refused below.
    if (time.back() == 'Z') {
        time.remove_suffix(1);
    }
    // Six characters are THH:MM and nine are THH:MM:SS. The sizes are tested first so that the
    // positions read after them exist.
    if ((time.size() != 6 && time.size() != 9) || time[0] != 'T' || time[3] != ':' ||
        (time.size() == 9 && time[6] != ':')) {
        return false;
    }
    const int hour = Digits(time, 1, 2);
    const int minute = Digits(time, 4, 2);
    const int second = time.size() == 9 ? Digits(time, 7, 2) : 0;
    // The lower bounds also catch the -1 that Digits returns for anything but digits.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// A missing figure prints as a dash, so it cannot be mistaken for a return of 0.00.
std::string Figure(const std::optional<double>& value) {
    return value ? FixedTwo(*value) : std::string("-");
}

std::string Band(const std::optional<history::ChanceBand>& band) {
    return band ? FixedTwo(band->low) + " to " + FixedTwo(band->high) + ", no skill " +
                      FixedTwo(band->expected)
                : std::string("-");
}

// printf into a string, for the aligned columns of the report.
template <typename... Args>
std::string Format(const char* format, Args... args) {
    // A line longer than 255 characters is cut, not overrun. The arguments pass through C varargs,
    // so a std::string has to be given as its c_str().
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

// The figures arrive finished in the Statistics; apart from doubling the rating's rd, this
// function only lays them out.
void PrintReport(const history::Statistics& s, std::ostream& out) {
    const history::ReturnFigures& f = s.overall;
    out << "Answers: " << f.answers << ", " << f.stakedAnswers << " with stakes; "
        << FixedTwo(f.staked) << " coins staked, " << FixedTwo(f.payout) << " paid\n";
    if (s.modesMixed) {
        // Classic's odds are not fair: one figure over both modes would judge them together.
        out << "Return per coin: per mode only (classic and trainer odds differ; see below or "
               "use --mode)\n";
    } else {
        out << "Return per coin: " << Figure(f.returnPerCoin) << " (chance band " << Band(f.band)
            << ")\n";
    }
    out << s.verdict << '\n';
    if (!s.note.empty()) {
        out << s.note << '\n';
    }
    // What follows breaks the answers down further, so an empty history ends after the totals and
    // the verdict.
    if (f.answers == 0) {
        return;
    }
    out << "\nScore (log growth of the coins against the model's odds): " << s.skillLine << '\n'
        << s.headline << '\n';
    if (!s.skillVerdict.empty()) {
        out << s.skillVerdict << '\n';
    }
    for (const history::ModeRating& r : s.ratings) {
        // The margin is twice rd: a value of 1500 with an rd of 60 prints as 1500 +/- 120. The
        // mode's name is copied into a std::string to get a terminated c_str(), and that temporary
        // lives until Format has returned.
        out << Format("Rating, %s: %.0f +/- %.0f%s\n",
                      std::string(history::ModeName(r.mode)).c_str(), r.rating.value,
                      2 * r.rating.rd, r.rating.provisional() ? " (provisional)" : "");
    }
    // The distribution line depends on this test too: without any staked bins, neither it nor the
    // table is printed.
    if (!s.stakeCalibration.empty()) {
        out << "\nYour staked cells by the share your stakes gave them\n"
               "  share       cells   hits  your share  came in  95 % interval\n";
        for (const history::StakeCalibrationBin& bin : s.stakeCalibration) {
            out << Format("  %.1f-%.1f %9d %6d %11.3f %8.3f  %.3f-%.3f\n", bin.from, bin.to,
                          bin.cells, bin.hits, bin.meanShare, bin.hitRate, bin.low, bin.high);
        }
        out << "Where the answers fell in your distribution (10 bins, flat is calibrated):\n ";
        for (const double count : s.pit) {
            out << Format(" %.1f", count);
        }
        out << '\n';
    }

    out << "\nCalibration of trainer cells by offered chance (1/odds)\n";
    if (s.calibration.empty()) {
        out << "  no trainer answers\n";
    } else {
        out << "  chance       cells  offered      won   coins  offered      won\n";
        for (const history::CalibrationBin& bin : s.calibration) {
            // The offered and won columns appear twice: first from the cells' own mean and win
            // rate, then, after the coins, from the stake figures.
            out << Format("  %.2f-%.2f %7d %8.3f %8.3f %7.0f %8.3f %8.3f\n", bin.from, bin.to,
                          bin.cells, bin.meanProbability, bin.winRate, bin.stake,
                          bin.stakeMeanProbability, bin.stakeWinRate);
        }
    }

    out << "\nOn the same questions\n";
    out << Format("  %-8s %8s %9s\n", "", "return", "questions");
    // This row counts only the answers with stakes, so its number can be lower than the total at
    // the top of the report.
    out << Format("  %-8s %8s %9d\n", "you", Figure(f.returnPerCoin).c_str(), f.stakedAnswers);
    for (const history::StrategyResult& r : s.strategies) {
        out << Format("  %-8s %8s %9d\n", r.name.c_str(), Figure(r.returnPerCoin).c_str(),
                      r.questions);
    }
    out << "  (hold: all on the x2 half holding the last close; up, down: all on the top or\n"
           "  bottom x2 half; spread: evenly over the x8 column; one coin a question)\n";

    out << "\nWhere you are good (return per coin, chance band)\n";
    for (const history::Breakdown& b : s.breakdowns) {
        out << "  by " << b.by << '\n';
        for (const history::BreakdownGroup& g : b.groups) {
            out << Format("    %-14s %6d answers %8s  (%s)\n", g.name.c_str(), g.figures.answers,
                          Figure(g.figures.returnPerCoin).c_str(), Band(g.figures.band).c_str());
        }
    }
}

// Streams the answers under filter to name ("-": out), a file through a
// temporary one. Returns false when out failed.
bool ExportTo(std::string_view name, history::ExportFormat format,
              const std::optional<history::HistoryDatabase>& database,
              const history::HistoryDatabase::Filter& filter, std::ostream& out) {
    if (!IsStandardOutput(name)) {
        if (database) {
            history::ExportAnswers(std::filesystem::path(name), format, *database, filter);
        } else {
            // With no history yet the file is still written, holding an export of zero answers, so
            // a script finds the file it asked for.
            platform::WriteFileAtomically(std::filesystem::path(name),
                                          format == history::ExportFormat::Csv
                                              ? history::AnswersCsv({})
                                              : history::AnswersJson({}));
        }
        // Nothing here tests how the file went, so a failure has to arrive as an exception, which
        // RunHistory catches; false is kept for the stream.
        return true;
    }
    // Each piece goes to out as the writer produces it, so the export is not gathered in memory
    // first.
    history::AnswersWriter writer(format, [&](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    if (database) {
        database->ForEachAnswer(filter, [&](const history::AnswerRecord& a) { writer.Add(a); });
    }
    // Called with or without a database, so that an empty history is finished off like any other.
    writer.Finish();
    // The flush has to come before the state is read: a full disk or a closed pipe may show only
    // once the buffer is really written.
    out.flush();
    return out.good();
}

// Merges a JSON export into the data folder's history: nothing is written
// unless the whole file reads, and an answer already there is not added again.
int ImportAnswers(const std::string& name, const std::optional<std::string>& dataDirOption,
                  CommandIo io) {
    try {
        // The export is read before the data folder is opened for writing, so a file that does not
        // read fails before the folder or its history is touched.
        const std::vector<history::AnswerRecord> answers =
            history::ReadAnswersJson(std::filesystem::path(name));
        const std::filesystem::path dataDir =
            platform::OpenDataFolder(dataDirOption, platform::DataUse::Write).path;
        history::HistoryDatabase database(history::HistoryDatabase::FileIn(dataDir));
        const std::int64_t added = database.AppendNew(answers);
        io.out << "Imported " << added << " of " << answers.size() << " answers from " << name
               << " into " << database.file().string();
        // If 100 of 120 answers were added, this prints "(20 already there)".
        if (added < static_cast<std::int64_t>(answers.size())) {
            io.out << " (" << answers.size() - static_cast<std::size_t>(added) << " already there)";
        }
        io.out << '\n';
    } catch (const platform::Error& e) {
        io.err << "velmora-data history: " << importer::DisplayText(e.what())
               << "\nNothing was imported.\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunHistory(std::span<const std::string_view> args, CommandIo io) {
    std::vector<std::string_view> rest;
    bool json = false;
    // Only options that take a value are listed in kOptions, so --json is taken out before
    // parsing. It may stand anywhere and may be repeated.
    for (const std::string_view arg : args) {
        if (arg == kJsonFlag) {
            json = true;
        } else {
            rest.push_back(arg);
        }
    }
    const CommandOptions options = ParseCommandOptions(rest, kOptions);
    if (!options.error.empty()) {
        return BadCall(io, options.error);
    }
    if (!options.positional.empty()) {
        return BadCall(io, "unexpected argument " + std::string(options.positional[0]));
    }
    const auto value = [&](std::string_view name) -> std::optional<std::string> {
        const auto it = options.values.find(name);
        return it == options.values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    history::HistoryDatabase::Filter filter{
        .fromDate = value("--from"), .toDate = value("--to"), .code = value("--code")};
    // The filter carries the dates as plain text, so this is where a slip such as 2024-13-01 is
    // caught before it is compared with stored dates.
    for (const std::optional<std::string>& date : {filter.fromDate, filter.toDate}) {
        if (date && !IsDateOrTime(*date)) {
            return BadCall(io, "not a date: " + *date + " (use YYYY-MM-DD)");
        }
    }
    if (const auto mode = value("--mode")) {
        // A filter without a mode covers both modes, so an unknown name has to be refused;
        // otherwise a typing slip would quietly report on everything.
        filter.mode = history::ParseMode(*mode);
        if (!filter.mode) {
            return BadCall(io, "--mode takes classic or trainer");
        }
    }
    const auto csv = value("--export-csv");
    const auto exported = value("--export-json");
    if (const auto imported = value("--import")) {
        // ImportAnswers takes no filter and no output, so these options are refused instead of
        // being silently ignored.
        if (csv || exported || json || filter.mode || filter.fromDate || filter.toDate ||
            filter.code) {
            return BadCall(io, "--import takes only --data-dir");
        }
        if (imported->empty()) {
            return BadCall(io, "--import needs the name of a JSON export");
        }
        return ImportAnswers(*imported, value("--data-dir"), io);
    }
    std::vector<OutputName> outputs;
    if (csv) {
        outputs.push_back({"--export-csv", *csv});
    }
    if (exported) {
        outputs.push_back({"--export-json", *exported});
    }
    // Every name is checked before anything is read or written.
    if (const auto wrong = CheckOutputNames(outputs)) {
        return BadCall(io, *wrong);
    }
    const std::filesystem::path dataDir =
        platform::OpenDataFolder(value("--data-dir"), platform::DataUse::Read).path;
    const std::filesystem::path file = history::HistoryDatabase::FileIn(dataDir);
    try {
        // Runs ahead of both exports, so whatever it refuses ends the call before the first of
        // them is written.
        CheckOutputPlaces(outputs);
        // Looking creates no file and waits for no writer: no history yet is
        // an empty one, and one being written is read as last committed.
        const std::optional<history::HistoryDatabase> database =
            history::HistoryDatabase::OpenToRead(file);
        bool exportedToStandardOutput = false;
        // The CSV comes before the JSON, and an option that was not given is an empty name and is
        // skipped. Both may be asked for in one call.
        for (const auto& [name, format] : {std::pair{csv, history::ExportFormat::Csv},
                                           std::pair{exported, history::ExportFormat::Json}}) {
            if (!name) {
                continue;
            }
            exportedToStandardOutput |= IsStandardOutput(*name);
            // This is the one failure without a message: false means that io.out itself could not
            // be written.
            if (!ExportTo(*name, format, database, filter, io.out)) {
                return 1;
            }
        }
        if (exportedToStandardOutput) {
            // Standard output holds the export alone, ready for another program.
            return 0;
        }
        // One answer at a time: the statistics are sums.
        // The trainer answers' themes come from the same pass.
        history::StatisticsTally tally;
        // Stays empty unless --json is given, since PrintReport shows no themes. Unlike the
        // tally's sums, this list grows with the number of answers.
        std::vector<history::ThemeAnswer> themed;
        // With no history yet the tally is finished with nothing added, and the report or the JSON
        // still appears.
        if (database) {
            database->ForEachScore(filter, [&](const history::ScoredAnswer& a) {
                tally.Add(a);
                if (json && a.themes) {
                    themed.push_back(history::ThemeAnswerOf(a));
                }
            });
        }
        const history::Statistics statistics = tally.Finish();
        if (json) {
            nlohmann::ordered_json out = history::StatisticsJson(statistics);
            const history::ThemeBoard themes = history::ScoreThemes(themed, trainer::kThemeCount);
            out["themes"] = ThemesJson(themes);
            out["practice_answers"] = themes.practice;
            // The filter is repeated in the output, with null for each part not given, so a reader
            // can tell which answers the figures cover.
            out["filter"] = {
                {"mode", filter.mode ? nlohmann::ordered_json(history::ModeName(*filter.mode))
                                     : nlohmann::ordered_json(nullptr)},
                {"from", filter.fromDate ? nlohmann::ordered_json(*filter.fromDate) : nullptr},
                {"to", filter.toDate ? nlohmann::ordered_json(*filter.toDate) : nullptr},
                {"code", filter.code ? nlohmann::ordered_json(*filter.code) : nullptr}};
            // With the replace handler, bytes that are not valid UTF-8, say from --code, become
            // replacement characters. The default handler would throw an exception of the JSON
            // library, which the catch below does not cover.
            io.out << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        } else {
            PrintReport(statistics, io.out);
        }
    } catch (const platform::Error& e) {
        io.err << "velmora-data history: " << importer::DisplayText(e.what()) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace velmora::tools
