#pragma once

#include <optional>
#include <span>

#include "history/answer_record.h"

namespace velmora::history {

// The no-skill model: each cell wins with probability 1 / odds, so every coin
// staked is expected back exactly once. Trainer odds are priced that way;
// classic odds (8, 4, 2) are not, and are taken as fair all the same, which is
// what makes classic scores measure the odds' bias as well as skill.
inline constexpr double kChanceZ = 1.959963984540054;  // two-sided 95% of a normal

// Chance probability of a cell: 1 / odds, 0 for a cell that pays nothing.
double ChanceProbability(const CellRecord& cell);

// Variance of an answer's payout under the model. Stakes on one board are not
// independent: cells of a column exclude each other and a cell inside a wider
// one wins with it, so the joint chance of two cells is that of the narrower
// when one holds the other, 0 when they are apart, and in proportion to the
// overlap otherwise. With one staked cell it is stake² · (odds − 1).
double PayoutVariance(std::span<const CellRecord> cells);

// The range of return per coin that chance alone stays in 95% of the time,
// for staked coins whose payouts sum to a variance of variance (normal
// approximation, never below 0).
struct ChanceBand {
    double low = 1;
    double high = 1;
    bool operator==(const ChanceBand&) const = default;
};
ChanceBand BandFor(double staked, double variance);

// What a run of answers earned per coin, and chance's band for it.
struct ReturnFigures {
    int answers = 0;
    int stakedAnswers = 0;  // answers with at least one coin staked
    double staked = 0;
    double payout = 0;
    double variance = 0;  // of the summed payout under the model
    // Both empty while nothing is staked.
    std::optional<double> returnPerCoin;
    std::optional<ChanceBand> band;

    // Adds one answer; returnPerCoin and band follow.
    void Add(const AnswerRecord& answer);
    // Adds one answer by its stake, payout and payout variance.
    void Add(double stake, double answerPayout, double payoutVariance);
};

}  // namespace velmora::history
