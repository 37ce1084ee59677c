/*
 * Exercises the betting board from the choice of its price bands to the payout. SetupBands turns a
 * range of weeks into BandWidth and BasePrice, on which SettleBets relies to find the winning row
 * of each column and add up the payout. BoardClick and Reset move coins between the stakes and the
 * caller's count, which is passed by reference. The SettleBetsTest cases set the two band fields
 * by hand, so their numbers don't hang on SetupBands.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "chart/betting_board.h"
#include "chart_test_support.h"

namespace velmora::chart {
namespace {

// Several pairs sit on either side of a row's edge: 99 still takes 30, while 100 takes 50. A price
// above the last row, and a negative one too, takes the largest step.
TEST(PriceStepForTest, FirstRowHoldingThePrice) {
    const std::vector<std::array<std::int32_t, 2>> cases{
        {0, 30},
        {99, 30},
        {100, 50},
        {999, 100},
        {1000, 200},
        {2999, 400},
        {50000, 5000},
        {99999, 5000},
        {100000, 50000},
        {999999999, 2000000},
        {1000000000, 2000000},
        {-1, 2000000},
    };
    for (const auto& [price, step] : cases) {
        EXPECT_EQ(PriceStepFor(price), step) << price;
    }
}

// Weeks 90..150 traded between lowest and highest.
market::Weeks RangeWeeks(std::int32_t lowest, std::int32_t highest) {
    market::Weeks weeks = testing::FlatWeeks(lowest, lowest, lowest, lowest);
    weeks[120].High = highest;
    return weeks;
}

TEST(BandSetupTest, WidthAndBaseFromThePriceRange) {
    struct Case {
        std::int32_t lowest, highest, width, base;
    };
    const std::vector<Case> cases{
        {880, 1130, 200, 1000},   // no doubling
        {500, 800, 100, 600},     // 6.5 rounds to the even 6
        {100, 1000, 200, 600},    // one doubling
        {100, 5000, 1600, 3200},  // two doublings move the base too
        {1000, 1000, 200, 1000}, {300, 900, 100, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lowest << ".." << c.highest);
        BettingBoard board;
        EXPECT_TRUE(board.SetupBands(RangeWeeks(c.lowest, c.highest)));
        EXPECT_EQ(board.BandWidth, c.width);
        EXPECT_EQ(board.BasePrice, c.base);
    }
}

TEST(BandSetupTest, HiddenWeeksCountAndUnopenedWeeksDoNot) {
    market::Weeks weeks = RangeWeeks(500, 800);
    weeks[150].High = 1400;  // a hidden week widens the range
    weeks[95].Open = 0;      // a week without an open is left out
    weeks[95].Low = 1;
    BettingBoard board;
    // The range is 500..1400 with its middle at 950: 950 / 200 = 4.75 rounds to 5, giving 1000. A
    // low of 1 from week 95 would pull the middle down to about 700.
    board.SetupBands(weeks);
    EXPECT_EQ(board.BandWidth, 200);
    EXPECT_EQ(board.BasePrice, 1000);
}

TEST(BandSetupTest, NoTradedWeekLeavesBothZero) {
    market::Weeks weeks = RangeWeeks(500, 800);
    for (int i = 90; i <= 150; ++i) {
        weeks[i].Volume = 0;
    }
    weeks[89].Volume = 1000;  // outside the window
    BettingBoard board;
    // Set to other values first, to show that a failed setup overwrites both and keeps nothing
    // from an earlier one.
    board.BandWidth = 5;
    board.BasePrice = 7;
    EXPECT_FALSE(board.SetupBands(weeks));
    EXPECT_EQ(board.BandWidth, 0);
    EXPECT_EQ(board.BasePrice, 0);
    EXPECT_EQ(board.SettleBets(0), 0);
    EXPECT_EQ(board.WinningBins, (std::array<std::int32_t, 3>{-1, -1, -1}));
}

// With base 600 and width 100 the bands span 300 to 899. The first column splits them into six
// rows of 100, the second into three of 200 and the third into two of 300, counted from the top.
// The lower edge belongs to a row and the upper edge doesn't, so 600 gives rows 2, 1, 0 and 599
// gives 3, 1, 1.
TEST(SettleBetsTest, WinnersForEachBand) {
    struct Case {
        std::int32_t price;
        std::array<std::int32_t, 3> winners;
    };
    const std::vector<Case> cases{
        {850, {0, 0, 0}}, {899, {0, 0, 0}},    {700, {1, 0, 0}},    {650, {2, 1, 0}},
        {600, {2, 1, 0}}, {599, {3, 1, 1}},    {500, {3, 1, 1}},    {450, {4, 2, 1}},
        {300, {5, 2, 1}}, {900, {-1, -1, -1}}, {299, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        BettingBoard board;
        board.BasePrice = 600;
        board.BandWidth = 100;
        board.SettleBets(c.price);
        EXPECT_EQ(board.WinningBins, c.winners);
    }
}

TEST(SettleBetsTest, PaysEightFourAndTwoTimesTheWinningStakes) {
    struct Case {
        const char* name;
        std::int32_t price;
        std::int32_t payout;
    };
    BettingBoard board;
    board.BasePrice = 600;
    board.BandWidth = 100;
    board.Bets[0][2] = 3;
    board.Bets[1][1] = 2;
    board.Bets[2][0] = 1;
    board.Bets[0][0] = 1;
    const std::vector<Case> cases{
        {"all three columns win", 650, 8 * 3 + 4 * 2 + 2 * 1},
        {"top band pays like the others", 850, 8 * 1 + 2 * 1},
        {"only the x4 stake wins", 550, 4 * 2},
        {"outside the bands", 900, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board.SettleBets(c.price), c.payout);
    }
    // Settling changes no stake.
    EXPECT_EQ(board.StakeSum(), 7);
}

// The board takes the last 60 of the 510 pixels, so x 450 is its left edge. In the middle column,
// y 80 gives (80 - 20) / 60 = row 1, as its rows are 60 high.
TEST(BoardClickTest, CellsUnderThePointer) {
    struct Case {
        int x, y;
        int column, row;  // -1: no cell
    };
    const std::vector<Case> cases{
        {450, 20, 0, 0},   {469, 49, 0, 0},    {469, 50, 0, 1},    {450, 199, 0, 5},
        {470, 20, 1, 0},   {489, 80, 1, 1},    {489, 199, 1, 2},   {490, 109, 2, 0},
        {509, 110, 2, 1},  {450, 200, -1, -1}, {510, 100, -1, -1}, {449, 100, -1, -1},
        {460, 19, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        BettingBoard board;
        std::int32_t coins = 10;
        EXPECT_EQ(board.BoardClick(c.x, c.y, MouseButton::Left, 510, coins), c.column >= 0);
        if (c.column >= 0) {
            EXPECT_EQ(
                board.Bets[static_cast<std::size_t>(c.column)][static_cast<std::size_t>(c.row)], 1);
            EXPECT_EQ(coins, 9);
        } else {
            EXPECT_EQ(board.StakeSum(), 0);
            EXPECT_EQ(coins, 10);
        }
    }
}

TEST(BoardClickTest, ButtonsMoveCoinsWithinTheLimits) {
    BettingBoard board;
    std::int32_t coins = 10;
    for (int i = 0; i < 10; ++i) {
        // True means that the pointer is over a cell, whether or not a coin moved: the tenth click
        // finds the stake at its limit of 9.
        EXPECT_TRUE(board.BoardClick(455, 25, MouseButton::Left, 510, coins));
    }
    EXPECT_EQ(board.Bets[0][0], 9);  // the tenth click changed nothing
    EXPECT_EQ(coins, 1);
    board.BoardClick(475, 25, MouseButton::Left, 510, coins);
    EXPECT_EQ(coins, 0);
    EXPECT_TRUE(board.BoardClick(495, 25, MouseButton::Left, 510, coins));  // no coins left
    EXPECT_EQ(board.Bets[2][0], 0);
    EXPECT_TRUE(board.BoardClick(455, 25, MouseButton::Middle, 510, coins));
    EXPECT_EQ(board.Bets[0][0], 9);
    EXPECT_TRUE(board.BoardClick(455, 25, MouseButton::Right, 510, coins));
    EXPECT_EQ(board.Bets[0][0], 8);
    EXPECT_EQ(coins, 1);
    EXPECT_TRUE(board.BoardClick(495, 25, MouseButton::Right, 510, coins));  // empty cell
    EXPECT_EQ(coins, 1);
}

TEST(BoardResetTest, RefundsEveryStakeAndClearsWinners) {
    BettingBoard board;
    board.Bets[0][3] = 3;
    board.Bets[1][2] = 2;
    board.Bets[2][1] = 1;
    board.WinningBins = {3, 1, 1};
    std::int32_t coins = 4;
    board.Reset(coins);
    EXPECT_EQ(coins, 10);
    EXPECT_EQ(board.StakeSum(), 0);
    EXPECT_EQ(board.WinningBins, (std::array<std::int32_t, 3>{-1, -1, -1}));

    board.Bets[0][0] = 5;
    board.ClearBets();  // refunds nothing
    EXPECT_EQ(board.StakeSum(), 0);
    EXPECT_EQ(coins, 10);
}

}  // namespace
}  // namespace velmora::chart
