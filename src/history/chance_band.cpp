#include "history/chance_band.h"

#include <algorithm>
#include <cmath>

namespace velmora::history {
namespace {

// Chance that both cells win: they are price bands, so it is the chance of
// their overlap, taken from the narrower cell in proportion to its width.
double JointProbability(const CellRecord& a, const CellRecord& b) {
    const CellRecord& narrow = (a.high - a.low) <= (b.high - b.low) ? a : b;
    const double overlap = std::min(a.high, b.high) - std::max(a.low, b.low);
    const double width = narrow.high - narrow.low;
    if (overlap <= 0 || width <= 0) {
        return 0;
    }
    return ModelProbability(narrow) * std::min(1.0, overlap / width);
}

}  // namespace

double ExpectedPayout(std::span<const CellRecord> cells) {
    double expected = 0;
    for (const CellRecord& cell : cells) {
        expected += cell.stake * cell.odds * ModelProbability(cell);
    }
    return expected;
}

double PayoutVariance(std::span<const CellRecord> cells) {
    double variance = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].stake == 0) {
            continue;
        }
        const double pi = ModelProbability(cells[i]);
        const double wi = cells[i].stake * cells[i].odds;
        variance += wi * wi * pi * (1 - pi);
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            if (cells[j].stake == 0) {
                continue;
            }
            const double pj = ModelProbability(cells[j]);
            const double wj = cells[j].stake * cells[j].odds;
            variance += 2 * wi * wj * (JointProbability(cells[i], cells[j]) - pi * pj);
        }
    }
    return std::max(0.0, variance);
}

ChanceBand BandFor(double staked, double expected, double variance) {
    if (staked <= 0) {
        return {};
    }
    const double centre = expected / staked;
    const double half = kChanceZ * std::sqrt(variance) / staked;
    return {std::max(0.0, centre - half), centre, centre + half};
}

void ReturnFigures::Add(const AnswerRecord& answer) {
    Add(StakeSum(answer), answer.payout, ExpectedPayout(answer.cells),
        PayoutVariance(answer.cells));
}

void ReturnSums::Add(double stake, double answerPayout, double expectedPayout,
                     double payoutVariance) {
    ++answers;
    if (stake > 0) {
        ++stakedAnswers;
    }
    staked += stake;
    payout += answerPayout;
    expected += expectedPayout;
    variance += payoutVariance;
}

ReturnFigures::ReturnFigures(const ReturnSums& sums) : ReturnSums(sums) {
    Follow();
}

void ReturnFigures::Add(double stake, double answerPayout, double expectedPayout,
                        double payoutVariance) {
    ReturnSums::Add(stake, answerPayout, expectedPayout, payoutVariance);
    Follow();
}

void ReturnFigures::Follow() {
    if (staked > 0) {
        returnPerCoin = payout / staked;
        band = BandFor(staked, expected, variance);
    }
}

}  // namespace velmora::history
