/*
 * Checks how a betting board takes stakes, settles them against a price and a band scale, and
 * refunds them. Coins live with the caller and are passed by reference, so the tests watch both
 * the purse and the board. Settling finds one winning row per column or none, records it for the
 * picture and returns the payout; the stakes stay until they are unstaked, reset or cleared.
 */
#include "game/betting_board.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "market/price_format.h"
#include "market/weekly_file.h"

namespace velmora::game {
namespace {

using market::BoardColumn;

constexpr BoardColumn X8 = BoardColumn::X8;
constexpr BoardColumn X4 = BoardColumn::X4;
constexpr BoardColumn X2 = BoardColumn::X2;

// The scale of the board in these tests: bands of 100 from 900 down to 300.
constexpr market::ClassicBands kScale{600, 100};

// The winning rows of a table row: -1 for none.
std::array<std::optional<int>, 3> Winners(const std::array<int, 3>& rows) {
    // The optionals start empty, so a row of -1 is skipped and its column stays without a winner.
    std::array<std::optional<int>, 3> winners;
    for (std::size_t c = 0; c < rows.size(); ++c) {
        if (rows[c] >= 0) {
            winners[c] = rows[c];
        }
    }
    return winners;
}

// A board with count coins placed on each of the given cells.
struct Stake {
    BoardCell cell;
    std::int32_t count;
};
BettingBoard BoardWith(const std::vector<Stake>& stakes) {
    BettingBoard board;
    // A throwaway purse. Stake's result is ignored, so a count over 9 would stop at the cell limit
    // unnoticed.
    std::int32_t coins = 100;
    for (const Stake& s : stakes) {
        for (std::int32_t i = 0; i < s.count; ++i) {
            board.Stake(s.cell, coins);
        }
    }
    return board;
}

TEST(SettleTest, WinnersForEachBand) {
    struct Case {
        std::int32_t price;
        std::array<int, 3> winners;
    };
    // A band owns its lower edge, not its upper one: 600 wins x8 row 2 (600 to 700), 599 falls to
    // row 3. The x4 bands are 200 high and the x2 bands 300, so 599 also moves x2 from row 0 to
    // row 1, while 900 and 299 lie outside.
    const std::vector<Case> cases{
        {850, {0, 0, 0}}, {899, {0, 0, 0}},    {700, {1, 0, 0}},    {650, {2, 1, 0}},
        {600, {2, 1, 0}}, {599, {3, 1, 1}},    {500, {3, 1, 1}},    {450, {4, 2, 1}},
        {300, {5, 2, 1}}, {900, {-1, -1, -1}}, {299, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        BettingBoard board;
        board.Settle(c.price, kScale);
        EXPECT_EQ(board.winningRows(), Winners(c.winners));
        EXPECT_EQ(board.picture().winningRows, Winners(c.winners));
    }
}

TEST(SettleTest, PaysEightFourAndTwoTimesTheWinningStakes) {
    struct Case {
        const char* name;
        std::int32_t price;
        std::int32_t payout;
    };
    BettingBoard board = BoardWith({{{X8, 2}, 3}, {{X4, 1}, 2}, {{X2, 0}, 1}, {{X8, 0}, 1}});
    const std::vector<Case> cases{
        {"all three columns win", 650, 8 * 3 + 4 * 2 + 2 * 1},
        {"top band pays like the others", 850, 8 * 1 + 2 * 1},
        {"only the x4 stake wins", 550, 4 * 2},
        {"outside the bands", 900, 0},
    };
    // One board is settled four times, which works only because the stakes survive. At 650 the
    // winning rows are 2, 1, 0, so 24 + 8 + 2 = 34 is paid and the coin on x8 row 0 loses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board.Settle(c.price, kScale), c.payout);
    }
    // Settling changes no stake.
    EXPECT_EQ(board.StakeSum(), 7);
}

TEST(SettleTest, WithoutAScaleNothingWins) {
    BettingBoard board = BoardWith({{{X8, 2}, 3}});
    // Sets winners first, so that the settle without a scale has something to clear.
    board.Settle(650, kScale);
    ASSERT_EQ(board.winningRows(), Winners({2, 1, 0}));
    EXPECT_EQ(board.Settle(650, std::nullopt), 0);
    EXPECT_EQ(board.winningRows(), Winners({-1, -1, -1}));
    EXPECT_EQ(board.StakeSum(), 3);
}

TEST(StakeTest, CoinsMoveWithinTheLimits) {
    BettingBoard board;
    std::int32_t coins = 10;
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(board.Stake({X8, 0}, coins));
    }
    // One coin is still in hand, so this refusal comes from the cell limit alone.
    EXPECT_FALSE(board.Stake({X8, 0}, coins));  // at most 9 coins on a cell
    EXPECT_EQ(board.StakeOn({X8, 0}), 9);
    EXPECT_EQ(coins, 1);
    EXPECT_TRUE(board.Stake({X4, 0}, coins));
    EXPECT_EQ(coins, 0);
    EXPECT_FALSE(board.Stake({X2, 0}, coins));  // no coins left
    EXPECT_EQ(board.StakeOn({X2, 0}), 0);
    EXPECT_TRUE(board.Unstake({X8, 0}, coins));
    EXPECT_EQ(board.StakeOn({X8, 0}), 8);
    EXPECT_EQ(coins, 1);
    EXPECT_FALSE(board.Unstake({X2, 0}, coins));  // empty cell
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(board.picture().stakes[0][0], 8);
    EXPECT_EQ(board.picture().stakes[1][0], 1);
}

TEST(ResetTest, RefundsEveryStakeAndClearsWinners) {
    BettingBoard board = BoardWith({{{X8, 3}, 3}, {{X4, 2}, 2}, {{X2, 1}, 1}});
    board.Settle(550, kScale);
    ASSERT_EQ(board.winningRows(), Winners({3, 1, 1}));
    std::int32_t coins = 4;
    // Adds to the purse rather than setting it: 4 + 3 + 2 + 1 = 10.
    board.Reset(coins);
    EXPECT_EQ(coins, 10);
    EXPECT_EQ(board.StakeSum(), 0);
    EXPECT_EQ(board.winningRows(), Winners({-1, -1, -1}));

    board.Stake({X8, 0}, coins);
    board.ClearBets();  // refunds nothing
    EXPECT_EQ(board.StakeSum(), 0);
    EXPECT_EQ(coins, 9);
    EXPECT_EQ(board.picture(), market::BoardState{});
}

// A stock priced in cents is scaled and paid on its cents: rounded to whole
// units its answer 8.55 would have been 9 and won the band above.
TEST(BettingBoard, AStockInCentsIsScaledAndPaidOnItsCents) {
    std::string text;
    // 149 weeks alternating between 8.40 and 8.60, and the line added after them becomes
    // weeks[150].
    for (int line = 0; line < 149; ++line) {
        text +=
            line % 2 ? "A,T,d,8.40,8.60,8.40,8.60,100\r\n" : "A,T,d,8.60,8.60,8.40,8.40,100\r\n";
    }
    text += "A,T,d,8.50,8.60,8.50,8.55,100\r\n";
    market::Weeks weeks;
    market::LoadWeeklyText(text, "WAT.dat", weeks);
    ASSERT_EQ(weeks.priceDecimals(), 2);
    // The middle 8.50 is 850 cents: bands of 1.00 about 8.00.
    const std::optional<market::ClassicBands> scale = market::ClassicBandsFor(weeks);
    ASSERT_EQ(scale, (market::ClassicBands{800, 100}));
    EXPECT_EQ(market::FormatPrice(scale->LinePrice(0), weeks.priceDecimals(), 8), "   11.00");
    EXPECT_EQ(market::FormatPrice(scale->LinePrice(6), weeks.priceDecimals(), 8), "    5.00");

    BettingBoard board;
    std::int32_t coins = 10;
    ASSERT_TRUE(board.Stake({X8, 2}, coins));  // 8.00 to 9.00
    ASSERT_TRUE(board.Stake({X8, 1}, coins));  // 9.00 to 10.00
    // Either staked row would pay 8, so the payout alone does not tell them apart; the winning row
    // does: 855 lies in 800 to 900, row 2.
    EXPECT_EQ(board.Settle(weeks[150].close, scale), 8);
    EXPECT_EQ(board.winningRows()[0], 2);
}

}  // namespace
}  // namespace velmora::game
