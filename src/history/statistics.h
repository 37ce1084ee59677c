#pragma once

#include <span>
#include <string>
#include <vector>

#include "history/answer_record.h"
#include "history/breakdowns.h"
#include "history/calibration.h"
#include "history/chance_band.h"
#include "history/scored_answer.h"
#include "history/strategies.h"

namespace velmora::history {

// The running return per coin after each answer, with chance's band so far.
struct RunningPoint {
    int question = 0;  // 1 for the oldest answer
    double returnPerCoin = 0;
    ChanceBand band;
};

// Everything the statistics screen and `velmora-data history` show about a
// set of answers.
struct Statistics {
    ReturnFigures overall;
    // One point per answer from the first staked one on; empty when the
    // answers are of both modes, which one line would judge together.
    std::vector<RunningPoint> running;
    bool modesMixed = false;
    std::vector<CalibrationBin> calibration;
    std::vector<StrategyResult> strategies;
    std::vector<Breakdown> breakdowns;
    // One line per mode that has answers: modes are never judged together.
    std::string verdict;
    // How the classic chance line is computed, when classic answers are in,
    // and what was left out.
    std::string note;
    // Classic answers kept without their cells' chances: not judged at all.
    int leftOut = 0;
};

// The statistics of answers, oldest first. Classic answers kept without
// their cells' chances are left out and counted.
Statistics ComputeStatistics(std::span<const ScoredAnswer> answers);
Statistics ComputeStatistics(std::span<const AnswerRecord> answers);

// The plain verdict line of one mode's answers: "Return 1.12 per coin over
// 140 trainer questions; chance would stay between 0.86 and 1.14: not yet
// distinguishable from luck." Above the band it ends "better than chance.",
// below it "worse than chance.".
std::string VerdictLine(const ReturnFigures& figures, Mode mode);

// Two decimals, a dot whatever the locale: 1.125 gives "1.13".
std::string FixedTwo(double value);

}  // namespace velmora::history
