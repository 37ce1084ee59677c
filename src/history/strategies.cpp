/*
 * Replays fixed ways of staking one coin on the questions that were answered. For each answer,
 * Payouts works out what every strategy would have got, and StrategyTally adds it to that
 * strategy's totals. The strategies are known by position: kNames, the payout array and results_
 * share one order, which has to change in all of them together.
 */
#include "history/strategies.h"

#include <array>

#include "platform/words.h"

namespace velmora::history {
namespace {

constexpr std::array<const char*, 4> kNames{
    VELMORA_WORD("Strategies", "hold"), VELMORA_WORD("Strategies", "up"),
    VELMORA_WORD("Strategies", "down"), VELMORA_WORD("Strategies", "spread")};

// What one coin staked by each strategy paid on one answer; nothing where a
// strategy would not stake.
std::array<std::optional<double>, 4> Payouts(const ScoredAnswer& answer) {
    std::array<std::optional<double>, 4> paid;
    int x8Cells = 0;
    double x8Paid = 0;
    for (const CellRecord& cell : answer.cells) {
        // A lost cell pays 0, which still counts as a stake; only an empty slot means the strategy
        // sat the question out.
        const double pays = cell.won ? cell.odds : 0.0;
        switch (cell.column) {
            case Column::X2:
                // The lower bound is included and the upper is not, so a close exactly on the
                // border of two halves belongs to the upper one alone.
                if (cell.low <= answer.shownClose && answer.shownClose < cell.high) {
                    paid[0] = pays;
                }
                if (cell.row == 0 || cell.row == 1) {
                    // Row 0 fills slot 1, "up", and row 1 fills slot 2, "down".
                    paid[static_cast<std::size_t>(1 + cell.row)] = pays;
                }
                break;
            case Column::X8:
                ++x8Cells;
                x8Paid += pays;
                break;
            case Column::X4:
                break;
        }
    }
    if (x8Cells > 0) {
        // Each cell gets an equal part of the coin: eight cells with one hit at odds of 8 pay 8 /
        // 8 = 1.
        paid[3] = x8Paid / x8Cells;
    }
    return paid;
}

}  // namespace

StrategyTally::StrategyTally() {
    for (const char* name : kNames) {
        // The names are translated when the tally is built, and their order fixes the indexes Add
        // uses.
        results_.push_back({.name = platform::Words("Strategies", name)});
    }
}

void StrategyTally::Add(const ScoredAnswer& answer) {
    const auto paid = Payouts(answer);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (paid[i]) {
            ++results_[i].questions;
            results_[i].staked += 1;
            results_[i].payout += *paid[i];
        }
    }
}

std::vector<StrategyResult> StrategyTally::Results() const {
    // Works on a copy, so answers can still be added afterwards. A strategy that staked nothing
    // keeps an empty return instead of dividing by zero.
    std::vector<StrategyResult> results = results_;
    for (StrategyResult& result : results) {
        if (result.staked > 0) {
            result.returnPerCoin = result.payout / result.staked;
        }
    }
    return results;
}

std::vector<StrategyResult> SimpleStrategies(std::span<const ScoredAnswer> answers) {
    StrategyTally tally;
    for (const ScoredAnswer& answer : answers) {
        tally.Add(answer);
    }
    return tally.Results();
}

}  // namespace velmora::history
