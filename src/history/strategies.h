#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/scored_answer.h"

namespace velmora::history {

// What a fixed way of staking one coin per question would have earned on the
// same questions.
struct StrategyResult {
    std::string name;
    int questions = 0;  // questions it staked on
    double staked = 0;
    double payout = 0;
    std::optional<double> returnPerCoin;  // empty when it staked nothing
};

// The simple strategies in a fixed order, named in the player's language:
//   "hold"   all on the x2 half that holds the last shown close;
//   "up"     all on the top x2 half (trainer: "at or above the last close");
//   "down"   all on the bottom x2 half;
//   "spread" the coin spread evenly over the x8 column.
// A question whose board lacks the cell a strategy needs is skipped by it.
std::vector<StrategyResult> SimpleStrategies(std::span<const ScoredAnswer> answers);

// The same, one answer at a time, for a single pass over a long history.
class StrategyTally {
  public:
    StrategyTally();
    void Add(const ScoredAnswer& answer);
    std::vector<StrategyResult> Results() const;

  private:
    std::vector<StrategyResult> results_;
};

}  // namespace velmora::history
