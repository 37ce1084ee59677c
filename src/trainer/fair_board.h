#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "market/board_cell.h"
#include "market/chance_model.h"
#include "trainer/coin_tenths.h"

namespace velmora::trainer {

using market::BoardCell;
using market::BoardColumn;
using market::ColumnName;

// One band of the trainer board. A close wins it when low <= close < high.
struct FairCell {
    BoardColumn column = BoardColumn::X8;
    int row = 0;  // 0 = top band of its column
    double low = 0;
    double high = 0;
    double probability = 0;  // of the 10-week close landing in the band
    // The odds printed on the cell and paid per coin staked: 1 / probability
    // rounded down to a tenth, so what is shown is what is paid and no cell
    // pays more than it is worth (less by under a tenth).
    CoinTenths oddsTenths = 0;
    double odds = 0;  // oddsTenths in coins

    BoardCell Cell() const { return {column, row}; }
};

using market::NormalCdf;

// The trainer board of one question: centred on the last shown close C, it
// spans C e^(-1.5 s sqrt(10)) to C e^(+1.5 s sqrt(10)), split into 6 (x8),
// 3 (x4) and 2 (x2) bands equal in log price. Each band's odds are fair under
// a driftless normal model of the 10-week log change with weekly spread s.
class FairBoard {
  public:
    static constexpr int kCellCount = market::kBoardCellCount;
    static constexpr std::array<int, 3> kRowsInColumn = market::kBoardRowsInColumn;
    static constexpr double kHalfSpanInSigmas = 1.5;
    static constexpr int kWeeksAhead = market::kWeeksAhead;

    FairBoard() = default;
    FairBoard(double shownClose, double sigmaWeekly);

    // Cells column by column (x8, x4, x2), top band first in each.
    std::span<const FairCell> Cells() const { return cells_; }
    const FairCell& Cell(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    const FairCell& Cell(BoardCell cell) const { return Cell(market::CellIndex(cell)); }

    double low() const { return cells_[5].low; }
    double high() const { return cells_[0].high; }

    // The cells close wins: at most one per column, none outside the board.
    std::array<bool, kCellCount> WinningCells(double close) const;

  private:
    std::array<FairCell, kCellCount> cells_{};
};

// Stakes in whole coins per cell, indexed as FairBoard::Cells() and
// market::CellIndex.
using Stakes = std::array<int, FairBoard::kCellCount>;

// What the stakes earn at close: stake times the printed odds over the
// winning cells, exactly, in tenths.
CoinTenths Payout(const FairBoard& board, const Stakes& stakes, double close);

int StakeSum(const Stakes& stakes);

}  // namespace velmora::trainer
