#include "trainer/fair_board.h"

#include <cmath>

namespace velmora::trainer {

// The market prices odds in tenths, the unit coins are counted in.
static_assert(kTenthsPerCoin == 10);

FairBoard::FairBoard(double shownClose, double sigmaWeekly) {
    // Band edges in units of the 10-week spread; every column covers the
    // same range, so the odds do not depend on the spread itself.
    const double spread = sigmaWeekly * std::sqrt(static_cast<double>(kWeeksAhead));
    std::size_t index = 0;
    for (int c = 0; c < 3; ++c) {
        const int rows = kRowsInColumn[static_cast<std::size_t>(c)];
        const double step = 2 * kHalfSpanInSigmas / rows;
        for (int row = 0; row < rows; ++row) {
            const double top = kHalfSpanInSigmas - step * row;
            const double bottom = top - step;
            FairCell& cell = cells_[index++];
            cell.column = static_cast<BoardColumn>(c);
            cell.row = row;
            cell.high = shownClose * std::exp(top * spread);
            // The middle edge is C itself, exactly, so an unchanged close
            // lands in "C or above" whatever the rounding of exp.
            cell.low =
                std::abs(bottom) < 1e-12 ? shownClose : shownClose * std::exp(bottom * spread);
            cell.probability = NormalCdf(top) - NormalCdf(bottom);
            cell.oddsTenths = market::FairOddsTenths(cell.probability);
            cell.odds = static_cast<double>(cell.oddsTenths) / kTenthsPerCoin;
        }
    }
}

std::array<bool, FairBoard::kCellCount> FairBoard::WinningCells(double close) const {
    std::array<bool, kCellCount> won{};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        won[i] = cells_[i].low <= close && close < cells_[i].high;
    }
    return won;
}

CoinTenths Payout(const FairBoard& board, const Stakes& stakes, double close) {
    const auto won = board.WinningCells(close);
    CoinTenths tenths = 0;
    for (std::size_t i = 0; i < won.size(); ++i) {
        if (won[i]) {
            tenths += stakes[i] * board.Cells()[i].oddsTenths;
        }
    }
    return tenths;
}

int StakeSum(const Stakes& stakes) {
    int sum = 0;
    for (const int s : stakes) {
        sum += s;
    }
    return sum;
}

}  // namespace velmora::trainer
