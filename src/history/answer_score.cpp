#include "history/answer_score.h"

#include <algorithm>
#include <cmath>

namespace velmora::history {
namespace {

// Below this the model calls a band impossible; a win there is paid as if
// it had this chance rather than infinitely.
constexpr double kLeastProbability = 1e-6;

}  // namespace

AnswerScore ScoreAnswer(std::span<const CellRecord> cells, double coinsBefore) {
    AnswerScore s;
    double fairPayout = 0;
    double offBoard = 1;  // the model's probability outside every x8 band
    const CellRecord* narrowest = nullptr;
    for (const CellRecord& cell : cells) {
        const double p = ModelProbability(cell);
        if (cell.column == Column::X8) {
            offBoard -= p;
        }
        s.staked += cell.stake;
        if (cell.won) {
            fairPayout += cell.stake / std::max(p, kLeastProbability);
            if (narrowest == nullptr || p < ModelProbability(*narrowest)) {
                narrowest = &cell;
            }
        }
    }
    s.before = std::max(coinsBefore, s.staked);
    s.model = narrowest != nullptr ? ModelProbability(*narrowest) : std::max(0.0, offBoard);
    if (s.staked <= 0) {
        s.yours = s.model;
        return s;  // nothing staked: exactly 0
    }
    const double after = s.before - s.staked + fairPayout;
    s.yours = s.model * after / s.before;
    if (after <= 0) {
        s.floored = true;
        s.score = kScoreFloor;
        return s;
    }
    s.score = std::max(kScoreFloor, std::log(after / s.before));
    s.floored = s.score == kScoreFloor;
    return s;
}

}  // namespace velmora::history
