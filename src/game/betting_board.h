#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "market/board_cell.h"
#include "market/classic_bands.h"

namespace velmora::game {

using market::BoardCell;
using market::BoardColumn;
using market::ClassicBands;

// The stakes of a question on the board beside the price panel, and which
// cells won at the answer. The board's cells are the bands of the price scale:
// an x8 cell is one band, an x4 cell two, an x2 cell three.
class BettingBoard {
  public:
    static constexpr std::array<std::int32_t, market::kBoardColumnCount> kPayoutFactor{8, 4, 2};
    static constexpr std::int32_t kMostPerCell = 9;

    // Every stake 0, no winners. Refunds nothing.
    void ClearBets();

    // Marks the cells whose bands hold price and returns the payout; stakes
    // and coins are left as they are. Without a scale nothing wins.
    std::int32_t Settle(std::int32_t price, const std::optional<ClassicBands>& scale);

    // Sum of all stakes.
    std::int32_t StakeSum() const;

    // Gives every stake back to coins and clears the board. The caller does
    // this only while a question is open, then redraws the chart.
    void Reset(std::int32_t& coins);

    // While a question is open: one coin from coins onto cell (at most 9 per
    // cell, only while coins > 0), or one back from it; false when nothing
    // changed.
    bool Stake(BoardCell cell, std::int32_t& coins);
    bool Unstake(BoardCell cell, std::int32_t& coins);

    std::int32_t StakeOn(BoardCell cell) const;
    // Row that won in each column at the last settlement, if any did.
    const std::array<std::optional<int>, market::kBoardColumnCount>& winningRows() const {
        return picture_.winningRows;
    }
    // What the chart shows of the board.
    const market::BoardState& picture() const { return picture_; }

  private:
    std::int32_t& StakeAt(BoardCell cell);

    market::BoardState picture_;
};

}  // namespace velmora::game
