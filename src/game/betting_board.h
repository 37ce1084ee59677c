#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "chart/board_picture.h"
#include "chart/price_scale.h"

namespace velmora::game {

using chart::MouseButton;

// The stakes of a question on the board beside the price panel, and which
// cells won at the answer. The board's cells are the bands of the price scale:
// an x8 cell is one band, an x4 cell two, an x2 cell three.
class BettingBoard {
  public:
    static constexpr std::array<std::int32_t, chart::kBoardColumns> kPayoutFactor{8, 4, 2};
    static constexpr std::int32_t kMostPerCell = 9;

    // Every stake 0, no winners. Refunds nothing.
    void ClearBets();

    // Marks the cells whose bands hold price and returns the payout; stakes
    // and coins are left as they are. Without a scale nothing wins.
    std::int32_t Settle(std::int32_t price, const std::optional<chart::PriceScale>& scale);

    // Sum of all stakes.
    std::int32_t StakeSum() const;

    // Gives every stake back to coins and clears the board. The caller does
    // this only while a question is open, then redraws the chart.
    void Reset(std::int32_t& coins);

    // A press on a cell while a question is open. Left places a coin from
    // coins (at most 9 per cell, only while coins > 0), Right takes one back,
    // Middle changes nothing.
    void Press(chart::BoardCell cell, MouseButton button, std::int32_t& coins);

    std::int32_t Stake(chart::BoardCell cell) const;
    // Row that won in each column at the last settlement, -1 for none.
    const std::array<int, chart::kBoardColumns>& winningRows() const {
        return picture_.winningRows;
    }
    // What the chart shows of the board.
    const chart::BoardPicture& picture() const { return picture_; }

  private:
    std::int32_t& StakeAt(chart::BoardCell cell);

    chart::BoardPicture picture_;
};

}  // namespace velmora::game
