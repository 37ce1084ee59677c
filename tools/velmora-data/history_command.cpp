#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "history/answers_export.h"
#include "history/history_database.h"
#include "history/statistics.h"
#include "platform/errors.h"
#include "platform/program_paths.h"
#include "tools/options/command_options.h"
#include "tools/velmora-data/commands.h"
#include "tools/velmora-data/statistics_json.h"

namespace velmora::tools {
namespace {

using history::FixedTwo;

constexpr std::string_view kHistoryUsage =
    "usage: velmora-data history [--data-dir DIR] [--mode classic|trainer] [--from DATE]\n"
    "           [--to DATE] [--code CODE] [--json] [--export-csv FILE] [--export-json FILE]\n";

constexpr std::string_view kJsonFlag = "--json";
constexpr std::array<std::string_view, 7> kOptions{
    "--data-dir", "--mode", "--from", "--to", "--code", "--export-csv", "--export-json"};

int BadCall(CommandIo io, std::string_view why) {
    io.err << "velmora-data history: " << why << '\n' << kHistoryUsage;
    return 2;
}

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
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

void PrintReport(const history::Statistics& s, std::ostream& out) {
    const history::ReturnFigures& f = s.overall;
    out << "Answers: " << f.answers << ", " << f.stakedAnswers << " with stakes; "
        << FixedTwo(f.staked) << " coins staked, " << FixedTwo(f.payout) << " paid\n";
    out << "Return per coin: " << Figure(f.returnPerCoin) << " (chance band " << Band(f.band)
        << ")\n";
    out << s.verdict << '\n';
    if (!s.note.empty()) {
        out << s.note << '\n';
    }
    if (f.answers == 0) {
        return;
    }

    out << "\nCalibration of trainer cells by offered chance (1/odds)\n";
    if (s.calibration.empty()) {
        out << "  no trainer answers\n";
    } else {
        out << "  chance       cells  offered      won   coins  offered      won\n";
        for (const history::CalibrationBin& bin : s.calibration) {
            out << Format("  %.2f-%.2f %7d %8.3f %8.3f %7.0f %8.3f %8.3f\n", bin.from, bin.to,
                          bin.cells, bin.meanProbability, bin.winRate, bin.stake,
                          bin.stakeMeanProbability, bin.stakeWinRate);
        }
    }

    out << "\nOn the same questions\n";
    out << Format("  %-8s %8s %9s\n", "", "return", "questions");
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

}  // namespace

int RunHistory(std::span<const std::string_view> args, CommandIo io) {
    std::vector<std::string_view> rest;
    bool json = false;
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
    if (const auto mode = value("--mode")) {
        filter.mode = history::ParseMode(*mode);
        if (!filter.mode) {
            return BadCall(io, "--mode takes classic or trainer");
        }
    }
    const std::filesystem::path dataDir =
        platform::OpenDataFolder(value("--data-dir"), platform::DataUse::Read).path;
    const std::filesystem::path file = history::HistoryDatabase::FileIn(dataDir);
    try {
        // No history yet is an empty one; looking must not create the file.
        std::optional<history::HistoryDatabase> database;
        if (std::filesystem::exists(file)) {
            database.emplace(file);
        }
        const auto answers = [&] {
            return database ? database->Answers(filter) : std::vector<history::AnswerRecord>();
        };
        if (const auto csv = value("--export-csv")) {
            history::ExportAnswersCsv(*csv, answers());
        }
        if (const auto exported = value("--export-json")) {
            history::ExportAnswersJson(*exported, answers());
        }
        const std::vector<history::ScoredAnswer> scores =
            database ? database->Scores(filter) : std::vector<history::ScoredAnswer>();
        const history::Statistics statistics = history::ComputeStatistics(scores);
        if (json) {
            nlohmann::ordered_json out = history::StatisticsJson(statistics);
            out["filter"] = {
                {"mode", filter.mode ? nlohmann::ordered_json(history::ModeName(*filter.mode))
                                     : nlohmann::ordered_json(nullptr)},
                {"from", filter.fromDate ? nlohmann::ordered_json(*filter.fromDate) : nullptr},
                {"to", filter.toDate ? nlohmann::ordered_json(*filter.toDate) : nullptr},
                {"code", filter.code ? nlohmann::ordered_json(*filter.code) : nullptr}};
            io.out << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        } else {
            PrintReport(statistics, io.out);
        }
    } catch (const platform::Error& e) {
        io.err << "velmora-data history: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace velmora::tools
