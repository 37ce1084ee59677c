/*
 * Compares the probabilities the model gave with how often the cells were won. Add sorts the cells
 * of trainer answers into equal bins of probability and keeps running sums, and Bins turns these
 * into means and rates, so a long history needs only one pass.
 */
#include "history/calibration.h"

#include <algorithm>

#include "history/chance_band.h"

namespace velmora::history {

void CalibrationTally::Add(const ScoredAnswer& answer) {
    if (answer.mode != Mode::Trainer) {
        return;
    }
    for (const CellRecord& cell : answer.cells) {
        const double p = ModelProbability(cell);
        // Zero or less is taken as having no probability.
        if (p <= 0) {
            continue;
        }
        // With ten bins, 0.37 would fall into bin 3. A probability of 1 would give 10, one past
        // the end, so it is put into the last bin.
        const int bin = std::min(kCalibrationBins - 1, static_cast<int>(p * kCalibrationBins));
        Sums& s = sums_[static_cast<std::size_t>(bin)];
        ++s.cells;
        s.wins += cell.won ? 1 : 0;
        s.probability += p;
        s.stake += cell.stake;
        s.stakeProbability += cell.stake * p;
        s.stakeWon += cell.won ? cell.stake : 0;
    }
}

std::vector<CalibrationBin> CalibrationTally::Bins() const {
    std::vector<CalibrationBin> bins;
    for (int i = 0; i < kCalibrationBins; ++i) {
        const Sums& s = sums_[static_cast<std::size_t>(i)];
        // Skipping empty bins avoids dividing by zero. A bin's position in the result is therefore
        // not its number; from and to tell its range.
        if (s.cells == 0) {
            continue;
        }
        CalibrationBin bin;
        bin.from = static_cast<double>(i) / kCalibrationBins;
        bin.to = static_cast<double>(i + 1) / kCalibrationBins;
        bin.cells = s.cells;
        bin.wins = s.wins;
        bin.meanProbability = s.probability / s.cells;
        bin.winRate = static_cast<double>(s.wins) / s.cells;
        bin.stake = s.stake;
        if (s.stake > 0) {
            // Weighted by stake: 10 coins at 0.62 and 30 at 0.66 give 26 / 40 = 0.65, and if only
            // the second is won, the rate is 30 / 40 = 0.75.
            bin.stakeMeanProbability = s.stakeProbability / s.stake;
            bin.stakeWinRate = s.stakeWon / s.stake;
        }
        bins.push_back(bin);
    }
    return bins;
}

std::vector<CalibrationBin> CalibrationBins(std::span<const ScoredAnswer> answers) {
    CalibrationTally tally;
    for (const ScoredAnswer& answer : answers) {
        tally.Add(answer);
    }
    return tally.Bins();
}

}  // namespace velmora::history
