#include "history/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

namespace velmora::history {
namespace {

constexpr std::string_view kClassicNote =
    "Classic chance line: classic odds (8, 4, 2) are not fair, so each classic cell's chance "
    "is its band's probability under a driftless normal model of the ten weeks' move, with the "
    "shown weeks' weekly volatility, as the trainer prices its odds. On your classic stakes no "
    "skill earns ";

// A classic answer recorded before the cells kept their chance cannot be
// judged without flattering it.
bool Judgeable(const ScoredAnswer& answer) {
    if (answer.mode != Mode::Classic) {
        return true;
    }
    return std::all_of(answer.cells.begin(), answer.cells.end(),
                       [](const CellRecord& cell) { return cell.chance.has_value(); });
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

std::string VerdictLine(const ReturnFigures& figures, Mode mode) {
    std::string questions = std::to_string(figures.answers) + " ";
    questions += std::string(ModeName(mode)) + " ";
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
    // Classic's chance earns more than the coin: say how much.
    const std::string expected = FixedTwo(band.expected);
    const std::string noSkill = expected == "1.00" ? "" : "; no skill earns " + expected;
    return "Return " + FixedTwo(r) + " per coin over " + questions + noSkill +
           "; chance would stay between " + FixedTwo(band.low) + " and " + FixedTwo(band.high) +
           ": " + judgement;
}

namespace {

// The verdict lines of the modes that have answers, trainer first.
std::string Verdict(const std::array<ReturnFigures, 2>& byMode, int leftOut) {
    std::string verdict;
    for (const Mode mode : {Mode::Trainer, Mode::Classic}) {
        const ReturnFigures& figures = byMode[static_cast<std::size_t>(mode)];
        if (figures.answers > 0) {
            verdict += (verdict.empty() ? "" : "\n") + VerdictLine(figures, mode);
        }
    }
    if (verdict.empty()) {
        return leftOut > 0 ? "No answer that can be judged."
                           : "No answers yet: play a game or a trainer round, and your answers "
                             "are judged here.";
    }
    return verdict;
}

}  // namespace

Statistics ComputeStatistics(std::span<const ScoredAnswer> all) {
    Statistics s;
    // Copied only when some are left out: a long history is rarely that old.
    std::span<const ScoredAnswer> answers = all;
    std::vector<ScoredAnswer> kept;
    if (!std::all_of(all.begin(), all.end(), Judgeable)) {
        std::copy_if(all.begin(), all.end(), std::back_inserter(kept), Judgeable);
        s.leftOut = static_cast<int>(all.size() - kept.size());
        answers = kept;
    }
    // One pass over the answers: a long history is read from memory once.
    std::vector<AnswerSummary> summaries;
    summaries.reserve(answers.size());
    s.running.reserve(answers.size());
    CalibrationTally calibration;
    StrategyTally strategies;
    std::array<ReturnFigures, 2> byMode{};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const AnswerSummary& a = summaries.emplace_back(Summarize(answers[i]));
        s.overall.Add(a.stake, a.payout, a.expected, a.variance);
        byMode[static_cast<std::size_t>(a.mode)].Add(a.stake, a.payout, a.expected, a.variance);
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
    s.verdict = Verdict(byMode, s.leftOut);
    s.modesMixed = byMode[0].answers > 0 && byMode[1].answers > 0;
    if (s.modesMixed) {
        s.running.clear();
    }
    const ReturnFigures& classic = byMode[static_cast<std::size_t>(Mode::Classic)];
    if (classic.answers > 0) {
        s.note = std::string(kClassicNote) +
                 (classic.band ? FixedTwo(classic.band->expected) + " per coin." : "nothing yet.");
    }
    if (s.leftOut > 0) {
        s.note += std::string(s.note.empty() ? "" : " ") + std::to_string(s.leftOut) +
                  (s.leftOut == 1 ? " classic answer has" : " classic answers have") +
                  " no chances for their cells (kept before they were, or on too few weeks) and "
                  "are left out.";
    }
    return s;
}

Statistics ComputeStatistics(std::span<const AnswerRecord> answers) {
    return ComputeStatistics(Scored(answers));
}

}  // namespace velmora::history
