#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "history/answer_record.h"
#include "history/breakdowns.h"
#include "history/calibration.h"
#include "history/chance_band.h"
#include "history/glicko_rating.h"
#include "history/player_calibration.h"
#include "history/scored_answer.h"
#include "history/skill.h"
#include "history/strategies.h"

namespace velmora::history {

// The running return per coin after each answer, with chance's band so far.
struct RunningPoint {
    int question = 0;  // 1 for the oldest answer
    double returnPerCoin = 0;
    ChanceBand band;
};

// The score so far after an answer, with its interval.
struct SkillPoint {
    int answers = 0;
    SkillFigures figures;
};

// The rating of one mode and how it moved.
struct ModeRating {
    Mode mode = Mode::Trainer;
    int answers = 0;
    Rating rating;
    std::vector<RatingPoint> history;  // after each period, thinned
};

// Everything the statistics screen and `velmora-data history` show about a
// set of answers.
struct Statistics {
    ReturnFigures overall;
    // From the first staked answer on, thinned to a plot's worth; empty when
    // the answers are of both modes, which one line would judge together.
    std::vector<RunningPoint> running;
    // The score of every judged answer against the model: both modes are
    // judged by the model's probability, so they may be taken together.
    SkillFigures skill;
    std::array<SkillFigures, 2> skillByMode{};  // by Mode
    std::vector<SkillPoint> skillRunning;       // thinned
    std::string skillLine;                      // SkillFigureLine of skill, "" without answers
    std::string skillVerdict;                   // SkillVerdict of skill: "" unless it is one
    // One line per mode with answers, trainer first: its score with the
    // interval and what that says ("Trainer score +0.07 an answer over 2111
    // answers (95 %: +0.04 to +0.10): Your stakes beat ..."); empty without
    // answers. What the screen leads with.
    std::string headline;
    // Modes with answers, trainer first.
    std::vector<ModeRating> ratings;
    // The player's own calibration: staked cells by their share, and where
    // the answers fell within the player's distribution.
    std::vector<StakeCalibrationBin> stakeCalibration;
    std::array<double, kPitBins> pit{};
    int pitAnswers = 0;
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
    // The part of note that says so, for a screen that leaves the model to
    // its help; empty when none is left out.
    std::string leftOutLine;
};

// The statistics of answers fed oldest first, one at a time: everything is
// a sum, so a history of millions of answers is never held at once. Classic
// answers kept without their cells' chances are left out and counted.
class StatisticsTally {
  public:
    StatisticsTally();
    ~StatisticsTally();
    StatisticsTally(StatisticsTally&&) noexcept;
    StatisticsTally& operator=(StatisticsTally&&) noexcept;
    void Add(const ScoredAnswer& answer);
    Statistics Finish() const;

  private:
    struct Sums;
    std::unique_ptr<Sums> sums_;
};

// The statistics of answers, oldest first, through a StatisticsTally.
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
