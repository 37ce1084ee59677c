/*
 * Checks a board of price bands, the odds on each band and the coins a stake wins. A FairBoard is
 * built from a close and a weekly sigma and holds eleven cells in three columns, numbered column
 * by column from the top down. The same cell number links Cell, CellIndex, WinningCells and the
 * Stakes array, so the tests settle that order first, then the odds, then the winners, and last
 * Payout, which needs all of them. Payouts are whole tenths of a coin, which is why they are
 * compared exactly, and FormatCoins turns them into text.
 */
#include "trainer/fair_board.h"

#include <gtest/gtest.h>

#include <cmath>

#include "trainer/coin_tenths.h"

namespace velmora::trainer {
namespace {

constexpr double kClose = 1000;
constexpr double kSigma = 0.04;
// Spread grows with the square root of time, so ten weeks give 0.04 * 3.1623 = 0.1265 in log
// price. It is not constexpr because std::sqrt need not be usable in a constant expression.
const double kSpread = kSigma * std::sqrt(10.0);

TEST(FairBoard, SpansOneAndAHalfTenWeekSpreadsEitherSideOfTheClose) {
    const FairBoard board(kClose, kSigma);
    // With these constants the board runs from about 827.2 to 1208.9. The two distances from 1000
    // differ in price but are equal in log price.
    EXPECT_DOUBLE_EQ(board.high(), kClose * std::exp(1.5 * kSpread));
    EXPECT_DOUBLE_EQ(board.low(), kClose * std::exp(-1.5 * kSpread));
    for (const FairCell& cell : board.Cells()) {
        // The range is three spreads high in each column, so a band is 0.5 spreads with six rows,
        // 1 with three and 1.5 with two.
        const int rows = FairBoard::kRowsInColumn[static_cast<std::size_t>(cell.column)];
        // Equal widths in log price.
        EXPECT_NEAR(std::log(cell.high / cell.low), 3 * kSpread / rows, 1e-12);
    }
}

TEST(FairBoard, CellsRunTopDownInEachColumnWithoutGaps) {
    const FairBoard board(kClose, kSigma);
    ASSERT_EQ(board.Cells().size(), 11u);
    // Starts at 1 because each cell is compared with the one before it.
    for (int i = 1; i < FairBoard::kCellCount; ++i) {
        const FairCell& above = board.Cell(i - 1);
        const FairCell& cell = board.Cell(i);
        if (cell.column == above.column) {
            EXPECT_EQ(cell.row, above.row + 1);
            EXPECT_NEAR(cell.high, above.low, 1e-9);
        } else {
            // A new column has to begin again at its top row.
            EXPECT_EQ(cell.row, 0);
        }
    }
    // The X8 column takes numbers 0 to 5, so X4 row 2 is 6 + 2 = 8.
    EXPECT_EQ(market::CellIndex({BoardColumn::X4, 2}), 8);
    EXPECT_EQ(board.Cell(market::CellIndex({BoardColumn::X2, 1})).column, BoardColumn::X2);
}

TEST(FairBoard, OddsAreOneOverTheNormalProbabilityOfEachBand) {
    const FairBoard board(kClose, kSigma);
    struct Case {
        BoardColumn column;
        int row;
        double top, bottom;  // in ten-week spreads
    };
    const Case cases[] = {
        {BoardColumn::X8, 0, 1.5, 1.0},  {BoardColumn::X8, 2, 0.5, 0.0},
        {BoardColumn::X8, 3, 0.0, -0.5}, {BoardColumn::X8, 5, -1.0, -1.5},
        {BoardColumn::X4, 0, 1.5, 0.5},  {BoardColumn::X4, 1, 0.5, -0.5},
        {BoardColumn::X2, 0, 1.5, 0.0},  {BoardColumn::X2, 1, 0.0, -1.5},
    };
    for (const Case& c : cases) {
        const FairCell& cell = board.Cell(market::CellIndex({c.column, c.row}));
        const double p = NormalCdf(c.top) - NormalCdf(c.bottom);
        EXPECT_NEAR(cell.probability, p, 1e-12) << ColumnName(c.column) << " row " << c.row;
        // Printed and paid: 1 / p rounded down to a tenth, never worth more than a coin.
        EXPECT_LE(cell.odds, 1 / p) << ColumnName(c.column) << c.row;
        // Together with the check above this pins the rounding: it must go down and lose less than
        // a tenth, as 10.888 becomes 10.8.
        EXPECT_GT(cell.odds, 1 / p - 0.1) << ColumnName(c.column) << c.row;
        EXPECT_LE(cell.odds * p, 1.0) << ColumnName(c.column) << c.row;
        // An exact match, so the odds shown and the whole tenths used for paying cannot drift
        // apart.
        EXPECT_EQ(cell.odds * 10, static_cast<double>(cell.oddsTenths));
    }
    // Known values of the normal distribution, independent of NormalCdf.
    EXPECT_EQ(board.Cell(0).oddsTenths, 108);  // 1 / (0.9331928 - 0.8413447) = 10.888
    EXPECT_EQ(board.Cell(market::CellIndex({BoardColumn::X4, 1})).oddsTenths, 26);  // 2.611
    EXPECT_EQ(board.Cell(market::CellIndex({BoardColumn::X8, 1})).oddsTenths, 66);  // 6.672
    EXPECT_EQ(board.Cell(market::CellIndex({BoardColumn::X2, 0})).oddsTenths, 23);  // 2.308
    // Every column covers the same range, so the same total probability.
    for (const BoardColumn column : {BoardColumn::X8, BoardColumn::X4, BoardColumn::X2}) {
        double total = 0;
        for (const FairCell& cell : board.Cells()) {
            total += cell.column == column ? cell.probability : 0;
        }
        // This is 2 * 0.9331928 - 1, the chance of a close within 1.5 spreads. In the remaining
        // 13.4 percent no cell wins.
        EXPECT_NEAR(total, 0.8663856, 1e-6);
    }
}

TEST(FairBoard, CloseWinsOneBandPerColumnLowInclusiveHighExclusive) {
    const FairBoard board(kClose, kSigma);
    const auto index = [](BoardColumn c, int row) { return market::CellIndex({c, row}); };
    struct Case {
        double close;
        // Listed in rising cell number, the order in which the loop below collects them.
        std::vector<int> winners;
    };
    // A close of exactly 1000 lies on the edge between X8 rows 2 and 3 and between the two X2
    // rows, and goes to the upper band each time. One hundredth less moves both down a row, while
    // X4 row 1 spans the close and wins in both cases.
    const Case cases[] = {
        {kClose, {index(BoardColumn::X8, 2), index(BoardColumn::X4, 1), index(BoardColumn::X2, 0)}},
        {kClose - 0.01,
         {index(BoardColumn::X8, 3), index(BoardColumn::X4, 1), index(BoardColumn::X2, 1)}},
        {board.high(), {}},
        {board.high() - 1e-6,
         {index(BoardColumn::X8, 0), index(BoardColumn::X4, 0), index(BoardColumn::X2, 0)}},
        {board.low(),
         {index(BoardColumn::X8, 5), index(BoardColumn::X4, 2), index(BoardColumn::X2, 1)}},
        {board.low() - 1e-6, {}},
        {board.Cell(1).low,
         {index(BoardColumn::X8, 1), index(BoardColumn::X4, 0), index(BoardColumn::X2, 0)}},
    };
    for (const Case& c : cases) {
        const auto won = board.WinningCells(c.close);
        std::vector<int> winners;
        for (int i = 0; i < FairBoard::kCellCount; ++i) {
            if (won[static_cast<std::size_t>(i)]) {
                winners.push_back(i);
            }
        }
        EXPECT_EQ(winners, c.winners) << "close " << c.close;
    }
}

// What is shown is what is paid: on boards of many closes and spreads, a
// stake on any cell that wins pays the stake times the odds printed on it.
TEST(Payout, StakeTimesThePrintedOddsForEveryCellOfEveryBoard) {
    const struct {
        double close, sigma;
    } boards[] = {{354, 0.045}, {1000, 0.01}, {87, 0.12}, {25000, 0.03}};
    for (const auto& b : boards) {
        const FairBoard board(b.close, b.sigma);
        for (int i = 0; i < FairBoard::kCellCount; ++i) {
            const FairCell& cell = board.Cell(i);
            // A close inside the cell, away from its edges.
            const double close = std::sqrt(cell.low * cell.high);
            for (const int stake : {1, 3, 7}) {
                Stakes stakes{};
                // Only one cell carries a stake. The bands that win in the other two columns must
                // therefore add nothing to the payout.
                stakes[static_cast<std::size_t>(i)] = stake;
                const CoinTenths paid = Payout(board, stakes, close);
                EXPECT_EQ(paid, stake * cell.oddsTenths)
                    << b.close << " cell " << i << " stake " << stake;
                EXPECT_EQ(FormatCoins(paid), FormatCoins(stake * cell.oddsTenths));
            }
        }
    }
}

TEST(Payout, AddsTheWinnersAndPaysNothingOutsideTheBoard) {
    const FairBoard board(kClose, kSigma);
    const CoinTenths centre8 = board.Cell(2).oddsTenths;  // x8 band just above the close
    const CoinTenths up2 = board.Cell(9).oddsTenths;      // x2 "close or above"
    struct Case {
        Stakes stakes;
        double close;
        CoinTenths expected;
    };
    // Stakes left out of a list are zero. The second case pays 3 * 52 + 2 * 23 = 202 tenths. One
    // point lower, the close falls into the bands beneath both staked cells and pays nothing, and
    // a close at the very top of the board already lies outside it.
    const Case cases[] = {
        {{0, 0, 1}, kClose, centre8},
        {{0, 0, 3, 0, 0, 0, 0, 0, 0, 2, 0}, kClose, 3 * centre8 + 2 * up2},
        {{0, 0, 3, 0, 0, 0, 0, 0, 0, 2, 0}, kClose - 1, 0},
        {{10}, board.high(), 0},
        {{}, kClose, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Payout(board, c.stakes, c.close), c.expected);
    }
    // 3 coins on a cell showing 5.2 and 4 on one showing 2.6 pay 26.0.
    ASSERT_EQ(centre8, 52);
    ASSERT_EQ(board.Cell(market::CellIndex({BoardColumn::X4, 1})).oddsTenths, 26);
    Stakes stakes{};
    stakes[2] = 3;
    stakes[static_cast<std::size_t>(market::CellIndex({BoardColumn::X4, 1}))] = 4;
    EXPECT_EQ(FormatCoins(Payout(board, stakes, kClose)), "26.0");
    // The 4 sits on the last cell, so a sum that stopped one short would give 6.
    EXPECT_EQ(StakeSum({1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 4}), 10);
}

TEST(CoinTenths, ShowsOneDecimalAlways) {
    // The case of -5 guards the sign: in whole numbers -5 / 10 is 0, so a minus taken from the
    // quotient would be lost.
    const std::pair<CoinTenths, const char*> cases[] = {
        {0, "0.0"}, {7, "0.7"}, {10, "1.0"}, {123, "12.3"}, {-45, "-4.5"}, {-5, "-0.5"},
    };
    for (const auto& [tenths, text] : cases) {
        EXPECT_EQ(FormatCoins(tenths), text);
    }
}

}  // namespace
}  // namespace velmora::trainer
