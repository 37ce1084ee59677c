#include "history/statistics.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace velmora::history {
namespace {

constexpr std::string_view kClassicNote =
    "Classic odds are taken as fair: each cell's chance is 1/odds (8, 4, 2). They are not, so "
    "compare classic returns with the simple strategies.";

// The mode all answers share; nothing when they are mixed or none.
std::optional<Mode> CommonMode(std::span<const ScoredAnswer> answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    for (const ScoredAnswer& a : answers) {
        if (a.mode != answers.front().mode) {
            return std::nullopt;
        }
    }
    return answers.front().mode;
}

// value in whole hundredths, half away from zero; the tiny nudge keeps a
// decimal half such as 1.125, stored as 1.12499..., rounding up.
long long Hundredths(double value) {
    return std::llround(value * 100 + std::copysign(1e-9, value));
}

}  // namespace

std::string FixedTwo(double value) {
    const long long hundredths = Hundredths(value);
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", hundredths < 0 ? "-" : "", magnitude / 100,
                  magnitude % 100);
    return text;
}

std::string VerdictLine(const ReturnFigures& figures, std::span<const ScoredAnswer> answers) {
    if (figures.answers == 0) {
        return "No answers yet.";
    }
    const std::optional<Mode> mode = CommonMode(answers);
    std::string questions = std::to_string(figures.answers) + " ";
    if (mode) {
        questions += std::string(ModeName(*mode)) + " ";
    }
    questions += figures.answers == 1 ? "question" : "questions";
    if (!figures.returnPerCoin || !figures.band) {
        return "No coin staked over " + questions + ".";
    }
    const double r = *figures.returnPerCoin;
    const ChanceBand band = *figures.band;
    // Compared as shown, so the words never contradict the numbers.
    std::string judgement = "not yet distinguishable from luck.";
    if (Hundredths(r) > Hundredths(band.high)) {
        judgement = "better than chance.";
    } else if (Hundredths(r) < Hundredths(band.low)) {
        judgement = "worse than chance.";
    }
    return "Return " + FixedTwo(r) + " per coin over " + questions +
           "; chance would stay between " + FixedTwo(band.low) + " and " + FixedTwo(band.high) +
           ": " + judgement;
}

Statistics ComputeStatistics(std::span<const ScoredAnswer> answers) {
    Statistics s;
    // One pass over the answers: a long history is read from memory once.
    std::vector<AnswerSummary> summaries;
    summaries.reserve(answers.size());
    s.running.reserve(answers.size());
    CalibrationTally calibration;
    StrategyTally strategies;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const AnswerSummary& a = summaries.emplace_back(Summarize(answers[i]));
        s.overall.Add(a.stake, a.payout, a.variance);
        if (s.overall.returnPerCoin) {
            s.running.push_back({.question = static_cast<int>(i + 1),
                                 .returnPerCoin = *s.overall.returnPerCoin,
                                 .band = *s.overall.band});
        }
        calibration.Add(answers[i]);
        strategies.Add(answers[i]);
    }
    s.calibration = calibration.Bins();
    s.strategies = strategies.Results();
    s.breakdowns = Breakdowns(summaries);
    s.verdict = VerdictLine(s.overall, answers);
    for (const ScoredAnswer& a : answers) {
        if (a.mode == Mode::Classic) {
            s.note = kClassicNote;
            break;
        }
    }
    return s;
}

Statistics ComputeStatistics(std::span<const AnswerRecord> answers) {
    return ComputeStatistics(Scored(answers));
}

}  // namespace velmora::history
