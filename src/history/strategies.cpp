#include "history/strategies.h"

#include <array>
#include <functional>

namespace velmora::history {
namespace {

// What one coin staked by a strategy paid on one answer; nothing when it
// would not stake there.
using Strategy = std::function<std::optional<double>(const AnswerRecord&)>;

const CellRecord* X2Cell(const AnswerRecord& answer, int row) {
    for (const CellRecord& cell : answer.cells) {
        if (cell.column == Column::X2 && cell.row == row) {
            return &cell;
        }
    }
    return nullptr;
}

std::optional<double> OnX2Row(const AnswerRecord& answer, int row) {
    const CellRecord* cell = X2Cell(answer, row);
    if (cell == nullptr) {
        return std::nullopt;
    }
    return cell->won ? cell->odds : 0.0;
}

std::optional<double> Hold(const AnswerRecord& answer) {
    for (const CellRecord& cell : answer.cells) {
        if (cell.column == Column::X2 && cell.low <= answer.shownClose &&
            answer.shownClose < cell.high) {
            return cell.won ? cell.odds : 0.0;
        }
    }
    return std::nullopt;
}

std::optional<double> Spread(const AnswerRecord& answer) {
    int count = 0;
    double paid = 0;
    for (const CellRecord& cell : answer.cells) {
        if (cell.column == Column::X8) {
            ++count;
            paid += cell.won ? cell.odds : 0.0;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return paid / count;
}

}  // namespace

std::vector<StrategyResult> SimpleStrategies(std::span<const AnswerRecord> answers) {
    const std::array<std::pair<const char*, Strategy>, 4> strategies{{
        {"hold", Hold},
        {"up", [](const AnswerRecord& a) { return OnX2Row(a, 0); }},
        {"down", [](const AnswerRecord& a) { return OnX2Row(a, 1); }},
        {"spread", Spread},
    }};
    std::vector<StrategyResult> results;
    for (const auto& [name, strategy] : strategies) {
        StrategyResult result{.name = name};
        for (const AnswerRecord& answer : answers) {
            if (const std::optional<double> paid = strategy(answer)) {
                ++result.questions;
                result.staked += 1;
                result.payout += *paid;
            }
        }
        if (result.staked > 0) {
            result.returnPerCoin = result.payout / result.staked;
        }
        results.push_back(std::move(result));
    }
    return results;
}

}  // namespace velmora::history
