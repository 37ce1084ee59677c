/*
 * Keeps the stakes and winning rows of one question in a single board picture, which the chart
 * also reads. Coins belong to the caller and come in by reference: Stake, Unstake and Reset move
 * them to or from the board, keeping coins plus stakes constant. Settle only marks winners and
 * computes the payout, which the caller has to credit.
 */
#include "game/betting_board.h"

#include <algorithm>

namespace velmora::game {

void BettingBoard::ClearBets() {
    for (auto& column : picture_.stakes) {
        column.fill(0);
    }
    picture_.winningRows.fill(std::nullopt);
}

std::int32_t BettingBoard::StakeSum() const {
    std::int32_t sum = 0;
    for (const auto& column : picture_.stakes) {
        for (const std::int32_t cell : column) {
            sum += cell;
        }
    }
    return sum;
}

// BandOf gives the x8 row, and the table turns it into the row of each column. For x8 row 2 the
// winners are rows 2, 1 and 0; stakes of 1, 2 and 3 on them pay 8 + 8 + 6 = 22. A price outside
// the bands leaves no winners and pays 0.
std::int32_t BettingBoard::Settle(std::int32_t price, const std::optional<ClassicBands>& scale) {
    // The x8 band that holds the price decides all three columns.
    constexpr std::array<std::array<int, market::kBoardColumnCount>, market::kMostBoardRows>
        kWinnersByX8Row{{
            {0, 0, 0},
            {1, 0, 0},
            {2, 1, 0},
            {3, 1, 1},
            {4, 2, 1},
            {5, 2, 1},
        }};
    auto& winners = picture_.winningRows;
    winners.fill(std::nullopt);
    if (!scale) {
        return 0;
    }
    if (const std::optional<int> row = scale->BandOf(price)) {
        const auto& rows = kWinnersByX8Row[static_cast<std::size_t>(*row)];
        std::copy(rows.begin(), rows.end(), winners.begin());
    }
    std::int32_t payout = 0;
    for (std::size_t c = 0; c < winners.size(); ++c) {
        if (winners[c]) {
            payout += kPayoutFactor[c] * StakeOn({market::kBoardColumns[c], *winners[c]});
        }
    }
    return payout;
}

void BettingBoard::Reset(std::int32_t& coins) {
    // The sum must be taken before ClearBets zeroes the stakes, or the coins would be lost.
    coins += StakeSum();
    ClearBets();
}

bool BettingBoard::Stake(BoardCell cell, std::int32_t& coins) {
    std::int32_t& stake = StakeAt(cell);
    if (stake >= kMostPerCell || coins <= 0) {
        return false;
    }
    ++stake;
    --coins;
    return true;
}

bool BettingBoard::Unstake(BoardCell cell, std::int32_t& coins) {
    std::int32_t& stake = StakeAt(cell);
    if (stake <= 0) {
        return false;
    }
    --stake;
    ++coins;
    return true;
}

// Indexed by column first, then row; the row is not checked, so it must be one the column has.
std::int32_t BettingBoard::StakeOn(BoardCell cell) const {
    return picture_.stakes[market::ColumnIndex(cell.column)][static_cast<std::size_t>(cell.row)];
}

std::int32_t& BettingBoard::StakeAt(BoardCell cell) {
    return picture_.stakes[market::ColumnIndex(cell.column)][static_cast<std::size_t>(cell.row)];
}

}  // namespace velmora::game
