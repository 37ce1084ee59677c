#pragma once

#include <array>
#include <cstdint>

#include "market/weeks.h"
#include "platform/bitmap.h"

namespace velmora::chart {

// Price units per band for a price: the step of the first row of the price
// table whose interval holds it, 2000000 when none does.
std::int32_t PriceStepFor(std::int32_t price);

enum class MouseButton { Left, Right, Middle };

// The stakes on the board beside the price panel and the bands they are
// placed on. The game screen owns one; DrawChart runs the band setup on it.
class BettingBoard {
  public:
    static constexpr int kColumns = 3;  // x8, x4, x2
    static constexpr int kRows = 6;
    // Rows each column uses: x8 0..5, x4 0..2, x2 0..1.
    static constexpr std::array<int, kColumns> kRowsInColumn{6, 3, 2};
    static constexpr std::array<std::int32_t, kColumns> kPayoutFactor{8, 4, 2};

    // Bets[column][row], row 0 the highest band; 0 to 9 coins per used cell.
    std::array<std::array<std::int32_t, kRows>, kColumns> Bets{};
    // Price units per x8 band; 0 before the first setup and without traded weeks.
    std::int32_t BandWidth = 0;
    // Price at the line between x8 rows 2 and 3; a multiple of BandWidth.
    std::int32_t BasePrice = 0;
    // Row that won in each column at the last settlement, -1 for none.
    std::array<std::int32_t, kColumns> WinningBins{-1, -1, -1};

    // Every stake 0, no winners. Refunds nothing.
    void ClearBets();

    // Sets WinningBins for price and returns the payout; stakes and coins are
    // left as they are.
    std::int32_t SettleBets(std::int32_t price);

    // Sets BandWidth and BasePrice from the price range of weeks 90 to 150,
    // hidden weeks included. Returns false (both 0) when none of those weeks
    // was traded.
    bool SetupBands(const market::Weeks& weeks);

    // Sum of all stakes.
    std::int32_t StakeSum() const;

    // Reset: gives every stake back to coins and clears the board. The caller
    // does this only while a question is open, then redraws the chart.
    void Reset(std::int32_t& Coins);

    // True when (x, y) lies on the board zone of a bitmap bitmapWidth wide:
    // x from bitmapWidth - 60 to bitmapWidth, y from 20 to 200, all inclusive.
    static bool InBoardZone(int x, int y, int bitmapWidth);

    // A click on the board zone while a question is open. Left places a coin
    // from Coins (at most 9 per cell, only while Coins > 0), Right takes one
    // back, Middle changes nothing. Returns true when (x, y) selects a cell,
    // whatever the button: the caller then redraws the board (DrawBetBoard)
    // and shows Coins. False when the point selects no cell.
    bool BoardClick(int x, int y, MouseButton button, int bitmapWidth, std::int32_t& Coins);
};

// Draws the board into the right 60 pixels of the bitmap's top 200 rows:
// headings, grid, stakes, winning cells in yellow.
void DrawBetBoard(platform::Bitmap& bitmap, const BettingBoard& board);

}  // namespace velmora::chart
