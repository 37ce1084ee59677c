#pragma once

#include <array>
#include <span>
#include <vector>

#include "history/scored_answer.h"

namespace velmora::history {

// Cells whose offered probability (1 / odds) falls in [from, to), and how
// often they won: if the odds are fair, winRate stays near meanProbability.
// The stake-weighted figures ask the same of the player's coins.
struct CalibrationBin {
    double from = 0, to = 0;
    int cells = 0;
    int wins = 0;
    double meanProbability = 0;
    double winRate = 0;
    double stake = 0;
    double stakeMeanProbability = 0;  // 0 when no coin was staked in the bin
    double stakeWinRate = 0;
};

inline constexpr int kCalibrationBins = 20;  // 0.05 wide each

// Bins of the trainer answers' cells, only those holding a cell, in order.
// Classic answers are left out: their 1 / odds is no probability anyone priced.
std::vector<CalibrationBin> CalibrationBins(std::span<const ScoredAnswer> answers);

// The same, one answer at a time, for a single pass over a long history.
class CalibrationTally {
  public:
    void Add(const ScoredAnswer& answer);
    std::vector<CalibrationBin> Bins() const;

  private:
    struct Sums {
        int cells = 0, wins = 0;
        double probability = 0, stake = 0, stakeProbability = 0, stakeWon = 0;
    };
    std::array<Sums, kCalibrationBins> sums_{};
};

}  // namespace velmora::history
