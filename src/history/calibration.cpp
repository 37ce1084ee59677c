#include "history/calibration.h"

#include <algorithm>

#include "history/chance_band.h"

namespace velmora::history {

std::vector<CalibrationBin> CalibrationBins(std::span<const AnswerRecord> answers) {
    struct Sums {
        int cells = 0, wins = 0;
        double probability = 0, stake = 0, stakeProbability = 0, stakeWon = 0;
    };
    std::vector<Sums> sums(kCalibrationBins);
    for (const AnswerRecord& answer : answers) {
        if (answer.mode != Mode::Trainer) {
            continue;
        }
        for (const CellRecord& cell : answer.cells) {
            const double p = ChanceProbability(cell);
            if (p <= 0) {
                continue;
            }
            const int bin = std::min(kCalibrationBins - 1, static_cast<int>(p * kCalibrationBins));
            Sums& s = sums[static_cast<std::size_t>(bin)];
            ++s.cells;
            s.wins += cell.won ? 1 : 0;
            s.probability += p;
            s.stake += cell.stake;
            s.stakeProbability += cell.stake * p;
            s.stakeWon += cell.won ? cell.stake : 0;
        }
    }
    std::vector<CalibrationBin> bins;
    for (int i = 0; i < kCalibrationBins; ++i) {
        const Sums& s = sums[static_cast<std::size_t>(i)];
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
            bin.stakeMeanProbability = s.stakeProbability / s.stake;
            bin.stakeWinRate = s.stakeWon / s.stake;
        }
        bins.push_back(bin);
    }
    return bins;
}

}  // namespace velmora::history
