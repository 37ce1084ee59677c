#include "game/betting_board.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace velmora::game {
namespace {

using chart::BoardCell;

// The scale of the board in these tests: bands of 100 from 900 down to 300.
constexpr chart::PriceScale kScale{600, 100};

// A board with count coins placed on each of the given cells.
struct Stake {
    BoardCell cell;
    std::int32_t count;
};
BettingBoard BoardWith(const std::vector<Stake>& stakes) {
    BettingBoard board;
    std::int32_t coins = 100;
    for (const Stake& s : stakes) {
        for (std::int32_t i = 0; i < s.count; ++i) {
            board.Press(s.cell, MouseButton::Left, coins);
        }
    }
    return board;
}

TEST(SettleTest, WinnersForEachBand) {
    struct Case {
        std::int32_t price;
        std::array<int, 3> winners;
    };
    const std::vector<Case> cases{
        {850, {0, 0, 0}}, {899, {0, 0, 0}},    {700, {1, 0, 0}},    {650, {2, 1, 0}},
        {600, {2, 1, 0}}, {599, {3, 1, 1}},    {500, {3, 1, 1}},    {450, {4, 2, 1}},
        {300, {5, 2, 1}}, {900, {-1, -1, -1}}, {299, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        BettingBoard board;
        board.Settle(c.price, kScale);
        EXPECT_EQ(board.winningRows(), c.winners);
        EXPECT_EQ(board.picture().winningRows, c.winners);
    }
}

TEST(SettleTest, PaysEightFourAndTwoTimesTheWinningStakes) {
    struct Case {
        const char* name;
        std::int32_t price;
        std::int32_t payout;
    };
    BettingBoard board = BoardWith({{{0, 2}, 3}, {{1, 1}, 2}, {{2, 0}, 1}, {{0, 0}, 1}});
    const std::vector<Case> cases{
        {"all three columns win", 650, 8 * 3 + 4 * 2 + 2 * 1},
        {"top band pays like the others", 850, 8 * 1 + 2 * 1},
        {"only the x4 stake wins", 550, 4 * 2},
        {"outside the bands", 900, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board.Settle(c.price, kScale), c.payout);
    }
    // Settling changes no stake.
    EXPECT_EQ(board.StakeSum(), 7);
}

TEST(SettleTest, WithoutAScaleNothingWins) {
    BettingBoard board = BoardWith({{{0, 2}, 3}});
    board.Settle(650, kScale);
    ASSERT_EQ(board.winningRows(), (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(board.Settle(650, std::nullopt), 0);
    EXPECT_EQ(board.winningRows(), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(board.StakeSum(), 3);
}

TEST(PressTest, ButtonsMoveCoinsWithinTheLimits) {
    BettingBoard board;
    std::int32_t coins = 10;
    for (int i = 0; i < 10; ++i) {
        board.Press({0, 0}, MouseButton::Left, coins);
    }
    EXPECT_EQ(board.Stake({0, 0}), 9);  // the tenth press changed nothing
    EXPECT_EQ(coins, 1);
    board.Press({1, 0}, MouseButton::Left, coins);
    EXPECT_EQ(coins, 0);
    board.Press({2, 0}, MouseButton::Left, coins);  // no coins left
    EXPECT_EQ(board.Stake({2, 0}), 0);
    board.Press({0, 0}, MouseButton::Middle, coins);
    EXPECT_EQ(board.Stake({0, 0}), 9);
    board.Press({0, 0}, MouseButton::Right, coins);
    EXPECT_EQ(board.Stake({0, 0}), 8);
    EXPECT_EQ(coins, 1);
    board.Press({2, 0}, MouseButton::Right, coins);  // empty cell
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(board.picture().stakes[0][0], 8);
    EXPECT_EQ(board.picture().stakes[1][0], 1);
}

TEST(ResetTest, RefundsEveryStakeAndClearsWinners) {
    BettingBoard board = BoardWith({{{0, 3}, 3}, {{1, 2}, 2}, {{2, 1}, 1}});
    board.Settle(550, kScale);
    ASSERT_EQ(board.winningRows(), (std::array<int, 3>{3, 1, 1}));
    std::int32_t coins = 4;
    board.Reset(coins);
    EXPECT_EQ(coins, 10);
    EXPECT_EQ(board.StakeSum(), 0);
    EXPECT_EQ(board.winningRows(), (std::array<int, 3>{-1, -1, -1}));

    board.Press({0, 0}, MouseButton::Left, coins);
    board.ClearBets();  // refunds nothing
    EXPECT_EQ(board.StakeSum(), 0);
    EXPECT_EQ(coins, 9);
    EXPECT_EQ(board.picture(), chart::BoardPicture{});
}

}  // namespace
}  // namespace velmora::game
