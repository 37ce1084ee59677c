#pragma once

#include <span>
#include <vector>

#include "history/answer_record.h"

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
std::vector<CalibrationBin> CalibrationBins(std::span<const AnswerRecord> answers);

}  // namespace velmora::history
