#include "history/chance_band.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora::history {
namespace {

// A staked cell as the variance needs it, its probability found once. No
// initialisers: a board's worth is set aside per answer and only the cells
// gathered are read.
struct StakedCell {
    double low, high;
    double p;  // ModelProbability
    double w;  // what it pays if it wins
};

// Chance that both cells win: they are price bands, so it is the chance of
// their overlap, taken from the narrower cell in proportion to its width.
double JointProbability(const StakedCell& a, const StakedCell& b) {
    const StakedCell& narrow = (a.high - a.low) <= (b.high - b.low) ? a : b;
    const double overlap = std::min(a.high, b.high) - std::max(a.low, b.low);
    const double width = narrow.high - narrow.low;
    if (overlap <= 0 || width <= 0) {
        return 0;
    }
    return narrow.p * std::min(1.0, overlap / width);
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
    // The staked cells first, gathered on the stack for any board the game
    // deals and without a branch on the stake: which cells hold coins is
    // anyone's guess, and a guessed branch per cell cost more than the sums.
    std::array<StakedCell, market::kBoardCellCount> onStack;
    std::vector<StakedCell> onHeap;
    if (cells.size() > onStack.size()) {
        onHeap.resize(cells.size());
    }
    const std::span<StakedCell> room = onHeap.empty() ? std::span(onStack) : std::span(onHeap);
    std::size_t count = 0;
    for (const CellRecord& cell : cells) {
        room[count] = {cell.low, cell.high, ModelProbability(cell), cell.stake * cell.odds};
        count += cell.stake != 0 ? 1 : 0;
    }
    const std::span<const StakedCell> staked = room.first(count);
    double variance = 0;
    for (std::size_t i = 0; i < staked.size(); ++i) {
        const StakedCell& a = staked[i];
        variance += a.w * a.w * a.p * (1 - a.p);
        for (const StakedCell& b : staked.subspan(i + 1)) {
            variance += 2 * a.w * b.w * (JointProbability(a, b) - a.p * b.p);
        }
    }
    return std::max(0.0, variance);
}

ChanceBand BandFor(double staked, double expected, double variance) {
    if (staked <= 0) {
        return {};
    }
    const double centre = expected / staked;
    // With 100 staked, 100 expected and a variance of 2500, half is about 1.96 · 50 / 100 = 0.98,
    // a band from 0.02 to 1.98.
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
