#pragma once

#include <optional>
#include <span>

#include "history/answer_record.h"
#include "history/answer_score.h"

namespace velmora::history {

// The no-skill model: every cell wins with the model's probability P
// (ModelProbability), so a coin staked there is expected back P times its
// odds: a little under once on the trainer's rounded-down odds, more on
// classic's 8, 4 and 2, where judging against 1.00 would flatter.
inline constexpr double kChanceZ = 1.959963984540054;  // two-sided 95% of a normal

// What the stakes of a board earn on average with no skill.
double ExpectedPayout(std::span<const CellRecord> cells);

// Variance of an answer's payout under the model. Stakes on one board are not
// independent: cells of a column exclude each other and a cell inside a wider
// one wins with it, so the joint chance of two cells is that of the narrower
// when one holds the other, 0 when they are apart, and in proportion to the
// overlap otherwise. With one staked cell it is stake² · (odds − 1).
double PayoutVariance(std::span<const CellRecord> cells);

// The range of return per coin that chance alone stays in 95% of the time,
// for staked coins that chance pays expected on average with a variance of
// variance (normal approximation, never below 0); expected is its centre.
struct ChanceBand {
    double low = 1;
    double expected = 1;
    double high = 1;
    bool operator==(const ChanceBand&) const = default;
};
ChanceBand BandFor(double staked, double expected, double variance);

// The sums a run of answers' figures are made of. Tallies of many groups add
// these and make each group's figures once, at the end.
struct ReturnSums {
    int answers = 0;
    int stakedAnswers = 0;  // answers with at least one coin staked
    double staked = 0;
    double payout = 0;
    double expected = 0;  // summed payout chance would earn on average
    double variance = 0;  // of the summed payout under the model

    // Adds one answer by its stake, payout, and chance's expected payout and
    // payout variance.
    void Add(double stake, double answerPayout, double expectedPayout, double payoutVariance);
};

// What a run of answers earned per coin, and chance's band for it.
struct ReturnFigures : ReturnSums {
    // Both empty while nothing is staked.
    std::optional<double> returnPerCoin;
    std::optional<ChanceBand> band;

    ReturnFigures() = default;
    // The figures of sums.
    explicit ReturnFigures(const ReturnSums& sums);

    // Adds one answer; returnPerCoin and band follow.
    void Add(const AnswerRecord& answer);
    void Add(double stake, double answerPayout, double expectedPayout, double payoutVariance);

  private:
    void Follow();  // returnPerCoin and band from the sums
};

}  // namespace velmora::history
